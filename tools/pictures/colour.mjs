// Colour arithmetic for recolouring icons: skins, gold bosses and the grey "inert" looks are all
// the same shapes with their fills moved around in HSL.

const NAMED = { white: '#ffffff', black: '#000000', red: '#ff0000', none: 'none' };

export function ParseHex(text) {
  let hex = NAMED[text] ?? text;
  if (typeof hex !== 'string' || hex[0] !== '#') return null;
  hex = hex.slice(1);
  if (hex.length === 3) hex = [...hex].map((c) => c + c).join('');
  if (!/^[0-9a-fA-F]{6}$/.test(hex)) return null;
  return [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
}

export function ToHex([r, g, b]) {
  const part = (v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0');
  return `#${part(r)}${part(g)}${part(b)}`;
}

export function RgbToHsl([r, g, b]) {
  r /= 255; g /= 255; b /= 255;
  const max = Math.max(r, g, b), min = Math.min(r, g, b);
  const l = (max + min) / 2;
  if (max === min) return [0, 0, l];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  let h;
  if (max === r) h = (g - b) / d + (g < b ? 6 : 0);
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  return [h * 60, s, l];
}

export function HslToRgb([h, s, l]) {
  h = ((h % 360) + 360) % 360 / 360;
  if (s === 0) return [l * 255, l * 255, l * 255];
  const q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const p = 2 * l - q;
  const channel = (t) => {
    t = (t + 1) % 1;
    if (t < 1 / 6) return p + (q - p) * 6 * t;
    if (t < 1 / 2) return q;
    if (t < 2 / 3) return p + (q - p) * (2 / 3 - t) * 6;
    return p;
  };
  return [channel(h + 1 / 3) * 255, channel(h) * 255, channel(h - 1 / 3) * 255];
}

const clamp01 = (v) => Math.max(0, Math.min(1, v));

// A recolour recipe: { hue: degrees to turn, sat: factor, light: added lightness (-1..1),
// tint: "#hex" (take that hue and saturation, keep each colour's own lightness) }.
export function Recolour(hex, recipe) {
  const rgb = ParseHex(hex);
  if (!rgb || !recipe) return hex;
  let [h, s, l] = RgbToHsl(rgb);
  if (recipe.tint) {
    const [th, ts] = RgbToHsl(ParseHex(recipe.tint));
    h = th;
    s = ts * (recipe.tintSat ?? 1);
  }
  if (recipe.hue) h += recipe.hue;
  if (recipe.sat !== undefined) s = clamp01(s * recipe.sat);
  if (recipe.light) l = clamp01(l + recipe.light * (recipe.light > 0 ? 1 - l : l));
  return ToHex(HslToRgb([h, s, l]));
}

export function Mix(a, b, t) {
  const x = ParseHex(a), y = ParseHex(b);
  return ToHex(x.map((v, i) => v + (y[i] - v) * t));
}

export function Shade(hex, amount) {
  return amount >= 0 ? Mix(hex, '#ffffff', amount) : Mix(hex, '#000000', -amount);
}

// Every colour literal in a piece of SVG markup, passed through fn.
export function MapColours(markup, fn) {
  return markup
    .replace(/(fill|stroke|stop-color|flood-color)="([^"]+)"/g, (m, attr, value) =>
      value.startsWith('url(') || value === 'none' ? m : `${attr}="${fn(value)}"`)
    .replace(/(fill|stroke|stop-color):\s*(#[0-9a-fA-F]{3,6})/g, (m, attr, value) => `${attr}:${fn(value)}`);
}
