// The loopback server of `./seaside web --serve`, started on a free port for one test run.
import { spawn } from 'node:child_process';

// Resolves to { url, stop } once the server prints its address.
export function startServer(program, args) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, ['--port', '0', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    const timer = setTimeout(() => fail(`the server printed no address within 10 s: ${out}${err}`), 10000);
    function fail(message) {
      clearTimeout(timer);
      child.kill();
      reject(new Error(message));
    }
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /^Serving (http:\/\/127\.0\.0\.1:\d+\/)$/m.exec(out);
      if (!m) return;
      clearTimeout(timer);
      resolve({
        url: m[1],
        stop: () => new Promise((done) => {
          if (child.exitCode !== null) return done();
          child.once('exit', () => done());
          child.kill('SIGTERM');
        }),
      });
    });
    child.stderr.on('data', (chunk) => { err += chunk; });
    child.on('error', (e) => fail(`cannot start ${program}: ${e.message}`));
    child.on('exit', (code) => fail(`the server stopped (status ${code}): ${err.trim()}`));
  });
}
