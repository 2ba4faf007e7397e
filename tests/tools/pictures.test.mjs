// The picture pipeline's promises to the renderer: every listed picture is written and indexed,
// nothing nanosvg cannot draw gets out, a wrong icon name stops the build naming the picture,
// and the same input always paints the same bytes.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { spawnSync } from 'node:child_process';
import { Build, RenderAll } from '../../tools/pictures/pipeline.mjs';
import { ValidatePicture } from '../../tools/pictures/validate.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const nodeModules = join(root, 'node_modules');
const content = join(root, 'content', 'pictures.json');
const tool = join(root, 'tools', 'pictures', 'build.mjs');
const temp = mkdtempSync(join(tmpdir(), 'ember-pictures-'));
after(() => rmSync(temp, { recursive: true, force: true }));

// A small input that uses each family once.
function Fixture(extra = {}) {
  const biome = { style: 'grass', base: '#5b8a3a', edge: '#1d3112',
    colours: { patches: ['#4f7c31'], moss: ['#3f6a2a'], specks: ['#86b35a'], blades: ['#8cbf5a'], flowers: ['#ffffff'] } };
  return {
    biomes: { forest: biome },
    things: { chest: { icon: 'game:chest', fill: ['#c9874e', '#6a3e1c'] } },
    enemies: { wolf: { icon: 'fluent:wolf' } },
    items: { apple: { icon: 'fluent:red-apple' } },
    pictures: { 'ui.button.green': { size: [240, 104], slice: [30, 30, 30, 38], paint: 'button', family: 'green' } },
    ...extra,
  };
}

function BuildCli(input, out) {
  const file = join(temp, `in-${Math.random().toString(36).slice(2)}.json`);
  writeFileSync(file, JSON.stringify(input));
  return spawnSync(process.execPath, [tool, '--in', file, '--out', out, '--node-modules', nodeModules], { encoding: 'utf8' });
}

function ReadFolder(dir) {
  const files = {};
  for (const f of readdirSync(dir).sort()) files[f] = readFileSync(join(dir, f), 'utf8');
  return files;
}

