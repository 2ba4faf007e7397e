// The painted map grounds: many small soft shapes over a base colour (nanosvg has no noise
// filters, so the noise is drawn shape by shape from a seeded generator).
import { El, Fmt, SmoothPath } from './svg.mjs';
import { Random } from './rng.mjs';

// Shapes of one colour and opacity gathered into a single path: a ground holds a few hundred
// specks, and one element per speck would triple the file and the rasteriser's work.
class Batch {
  constructor(svg) {
    this.svg = svg;
    this.groups = new Map();
  }

  Add(d, fill, opacity) {
    const key = `${fill}|${Fmt(Math.round(opacity * 10) / 10)}`;
    this.groups.set(key, (this.groups.get(key) ?? '') + d);
  }

  Circle(cx, cy, r, fill, opacity) {
    this.Add(`M${Fmt1(cx - r)} ${Fmt1(cy)}a${Fmt1(r)} ${Fmt1(r)} 0 1 0 ${Fmt1(2 * r)} 0a${Fmt1(r)} ${Fmt1(r)} 0 1 0 ${Fmt1(-2 * r)} 0`, fill, opacity);
  }

  Flush() {
    for (const [key, d] of this.groups) {
      const [fill, opacity] = key.split('|');
      this.svg.Add(El('path', { d, fill, opacity: opacity === '1' ? undefined : opacity }));
    }
    this.groups.clear();
  }
}

const Fmt1 = (n) => Fmt(Math.round(n * 10) / 10);

function Blob(rng, cx, cy, r, corners = 7, wobble = 0.28) {
  const pts = [];
  for (let i = 0; i < corners; i++) {
    const a = (i / corners) * Math.PI * 2;
    const rr = r * (1 - wobble + rng.Next() * wobble * 2);
    pts.push([cx + Math.cos(a) * rr, cy + Math.sin(a) * rr * 0.8]);
  }
  return SmoothPath(pts.map(([x, y]) => [Math.round(x * 10) / 10, Math.round(y * 10) / 10]));
}

function Patches(svg, rng, w, h, colours, count, rMin, rMax, opacity) {
  const batch = new Batch(svg);
  for (let i = 0; i < count; i++) {
    const x = rng.Range(-10, w + 10), y = rng.Range(-10, h + 10);
    batch.Add(Blob(rng, x, y, rng.Range(rMin, rMax)), rng.Pick(colours), rng.Range(opacity[0], opacity[1]));
  }
  batch.Flush();
}

function Specks(svg, rng, w, h, colours, count, rMin, rMax, opacity = 0.7) {
  const batch = new Batch(svg);
  for (let i = 0; i < count; i++) {
    batch.Circle(rng.Range(2, w - 2), rng.Range(2, h - 2), rng.Range(rMin, rMax), rng.Pick(colours), opacity);
  }
  batch.Flush();
}

function GrassTufts(svg, rng, w, h, colours, count) {
  const k = w / 216;
  let d = {};
  for (let i = 0; i < count; i++) {
    const x = rng.Range(6, w - 6), y = rng.Range(8, h - 4);
    const colour = rng.Pick(colours);
    let path = '';
    const blades = rng.Int(2, 4);
    for (let b = 0; b < blades; b++) {
      const lean = rng.Range(-5, 5) * k, tall = rng.Range(5, 10) * k, foot = (b - blades / 2) * 2.2 * k;
      path += `M${Fmt1(x + foot)} ${Fmt1(y)}q${Fmt1(lean * 0.3)} ${Fmt1(-tall * 0.6)} ${Fmt1(lean)} ${Fmt1(-tall)}`;
    }
    d[colour] = (d[colour] ?? '') + path;
  }
  // One path per colour keeps the file small: every tuft of a colour is the same stroke.
  for (const [colour, path] of Object.entries(d)) {
    svg.Add(El('path', { d: path, fill: 'none', stroke: colour, 'stroke-width': 1.6 * k, 'stroke-linecap': 'round', opacity: 0.85 }));
  }
}

function Flowers(svg, rng, w, h, colours, count) {
  for (let i = 0; i < count; i++) {
    const x = rng.Range(10, w - 10), y = rng.Range(10, h - 10), r = rng.Range(1.6, 2.4) * (w / 216);
    const petal = rng.Pick(colours);
    for (let p = 0; p < 4; p++) {
      const a = (p / 4) * Math.PI * 2 + rng.Range(0, 1);
      svg.Add(El('circle', { cx: x + Math.cos(a) * r, cy: y + Math.sin(a) * r, r, fill: petal }));
    }
    svg.Add(El('circle', { cx: x, cy: y, r: r * 0.8, fill: '#f6c445' }));
  }
}

function Ripples(svg, rng, w, h, colours, count) {
  for (let i = 0; i < count; i++) {
    const y = rng.Range(0, h), x0 = rng.Range(-40, w * 0.4), len = rng.Range(w * 0.4, w * 0.9);
    const pts = [];
    for (let s = 0; s <= 6; s++) pts.push([x0 + (len * s) / 6, y + Math.sin(s * 0.9 + rng.Range(0, 3)) * 5 + s * rng.Range(-1, 1)]);
    const colour = rng.Pick(colours);
    svg.Add(El('path', { d: SmoothPath(pts, false), fill: 'none', stroke: colour, 'stroke-width': rng.Range(2.5, 5) * (w / 216), 'stroke-linecap': 'round', opacity: rng.Range(0.35, 0.65) }));
  }
}

