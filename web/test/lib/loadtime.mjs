// The page's load over a slow line from an empty cache: to the home screen, then each game's
// first visit (the tap on its house to its first frame), and the bytes that came over the line.
import { launch } from './browser.mjs';

// A house tap is followed by the standard fade (1 s) and the loading screen's backdrop (1.5 s):
// the part of a game's first visit that no download can shorten.
export const FIXED_VISIT_MS = 2500;

// Chromium's own throttling of a tab's network: `mbit` megabits a second both ways.
async function throttle(page, mbit) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: (mbit * 1e6) / 8, uploadThroughput: (mbit * 1e6) / 8,
  });
  const counted = { bytes: 0 };
  cdp.on('Network.loadingFinished', (e) => { counted.bytes += e.encodedDataLength; });
  return counted;
}

// Replays the walk's inputs by mouse, step by step on its scenes, and times each game's first
// frame after the tap that opened it; stops where the walk turns to the grown-ups' gate.
export async function loadTimes({ chromium, url, journey, mbit, toPage, sceneNames }) {
  const chrome = await launch(chromium);
  const games = [];
  try {
    const page = await chrome.browser.newPage();
    await page.bringToFront();
    const counted = await throttle(page, mbit);
    await page.goto(url, { waitUntil: 'load', timeout: 120000 });
    await page.waitForFunction(() => window.seasideStats?.homeFrameMs, { polling: 20, timeout: 120000 });
    const homeMs = await page.evaluate(() => window.seasideStats.homeFrameMs);
    const homeBytes = counted.bytes;
    const scene = () => page.evaluate(() => window.seasideStats.scene);
    let lastTap = null;
    let prevFrame = 0;
    let pageFrame = 0;
    const frames = () => page.evaluate(() => window.seasideStats.frames);
    const waitFrames = (n) => page.waitForFunction((k) => window.seasideStats.frames >= k, { polling: 5, timeout: 60000 }, n);
    const seen = new Set(['ZQMainLayer', 'ZQMarvoChooseLayer', 'SKLoading']);
    for (const s of journey.steps) {
      // The games are all visited before the grown-ups' gate and the reload.
      if (s.kind === 'reload' || s.kind === 'gate' || s.kind === 'hostTap') break;
      if (s.kind === 'shot') continue;
      let arrived = false;
      if ((await scene()) !== s.scene) {
        arrived = true;
        await page.waitForFunction((want) => window.seasideStats.scene === want, { polling: 10, timeout: 60000 }, s.scene)
          .catch(() => { throw new Error(`load benchmark: ${sceneNames(s.scene)} never came after the tap at (${s.x}, ${s.y})`); });
        if (!seen.has(s.scene) && lastTap !== null)
          games.push({ scene: s.scene, name: sceneNames(s.scene), ms: Date.now() - lastTap });
        seen.add(s.scene);
      }
      // The desktop's pause since the step before, and time to settle on a new scene.
      await waitFrames(Math.max(pageFrame + s.frame - prevFrame, arrived ? (await frames()) + 15 : 0));
      prevFrame = s.frame;
      const at = toPage(s.x, s.y);
      if (s.kind === 'tap') {
        await page.mouse.click(at.x, at.y);
        if (s.scene === 'ZQMarvoChooseLayer') lastTap = Date.now();
      } else if (s.kind === 'press') {
        await page.mouse.move(at.x, at.y);
        await page.mouse.down();
      } else if (s.kind === 'move') {
        await page.mouse.move(at.x, at.y);
      } else if (s.kind === 'release') {
        await page.mouse.move(at.x, at.y);
        await page.mouse.up();
        if (s.scene === 'ZQMarvoChooseLayer') lastTap = Date.now();
      }
      pageFrame = await frames();
    }
    return { mbit, homeMs, homeBytes, bytes: counted.bytes, games };
  } finally {
    await chrome.close();
  }
}
