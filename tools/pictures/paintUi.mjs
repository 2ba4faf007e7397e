// The interface kit: panels, buttons, frames, bars and small widgets, all drawn by our own code
// in one palette (plum panels, brass rims, ink outlines) so every screen reads as one game.
import { El, Fmt, RoundRectPath, StarPoints, Points } from './svg.mjs';
import { Shade, Mix } from './colour.mjs';

export const INK = '#2a1e2c';

export const FAMILIES = {
  green: { top: '#79cf52', bottom: '#3f9231', lip: '#2a6621' },
  blue: { top: '#5db0f0', bottom: '#2d67b9', lip: '#1f4a87' },
  grey: { top: '#aeabb5', bottom: '#6f6c78', lip: '#4b4953' },
  red: { top: '#f06a55', bottom: '#b1302a', lip: '#7d1f1d' },
  gold: { top: '#ffd772', bottom: '#d28b1e', lip: '#8f5a12' },
  violet: { top: '#b07ee8', bottom: '#6a3fb0', lip: '#4a2a80' },
  plum: { top: '#45374f', bottom: '#2b2134', lip: '#1b141f' },
};

function Family(name) {
  const f = FAMILIES[name];
  if (!f) throw new Error(`unknown colour family "${name}"`);
  return f;
}

// A raised, outlined rounded box with a darker lip below: the shape of every button.
export function RaisedBox(svg, [x, y, w, h], r, fam, { lip = 7, pressed = false, muted = false, border = 3 } = {}) {
  const f = muted ? { top: Mix(fam.top, '#9c98a3', 0.75), bottom: Mix(fam.bottom, '#6a6772', 0.75), lip: Mix(fam.lip, '#47454d', 0.75) } : fam;
  const drop = pressed ? lip - 2 : 0;
  const bodyH = h - lip;
  svg.Add(El('path', { d: RoundRectPath(x, y + lip - 1, w, bodyH + 1, r), fill: INK }));
  if (!pressed) svg.Add(El('path', { d: RoundRectPath(x + border, y + lip, w - 2 * border, bodyH - border, r - border), fill: f.lip }));
  const by = y + drop;
  svg.Add(El('path', { d: RoundRectPath(x, by, w, bodyH, r), fill: INK }));
  const top = pressed ? Shade(f.top, -0.12) : f.top, bottom = pressed ? Shade(f.bottom, -0.1) : f.bottom;
  svg.Add(El('path', { d: RoundRectPath(x + border, by + border, w - 2 * border, bodyH - 2 * border, r - border), fill: svg.Vertical(top, bottom) }));
  if (pressed) {
    svg.Add(El('path', { d: RoundRectPath(x + border, by + border, w - 2 * border, Math.min(14, bodyH / 3), r - border), fill: '#000000', opacity: 0.18 }));
  } else if (r >= Math.min(w, bodyH) / 2 - 1) {
    // Round buttons take their shine as an ellipse that stays inside the disc.
    svg.Add(El('ellipse', { cx: x + w / 2, cy: by + bodyH * 0.24, rx: w * 0.3, ry: bodyH * 0.12, fill: '#ffffff', opacity: muted ? 0.1 : 0.22 }));
  } else {
    const hl = Math.min(bodyH * 0.38, 30);
    svg.Add(El('path', { d: RoundRectPath(x + border + 5, by + border + 4, w - 2 * border - 10, hl, Math.max(2, r - border - 4)), fill: '#ffffff', opacity: muted ? 0.1 : 0.22 }));
  }
}

function Button(svg, layer) {
  const look = layer.look ?? 'active';
  RaisedBox(svg, layer.box, layer.radius ?? 22, Family(layer.family), { pressed: look === 'pressed', muted: look === 'inert', lip: layer.lip ?? 8 });
}

