// Places one icon of the sets into a picture: fitted into a box, coloured, outlined, flipped.
import { Fmt } from './svg.mjs';
import { MapColours, Recolour } from './colour.mjs';

// Gives the icon's own ids a prefix unique in the picture, so two icons with gradients can sit
// side by side.
function PrefixIds(body, prefix) {
  return body
    .replace(/\bid="([^"]+)"/g, (m, id) => `id="${prefix}${id}"`)
    .replace(/url\(#([^)]+)\)/g, (m, id) => `url(#${prefix}${id})`)
    .replace(/href="#([^"]+)"/g, (m, id) => `href="#${prefix}${id}"`);
}

// nanosvg looks gradients up as it meets them, so the icon's definitions move to the top.
function HoistDefs(svg, body) {
  return body.replace(/<defs>([\s\S]*?)<\/defs>/g, (m, inner) => {
    svg.AddDef(inner);
    return '';
  });
}

// The icon's shapes in one flat colour: outlines and shadows are made of this.
export function Silhouette(icon, colour) {
  const body = icon.mono ? icon.body.replace(/currentColor/g, colour) : MapColours(icon.body, () => colour);
  return body.replace(/url\(#[^)]+\)/g, colour).replace(/\s(?:fill-)?opacity="[^"]*"/g, '');
}

function ColouredBody(svg, body, icon, layer) {
  if (icon.mono) {
    let paint = layer.fill ?? '#ffffff';
    if (Array.isArray(paint)) paint = svg.Vertical(paint[0], paint[1]);
    return body.replace(/currentColor/g, paint);
  }
  return layer.recolor ? MapColours(body, (c) => Recolour(c, layer.recolor)) : body;
}

// The transform that fits the icon's view box into layer.box ([x, y, w, h] in picture pixels).
export function FitTransform(icon, layer) {
  const [bx, by, bw, bh] = layer.box;
  const s = Math.min(bw / icon.width, bh / icon.height) * (layer.scale ?? 1);
  const w = icon.width * s, h = icon.height * s;
  const anchorY = layer.anchor === 'bottom' ? 1 : layer.anchor === 'top' ? 0 : 0.5;
  const tx = bx + (bw - w) / 2 + (layer.dx ?? 0) * bw;
  const ty = by + (bh - h) * anchorY + (layer.dy ?? 0) * bh;
  const flip = Boolean(layer.flip) !== Boolean(icon.hFlip);
  let t = '';
  if (layer.rotate) t += `rotate(${Fmt(layer.rotate)} ${Fmt(tx + w / 2)} ${Fmt(ty + h / 2)}) `;
  t += flip ? `translate(${Fmt(tx + w)} ${Fmt(ty)}) scale(${Fmt(-s)} ${Fmt(s)})` : `translate(${Fmt(tx)} ${Fmt(ty)}) scale(${Fmt(s)})`;
  return { transform: t, scale: s, left: tx, top: ty, width: w, height: h };
}

export function IconMarkup(svg, icon, layer) {
  const prefix = `${svg.Id('i')}-`;
  const fit = FitTransform(icon, layer);
  let inner = '';
  if (layer.outline) {
    const width = (layer.outlineWidth ?? 3) / fit.scale;
    inner += `<g fill="${layer.outline}" stroke="${layer.outline}" stroke-width="${Fmt(width * 2)}" stroke-linejoin="round" stroke-linecap="round">` +
      `${Silhouette(icon, layer.outline).replace(/<defs>[\s\S]*?<\/defs>/g, '')}</g>`;
  }
  const own = { ...icon, body: PrefixIds(icon.body, prefix) };
  const body = layer.silhouette ? Silhouette(own, layer.silhouette) : ColouredBody(svg, own.body, icon, layer);
  inner += HoistDefs(svg, body);
  const opacity = layer.opacity !== undefined && layer.opacity < 1 ? ` opacity="${Fmt(layer.opacity)}"` : '';
  return `<g transform="${fit.transform}"${opacity}>${inner}</g>`;
}

// One path holding every shape outline of the icon: a shadow made of it darkens evenly, where
// separate overlapping shapes at partial opacity would leave darker patches.
export function OutlinePath(icon) {
  const parts = [];
  for (const m of icon.body.matchAll(/<path\b([^>]*)>/g)) {
    const attrs = m[1];
    if (/\btransform=|\bopacity=|fill="none"/.test(attrs)) continue;
    const d = /\bd="([^"]+)"/.exec(attrs);
    if (d) parts.push(d[1]);
  }
  return parts.join(' ');
}
