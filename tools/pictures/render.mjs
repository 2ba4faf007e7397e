// Turns one picture's layer list into SVG text. Icon layers come from the sets; every other
// layer is painted by our own code, looked up by its "paint" name.
import { Svg, El, Fmt } from './svg.mjs';
import { IconMarkup, OutlinePath, FitTransform } from './iconLayer.mjs';
import { PaintGround } from './paintGround.mjs';
import { UI_PAINTERS } from './paintUi.mjs';
import { FIGURE_PAINTERS } from './paintFigures.mjs';
import { TITLE_PAINTERS } from './paintTitle.mjs';
import { PictureError } from './icons.mjs';

// A soft spot of shade under whatever stands in box: two stacked ellipses fake a blur.
function ContactShadow(svg, layer) {
  const [x, y, w, h] = layer.box;
  const cx = x + w / 2, cy = y + h * (layer.at ?? 0.97);
  const rx = w * (layer.width ?? 0.36), ry = rx * 0.26;
  svg.Add(El('ellipse', { cx, cy, rx: rx * 1.25, ry: ry * 1.3, fill: '#000000', opacity: (layer.strength ?? 1) * 0.12 }));
  svg.Add(El('ellipse', { cx, cy, rx, ry, fill: '#000000', opacity: (layer.strength ?? 1) * 0.22 }));
}

// The shadow a standing thing throws up and to the right on the ground, as one flattened,
// slanted silhouette path (one shape, so it darkens evenly).
function CastShadow(svg, layer, ctx) {
  const icon = ctx.icons.Get(layer.of.icon, ctx.name);
  const fit = FitTransform(icon, layer.of);
  const base = layer.of.box[1] + layer.of.box[3];
  const lean = layer.lean ?? 0.55, flat = layer.flat ?? 0.32;
  const matrix = `matrix(1 0 ${Fmt(-lean)} ${Fmt(flat)} ${Fmt(lean * base)} ${Fmt((1 - flat) * base)})`;
  const d = OutlinePath(icon);
  if (d) svg.Add(`<g transform="${matrix}"><path transform="${fit.transform}" d="${d}" fill="#000000" opacity="${Fmt(layer.opacity ?? 0.3)}"/></g>`);
  ContactShadow(svg, { box: layer.of.box, strength: 1.2, width: layer.width });
}

const BASE_PAINTERS = {
  ground(svg, layer, ctx) {
    const biome = ctx.input.biomes?.[layer.biome];
    if (!biome) throw new PictureError(`picture "${ctx.name}": unknown biome "${layer.biome}"`);
    PaintGround(svg, biome, layer.seed ?? ctx.name, layer.box);
  },
  contact: ContactShadow,
  cast: CastShadow,
  rect(svg, layer) {
    const [x, y, w, h] = layer.box;
    svg.Add(El('rect', { x, y, width: w, height: h, rx: layer.rx, fill: layer.fill, opacity: layer.opacity }));
  },
};

const PAINTERS = { ...BASE_PAINTERS, ...UI_PAINTERS, ...FIGURE_PAINTERS, ...TITLE_PAINTERS };

export function RenderLayer(svg, layer, ctx) {
  if (layer.icon) {
    const icon = ctx.icons.Get(layer.icon, ctx.name);
    svg.Add(IconMarkup(svg, icon, { box: [0, 0, svg.width, svg.height], ...layer }));
    return;
  }
  const painter = PAINTERS[layer.paint];
  if (!painter) throw new PictureError(`picture "${ctx.name}": unknown painter "${layer.paint}"`);
  painter(svg, layer, { ...ctx, RenderLayer: (l) => RenderLayer(svg, l, ctx) });
}

export function RenderPicture(job, ctx) {
  const svg = new Svg(job.w, job.h);
  const local = { ...ctx, name: job.name };
  for (const layer of job.layers) RenderLayer(svg, layer, local);
  return svg.ToString();
}