// Dark plum panel with a brass rim and corner studs; stretched nine-sliced by the renderer.
function Panel(svg, layer) {
  const [x, y, w, h] = layer.box;
  const r = layer.radius ?? 26;
  const look = layer.look ?? 'dark';
  const fills = {
    dark: ['#43354d', '#2a2032'],
    light: ['#f4e6c6', '#dcc399'],
    inset: ['#1f1824', '#2b2231'],
    boss: ['#4a2230', '#2a1018'],
  }[look];
  const rims = { light: ['#a0703e', '#6d4424'], boss: ['#ff9a6a', '#8a1a1a'] }[look] ?? ['#e3c07a', '#8f6530'];
  svg.Add(El('path', { d: RoundRectPath(x, y, w, h, r), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(x + 3, y + 3, w - 6, h - 6, r - 3), fill: svg.Vertical(rims[0], rims[1]) }));
  svg.Add(El('path', { d: RoundRectPath(x + 9, y + 9, w - 18, h - 18, r - 9), fill: INK, opacity: 0.85 }));
  svg.Add(El('path', { d: RoundRectPath(x + 11, y + 11, w - 22, h - 22, r - 11), fill: svg.Vertical(fills[0], fills[1]) }));
  svg.Add(El('path', { d: RoundRectPath(x + 13, y + 13, w - 26, h - 26, r - 13), fill: 'none', stroke: '#ffffff', 'stroke-width': 1.5, opacity: look === 'light' ? 0.45 : 0.08 }));
  if (layer.studs !== false) {
    for (const [sx, sy] of [[x + 6, y + 6], [x + w - 6, y + 6], [x + 6, y + h - 6], [x + w - 6, y + h - 6]]) {
      svg.Add(El('circle', { cx: sx, cy: sy, r: 6, fill: INK }));
      svg.Add(El('circle', { cx: sx, cy: sy, r: 4, fill: svg.Vertical('#fff0b8', '#b07a2a') }));
    }
  }
}

const RARITY = {
  standard: { rim: ['#5a4e62', '#3b3242'], glow: null, width: 4 },
  common: { rim: ['#e4e2e8', '#8e8a96'], glow: '#ffffff', glowOpacity: 0.08, width: 6 },
  rare: { rim: ['#7cc4ff', '#2a5fc0'], glow: '#3d8cff', glowOpacity: 0.4, width: 7, gem: '#58b4ff' },
  legendary: { rim: ['#fff0a8', '#c9861a'], glow: '#ffb43a', glowOpacity: 0.55, width: 9, gem: '#e8283c', double: true },
};

// The slot frame that shows an item's rarity; legendary is gold with ruby corners.
function RarityFrame(svg, layer) {
  const [x, y, w, h] = layer.box;
  const k = RARITY[layer.rarity];
  if (!k) throw new Error(`unknown rarity "${layer.rarity}"`);
  const r = 18;
  svg.Add(El('path', { d: RoundRectPath(x + 2, y + 2, w - 4, h - 4, r), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(x + 4, y + 4, w - 8, h - 8, r - 2), fill: svg.Vertical(k.rim[0], k.rim[1]) }));
  const i = 4 + k.width;
  svg.Add(El('path', { d: RoundRectPath(x + i, y + i, w - 2 * i, h - 2 * i, r - 6), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(x + i + 2, y + i + 2, w - 2 * i - 4, h - 2 * i - 4, r - 8), fill: svg.Vertical('#241b29', '#372b3f') }));
  if (k.glow) {
    svg.Add(El('path', { d: RoundRectPath(x + i + 2, y + i + 2, w - 2 * i - 4, h - 2 * i - 4, r - 8), fill: svg.Radial(k.glow, k.glow, k.glowOpacity, 0, { r: '70%' }) }));
  }
  if (k.double) svg.Add(El('path', { d: RoundRectPath(x + 8, y + 8, w - 16, h - 16, r - 5), fill: 'none', stroke: '#fff6cf', 'stroke-width': 1.5, opacity: 0.8 }));
  if (k.gem) {
    const gemR = layer.rarity === 'legendary' ? 8 : 5.5;
    for (const [gx, gy] of [[x + 13, y + 13], [x + w - 13, y + 13], [x + 13, y + h - 13], [x + w - 13, y + h - 13]]) {
      if (layer.rarity === 'legendary') svg.Add(El('circle', { cx: gx, cy: gy, r: gemR + 2.5, fill: svg.Vertical('#fff0a8', '#b8761a'), stroke: INK, 'stroke-width': 1.5 }));
      const d = [[gx, gy - gemR], [gx + gemR, gy], [gx, gy + gemR], [gx - gemR, gy]];
      svg.Add(El('polygon', { points: Points(d), fill: svg.Vertical(Shade(k.gem, 0.35), Shade(k.gem, -0.3)), stroke: INK, 'stroke-width': 1.5, 'stroke-linejoin': 'round' }));
      svg.Add(El('circle', { cx: gx - gemR * 0.3, cy: gy - gemR * 0.35, r: gemR * 0.28, fill: '#ffffff', opacity: 0.8 }));
    }
  }
}

