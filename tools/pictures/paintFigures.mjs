// Hero figures and portraits, and the glow behind a boss. A hero is the class's head on a
// medallion with the class weapon behind it; the four looks change the colours and add their
// ornament (crown; dragon wings and scales; fur and bone).
import { El, Fmt, RoundRectPath, SmoothPath } from './svg.mjs';
import { Random } from './rng.mjs';
import { INK } from './paintUi.mjs';

function Colours(hero, skin) {
  const pick = (k) => skin[k] ?? hero[k];
  return { field: pick('field'), rim: pick('rim'), figure: pick('figure'), metal: pick('metal'), ornament: skin.ornament, skin };
}

function Scales(svg, cx, cy, r, colour, count = 22) {
  let d = '';
  for (let ring = 0; ring < 2; ring++) {
    const rr = r - 4 - ring * 7, n = count - ring * 4;
    for (let i = 0; i < n; i++) {
      const a = ((i + ring * 0.5) / n) * Math.PI * 2;
      const x = cx + Math.cos(a) * rr, y = cy + Math.sin(a) * rr;
      const s = 4.2;
      d += `M${Fmt(x - s)} ${Fmt(y)}A${s} ${s} 0 0 0 ${Fmt(x + s)} ${Fmt(y)}`;
    }
  }
  svg.Add(El('path', { d, fill: 'none', stroke: colour, 'stroke-width': 1.6, opacity: 0.7 }));
}

function Fur(svg, cx, cy, r, colour, seed) {
  const rng = Random.For('fur', seed);
  const pts = [];
  const n = 34;
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2;
    const rr = i % 2 ? r * rng.Range(0.9, 0.95) : r * rng.Range(1.08, 1.16);
    pts.push([cx + Math.cos(a) * rr, cy + Math.sin(a) * rr]);
  }
  const d = 'M' + pts.map(([x, y]) => `${Fmt(x)} ${Fmt(y)}`).join('L') + 'Z';
  svg.Add(El('path', { d, fill: INK, stroke: INK, 'stroke-width': 6, 'stroke-linejoin': 'round' }));
  svg.Add(El('path', { d, fill: svg.Vertical(colour[0], colour[1]) }));
}

function Fangs(svg, cx, y, span, count = 5) {
  for (let i = 0; i < count; i++) {
    const x = cx - span / 2 + (i * span) / (count - 1);
    const len = i === Math.floor(count / 2) ? 15 : 11;
    svg.Add(El('path', { d: `M${Fmt(x - 4.5)} ${Fmt(y)}Q${Fmt(x)} ${Fmt(y + len * 1.4)} ${Fmt(x + 4.5)} ${Fmt(y)}Z`, fill: '#f4ead2', stroke: INK, 'stroke-width': 2, 'stroke-linejoin': 'round' }));
  }
}

function Ornaments(layer, ctx, c, box, behind) {
  const [x, y, w, h] = box;
  const o = c.skin;
  if (behind && c.ornament === 'wings') {
    ctx.RenderLayer({ icon: o.wingIcon, fill: o.wing, outline: INK, outlineWidth: 3, box: [x - w * 0.42, y - h * 0.18, w * 0.8, h * 0.95], flip: true, rotate: -10 });
    ctx.RenderLayer({ icon: o.wingIcon, fill: o.wing, outline: INK, outlineWidth: 3, box: [x + w * 0.62, y - h * 0.18, w * 0.8, h * 0.95], rotate: 10 });
  }
  if (behind && c.ornament === 'bones') {
    ctx.RenderLayer({ icon: o.boneIcon, fill: ['#fbf3dc', '#c9b88e'], outline: INK, outlineWidth: 3, box: [x - w * 0.12, y - h * 0.12, w * 1.24, h * 1.24] });
  }
  if (!behind && c.ornament === 'crown') {
    ctx.RenderLayer({ icon: o.crownIcon, fill: ['#fff1a0', '#d08a18'], outline: INK, outlineWidth: 3, box: [x + w * 0.18, y - h * 0.36, w * 0.64, h * 0.5] });
  }
}

