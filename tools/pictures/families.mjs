// Expands content/pictures.json into the list of pictures to write. Families (tiles, enemies,
// items, bosses, heroes, spells, stats) share one look each; their entries only say what is
// drawn, and this file says where and how big.
import { PictureError } from './icons.mjs';

export const SIZES = {
  tile: 216, enemy: 128, item: 128, boss: 432, hero: 256, portrait: 192, spell: 128, stat: 96,
};

const TILE_FIGURE = [34, 24, 148, 152];
const ITEM_ON_TILE = [54, 50, 108, 108];
const BADGE_BOX = [0.5, 0.46, 0.54, 0.54];
const GREY = ['#b4b0b8', '#77737d'];

function Clone(value) {
  return JSON.parse(JSON.stringify(value));
}

// A figure's layers in fractions of its frame: the entry's own "layers", or its "icon" plus an
// optional "badge" icon in the lower right.
export function FigureLayers(def, where) {
  let layers;
  if (Array.isArray(def.layers)) layers = Clone(def.layers);
  else if (def.icon) {
    const { icon, fill, recolor, flip, rotate, scale } = def;
    layers = [{ icon, fill, recolor, flip, rotate, scale }];
  } else throw new PictureError(`${where}: needs "icon" or "layers"`);
  if (def.badge) layers.push(typeof def.badge === 'string' ? { icon: def.badge, box: BADGE_BOX } : { box: BADGE_BOX, ...def.badge });
  return layers;
}

// Fraction boxes → pixel boxes inside frame; size shrinks the frame about its foot or centre.
export function Place(layers, frame, defaults = {}, size = 1) {
  let [x, y, w, h] = frame;
  const foot = defaults.anchor === 'bottom';
  x += (w * (1 - size)) / 2;
  y += foot ? h * (1 - size) : (h * (1 - size)) / 2;
  w *= size;
  h *= size;
  return layers.map((l) => {
    const [fx, fy, fw, fh] = l.box ?? [0, 0, 1, 1];
    const box = [x + fx * w, y + fy * h, fw * w, fh * h];
    return l.paint ? { ...l, box } : { ...defaults, ...l, box };
  });
}

export function Greyed(layers) {
  return layers.map((l) => (l.icon ? { ...l, fill: GREY, recolor: { sat: 0.05, light: -0.08 }, opacity: 0.85 } : l));
}

function Frame(at, size, pad) {
  return [at[0] + pad, at[1] + pad, size - 2 * pad, size - 2 * pad];
}

class Jobs {
  constructor() {
    this.list = [];
    this.names = new Set();
  }

  Add(name, w, h, layers, slice) {
    if (this.names.has(name)) throw new PictureError(`picture "${name}" is defined twice`);
    this.names.add(name);
    this.list.push({ name, w, h, layers, ...(slice ? { slice } : {}) });
  }
}

function BiomesOf(def, input, where) {
  const all = Object.keys(input.biomes ?? {});
  const list = def.biomes ?? all;
  for (const b of list) if (!all.includes(b)) throw new PictureError(`${where}: unknown biome "${b}"`);
  return list;
}

// The layer a cast shadow follows: the one marked "main", else the first icon.
function MainLayer(figure) {
  return figure.find((l) => l.main) ?? figure.find((l) => l.icon);
}

function AddMapThing(jobs, input, id, def, sticker, where) {
  const figure = Place(FigureLayers(def, where), TILE_FIGURE, { ...sticker, outlineWidth: 2.2, anchor: 'bottom' }, def.size ?? 1);
  const footBox = Place([{}], TILE_FIGURE, { anchor: 'bottom' }, def.size ?? 1)[0].box;
  for (const biome of BiomesOf(def, input, where)) {
    const name = `tile.${biome}.${id}`;
    const layers = [{ paint: 'ground', biome, seed: name }];
    if (def.shadow !== 'none') layers.push({ paint: 'contact', box: footBox, width: def.footWidth });
    jobs.Add(name, SIZES.tile, SIZES.tile, layers.concat(figure));
  }
  const shadowLayers = def.shadow === 'none' ? [] : def.shadow === 'blob'
    ? [{ paint: 'contact', box: footBox, strength: 1.5, width: def.footWidth }]
    : [{ paint: 'cast', of: MainLayer(figure), width: def.footWidth }];
  jobs.Add(`shadow.${id}`, SIZES.tile, SIZES.tile, shadowLayers);
  return figure;
}

function AddThings(jobs, input, sticker) {
  for (const [id, def] of Object.entries(input.things ?? {})) AddMapThing(jobs, input, id, def, sticker, `thing "${id}"`);
}

function AddEnemies(jobs, input, sticker) {
  for (const [id, def] of Object.entries(input.enemies ?? {})) {
    const where = `enemy "${id}"`;
    AddMapThing(jobs, input, id, def, sticker, where);
    const s = SIZES.enemy;
    jobs.Add(`enemy.${id}`, s, s, Place(FigureLayers(def, where), Frame([0, 0], s, 8), { ...sticker, outlineWidth: 2.4 }));
  }
}