const BAR_FILLS = {
  health: ['#ff7a66', '#c8262c'],
  xp: ['#8fe3ff', '#3079d8'],
  boss: ['#ff5a3c', '#7e0c22'],
  enemy: ['#ffa04a', '#c8402a'],
  energy: ['#ffe27a', '#e89a1c'],
  slider: ['#ffd772', '#d28b1e'],
};

function BarBack(svg, layer) {
  const [x, y, w, h] = layer.box;
  const r = h / 2;
  const ornate = layer.look === 'boss';
  svg.Add(El('path', { d: RoundRectPath(x, y, w, h, r), fill: INK }));
  if (ornate) svg.Add(El('path', { d: RoundRectPath(x + 2, y + 2, w - 4, h - 4, r - 2), fill: svg.Vertical('#ffe7a0', '#a8701e') }));
  const i = ornate ? 5 : 3;
  svg.Add(El('path', { d: RoundRectPath(x + i, y + i, w - 2 * i, h - 2 * i, r - i), fill: svg.Vertical('#17111a', '#3a2f40') }));
  svg.Add(El('path', { d: RoundRectPath(x + i, y + i, w - 2 * i, (h - 2 * i) * 0.4, r - i), fill: '#000000', opacity: 0.25 }));
}

// The fill sits exactly where the back's hollow is, so both draw at the same rectangle.
function BarFill(svg, layer) {
  const [x, y, w, h] = layer.box;
  const [top, bottom] = BAR_FILLS[layer.kind] ?? layer.colours;
  const i = layer.inset ?? (layer.kind === 'boss' ? 5 : 3);
  const r = h / 2 - i;
  svg.Add(El('path', { d: RoundRectPath(x + i, y + i, w - 2 * i, h - 2 * i, r), fill: svg.Vertical(top, bottom) }));
  svg.Add(El('path', { d: RoundRectPath(x + i + 4, y + i + 2, w - 2 * i - 8, (h - 2 * i) * 0.32, r * 0.5), fill: '#ffffff', opacity: 0.35 }));
}

function Pip(svg, layer) {
  const [x, y, w, h] = layer.box;
  const cx = x + w / 2, cy = y + h / 2, r = Math.min(w, h) / 2 - 3;
  svg.Add(El('circle', { cx, cy, r: r + 2, fill: INK }));
  if (layer.look === 'active') {
    svg.Add(El('circle', { cx, cy, r, fill: svg.Radial('#fff6b0', '#e88a12', 1, 1, { cx: '40%', cy: '35%', r: '70%' }) }));
    const bolt = [[0.1, -0.62], [-0.32, 0.08], [-0.02, 0.08], [-0.12, 0.62], [0.34, -0.12], [0.04, -0.12], [0.14, -0.62]].map(([px, py]) => [cx + px * r, cy + py * r]);
    svg.Add(El('polygon', { points: Points(bolt), fill: '#ffffff', stroke: '#b8600c', 'stroke-width': 1.5, 'stroke-linejoin': 'round' }));
  } else {
    svg.Add(El('circle', { cx, cy, r, fill: svg.Vertical('#1c1520', '#3a3040') }));
    svg.Add(El('circle', { cx, cy, r: r * 0.45, fill: '#4a3f52', opacity: 0.8 }));
  }
}

