// Screens compared as small thumbnails: each PNG decoded and shrunk by the browser itself in a
// blank tab, then the mean difference of their colours (0 = the same, 255 = opposite).
const THUMB = { width: 80, height: 48 };

export class Pixels {
  constructor(lab) { this.lab = lab; }

  static async open(browser) {
    const lab = await browser.newPage();
    await lab.goto('about:blank');
    return new Pixels(lab);
  }

  // RGB bytes of the picture (or of its part `clip`, {x, y, w, h} in pixels from the top left)
  // shrunk to the thumbnail size.
  async thumb(png, clip = null) {
    return this.lab.evaluate(async (b64, w, h, clip) => {
      const img = new Image();
      img.src = `data:image/png;base64,${b64}`;
      await img.decode();
      const canvas = new OffscreenCanvas(w, h);
      const g = canvas.getContext('2d');
      g.imageSmoothingQuality = 'high';
      const c = clip ?? { x: 0, y: 0, w: img.width, h: img.height };
      g.drawImage(img, c.x, c.y, c.w, c.h, 0, 0, w, h);
      const rgba = g.getImageData(0, 0, w, h).data;
      const rgb = [];
      for (let i = 0; i < rgba.length; i += 4) rgb.push(rgba[i], rgba[i + 1], rgba[i + 2]);
      return rgb;
    }, Buffer.from(png).toString('base64'), THUMB.width, THUMB.height, clip);
  }
}

export function distance(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; ++i) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

// How much the picture varies: a blank or single-colour canvas is near 0.
export function spread(a) {
  const mean = a.reduce((s, v) => s + v, 0) / a.length;
  return a.reduce((s, v) => s + Math.abs(v - mean), 0) / a.length;
}