describe('the shipped picture list', () => {
  const out = join(temp, 'game');
  let index, input;
  before(() => {
    Build({ inFile: content, outDir: out, nodeModules });
    index = JSON.parse(readFileSync(join(out, 'index.json'), 'utf8'));
    input = JSON.parse(readFileSync(content, 'utf8'));
  });

  test('every picture the game names is written and indexed', () => {
    const biomes = Object.keys(input.biomes);
    const expected = [...Object.keys(input.pictures)];
    for (const b of biomes) expected.push(`tile.${b}.ground`);
    for (const [id, def] of Object.entries(input.things)) {
      for (const b of def.biomes ?? biomes) expected.push(`tile.${b}.${id}`);
      expected.push(`shadow.${id}`);
    }
    for (const id of Object.keys(input.enemies)) {
      expected.push(`enemy.${id}`, `shadow.${id}`, ...biomes.map((b) => `tile.${b}.${id}`));
    }
    for (const id of Object.keys(input.items)) expected.push(`item.${id}`, ...biomes.map((b) => `tile.${b}.item.${id}`));
    for (const id of Object.keys(input.bosses)) expected.push(`boss.${id}`, `shadow.boss.${id}`);
    for (const id of Object.keys(input.stats)) expected.push(`stat.${id}`);
    for (const [group, entries] of Object.entries(input.spells)) {
      if (group !== 'plates') for (const id of Object.keys(entries)) expected.push(`spell.${group}.${id}`);
    }
    for (const name of expected) {
      assert.ok(index[name], `${name} is missing from index.json`);
      assert.ok(existsSync(join(out, index[name].file)), `${name}: ${index[name].file} was not written`);
    }
    const svgs = readdirSync(out).filter((f) => f.endsWith('.svg'));
    assert.equal(svgs.length, Object.keys(index).length, 'every written file is in the index and no other');
  });

  test('heroes and portraits exist for all 32 hero codes, in class and skin order', () => {
    const classes = ['knight', 'mage', 'ranger', 'king', 'barbarian', 'warlock', 'rogue', 'templar'];
    const skins = ['basic', 'royal', 'dragon', 'savage'];
    assert.deepEqual(Object.keys(input.heroes.classes), classes);
    assert.deepEqual(Object.keys(input.heroes.skins), skins);
    for (let code = 0; code < 32; code++) {
      const name = `${classes[code % 8]}.${skins[Math.floor(code / 8)]}`;
      assert.ok(index[`hero.${name}`] && index[`portrait.${name}`], `hero code ${code} (${name})`);
    }
  });

  test('the bosses, the enemy roster and the level badges are all there', () => {
    const bosses = ['lost-myconites', 'avicularia', 'stone-golem', 'ancient-pillars', 'golden-scorpion', 'king-hor-aha', 'cerberos', 'demonic-familiars', 'astaroth'];
    for (const b of bosses) assert.ok(index[`boss.${b}`] && index[`shadow.boss.${b}`], b);
    const roster = ['angry-sapling', 'wolf', 'scavanger', 'goblin-warrior', 'goblin-cultist', 'forest-troll', 'ghost', 'snake', 'vulture', 'mummy',
      'desert-worm', 'nomad-warrior', 'nomad-mage', 'flame-soul', 'skeleton-warrior', 'skeleton-mage', 'succubus', 'spider', 'scarab', 'soul-warden', 'mimic'];
    for (const e of roster) assert.ok(index[`enemy.${e}`], e);
    for (let level = 1; level <= 8; level++) assert.ok(index[`ui.level.${level}`], `level ${level}`);
  });

  test('sizes are positive and nine-slice borders fit inside their picture', () => {
    for (const [name, entry] of Object.entries(index)) {
      assert.ok(entry.w > 0 && entry.h > 0, name);
      const svg = readFileSync(join(out, entry.file), 'utf8');
      assert.match(svg, new RegExp(`^<svg [^>]*width="${entry.w}" height="${entry.h}" viewBox="0 0 ${entry.w} ${entry.h}"`), name);
      if (entry.slice) {
        const [l, t, r, b] = entry.slice;
        assert.ok(l + r <= entry.w && t + b <= entry.h && Math.min(l, t, r, b) >= 0, `${name} slice ${entry.slice}`);
      }
    }
  });

  test('no output holds a construct nanosvg cannot draw', () => {
    // Written out here again on purpose: a test that reused the tool's own list would pass
    // whatever the tool forgot.
    const banned = [/clip-path/, /<clipPath/, /<mask/, /\bmask=/, /<filter/, /\bfilter=/, /<use\b/, /<text\b/, /<style\b/, /currentColor/, /<image\b/, /rgba?\(/];
    for (const [name, entry] of Object.entries(index)) {
      const svg = readFileSync(join(out, entry.file), 'utf8');
      for (const b of banned) assert.doesNotMatch(svg, b, `${name} contains ${b}`);
      for (const m of svg.matchAll(/<stop\b[^>]*offset="([^"]*)"/g)) assert.match(m[1], /%$/, `${name}: stop offset ${m[1]}`);
      for (const m of svg.matchAll(/<linearGradient\b([^>]*)>/g)) {
        assert.doesNotMatch(m[1], /\b[xy][12]="-?[0-9.]+"/, `${name}: gradient end points must be in %`);
      }
    }
  });
});

describe('failures name the picture', () => {
  const cases = [
    ['a thing', { things: { crate: { icon: 'fluent:no-such-crate' } } }, 'tile.forest.crate', 'fluent:no-such-crate'],
    ['an item', { items: { orb: { icon: 'game:no-such-orb' } } }, 'item.orb', 'game:no-such-orb'],
    ['a ui picture', { pictures: { 'ui.odd': { size: [64, 64], layers: [{ icon: 'fluent:not-an-icon' }] } } }, 'ui.odd', 'fluent:not-an-icon'],
    ['an unknown set', { items: { orb: { icon: 'emoji:orb' } } }, 'item.orb', 'emoji'],
    ['an icon that needs <use>', { items: { lady: { icon: 'fluent:woman-vampire' } } }, 'item.lady', 'fluent:woman-vampire'],
  ];
  for (const [what, extra, picture, icon] of cases) {
    test(`a bad icon in ${what} stops the build`, () => {
      const out = join(temp, `bad-${picture}`);
      const run = BuildCli(Fixture(extra), out);
      assert.equal(run.status, 1, run.stdout);
      assert.match(run.stderr, new RegExp(`"${picture.replace(/\./g, '\\.')}"`));
      assert.ok(run.stderr.includes(icon), run.stderr);
      assert.ok(!existsSync(join(out, 'index.json')), 'a failed build writes no index');
    });
  }

  test('the output check rejects each construct nanosvg would drop', () => {
    const head = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">';
    const bad = [
      '<g clip-path="url(#c)"><rect width="8" height="8"/></g>',
      '<mask id="m"/>',
      '<filter id="f"/>',
      '<use href="#a"/>',
      '<text>hi</text>',
      '<style>rect{fill:red}</style>',
      '<rect fill="currentColor" width="8" height="8"/>',
      '<defs><linearGradient id="a"><stop offset="0.5" stop-color="#fff"/></linearGradient></defs>',
      '<defs><linearGradient id="a" x1="0" y1="0" x2="0" y2="1"><stop offset="0%" stop-color="#fff"/></linearGradient></defs>',
      '<rect fill="url(#nowhere)" width="8" height="8"/>',
      '<rect fill="#ff000080" width="8" height="8"/>',
    ];
    for (const body of bad) assert.throws(() => ValidatePicture('ui.sample', `${head}${body}</svg>`), /picture "ui\.sample"/, body);
    assert.doesNotThrow(() => ValidatePicture('ui.sample', `${head}<rect width="8" height="8" rx="2" fill="#ffffff" opacity="0.5"/></svg>`));
  });
});

describe('painting is deterministic', () => {
  test('the same input writes the same bytes, twice over', () => {
    const a = join(temp, 'same-a'), b = join(temp, 'same-b');
    Build({ inFile: content, outDir: a, nodeModules });
    Build({ inFile: content, outDir: b, nodeModules });
    const left = ReadFolder(a), right = ReadFolder(b);
    assert.deepEqual(Object.keys(left), Object.keys(right));
    for (const f of Object.keys(left)) assert.equal(left[f], right[f], f);
  });

  test('each tile paints its own noise, so neighbours do not repeat', () => {
    const { pictures } = RenderAll(Fixture(), nodeModules);
    const ground = (name) => [...pictures.get(name).svg.matchAll(/<path d="[^"]+"/g)].slice(0, 4).join('');
    assert.notEqual(ground('tile.forest.ground'), ground('tile.forest.wolf'));
  });

  test('a rebuild drops pictures that left the list', () => {
    const out = join(temp, 'stale');
    assert.equal(BuildCli(Fixture(), out).status, 0);
    assert.ok(existsSync(join(out, 'enemy.wolf.svg')));
    const run = BuildCli(Fixture({ enemies: {} }), out);
    assert.equal(run.status, 0, run.stderr);
    assert.ok(!existsSync(join(out, 'enemy.wolf.svg')));
    assert.ok(!('enemy.wolf' in JSON.parse(readFileSync(join(out, 'index.json'), 'utf8'))));
  });
});