const DAMAGE = {
  dealt: ['#ffc04a', '#e0681a', INK],
  'dealt-none': ['#9d9aa4', '#5f5c68', INK],
  received: ['#ff6a58', '#b3202a', INK],
  'received-none': ['#8aa3c4', '#4a5f82', INK],
  'received-999': ['#6e2588', '#1e0628', '#f2c14e'],
  heal: ['#7ee36f', '#2c9440', INK],
};

function DamageBox(svg, layer) {
  const [x, y, w, h] = layer.box;
  const [top, bottom, rim] = DAMAGE[layer.kind];
  svg.Add(El('path', { d: RoundRectPath(x + 2, y + 2, w - 4, h - 4, 18), fill: rim }));
  svg.Add(El('path', { d: RoundRectPath(x + 5, y + 5, w - 10, h - 10, 15), fill: svg.Vertical(top, bottom) }));
  svg.Add(El('path', { d: RoundRectPath(x + 9, y + 8, w - 18, (h - 16) * 0.36, 10), fill: '#ffffff', opacity: 0.22 }));
  if (layer.kind === 'received-999') {
    for (const [sx, sy, s] of [[x + 16, y + 16, 6], [x + w - 18, y + h - 18, 7], [x + w - 20, y + 16, 4]]) {
      svg.Add(El('polygon', { points: Points(StarPoints(sx, sy, s, s * 0.35, 4)), fill: '#ffe38a' }));
    }
  }
}

// Enemy level plaque: the rim takes the level's label colour and carries one stud per level.
function LevelBadge(svg, layer) {
  const [x, y, w, h] = layer.box;
  const colour = layer.colour;
  const tail = h * 0.32;
  const body = [[x + tail, y + 4], [x + w - tail, y + 4], [x + w - 2, y + h / 2], [x + w - tail, y + h - 4], [x + tail, y + h - 4], [x + 2, y + h / 2]];
  svg.Add(El('polygon', { points: Points(body), fill: INK, stroke: INK, 'stroke-width': 4, 'stroke-linejoin': 'round' }));
  const inner = body.map(([px, py]) => [px + (px < x + w / 2 ? 3 : -3), py + (py < y + h / 2 ? 3 : py > y + h / 2 ? -3 : 0)]);
  svg.Add(El('polygon', { points: Points(inner), fill: svg.Vertical(Shade(colour, 0.2), Shade(colour, -0.35)) }));
  const core = body.map(([px, py]) => [px + (px < x + w / 2 ? 9 : -9), py + (py < y + h / 2 ? 8 : py > y + h / 2 ? -8 : 0)]);
  svg.Add(El('polygon', { points: Points(core), fill: svg.Vertical('#2e2336', '#18111d') }));
  const n = layer.level;
  const span = Math.min(w - 2 * tail - 10, n * 12);
  for (let i = 0; i < n; i++) {
    const sx = x + w / 2 - span / 2 + (n === 1 ? span / 2 : (i * span) / (n - 1));
    svg.Add(El('circle', { cx: sx, cy: y + h - 6.5, r: 3.2, fill: Shade(colour, 0.4), stroke: INK, 'stroke-width': 1.2 }));
  }
}

function Arrow(svg, layer) {
  const [x, y, w, h] = layer.box;
  const inert = layer.look === 'inert';
  RaisedBox(svg, [x + 4, y + 4, w - 8, h - 8], (w - 8) / 2, inert ? FAMILIES.grey : FAMILIES.blue, { muted: inert, lip: 8 });
  const cx = x + w / 2, cy = y + (h - 8) / 2 + 2, s = w * 0.22;
  const dir = layer.direction === 'left' ? -1 : 1;
  const pts = [[-0.9, -0.45], [0.1, -0.45], [0.1, -1], [1.1, 0], [0.1, 1], [0.1, 0.45], [-0.9, 0.45]].map(([px, py]) => [cx + dir * px * s, cy + py * s]);
  svg.Add(El('polygon', { points: Points(pts), fill: inert ? '#d8d5dc' : '#ffffff', stroke: INK, 'stroke-width': 4, 'stroke-linejoin': 'round', opacity: inert ? 0.7 : 1 }));
}

