// Debian's Chromium, headless with software WebGL, driven by puppeteer-core; the console kept.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export const VIEWPORT = { width: 1280, height: 768 };

// The Chromium to drive: --chromium, then $SEASIDE_CHROMIUM, then `chromium` on PATH.
export function findChromium(given) {
  const chosen = given || process.env.SEASIDE_CHROMIUM;
  if (chosen) return chosen;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH (scripts/setup --web installs it; or set SEASIDE_CHROMIUM)');
  }
}

export async function launch(executablePath, extra = []) {
  const profile = await mkdtemp(path.join(tmpdir(), 'seaside-chromium-'));
  const args = [
    '--headless', '--disable-gpu',
    // WebGL on the CPU: there is no GPU here, nor on CI.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    `--window-size=${VIEWPORT.width},${VIEWPORT.height}`, ...extra,
    // Autoplay stays as browsers ship it: audio waits for the first touch.
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath, headless: false, args, ignoreDefaultArgs: true,
    defaultViewport: { ...VIEWPORT, deviceScaleFactor: 1 }, protocolTimeout: 120000,
  });
  return {
    browser,
    async close() {
      await browser.close().catch(() => {});
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// Every console line, page error and failed request of a page, and waits on them.
export class Console {
  constructor(page) {
    this.lines = [];      // { type, text }
    this.problems = [];   // errors to report at the end
    this.waiters = [];
    page.on('console', (m) => this.add(m.type(), m.text()));
    page.on('pageerror', (e) => this.problem(`page error: ${e.message}`));
    page.on('requestfailed', (r) => this.problem(`request failed: ${r.url()} (${r.failure()?.errorText})`));
    page.on('response', (r) => { if (r.status() >= 400) this.problem(`HTTP ${r.status()} for ${r.url()}`); });
  }

  add(type, text) {
    this.lines.push({ type, text });
    if (type === 'error' || type === 'assert') this.problem(`console ${type}: ${text}`);
    for (const w of [...this.waiters]) if (w.test(text)) w.done(this.lines.length - 1);
  }

  problem(text) { this.problems.push(text); }

  // A mark to wait from: lines before it do not count.
  mark() { return this.lines.length; }

  // The index of the first line from `from` on that matches `pattern` (a string: the whole line).
  waitFor(pattern, { from = 0, timeoutMs = 30000, step }) {
    const test = typeof pattern === 'string' ? (t) => t === pattern : (t) => pattern.test(t);
    const seen = this.lines.findIndex((l, i) => i >= from && test(l.text));
    if (seen >= 0) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const w = {
        test, done: (i) => { clearTimeout(w.timer); this.waiters.splice(this.waiters.indexOf(w), 1); resolve(i); },
      };
      w.timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(w), 1);
        reject(new Error(`${step}: no console line ${pattern} within ${timeoutMs / 1000} s`));
      }, timeoutMs);
      this.waiters.push(w);
    });
  }

  has(text, from = 0) { return this.lines.some((l, i) => i >= from && l.text === text); }
}
