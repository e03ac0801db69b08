// The browser test and benchmark of the web build: the loopback server, Debian's Chromium
// headless, and the walk the desktop tour recorded (tour --journeys) replayed on the page, each
// screen compared with the desktop's screenshot of the same moment.
//
//   node browser-test.mjs --root build-web --server PROMO_SERVER --journey JSON
//        --manifests DIR --out DIR [--chromium PATH] [--desktop-bench JSON]...
//        [--desktop-startup JSON]
import { parseArgs } from 'node:util';
import { mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { startServer } from './lib/server.mjs';
import { Console, VIEWPORT, findChromium, launch } from './lib/browser.mjs';
import { Pixels, distance, spread } from './lib/pixels.mjs';

const { values: opt } = parseArgs({
  options: {
    root: { type: 'string' }, server: { type: 'string' }, journey: { type: 'string' },
    manifests: { type: 'string' }, out: { type: 'string' }, chromium: { type: 'string' },
    'desktop-bench': { type: 'string', multiple: true, default: [] },
    'desktop-startup': { type: 'string' },
  },
});
for (const need of ['root', 'server', 'journey', 'manifests', 'out'])
  if (!opt[need]) throw new Error(`browser-test: --${need} is needed`);

// The scenes by the class of their first layer, as the page names them in its log.
const SCENES = {
  ZQMainLayer: 'the home screen', ZQMarvoChooseLayer: 'the level map', SKLoading: 'the loading screen',
  changeClothesLayer: 'the dress-up game', CZQSCSwimming: 'the swimming pool',
  ZQIcecream_JuiceLayer: 'the ice-cream and juice shop', SKSpiderGame: 'the spider game',
  Marvo_ShoppingLayer: 'the supermarket', ZQSandBeach: 'the beach',
};
const sceneText = (s) => SCENES[s] ?? s;
// A screen this close to the desktop's (mean colour difference, 0..255) is the same screen.
const SAME_SCREEN = 20;
const SAMPLE_MS = 3000;

const results = [];
function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? `: ${detail}` : ''}`);
  return ok;
}

// Spoken clips: every `speak PATH` line of the asset manifests.
async function spokenClips(dir) {
  const clips = new Set();
  for (const file of await readdir(dir)) {
    if (!file.endsWith('.txt')) continue;
    for (const line of (await readFile(path.join(dir, file), 'utf8')).split('\n')) {
      const m = /^speak\s+(\S+)/.exec(line);
      if (m) clips.add(m[1]);
    }
  }
  return clips;
}

// Each drawn scene benchmark of Google Benchmark JSON files: its wall time per frame (GPU work
// included) and its main thread's CPU time per frame, in milliseconds.
const TO_MS = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 };
async function desktopFrames(files) {
  const ms = {};
  for (const file of files) {
    const json = JSON.parse(await readFile(file, 'utf8'));
    for (const b of json.benchmarks ?? []) {
      if (b.ms_per_frame === undefined || !TO_MS[b.time_unit]) continue;
      ms[b.name.split('/')[0]] = { frameMs: b.ms_per_frame, cpuMs: b.cpu_time * TO_MS[b.time_unit] };
    }
  }
  return ms;
}

// The median of the desktop program's runs from its start to its first frame (and exit), in ms.
async function desktopStartup(file) {
  if (!file) return null;
  const runs = JSON.parse(await readFile(file, 'utf8')).startupMs ?? [];
  return runs.length ? median(runs) : null;
}

const stats = (page) => page.evaluate(() => {
  const s = window.seasideStats;
  return s ? { ...s, frameWorkMs: [...s.frameWorkMs], frameIntervalMs: [...s.frameIntervalMs] } : null;
});

async function waitFrames(page, frames, step) {
  await page.waitForFunction((n) => (window.seasideStats?.frames ?? 0) >= n,
    { polling: 5, timeout: 60000 }, frames).catch(() => {
    throw new Error(`${step}: the page ran fewer than ${frames} frames within 60 s`);
  });
}

// Waits until `scene` is on stage; true when it had to wait (the scene has just arrived).
async function waitScene(page, scene, step) {
  const now = await page.evaluate(() => window.seasideStats?.scene);
  if (now === scene) return false;
  await page.waitForFunction((s) => window.seasideStats?.scene === s, { polling: 20, timeout: 30000 }, scene)
    .catch(async () => {
      const seen = await page.evaluate(() => window.seasideStats?.scene);
      throw new Error(`${step}: ${sceneText(scene)} (${scene}) never came; ${sceneText(seen)} (${seen}) is on stage`);
    });
  return true;
}

const toPage = (x, y) => ({ x, y: VIEWPORT.height - y });

// The number a text spells in words ("Tap seventy-two", "three hundred and twelve"), or null.
const UNITS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
  'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const TENS = { twenty: 20, thirty: 30, forty: 40, fifty: 50, sixty: 60, seventy: 70, eighty: 80, ninety: 90 };
function numberInWords(text) {
  let n = null;
  for (const w of text.toLowerCase().split(/[^a-z]+/)) {
    const unit = UNITS.indexOf(w);
    if (unit >= 0 || w in TENS) n = (n ?? 0) + (unit >= 0 ? unit : TENS[w]);
    else if (w === 'hundred' && n !== null) n *= 100;
    else if (w !== 'and' && n !== null) break;  // the number's words have ended
  }
  return n;
}

// The texts the host draws over the game now (window.seasideHost), once `ready` accepts them.
async function hostTexts(page, ready, step) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const texts = await page.evaluate(() => window.seasideHost ?? []);
    if (ready(texts)) return texts;
    if (Date.now() > deadline)
      throw new Error(`${step}: the host's screen never showed it; it shows ${texts.map((t) => JSON.stringify(t.text)).join(', ') || 'nothing'}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function tapAt(page, x, y) {
  const at = toPage(x, y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await page.mouse.up();
  await waitFrames(page, (await page.evaluate(() => window.seasideStats.frames)) + 3, 'a tap');
}

