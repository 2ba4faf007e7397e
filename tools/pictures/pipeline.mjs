// Reads the picture list, renders every picture, checks it against what the game's rasteriser
// can draw, and writes the SVG files with their index.
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { ExpandPictures } from './families.mjs';
import { IconLibrary, PictureError } from './icons.mjs';
import { RenderPicture } from './render.mjs';
import { ValidatePicture } from './validate.mjs';

const NAME = /^[a-z0-9]+(?:[.-][a-z0-9]+)*$/;

export function LoadInput(file) {
  try {
    return JSON.parse(readFileSync(file, 'utf8'));
  } catch (e) {
    throw new PictureError(`${file}: ${e.message}`);
  }
}

// Renders every picture in memory: { name: { svg, w, h, slice? } }.
export function RenderAll(input, nodeModules) {
  const icons = new IconLibrary(nodeModules);
  const out = new Map();
  for (const job of ExpandPictures(input)) {
    if (!NAME.test(job.name)) throw new PictureError(`picture "${job.name}": names are lower case words joined by "." or "-"`);
    const svg = RenderPicture(job, { icons, input });
    ValidatePicture(job.name, svg);
    out.set(job.name, { svg, w: job.w, h: job.h, slice: job.slice });
  }
  return { pictures: out, iconsUsed: icons.used };
}

export function WritePictures(pictures, outDir) {
  mkdirSync(outDir, { recursive: true });
  const index = {};
  for (const name of [...pictures.keys()].sort()) {
    const p = pictures.get(name);
    const file = `${name}.svg`;
    writeFileSync(join(outDir, file), p.svg);
    index[name] = { file, w: p.w, h: p.h, ...(p.slice ? { slice: p.slice } : {}) };
  }
  // Pictures renamed or dropped from the list must not linger for the renderer to find.
  for (const file of readdirSync(outDir)) {
    if (file.endsWith('.svg') && !pictures.has(file.slice(0, -4))) rmSync(join(outDir, file));
  }
  writeFileSync(join(outDir, 'index.json'), JSON.stringify(index, null, 1) + '\n');
  return index;
}

export function Build({ inFile, outDir, nodeModules }) {
  const input = LoadInput(inFile);
  const { pictures, iconsUsed } = RenderAll(input, nodeModules);
  const index = WritePictures(pictures, outDir);
  let bytes = 0;
  for (const p of pictures.values()) bytes += Buffer.byteLength(p.svg);
  return { count: Object.keys(index).length, bytes, iconsUsed };
}