function Pebbles(svg, rng, w, h, colours, count) {
  for (let i = 0; i < count; i++) {
    const x = rng.Range(8, w - 8), y = rng.Range(8, h - 8), r = rng.Range(2, 4.5) * (w / 216);
    svg.Add(El('ellipse', { cx: x, cy: y + r * 0.35, rx: r * 1.2, ry: r * 0.55, fill: '#000000', opacity: 0.16 }));
    svg.Add(El('ellipse', { cx: x, cy: y, rx: r * 1.2, ry: r * 0.8, fill: rng.Pick(colours) }));
    svg.Add(El('ellipse', { cx: x - r * 0.35, cy: y - r * 0.3, rx: r * 0.45, ry: r * 0.25, fill: '#ffffff', opacity: 0.35 }));
  }
}

function Cracks(svg, rng, w, h, glow, core, count) {
  for (let i = 0; i < count; i++) {
    let x = rng.Range(0, w), y = rng.Range(0, h), a = rng.Range(0, Math.PI * 2);
    const pts = [[x, y]];
    const steps = rng.Int(4, 7);
    for (let s = 0; s < steps; s++) {
      a += rng.Range(-0.8, 0.8);
      x += Math.cos(a) * rng.Range(8, 16) * (w / 216);
      y += Math.sin(a) * rng.Range(8, 16) * (w / 216);
      pts.push([x, y]);
    }
    const d = 'M' + pts.map(([px, py]) => `${Fmt(px)} ${Fmt(py)}`).join('L');
    const k = w / 216;
    svg.Add(El('path', { d, fill: 'none', stroke: glow, 'stroke-width': 6 * k, 'stroke-linejoin': 'round', 'stroke-linecap': 'round', opacity: 0.35 }));
    svg.Add(El('path', { d, fill: 'none', stroke: core, 'stroke-width': 2 * k, 'stroke-linejoin': 'round', 'stroke-linecap': 'round' }));
  }
}

function Embers(svg, rng, w, h, colours, count) {
  const glow = new Batch(svg), core = new Batch(svg);
  for (let i = 0; i < count; i++) {
    const x = rng.Range(4, w - 4), y = rng.Range(4, h - 4), r = rng.Range(0.9, 2.2) * (w / 216);
    const c = rng.Pick(colours);
    glow.Circle(x, y, r * 2.6, c, 0.18);
    core.Circle(x, y, r, c, 1);
  }
  glow.Flush();
  core.Flush();
}

// A thin darker rim and a faint light edge: neighbouring cells read as separate tiles.
function CellEdge(svg, w, h, dark) {
  svg.Add(El('rect', { x: 1, y: 1, width: w - 2, height: h - 2, rx: 3, fill: 'none', stroke: dark, 'stroke-width': 2, opacity: 0.22 }));
  svg.Add(El('path', { d: `M4 ${Fmt(h - 4)}V4H${Fmt(w - 4)}`, fill: 'none', stroke: '#ffffff', 'stroke-width': 1.5, opacity: 0.08 }));
}

const STYLES = {
  grass(svg, rng, w, h, c, n) {
    Patches(svg, rng, w, h, c.patches, Math.round(16 * n), w * 0.06, w * 0.16, [0.35, 0.6]);
    Patches(svg, rng, w, h, c.moss, Math.round(5 * n), w * 0.04, w * 0.09, [0.4, 0.7]);
    Specks(svg, rng, w, h, c.specks, Math.round(40 * n), 0.7, 1.5, 0.55);
    GrassTufts(svg, rng, w, h, c.blades, Math.round(34 * n));
    if (rng.Next() < 0.6) Flowers(svg, rng, w, h, c.flowers, rng.Int(1, 3));
  },
  sand(svg, rng, w, h, c, n) {
    Patches(svg, rng, w, h, c.patches, Math.round(10 * n), w * 0.08, w * 0.2, [0.3, 0.55]);
    Ripples(svg, rng, w, h, c.ripples, Math.round(9 * n));
    Specks(svg, rng, w, h, c.specks, Math.round(60 * n), 0.6, 1.3, 0.6);
    Pebbles(svg, rng, w, h, c.pebbles, rng.Int(2, 5));
  },
  ash(svg, rng, w, h, c, n) {
    Patches(svg, rng, w, h, c.patches, Math.round(16 * n), w * 0.06, w * 0.16, [0.35, 0.6]);
    Specks(svg, rng, w, h, c.specks, Math.round(45 * n), 0.7, 1.6, 0.5);
    Cracks(svg, rng, w, h, c.crackGlow, c.crack, rng.Int(1, 3));
    Embers(svg, rng, w, h, c.embers, Math.round(12 * n));
  },
};

// biome: { style, base, edge, colours: {...}, density }; seedName makes each tile's noise its own.
export function PaintGround(svg, biome, seedName, box = [0, 0, svg.width, svg.height]) {
  const [x, y, w, h] = box;
  const style = STYLES[biome.style];
  if (!style) throw new Error(`unknown ground style "${biome.style}"`);
  const rng = Random.For('ground', seedName);
  if (x || y) svg.Add(`<g transform="translate(${Fmt(x)} ${Fmt(y)})">`);
  svg.Add(El('rect', { x: 0, y: 0, width: w, height: h, fill: biome.base }));
  style(svg, rng, w, h, biome.colours, biome.density ?? 1);
  CellEdge(svg, w, h, biome.edge);
  if (x || y) svg.Add('</g>');
}
