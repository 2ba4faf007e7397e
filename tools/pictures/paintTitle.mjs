// The main menu's pieces: the game's name drawn as stroked letter paths (the renderer draws no
// text inside pictures) and the painted night landscape behind the menu.
import { El, Fmt, SmoothPath } from './svg.mjs';
import { Random } from './rng.mjs';
import { INK } from './paintUi.mjs';

// Centre lines of the letters on a 100-unit cap height; strokes give them their weight.
const GLYPHS = {
  E: { w: 50, d: 'M46 0H4V100H46M4 50H38' },
  M: { w: 78, d: 'M4 100V0L39 60L74 0V100' },
  B: { w: 58, d: 'M6 0V100H31A25 25 0 0 0 31 50H6M6 50H28A22 25 0 0 0 28 0H6' },
  R: { w: 58, d: 'M6 100V0H30A25 25 0 0 1 30 50H6M24 50L54 100' },
  L: { w: 46, d: 'M6 0V100H44' },
  I: { w: 12, d: 'M6 0V100' },
  N: { w: 62, d: 'M6 100V0L56 100V0' },
};

function Shift(d, dx) {
  // Moves absolute x coordinates of this path grammar (M/L/H/A with absolute numbers; V is y).
  return d.replace(/([MLHVA])([^MLHVAZ]*)/g, (m, cmd, args) => {
    const n = args.trim().split(/[\s,]+/).filter(Boolean).map(Number);
    if (cmd === 'H') return `H${Fmt(n[0] + dx)}`;
    if (cmd === 'V') return m;
    if (cmd === 'A') return `A${n[0]} ${n[1]} ${n[2]} ${n[3]} ${n[4]} ${Fmt(n[5] + dx)} ${Fmt(n[6])}`;
    const out = [];
    for (let i = 0; i < n.length; i += 2) out.push(`${Fmt(n[i] + dx)} ${Fmt(n[i + 1])}`);
    return cmd + out.join(' ');
  });
}

export function WordPath(word, gap = 18) {
  let x = 0, d = '';
  for (const ch of word) {
    const g = GLYPHS[ch];
    if (!g) throw new Error(`the logo lettering has no glyph for "${ch}"`);
    d += Shift(g.d, x);
    x += g.w + gap;
  }
  return { d, width: x - gap };
}

function Logo(svg, layer, ctx) {
  const [x, y, w, h] = layer.box;
  const word = WordPath(layer.word ?? 'EMBERLINE');
  const k = (w * 0.86) / word.width;
  const tx = x + (w - word.width * k) / 2, ty = y + h * 0.34;
  svg.Add(El('ellipse', { cx: x + w / 2, cy: ty + 50 * k, rx: w * 0.5, ry: h * 0.42, fill: svg.Radial('#ff8a2a', '#ff5a1a', 0.55, 0) }));
  const stroke = (width, paint, extra = {}) => El('path', { d: word.d, fill: 'none', stroke: paint, 'stroke-width': width, 'stroke-linecap': 'round', 'stroke-linejoin': 'round', ...extra });
  const g = (inner, dy = 0) => `<g transform="translate(${Fmt(tx)} ${Fmt(ty + dy)}) scale(${Fmt(k)})">${inner}</g>`;
  svg.Add(g(stroke(36, INK), 5));
  svg.Add(g(stroke(36, INK) + stroke(27, '#8a2414') + stroke(19, svg.Vertical('#fff3a8', '#f0761e')) + stroke(5, '#ffffff', { opacity: 0.55, transform: 'translate(-2 -5)' })));
  ctx.RenderLayer({ icon: layer.flame, outline: INK, outlineWidth: 4, box: [x + w * 0.42, y, w * 0.16, h * 0.32] });
  // A ribbon under the name, left blank for the menu's own caption.
  const ry = ty + 118 * k, rw = w * 0.5, rx = x + (w - rw) / 2, rh = h * 0.16;
  svg.Add(El('path', { d: `M${Fmt(rx - 30)} ${Fmt(ry + 8)}L${Fmt(rx)} ${Fmt(ry)}V${Fmt(ry + rh)}L${Fmt(rx - 30)} ${Fmt(ry + rh + 8)}L${Fmt(rx - 16)} ${Fmt(ry + rh / 2 + 4)}Z`, fill: '#6e1d14', stroke: INK, 'stroke-width': 4, 'stroke-linejoin': 'round' }));
  svg.Add(El('path', { d: `M${Fmt(rx + rw + 30)} ${Fmt(ry + 8)}L${Fmt(rx + rw)} ${Fmt(ry)}V${Fmt(ry + rh)}L${Fmt(rx + rw + 30)} ${Fmt(ry + rh + 8)}L${Fmt(rx + rw + 16)} ${Fmt(ry + rh / 2 + 4)}Z`, fill: '#6e1d14', stroke: INK, 'stroke-width': 4, 'stroke-linejoin': 'round' }));
  svg.Add(El('rect', { x: rx, y: ry, width: rw, height: rh, rx: 6, fill: svg.Vertical('#d2452e', '#8e2418'), stroke: INK, 'stroke-width': 4 }));
  svg.Add(El('rect', { x: rx + 8, y: ry + 6, width: rw - 16, height: rh * 0.3, rx: 4, fill: '#ffffff', opacity: 0.18 }));
}

