// A phone held sideways: 800 x 480 CSS pixels at twice the pixels, touch only, and the game's
// design points (1280 x 768, y up) on it; the page's finger input through Chromium's own touch
// events (Input.dispatchTouchEvent behind puppeteer's touchscreen).
export const PHONE = { width: 800, height: 480, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
export const PHONE_PORTRAIT = { ...PHONE, width: 480, height: 800 };

export const designToPhone = (x, y) => ({ x: (x * PHONE.width) / 1280, y: ((768 - y) * PHONE.height) / 768 });

// One step of the walk by finger: a tap, or a press, move and release.
export async function touch(page, kind, at) {
  const t = page.touchscreen;
  if (kind === 'tap') await t.tap(at.x, at.y);
  else if (kind === 'press') await t.touchStart(at.x, at.y);
  else if (kind === 'move') await t.touchMove(at.x, at.y);
  else if (kind === 'release') {
    await t.touchMove(at.x, at.y);
    await t.touchEnd();
  }
}