// The host's picture reading `text` (the rightmost of several: the gate's keypad is at the right).
const hostText = (texts, text) => texts.filter((t) => t.text === text).sort((a, b) => b.x - a.x)[0];

// The grown-ups' gate answered as a grown-up does: the number read off the screen, then its
// button, or its digits typed and OK.
async function answerGate(page, step) {
  const texts = await hostTexts(page, (t) => t.some((x) => (numberInWords(x.text) ?? 0) >= 10), step);
  const n = texts.map((t) => numberInWords(t.text)).find((v) => (v ?? 0) >= 10);
  const whole = hostText(texts, String(n));
  if (whole) return tapAt(page, whole.x, whole.y);
  for (const key of [...String(n), 'OK']) {
    const k = hostText(texts, key);
    if (!k) throw new Error(`${step}: the gate asks for ${n} but has no key "${key}"`);
    await tapAt(page, k.x, k.y);
  }
}

async function main() {
  const journey = JSON.parse(await readFile(opt.journey, 'utf8'));
  const refsDir = path.dirname(opt.journey);
  await mkdir(opt.out, { recursive: true });
  const spoken = await spokenClips(opt.manifests);
  const words = journey.effects.filter((e) => spoken.has(e));

  const server = await startServer(opt.server, ['--web-root', opt.root]);
  const chrome = await launch(findChromium(opt.chromium));
  let failure = null;
  const bench = {};
  let page = null;
  let log = null;
  try {
    page = await chrome.browser.newPage();
    log = new Console(page);
    const pixels = await Pixels.open(chrome.browser);
    const refs = {};
    for (const s of journey.steps.filter((s) => s.kind === 'shot'))
      refs[s.name] = { scene: s.scene, thumb: await pixels.thumb(await readFile(path.join(refsDir, `${s.name}.png`))) };

    await page.bringToFront();  // a tab in the background gets no animation frames
    await page.goto(server.url, { waitUntil: 'load', timeout: 60000 });
    await log.waitFor('web: first frame', { timeoutMs: 60000, step: 'loading the page' });
    await waitScene(page, 'ZQMainLayer', 'loading the page');
    const first = await stats(page);
    bench.firstFrameMs = first.firstFrameMs;
    bench.homeFrameMs = first.homeFrameMs;

    let prevFrame = 0;     // the recorded frame of the step before
    let pageFrame = 0;     // the page's frame count when it was played
    let lastHouseTap = 0;  // console mark at the last tap on the level map
    let fresh = null;      // the level map's first shot: the map at its start
    let audioChecked = false;
    let reloaded = false;  // no map screen since the last reload
    for (const [i, s] of journey.steps.entries()) {
      const step = `step ${i + 1} (${s.kind}${s.kind === 'shot' ? ` ${s.name}` : ` at (${s.x}, ${s.y})`} on ${sceneText(s.scene)})`;
      if (s.kind === 'reload') {
        reloaded = true;
        await log.waitFor('web: settings saved', { from: lastHouseTap, timeoutMs: 10000, step });
        const mark = log.mark();
        await page.reload({ waitUntil: 'load', timeout: 60000 });
        await page.bringToFront();
        await log.waitFor('web: first frame', { from: mark, timeoutMs: 60000, step });
        prevFrame = 0;  // frames count from the reload on both sides
        pageFrame = 0;
        continue;
      }
      const arrived = await waitScene(page, s.scene, step);
      const now = await page.evaluate(() => window.seasideStats.frames);
      // The desktop's pause since the last step, and time to settle when the scene is new.
      await waitFrames(page, Math.max(pageFrame + s.frame - prevFrame, arrived ? now + 15 : 0), step);
      prevFrame = s.frame;
      const at = toPage(s.x, s.y);
      if (s.kind === 'shot') {
        const png = await page.screenshot({ type: 'png', clip: { x: 0, y: 0, ...VIEWPORT } });
        const shot = path.join(opt.out, `${s.name}.png`);
        await writeFile(shot, png);
        const thumb = await pixels.thumb(png);
        const near = Object.entries(refs).map(([name, r]) => ({ name, scene: r.scene, d: distance(thumb, r.thumb) }))
          .sort((a, b) => a.d - b.d);
        const own = near.find((n) => n.name === s.name);
        const blank = spread(thumb) <= 5;
        const same = !blank && own.d < SAME_SCREEN && near[0].scene === s.scene;
        check(`${s.name}: ${sceneText(s.scene)} is on the canvas`, same, same
          ? `differs from the desktop's by ${own.d.toFixed(1)}`
          : `expected ${sceneText(s.scene)} as the desktop showed it (${path.join(refsDir, `${s.name}.png`)}, a difference under ${SAME_SCREEN}); ` +
            `saw ${blank ? 'a blank canvas' : `a screen that differs by ${own.d.toFixed(1)}`}, nearest to the desktop's ${near[0].name} ` +
            `(${sceneText(near[0].scene)}, ${near[0].d.toFixed(1)}); the page's scene ${sceneText(await page.evaluate(() => window.seasideStats?.scene))}; screenshot ${shot}`);
        if (s.scene === 'ZQMarvoChooseLayer' && !fresh) fresh = s.name;
        // The map's first screen after a reload is where it was left.
        if (s.scene === 'ZQMarvoChooseLayer' && reloaded) {
          reloaded = false;
          const start = distance(thumb, refs[fresh].thumb);
          const saved = distance(refs[s.name].thumb, refs[fresh].thumb);
          check('a reload keeps the saved map offset', saved > SAME_SCREEN / 2 && own.d < start,
            `expected the map where it was left; the map after the reload differs by ${own.d.toFixed(1)} from the desktop's at the saved offset and by ${start.toFixed(1)} from the map at its start; screenshot ${shot}`);
        }
      } else if (s.kind === 'tap') {
        await page.mouse.move(at.x, at.y);
        await page.mouse.down();
        await page.mouse.up();
      } else if (s.kind === 'press') {
        await page.mouse.move(at.x, at.y);
        await page.mouse.down();
      } else if (s.kind === 'move') {
        await page.mouse.move(at.x, at.y);
      } else if (s.kind === 'release') {
        await page.mouse.move(at.x, at.y);
        await page.mouse.up();
      } else if (s.kind === 'gate') {
        await answerGate(page, step);
      } else if (s.kind === 'hostTap') {
        const texts = await hostTexts(page, (t) => hostText(t, s.name), `${step} "${s.name}"`);
        const t = hostText(texts, s.name);
        await tapAt(page, t.x, t.y);
      }
      if ((s.kind === 'tap' || s.kind === 'release') && s.scene === 'ZQMarvoChooseLayer') lastHouseTap = log.mark();
      pageFrame = await page.evaluate(() => window.seasideStats.frames);
      if (!audioChecked && s.kind === 'tap') {
        audioChecked = true;
        await log.waitFor('AudioEngine: Web Audio running', { from: 0, timeoutMs: 5000, step: 'audio after the first touch' })
          .then(() => check('Web Audio runs after the first touch', true))
          .catch((e) => check('Web Audio runs after the first touch', false, e.message));
      }
    }
    await checkBoards(journey, refsDir, pixels);

    const clips = [...new Set(words)];
    const played = clips.filter((w) => log.has(`AudioEngine: play "${w}"`));
    const heard = log.lines.map((l) => /^AudioEngine: play "(.*)"$/.exec(l.text)?.[1]).filter(Boolean);
    check('a word clip plays', played.length > 0, clips.length === 0
      ? 'the desktop walk played no spoken clip to expect'
      : played.length
        ? `${played.length} of the ${clips.length} spoken clips the desktop played: ${played.join(', ')}`
        : `expected one of ${clips.join(', ')} in an "AudioEngine: play" line; the page played ${heard.length ? [...new Set(heard)].join(', ') : 'nothing'}`);

    check('no error in the console', log.problems.length === 0, log.problems.slice(0, 10).join(' | '));
    const warnings = log.lines.filter((l) => l.type === 'warn' || l.type === 'warning');
    if (warnings.length) console.log(`note: ${warnings.length} console warnings, the first: ${warnings[0].text}`);
  } catch (e) {
    failure = e;
    const shot = page && await page.screenshot({ type: 'png', path: path.join(opt.out, 'failure.png') })
      .then(() => ` (the screen then: ${path.join(opt.out, 'failure.png')})`).catch(() => '');
    check('the walk through the page', false, `${e.message}${shot ?? ''}`);
  } finally {
    if (log) {
      const file = path.join(opt.out, 'console.log');
      await writeFile(file, log.lines.map((l) => `${l.type}\t${l.text}`).join('\n') + '\n');
      console.log(`the page's console: ${file}`);
    }
    await chrome.close();
  }
  if (!failure) {
    await frameTimes(server.url, journey, bench).catch((e) => {
      failure = e;
      check('the benchmark', false, e.message);
    });
  }
  await server.stop();
  await report(bench, await desktopFrames(opt['desktop-bench']), await desktopStartup(opt['desktop-startup']));
  const failed = results.filter((r) => !r.ok).length;
  console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
  process.exitCode = failed || failure ? 1 : 0;
}