function Figure(svg, layer, ctx) {
  const c = Colours(layer.hero, layer.skin);
  const cx = 128, cy = 124, r = 80;
  const disc = [cx - r, cy - r, 2 * r, 2 * r];
  const silhouette = layer.mode === 'silhouette';
  if (!silhouette) {
    ctx.RenderLayer({ icon: layer.hero.weapon, fill: c.metal, outline: INK, outlineWidth: 3, box: [cx - 40, cy - 112, 150, 150], rotate: layer.hero.weaponTurn ?? 0 });
    Ornaments(layer, ctx, c, disc, true);
    if (c.ornament === 'bones') Fur(svg, cx, cy, r + 8, c.skin.fur, layer.classId);
  }
  svg.Add(El('circle', { cx, cy, r: r + 4, fill: INK }));
  svg.Add(El('circle', { cx, cy, r, fill: silhouette ? '#2b2233' : svg.Vertical(c.rim[0], c.rim[1]) }));
  svg.Add(El('circle', { cx, cy, r: r - 10, fill: INK }));
  svg.Add(El('circle', { cx, cy, r: r - 12, fill: silhouette ? '#2b2233' : svg.Radial(c.field[0], c.field[1], 1, 1, { cy: '35%', r: '75%' }) }));
  if (!silhouette && c.ornament === 'wings') Scales(svg, cx, cy, r, c.skin.scale ?? '#ffffff');
  const head = { icon: layer.hero.icon, fill: silhouette ? ['#17111b', '#17111b'] : c.figure, outline: silhouette ? undefined : INK, outlineWidth: 2.5, box: [cx - r + 16, cy - r + 14, 2 * r - 32, 2 * r - 22], anchor: 'bottom' };
  ctx.RenderLayer(head);
  if (!silhouette) {
    svg.Add(El('ellipse', { cx: cx - 26, cy: cy - 50, rx: 30, ry: 12, fill: '#ffffff', opacity: 0.16, transform: `rotate(-25 ${cx - 26} ${cy - 50})` }));
    if (c.ornament === 'bones') Fangs(svg, cx, cy + r - 2, 70);
    Ornaments(layer, ctx, c, disc, false);
  }
}

function Portrait(svg, layer, ctx) {
  const c = Colours(layer.hero, layer.skin);
  const s = 192;
  svg.Add(El('path', { d: RoundRectPath(3, 3, s - 6, s - 6, 28), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(6, 6, s - 12, s - 12, 25), fill: svg.Vertical(c.rim[0], c.rim[1]) }));
  svg.Add(El('path', { d: RoundRectPath(15, 15, s - 30, s - 30, 17), fill: INK }));
  svg.Add(El('path', { d: RoundRectPath(17, 17, s - 34, s - 34, 15), fill: svg.Radial(c.field[0], c.field[1], 1, 1, { cy: '35%', r: '80%' }) }));
  if (c.ornament === 'wings') Scales(svg, s / 2, s / 2 + 8, 74, c.skin.scale ?? '#ffffff', 26);
  if (c.ornament === 'bones') {
    ctx.RenderLayer({ icon: c.skin.boneIcon, fill: ['#fbf3dc', '#c9b88e'], opacity: 0.45, box: [22, 22, s - 44, s - 44] });
  }
  if (c.ornament === 'wings') {
    ctx.RenderLayer({ icon: c.skin.wingIcon, fill: c.skin.wing, outline: INK, outlineWidth: 2.5, box: [14, 40, 70, 90], flip: true, rotate: -10 });
    ctx.RenderLayer({ icon: c.skin.wingIcon, fill: c.skin.wing, outline: INK, outlineWidth: 2.5, box: [s - 84, 40, 70, 90], rotate: 10 });
  }
  ctx.RenderLayer({ icon: layer.hero.icon, fill: c.figure, outline: INK, outlineWidth: 3, box: [30, 34, s - 60, s - 50], anchor: 'bottom' });
  if (c.ornament === 'crown') ctx.RenderLayer({ icon: c.skin.crownIcon, fill: ['#fff1a0', '#d08a18'], outline: INK, outlineWidth: 3, box: [60, 6, 72, 50] });
  if (c.ornament === 'bones') Fangs(svg, s / 2, s - 20, 80, 6);
  svg.Add(El('path', { d: RoundRectPath(20, 20, s - 40, 40, 12), fill: '#ffffff', opacity: 0.08 }));
}

function Hero(svg, layer, ctx) {
  if (layer.mode === 'portrait') Portrait(svg, layer, ctx);
  else Figure(svg, layer, ctx);
}

