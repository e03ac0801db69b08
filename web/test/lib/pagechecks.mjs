// The page as a phone uses it, after the walk: a house opened by a tap that slides, the turn
// picture in portrait, the goodbye screen, play with the network off; and a browser without
// WebGL, told so before anything is downloaded.
import path from 'node:path';
import { writeFile } from 'node:fs/promises';
import { Console } from './browser.mjs';
import { PHONE, PHONE_PORTRAIT, designToPhone } from './phone.mjs';
import { distance } from './pixels.mjs';

const SAME_SCREEN = 20;
// The close question's Yes button (app/host/HostOverlay), in design points.
const CLOSE_YES = { x: 490, y: 304 };
// A child's tap that slides this far (CSS pixels) still opens a house.
const SLIDE_PX = 6;

const sceneNow = (page) => page.evaluate(() => window.seasideStats?.scene);
async function waitScene(page, scene, step) {
  await page.waitForFunction((s) => window.seasideStats?.scene === s, { polling: 20, timeout: 30000 }, scene)
    .catch(async () => { throw new Error(`${step}: ${scene} never came; ${await sceneNow(page)} is on stage`); });
}
async function settle(page, frames = 20) {
  const n = await page.evaluate(() => window.seasideStats.frames);
  await page.waitForFunction((k) => window.seasideStats.frames >= k, { polling: 10, timeout: 30000 }, n + frames);
}
const shot = (page) => page.screenshot({ type: 'png', clip: { x: 0, y: 0, width: page.viewport().width, height: page.viewport().height } });
const shown = (page, selector) => page.$eval(selector, (e) => getComputedStyle(e).display !== 'none');

// The dress-up house, where the level map shows it at its start (the map starts there again
// whenever it is left by its home button or the back key, as the walk leaves it last).
const HOUSE = { at: { x: 1050, y: 330 }, scene: 'changeClothesLayer' };

async function run(name, check, body) {
  try {
    const detail = await body();
    check(name, true, detail);
  } catch (e) {
    check(name, false, e.message);
  }
}

export async function pageChecks({ page, log, journey, check, out, pixels }) {
  const bigButton = journey.steps.find((s) => s.kind === 'tap' && s.scene === 'ZQMainLayer');
  const house = HOUSE;
  // Home first by the back key (the map then starts at its start), then the map.
  const toMap = async (step) => {
    for (let i = 0; i < 3 && (await sceneNow(page)) !== 'ZQMainLayer'; ++i) {
      const was = await sceneNow(page);
      await page.keyboard.press('Escape');
      await page.waitForFunction((w) => ![w, 'SKLoading', ''].includes(window.seasideStats?.scene ?? ''),
        { polling: 20, timeout: 30000 }, was).catch(() => { throw new Error(`${step}: the back key left ${was} on stage`); });
      await settle(page, 30);
    }
    await waitScene(page, 'ZQMainLayer', step);
    await settle(page);
    const at = designToPhone(bigButton.x, bigButton.y);
    await page.touchscreen.tap(at.x, at.y);
    await waitScene(page, 'ZQMarvoChooseLayer', step);
    await settle(page, 30);
  };

  await run(`a house opens with a tap that slides ${SLIDE_PX} px`, check, async () => {
    await toMap('the sliding tap');
    const at = designToPhone(house.at.x, house.at.y);
    await page.touchscreen.touchStart(at.x, at.y);
    await page.touchscreen.touchMove(at.x + SLIDE_PX / 2, at.y);
    await page.touchscreen.touchMove(at.x + SLIDE_PX, at.y);
    await page.touchscreen.touchEnd();
    await waitScene(page, house.scene, `the tap that slides ${SLIDE_PX} px on the house at (${house.at.x}, ${house.at.y})`);
    await settle(page, 30);
    return house.scene;
  });

  await run('portrait shows the turn picture, and the game goes on where it was', check, async () => {
    const scene = await sceneNow(page);
    const before = await pixels.thumb(await shot(page));
    let mark = log.mark();
    await page.setViewport(PHONE_PORTRAIT);
    await log.waitFor('web: portrait, the game waits', { from: mark, timeoutMs: 5000, step: 'portrait' });
    await settle(page, 5);
    const file = path.join(out, 'portrait.png');
    await writeFile(file, await shot(page));
    if (!(await shown(page, '#turn')) || (await shown(page, '#canvas')))
      throw new Error(`the turn picture is not shown in place of the game (${file})`);
    mark = log.mark();
    await page.setViewport(PHONE);
    await log.waitFor('web: landscape, the game goes on', { from: mark, timeoutMs: 5000, step: 'landscape again' });
    await settle(page, 20);
    const after = await sceneNow(page);
    const d = distance(before, await pixels.thumb(await shot(page)));
    if (after !== scene || d >= SAME_SCREEN)
      throw new Error(`expected ${scene} as before the turn; saw ${after}, a screen that differs by ${d.toFixed(1)}`);
    return `screenshot ${file}; the game differs by ${d.toFixed(1)} after it`;
  });

  await run('"Yes" to the close question shows the goodbye screen, and its button plays again', check, async () => {
    for (const scene of ['ZQMarvoChooseLayer', 'ZQMainLayer']) {
      await page.keyboard.press('Escape');
      await waitScene(page, scene, 'the back key');
      await settle(page, 30);
    }
    const mark = log.mark();
    await page.keyboard.press('Escape');
    await settle(page, 30);
    const yes = designToPhone(CLOSE_YES.x, CLOSE_YES.y);
    await page.touchscreen.tap(yes.x, yes.y);
    await log.waitFor(/^WebRunner: the director ended/, { from: mark, timeoutMs: 10000, step: 'Yes to the close question' });
    await new Promise((r) => setTimeout(r, 300));
    const file = path.join(out, 'goodbye.png');
    await writeFile(file, await shot(page));
    if (!(await shown(page, '#goodbye'))) throw new Error(`no goodbye screen (${file})`);
    const again = log.mark();
    const box = await (await page.$('#goodbye button')).boundingBox();
    await Promise.all([page.waitForNavigation({ timeout: 30000 }),
      page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2)]);
    await log.waitFor('web: first frame', { from: again, timeoutMs: 30000, step: 'play again' });
    return `screenshot ${file}`;
  });

  await run('the page plays with the network off after one visit', check, async () => {
    await log.waitFor('web: ready to play offline', { from: 0, timeoutMs: 60000, step: 'the offline copy' });
    const own = new URL(page.url()).origin;
    const fromNetwork = [];
    const seen = (r) => {
      const url = new URL(r.url());
      if (url.origin === own && !url.pathname.startsWith('/goods/') && !url.pathname.startsWith('/icons/') && !r.fromServiceWorker())
        fromNetwork.push(url.pathname);
    };
    page.on('response', seen);
    await page.setOfflineMode(true);
    try {
      const mark = log.mark();
      await page.reload({ waitUntil: 'load', timeout: 60000 });
      await log.waitFor('web: first frame', { from: mark, timeoutMs: 30000, step: 'the reload offline' });
      await toMap('offline');
      const at = designToPhone(house.at.x, house.at.y);
      await page.touchscreen.tap(at.x, at.y);
      await waitScene(page, house.scene, 'a game offline');
    } finally {
      page.off('response', seen);
      await page.setOfflineMode(false);
    }
    if (fromNetwork.length) throw new Error(`not from the offline copy: ${fromNetwork.join(', ')}`);
    return `the home screen, the map and ${house.scene}`;
  });
}