// The pool's word board after the grown-ups' corner switched the boards to English and the page
// was reloaded: in the browser's screenshot it is nearer the desktop's English board than its
// Chinese one (the part of the screen around the board only).
async function checkBoards(journey, refsDir, pixels) {
  const en = journey.steps.find((s) => s.kind === 'shot' && s.name === 'pool-board-english');
  const zh = journey.steps.find((s) => s.kind === 'shot' && s.name === 'pool-board-chinese');
  if (!en || !zh) return;
  const clip = { x: Math.max(0, en.x - 160), y: Math.max(0, VIEWPORT.height - en.y - 100), w: 320, h: 200 };
  const part = async (file) => pixels.thumb(await readFile(file), clip);
  const deskEn = await part(path.join(refsDir, `${en.name}.png`));
  const deskZh = await part(path.join(refsDir, `${zh.name}.png`));
  const shot = path.join(opt.out, `${en.name}.png`);
  const seen = await part(shot);
  const toEn = distance(seen, deskEn);
  const toZh = distance(seen, deskZh);
  check('the corner switches the pool\'s boards to English, kept over a reload',
    distance(deskEn, deskZh) > 3 && toEn < toZh,
    `around the board at (${en.x.toFixed(0)}, ${en.y.toFixed(0)}) the page's screen differs by ${toEn.toFixed(1)} from the desktop's English board and by ${toZh.toFixed(1)} from its Chinese one ` +
    `(the desktop's two differ by ${distance(deskEn, deskZh).toFixed(1)}); screenshot ${shot}`);
}