// A boss stands in its own light: a glow in the boss's colour, soft rays and a dark floor.
function Aura(svg, layer) {
  const [x, y, w, h] = layer.box;
  const cx = x + w / 2, cy = y + h * 0.48;
  const rng = Random.For('aura', layer.colour);
  svg.Add(El('circle', { cx, cy, r: w * 0.49, fill: svg.Radial(layer.colour, layer.colour, 0.55, 0) }));
  let d = '';
  for (let i = 0; i < 12; i++) {
    const a = (i / 12) * Math.PI * 2 + rng.Range(-0.12, 0.12), spread = rng.Range(0.06, 0.12), len = w * rng.Range(0.36, 0.48);
    d += `M${Fmt(cx)} ${Fmt(cy)}L${Fmt(cx + Math.cos(a - spread) * len)} ${Fmt(cy + Math.sin(a - spread) * len)}L${Fmt(cx + Math.cos(a + spread) * len)} ${Fmt(cy + Math.sin(a + spread) * len)}Z`;
  }
  svg.Add(El('path', { d, fill: layer.colour, opacity: 0.16 }));
  svg.Add(El('circle', { cx, cy, r: w * 0.3, fill: svg.Radial('#ffffff', layer.colour, 0.28, 0) }));
}

// A glossy orb for the reward tiles (health, energy, experience).
function Orb(svg, layer) {
  const [x, y, w, h] = layer.box;
  const cx = x + w / 2, cy = y + h / 2, r = Math.min(w, h) / 2;
  const [light, dark] = layer.colours;
  svg.Add(El('circle', { cx, cy, r: r * 1.25, fill: svg.Radial(light, light, 0.45, 0) }));
  svg.Add(El('circle', { cx, cy, r: r + 3, fill: INK }));
  svg.Add(El('circle', { cx, cy, r, fill: svg.Radial(light, dark, 1, 1, { cx: '38%', cy: '32%', r: '75%' }) }));
  svg.Add(El('ellipse', { cx: cx - r * 0.3, cy: cy - r * 0.42, rx: r * 0.38, ry: r * 0.2, fill: '#ffffff', opacity: 0.7, transform: `rotate(-30 ${Fmt(cx - r * 0.3)} ${Fmt(cy - r * 0.42)})` }));
}

// Two glaring eyes, for creatures drawn from things that have no face of their own.
function Eyes(svg, layer) {
  const [x, y, w, h] = layer.box;
  const r = Math.min(w * 0.2, h * 0.45);
  for (const side of [-1, 1]) {
    const cx = x + w / 2 + side * w * 0.24, cy = y + h / 2;
    svg.Add(El('ellipse', { cx, cy, rx: r * 1.1, ry: r, fill: INK }));
    svg.Add(El('ellipse', { cx, cy, rx: r * 0.8, ry: r * 0.7, fill: layer.colour ?? '#ffffff' }));
    svg.Add(El('circle', { cx: cx - side * r * 0.15, cy: cy + r * 0.1, r: r * 0.35, fill: INK }));
    svg.Add(El('path', { d: `M${Fmt(cx - side * r * 1.3)} ${Fmt(cy - r * 1.5)}L${Fmt(cx + side * r * 1.1)} ${Fmt(cy - r * 0.75)}`, stroke: INK, 'stroke-width': r * 0.55, 'stroke-linecap': 'round' }));
  }
}

// Molten rock filling most of a hell cell: a blocked tile that is flat, so it throws no shadow.
function Lava(svg, layer, ctx) {
  const [x, y, w, h] = layer.box;
  const rng = Random.For('lava', ctx.name);
  const pts = [];
  for (let i = 0; i < 12; i++) {
    const a = (i / 12) * Math.PI * 2, rr = rng.Range(0.85, 1.05);
    pts.push([x + w / 2 + Math.cos(a) * (w / 2) * rr, y + h / 2 + Math.sin(a) * (h / 2) * rr]);
  }
  const inner = pts.map(([px, py]) => [x + w / 2 + (px - x - w / 2) * 0.78, y + h / 2 + (py - y - h / 2) * 0.74]);
  svg.Add(El('path', { d: SmoothPath(pts), fill: '#1a0d0c' }));
  svg.Add(El('path', { d: SmoothPath(inner), fill: svg.Radial('#ffe27a', '#e8400f', 1, 1, { r: '65%' }) }));
  for (let i = 0; i < 7; i++) {
    const cx = x + w * rng.Range(0.3, 0.7), cy = y + h * rng.Range(0.3, 0.7), r = w * rng.Range(0.04, 0.09);
    svg.Add(El('path', { d: SmoothPath(Array.from({ length: 6 }, (_, k) => [cx + Math.cos(k) * r * rng.Range(0.7, 1.2), cy + Math.sin(k) * r * 0.7])), fill: '#8a1f0c', opacity: 0.55 }));
  }
  svg.Add(El('path', { d: SmoothPath(inner), fill: 'none', stroke: '#ff7a1a', 'stroke-width': 3, opacity: 0.7 }));
}

export const FIGURE_PAINTERS = { hero: Hero, aura: Aura, orb: Orb, eyes: Eyes, lava: Lava };