// A big round button with an icon: the action and combat buttons.
function RoundButton(svg, layer, ctx) {
  const [x, y, w, h] = layer.box;
  const inert = layer.look === 'inert';
  RaisedBox(svg, [x + 6, y + 6, w - 12, h - 12], (w - 12) / 2, Family(inert ? 'grey' : layer.family), { muted: inert, lip: w * 0.05, pressed: layer.look === 'pressed' });
  svg.Add(El('circle', { cx: x + w / 2, cy: y + h / 2 - w * 0.02, r: w * 0.33, fill: '#000000', opacity: 0.12 }));
  for (const l of layer.icons ?? []) {
    const [fx, fy, fw, fh] = l.box ?? [0.24, 0.2, 0.52, 0.52];
    const grey = inert ? { fill: ['#d2cfd6', '#8e8a96'], recolor: { sat: 0.05 } } : {};
    ctx.RenderLayer({ outline: INK, outlineWidth: 3, ...l, ...grey, box: [x + fx * w, y + fy * h, fw * w, fh * h] });
  }
}

// The plate behind a spell icon: a rounded square in the spell's colour with a bright rim.
function Plate(svg, layer) {
  const [x, y, w, h] = layer.box;
  svg.Add(El('path', { d: RoundRectPath(x + 3, y + 3, w - 6, h - 6, 22), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(x + 6, y + 6, w - 12, h - 12, 19), fill: svg.Vertical(layer.rim[0], layer.rim[1]) }));
  svg.Add(El('path', { d: RoundRectPath(x + 12, y + 12, w - 24, h - 24, 14), fill: svg.Radial(layer.inner[0], layer.inner[1], 1, 1, { cy: '40%', r: '75%' }) }));
  svg.Add(El('path', { d: RoundRectPath(x + 14, y + 13, w - 28, (h - 26) * 0.3, 10), fill: '#ffffff', opacity: 0.12 }));
}

function Checkbox(svg, layer) {
  const [x, y, w, h] = layer.box;
  svg.Add(El('path', { d: RoundRectPath(x + 3, y + 3, w - 6, h - 6, 12), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(x + 6, y + 6, w - 12, h - 12, 9), fill: svg.Vertical('#e3c07a', '#8f6530') }));
  svg.Add(El('path', { d: RoundRectPath(x + 10, y + 10, w - 20, h - 20, 6), fill: svg.Vertical('#1c1520', '#3a3040') }));
  if (layer.checked) {
    const d = `M${Fmt(x + w * 0.27)} ${Fmt(y + h * 0.52)}L${Fmt(x + w * 0.44)} ${Fmt(y + h * 0.7)}L${Fmt(x + w * 0.76)} ${Fmt(y + h * 0.3)}`;
    svg.Add(El('path', { d, fill: 'none', stroke: INK, 'stroke-width': w * 0.2, 'stroke-linecap': 'round', 'stroke-linejoin': 'round' }));
    svg.Add(El('path', { d, fill: 'none', stroke: '#86e05a', 'stroke-width': w * 0.11, 'stroke-linecap': 'round', 'stroke-linejoin': 'round' }));
  }
}

function Knob(svg, layer) {
  const [x, y, w, h] = layer.box;
  const cx = x + w / 2, cy = y + h / 2, r = Math.min(w, h) / 2 - 3;
  svg.Add(El('circle', { cx, cy: cy + 2, r: r + 1, fill: INK }));
  svg.Add(El('circle', { cx, cy, r: r - 1, fill: svg.Vertical('#fff0b8', '#c08630') }));
  svg.Add(El('circle', { cx, cy, r: r * 0.45, fill: svg.Vertical('#9a6a28', '#f7dc98') }));
  svg.Add(El('ellipse', { cx: cx - r * 0.3, cy: cy - r * 0.45, rx: r * 0.35, ry: r * 0.18, fill: '#ffffff', opacity: 0.5 }));
}