// Frame times of the home screen and the level map in a browser of their own whose frames are not
// held to the display's 60 Hz, so that a frame's interval is what drawing it costs.
async function frameTimes(url, journey, bench) {
  const firstTap = journey.steps.find((s) => s.kind === 'tap' && s.scene === 'ZQMainLayer');
  const chrome = await launch(findChromium(opt.chromium), ['--disable-frame-rate-limit', '--disable-gpu-vsync']);
  try {
    const page = await chrome.browser.newPage();
    await page.bringToFront();
    await page.goto(url, { waitUntil: 'load', timeout: 60000 });
    await waitScene(page, 'ZQMainLayer', 'benchmark: the home screen');
    bench.home = await sample(page, 'ZQMainLayer');
    const at = toPage(firstTap.x, firstTap.y);
    await page.mouse.click(at.x, at.y);
    await waitScene(page, 'ZQMarvoChooseLayer', 'benchmark: the level map');
    bench.map = await sample(page, 'ZQMarvoChooseLayer');
  } finally {
    await chrome.close();
  }
}

// The frames of `SAMPLE_MS` on `scene`, once the scene has run for a second.
async function sample(page, scene) {
  await new Promise((r) => setTimeout(r, 1000));
  const before = await stats(page);
  await new Promise((r) => setTimeout(r, SAMPLE_MS));
  const after = await stats(page);
  if (after.scene !== scene) throw new Error(`benchmark: ${sceneText(scene)} left the stage while timed (${after.scene})`);
  const n = Math.min(after.frames - before.frames, after.frameWorkMs.length);
  return { frames: n, workMs: after.frameWorkMs.slice(-n), intervalMs: after.frameIntervalMs.slice(-n) };
}