// In the supermarket, once the lion has said his line and the list is up: a finger takes a hat
// from the top shelf (clear of the lion's bubble) to the cart, and the thing says its word.
// Positions in design points, as the tour shops.
const TOP_SHELF_HAT = { x: 666, y: 548 };
const CART = { x: 560, y: 230 };
export async function supermarketPick(page, log, check) {
  await run('the supermarket: a finger picks a thing and it says its word', check, async () => {
    await settle(page, 240);
    const mark = log.mark();
    const from = designToPhone(TOP_SHELF_HAT.x, TOP_SHELF_HAT.y);
    const to = designToPhone(CART.x, CART.y);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 4; ++i) {
      await settle(page, 2);
      await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 4, from.y + ((to.y - from.y) * i) / 4);
    }
    await page.touchscreen.touchEnd();
    const at = await log.waitFor(/^AudioEngine: play "publicAudio\/english\//, { from: mark, timeoutMs: 5000, step: 'the pick' });
    await settle(page, 40);
    return log.lines[at].text;
  });
}

// A browser without WebGL: the page says so and downloads none of the game.
export async function noWebGLCheck(browser, url, check) {
  await run('without WebGL the page says so before downloading the game', check, async () => {
    const page = await browser.newPage();
    try {
      await page.evaluateOnNewDocument(() => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
        };
      });
      const log = new Console(page);
      const fetched = [];
      page.on('request', (r) => fetched.push(new URL(r.url()).pathname));
      await page.goto(url, { waitUntil: 'load', timeout: 30000 });
      await log.waitFor(/^web: the game cannot run here: /, { timeoutMs: 10000, step: 'no WebGL' });
      await new Promise((r) => setTimeout(r, 500));
      const text = await page.$eval('#status', (e) => e.textContent);
      const game = fetched.filter((p) => /seaside\.(js|wasm|data)$|^\/parts/.test(p));
      if (game.length) throw new Error(`downloaded ${game.join(', ')}`);
      if (!/WebGL/.test(text)) throw new Error(`the page says "${text}"`);
      return `"${text}"`;
    } finally {
      await page.close();
    }
  });
}