function AddItems(jobs, input, sticker) {
  for (const [id, def] of Object.entries(input.items ?? {})) {
    const where = `item "${id}"`;
    const s = SIZES.item;
    const layers = FigureLayers(def, where);
    jobs.Add(`item.${id}`, s, s, Place(layers, Frame([0, 0], s, 12), { ...sticker, outlineWidth: 2.4 }, def.size ?? 1));
    for (const biome of Object.keys(input.biomes)) {
      const name = `tile.${biome}.item.${id}`;
      jobs.Add(name, SIZES.tile, SIZES.tile, [
        { paint: 'ground', biome, seed: name },
        { paint: 'contact', box: ITEM_ON_TILE, width: 0.4, at: 0.92 },
        ...Place(layers, ITEM_ON_TILE, { ...sticker, outlineWidth: 2.2 }, def.size ?? 1),
      ]);
    }
  }
}

function AddBosses(jobs, input, sticker) {
  const s = SIZES.boss;
  for (const [id, def] of Object.entries(input.bosses ?? {})) {
    const where = `boss "${id}"`;
    const figure = Place(FigureLayers(def, where), [40, 36, s - 80, s - 64], { ...sticker, outlineWidth: 4, anchor: 'bottom' });
    jobs.Add(`boss.${id}`, s, s, [{ paint: 'aura', colour: def.aura, box: [0, 0, s, s] }, { paint: 'contact', box: MainLayer(figure).box, width: 0.42 }, ...figure]);
    jobs.Add(`shadow.boss.${id}`, s, s, [{ paint: 'cast', of: MainLayer(figure), lean: 0.45, flat: 0.3, opacity: 0.32, width: 0.42 }]);
  }
}

function AddHeroes(jobs, input) {
  const heroes = input.heroes ?? {};
  const classes = Object.entries(heroes.classes ?? {});
  const skins = Object.entries(heroes.skins ?? {});
  for (const [cid, cdef] of classes) {
    for (const [sid, sdef] of skins) {
      const common = { paint: 'hero', hero: cdef, skin: sdef, classId: cid, skinId: sid };
      jobs.Add(`hero.${cid}.${sid}`, SIZES.hero, SIZES.hero, [{ ...common, mode: 'figure' }]);
      jobs.Add(`portrait.${cid}.${sid}`, SIZES.portrait, SIZES.portrait, [{ ...common, mode: 'portrait' }]);
    }
    jobs.Add(`hero.${cid}.silhouette`, SIZES.hero, SIZES.hero, [{ paint: 'hero', hero: cdef, skin: {}, classId: cid, mode: 'silhouette' }]);
  }
}

function AddSpells(jobs, input, sticker) {
  const s = SIZES.spell;
  const spells = input.spells ?? {};
  for (const [group, entries] of Object.entries(spells)) {
    if (group === 'plates') continue;
    for (const [id, def] of Object.entries(entries)) {
      const where = `spell "${group}.${id}"`;
      const plate = spells.plates?.[def.plate];
      if (!plate) throw new PictureError(`${where}: unknown plate "${def.plate}"`);
      const icon = Place(FigureLayers(def, where), [26, 22, 76, 80], { ...sticker, outlineWidth: 2.2 });
      jobs.Add(`spell.${group}.${id}`, s, s, [{ paint: 'plate', ...plate, box: [0, 0, s, s] }, ...icon]);
      if (def.inert) jobs.Add(`spell.${group}.${id}.inert`, s, s, [{ paint: 'plate', ...spells.plates.inert, box: [0, 0, s, s] }, ...Greyed(icon)]);
    }
  }
}

function AddStats(jobs, input, sticker) {
  const s = SIZES.stat;
  for (const [id, def] of Object.entries(input.stats ?? {})) {
    const layers = Place(FigureLayers(def, `stat "${id}"`), Frame([0, 0], s, 6), { ...sticker, outlineWidth: 2 }, def.size ?? 1);
    jobs.Add(`stat.${id}`, s, s, layers);
    if (def.inert) jobs.Add(`stat.${id}.inert`, s, s, Greyed(layers));
  }
}

function AddPictures(jobs, input, sticker) {
  for (const [name, def] of Object.entries(input.pictures ?? {})) {
    const [w, h] = def.size ?? [];
    if (!(w > 0 && h > 0)) throw new PictureError(`picture "${name}": needs "size": [w, h]`);
    let layers;
    if (def.layers) layers = def.layers.map((l) => (l.icon ? { ...sticker, ...l, box: l.box ?? [0, 0, w, h] } : { box: [0, 0, w, h], ...l }));
    else if (def.paint) {
      const { size, slice, ...params } = def;
      layers = [{ box: [0, 0, w, h], ...params }];
    } else throw new PictureError(`picture "${name}": needs "paint" or "layers"`);
    jobs.Add(name, w, h, layers, def.slice);
  }
}

export function ExpandPictures(input) {
  const jobs = new Jobs();
  const sticker = { outline: input.ink ?? '#2a1e2c' };
  if (input.biomes) for (const b of Object.keys(input.biomes)) {
    jobs.Add(`tile.${b}.ground`, SIZES.tile, SIZES.tile, [{ paint: 'ground', biome: b, seed: `tile.${b}.ground` }]);
  }
  AddThings(jobs, input, sticker);
  AddEnemies(jobs, input, sticker);
  AddItems(jobs, input, sticker);
  AddBosses(jobs, input, sticker);
  AddHeroes(jobs, input);
  AddSpells(jobs, input, sticker);
  AddStats(jobs, input, sticker);
  AddPictures(jobs, input, sticker);
  return jobs.list;
}
