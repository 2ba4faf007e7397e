// A small SVG writer that emits only what the game's rasteriser (nanosvg) understands:
// shapes, groups with transforms, linear and radial gradients with stops in percent.

export function Fmt(n) {
  if (!Number.isFinite(n)) throw new Error(`not a number in picture geometry: ${n}`);
  const r = Math.round(n * 100) / 100;
  return Object.is(r, -0) ? '0' : String(r);
}

const ATTR_ORDER_FREE = (attrs) => Object.entries(attrs).filter(([, v]) => v !== undefined && v !== null);

export function El(tag, attrs = {}, children = '') {
  const text = ATTR_ORDER_FREE(attrs)
    .map(([k, v]) => ` ${k}="${typeof v === 'number' ? Fmt(v) : v}"`)
    .join('');
  return children ? `<${tag}${text}>${children}</${tag}>` : `<${tag}${text}/>`;
}

export function Points(list) {
  return list.map(([x, y]) => `${Fmt(x)},${Fmt(y)}`).join(' ');
}

// Path data from a list of [x, y] points, closed and smoothed with quadratic midpoints so
// painted blobs, dunes and cracks look hand-made rather than polygonal.
export function SmoothPath(points, closed = true) {
  if (points.length < 3) return `M${Points(points).replace(' ', 'L')}`;
  const mid = (a, b) => [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
  const n = points.length;
  if (!closed) {
    let d = `M${Fmt(points[0][0])} ${Fmt(points[0][1])}`;
    for (let i = 1; i < n - 1; i++) {
      const m = mid(points[i], points[i + 1]);
      d += `Q${Fmt(points[i][0])} ${Fmt(points[i][1])} ${Fmt(m[0])} ${Fmt(m[1])}`;
    }
    return d + `L${Fmt(points[n - 1][0])} ${Fmt(points[n - 1][1])}`;
  }
  const start = mid(points[n - 1], points[0]);
  let d = `M${Fmt(start[0])} ${Fmt(start[1])}`;
  for (let i = 0; i < n; i++) {
    const m = mid(points[i], points[(i + 1) % n]);
    d += `Q${Fmt(points[i][0])} ${Fmt(points[i][1])} ${Fmt(m[0])} ${Fmt(m[1])}`;
  }
  return d + 'Z';
}

export function RoundRectPath(x, y, w, h, r) {
  r = Math.min(r, w / 2, h / 2);
  return `M${Fmt(x + r)} ${Fmt(y)}H${Fmt(x + w - r)}A${Fmt(r)} ${Fmt(r)} 0 0 1 ${Fmt(x + w)} ${Fmt(y + r)}` +
    `V${Fmt(y + h - r)}A${Fmt(r)} ${Fmt(r)} 0 0 1 ${Fmt(x + w - r)} ${Fmt(y + h)}H${Fmt(x + r)}` +
    `A${Fmt(r)} ${Fmt(r)} 0 0 1 ${Fmt(x)} ${Fmt(y + h - r)}V${Fmt(y + r)}A${Fmt(r)} ${Fmt(r)} 0 0 1 ${Fmt(x + r)} ${Fmt(y)}Z`;
}

export function StarPoints(cx, cy, outer, inner, count, turn = -90) {
  const pts = [];
  for (let i = 0; i < count * 2; i++) {
    const a = ((turn + (i * 180) / count) * Math.PI) / 180;
    const r = i % 2 ? inner : outer;
    pts.push([cx + r * Math.cos(a), cy + r * Math.sin(a)]);
  }
  return pts;
}

// One picture being written: its size, its gradient definitions and its body.
export class Svg {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.defs = [];
    this.parts = [];
    this.gradients = new Map();
    this.nextId = 0;
  }

  Id(prefix = 'g') {
    this.nextId += 1;
    return `${prefix}${this.nextId}`;
  }

  // stops: [[percent, colour, opacity?], ...]; geometry in the gradient's own attributes.
  Gradient(kind, stops, geometry = {}) {
    const key = JSON.stringify([kind, stops, geometry]);
    if (this.gradients.has(key)) return this.gradients.get(key);
    const id = this.Id(kind === 'radial' ? 'r' : 'l');
    const stopMarkup = stops
      .map(([offset, colour, opacity]) => El('stop', { offset: `${Fmt(offset)}%`, 'stop-color': colour, 'stop-opacity': opacity }))
      .join('');
    const tag = kind === 'radial' ? 'radialGradient' : 'linearGradient';
    // nanosvg reads bare numbers here as pixels even in bounding-box units: always percent.
    const defaults = kind === 'radial' ? {} : { x1: '0%', y1: '0%', x2: '0%', y2: '100%' };
    this.defs.push(El(tag, { id, ...defaults, ...geometry }, stopMarkup));
    const ref = `url(#${id})`;
    this.gradients.set(key, ref);
    return ref;
  }

  Vertical(top, bottom, opacity) {
    return this.Gradient('linear', [[0, top, opacity], [100, bottom, opacity]]);
  }

  Radial(inner, outer, innerOpacity = 1, outerOpacity = 1, geometry = {}) {
    return this.Gradient('radial', [[0, inner, innerOpacity], [100, outer, outerOpacity]], geometry);
  }

  AddDef(markup) {
    this.defs.push(markup);
  }

  Add(markup) {
    this.parts.push(markup);
  }

  ToString() {
    const defs = this.defs.length ? `<defs>${this.defs.join('')}</defs>` : '';
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${this.width}" height="${this.height}" ` +
      `viewBox="0 0 ${this.width} ${this.height}">${defs}${this.parts.join('')}</svg>\n`;
  }
}