function RidgePoints(rng, w, baseY, amp, steps, h) {
  const pts = [[-60, h + 40]];
  for (let i = 0; i <= steps; i++) pts.push([-60 + ((w + 120) * i) / steps, baseY - rng.Range(0.2, 1) * amp]);
  pts.push([w + 60, h + 40]);
  return pts;
}

function TitleBackground(svg, layer) {
  const [, , w, h] = layer.box;
  const rng = Random.For('title', layer.seed ?? 1);
  svg.Add(El('rect', { width: w, height: h, fill: svg.Gradient('linear', [[0, '#160c26'], [30, '#3b1640'], [50, '#8e2e3c'], [63, '#f07a34'], [100, '#2a1418']]) }));
  for (let i = 0; i < 90; i++) {
    svg.Add(El('circle', { cx: rng.Range(0, w), cy: rng.Range(0, h * 0.5), r: rng.Range(0.8, 2.6), fill: '#fff4d8', opacity: rng.Range(0.3, 0.9) }));
  }
  svg.Add(El('circle', { cx: w * 0.74, cy: h * 0.2, r: 150, fill: svg.Radial('#ffe9c0', '#ffb070', 0.35, 0) }));
  svg.Add(El('circle', { cx: w * 0.74, cy: h * 0.2, r: 70, fill: svg.Vertical('#fff6de', '#f3c98a') }));
  const ridges = [[h * 0.66, 240, '#5a1f2e', 9], [h * 0.74, 200, '#3c1524', 12], [h * 0.82, 150, '#240d18', 16]];
  // Only broad ridges stand behind the menu's buttons: on every phone the buttons cover the
  // lower half, so a tower or any other figure there would peek out in pieces between them.
  for (const [base, amp, colour, steps] of ridges) {
    svg.Add(El('path', { d: SmoothPath(RidgePoints(rng, w, base, amp, steps, h)), fill: colour }));
  }
  for (let i = 0; i < 70; i++) {
    const x = rng.Range(0, w), y = rng.Range(h * 0.35, h), r = rng.Range(1.5, 4.5);
    const c = rng.Pick(['#ffb347', '#ff7a2a', '#ffd36a']);
    svg.Add(El('circle', { cx: x, cy: y, r: r * 3, fill: c, opacity: 0.12 }));
    svg.Add(El('circle', { cx: x, cy: y, r, fill: c, opacity: 0.9 }));
  }
  svg.Add(El('rect', { y: h * 0.9, width: w, height: h * 0.1, fill: svg.Vertical('#1a0a12', '#0c0509', 1) }));
}

export const TITLE_PAINTERS = { logo: Logo, titleBackground: TitleBackground };