// Text field and dropdown share the inset parchment look; the dropdown adds its caret.
function Field(svg, layer) {
  const [x, y, w, h] = layer.box;
  const focus = layer.look === 'focus';
  svg.Add(El('path', { d: RoundRectPath(x + 2, y + 2, w - 4, h - 4, 16), fill: focus ? '#ffd772' : INK }));
  svg.Add(El('path', { d: RoundRectPath(x + 5, y + 5, w - 10, h - 10, 13), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(x + 7, y + 7, w - 14, h - 14, 11), fill: svg.Vertical('#d9c7a4', '#f5ead3') }));
  svg.Add(El('path', { d: RoundRectPath(x + 7, y + 7, w - 14, 8, 6), fill: '#000000', opacity: 0.12 }));
  if (layer.caret) {
    const cx = x + w - h / 2 - 4, cy = y + h / 2;
    svg.Add(El('path', { d: RoundRectPath(x + w - h - 4, y + 9, h - 5, h - 18, 9), fill: svg.Vertical('#e3c07a', '#8f6530'), stroke: INK, 'stroke-width': 2 }));
    const s = h * 0.16;
    svg.Add(El('polygon', { points: Points([[cx - s, cy - s * 0.5], [cx + s, cy - s * 0.5], [cx, cy + s * 0.7]]), fill: INK, stroke: INK, 'stroke-width': 2, 'stroke-linejoin': 'round' }));
  }
}

function ListItem(svg, layer) {
  const [x, y, w, h] = layer.box;
  svg.Add(El('path', { d: RoundRectPath(x + 3, y + 3, w - 6, h - 6, 12), fill: layer.look === 'selected' ? svg.Vertical('#ffe08a', '#e0a93a') : svg.Vertical('#efe0bf', '#dcc69c') }));
  svg.Add(El('path', { d: `M${Fmt(x + 14)} ${Fmt(y + h - 2)}H${Fmt(x + w - 14)}`, stroke: '#8f6530', 'stroke-width': 1.5, opacity: 0.5 }));
}

// Score row backgrounds: the top three places get gold, silver and bronze plates.
function RowPlate(svg, layer) {
  const [x, y, w, h] = layer.box;
  const looks = { gold: ['#ffe58a', '#d0901e'], silver: ['#f2f2f6', '#9a98a4'], bronze: ['#f0b07a', '#a0582a'], plain: ['#4a3c54', '#31263a'] };
  const [top, bottom] = looks[layer.look];
  svg.Add(El('path', { d: RoundRectPath(x + 2, y + 2, w - 4, h - 4, 18), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(x + 5, y + 5, w - 10, h - 10, 15), fill: svg.Vertical(top, bottom) }));
  svg.Add(El('path', { d: RoundRectPath(x + 10, y + 9, w - 20, (h - 18) * 0.35, 10), fill: '#ffffff', opacity: layer.look === 'plain' ? 0.06 : 0.3 }));
}

function Overlay(svg, layer) {
  const [x, y, w, h] = layer.box;
  svg.Add(El('rect', { x, y, width: w, height: h, fill: layer.fill ?? '#120c16', opacity: layer.opacity ?? 0.7 }));
}

export const UI_PAINTERS = {
  button: Button, panel: Panel, rarityFrame: RarityFrame, barBack: BarBack, barFill: BarFill, pip: Pip,
  damageBox: DamageBox, levelBadge: LevelBadge, arrow: Arrow, roundButton: RoundButton, plate: Plate,
  checkbox: Checkbox, knob: Knob, field: Field, listItem: ListItem, rowPlate: RowPlate, overlay: Overlay,
};
