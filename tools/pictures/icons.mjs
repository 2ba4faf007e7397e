// Reads icons out of the installed icon sets. Only the shapes of the icons a picture names end
// up in the game's files; the sets' big JSON files stay at build time.
import { readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { FindForbidden } from './validate.mjs';

export const ICON_SETS = {
  fluent: { pkg: '@iconify-json/fluent-emoji-flat', mono: false },
  game: { pkg: '@iconify-json/game-icons', mono: true },
};

export class PictureError extends Error {}

export class IconLibrary {
  constructor(nodeModules) {
    this.nodeModules = nodeModules;
    this.sets = new Map();
    this.used = new Map();
  }

  LoadSet(prefix, pictureName) {
    if (this.sets.has(prefix)) return this.sets.get(prefix);
    const info = ICON_SETS[prefix];
    if (!info) {
      throw new PictureError(`picture "${pictureName}": unknown icon set "${prefix}" (use ${Object.keys(ICON_SETS).join(' or ')})`);
    }
    const file = join(this.nodeModules, info.pkg, 'icons.json');
    if (!existsSync(file)) {
      throw new PictureError(`icon set ${info.pkg} is not installed (looked for ${file}); run "npm ci" at the repository root`);
    }
    const data = JSON.parse(readFileSync(file, 'utf8'));
    this.sets.set(prefix, data);
    return data;
  }

  // "fluent:wolf" → { body, width, height, mono, ref }. Aliases are followed; a flipped alias
  // keeps its flip.
  Get(ref, pictureName) {
    const match = /^([a-z]+):([a-z0-9-]+)$/.exec(ref ?? '');
    if (!match) throw new PictureError(`picture "${pictureName}": icon name "${ref}" is not of the form set:name`);
    const [, prefix, name] = match;
    const set = this.LoadSet(prefix, pictureName);
    let icon = set.icons[name];
    let hFlip = false;
    let parent = name;
    for (let hops = 0; !icon && set.aliases?.[parent] && hops < 4; hops++) {
      hFlip = hFlip !== Boolean(set.aliases[parent].hFlip);
      parent = set.aliases[parent].parent;
      icon = set.icons[parent];
    }
    if (!icon) {
      const near = Object.keys(set.icons).filter((n) => n.includes(name.split('-')[0])).slice(0, 6);
      const hint = near.length ? ` (similar: ${near.join(', ')})` : '';
      throw new PictureError(`picture "${pictureName}": unknown icon "${ref}"${hint}`);
    }
    const body = icon.body.replace(/(<stop\b[^>]*\boffset=")([0-9.]+)"/g, (m, head, v) => `${head}${Number(v) * 100}%"`);
    const problem = FindForbidden(body.replace(/currentColor/g, '#000000'));
    if (problem) {
      throw new PictureError(`picture "${pictureName}": icon "${ref}" uses ${problem}, which the game's renderer cannot draw; pick another icon`);
    }
    if (!this.used.has(prefix)) this.used.set(prefix, new Set());
    this.used.get(prefix).add(parent);
    return {
      ref,
      body,
      width: icon.width ?? set.width ?? 16,
      height: icon.height ?? set.height ?? 16,
      mono: ICON_SETS[prefix].mono,
      hFlip,
    };
  }
}