const median = (a) => { const s = [...a].sort((x, y) => x - y); return s.length ? s[s.length >> 1] : NaN; };
const mean = (a) => a.reduce((s, v) => s + v, 0) / a.length;

// Both sides per frame: the CPU work of the main thread (the game's update and the drawing calls
// it issues), and the whole frame (the time between frames in a browser whose frames are not held
// to 60 Hz; the desktop's frame waits for the GPU with glFinish). Software rendering on both.
async function report(bench, desktop, desktopStartupMs) {
  const rows = [];
  for (const [key, name, bm] of [['home', 'home screen', 'BM_HomeScreenFrame'], ['map', 'level map', 'BM_LevelMapFrame']]) {
    const b = bench[key];
    if (!b) continue;
    const work = mean(b.workMs);  // the page's clock has 0.1-ms steps: a median would be one of them
    const frame = mean(b.intervalMs);
    const d = desktop[bm] ?? {};
    rows.push({ scene: name, frames: b.frames,
      browserWorkMs: work, desktopWorkMs: d.cpuMs ?? null, workRatio: d.cpuMs ? work / d.cpuMs : null,
      browserFrameMs: frame, desktopFrameMs: d.frameMs ?? null, frameRatio: d.frameMs ? frame / d.frameMs : null });
  }
  const fmt = (v, d = 2) => (v === null || v === undefined || Number.isNaN(v) ? '-' : v.toFixed(d));
  console.log('benchmark: Chromium headless (software WebGL) beside bench/ (the desktop\'s headless renderer)');
  const startRatio = desktopStartupMs && bench.firstFrameMs ? bench.firstFrameMs / desktopStartupMs : null;
  if (bench.firstFrameMs !== undefined) {
    console.log(`  page load to the first frame ${fmt(bench.firstFrameMs, 0)} ms, the desktop program's start to its first frame ${fmt(desktopStartupMs, 0)} ms: ratio ${fmt(startRatio, 1)}`);
    console.log(`  page load to the home screen's first frame ${fmt(bench.homeFrameMs, 0)} ms (after the intro's title card)`);
  }
  console.log('  ms per frame   CPU: browser  desktop  ratio   whole frame: browser  desktop  ratio');
  for (const r of rows)
    console.log(`  ${r.scene.padEnd(12)} ${fmt(r.browserWorkMs).padStart(14)} ${fmt(r.desktopWorkMs).padStart(8)} ${fmt(r.workRatio, 1).padStart(6)} ${fmt(r.browserFrameMs).padStart(22)} ${fmt(r.desktopFrameMs).padStart(8)} ${fmt(r.frameRatio, 1).padStart(6)}`);
  const file = path.join(opt.out, 'bench.json');
  await writeFile(file, JSON.stringify({ firstFrameMs: bench.firstFrameMs, desktopStartupMs, startupRatio: startRatio,
    homeFrameMs: bench.homeFrameMs, rows }, null, 2) + '\n');
  console.log(`  (${file})`);
}

main().catch((e) => { console.error(e); process.exitCode = 1; });
