#!/usr/bin/env node
// Builds the game's pictures: node tools/pictures/build.mjs --in content/pictures.json --out DIR
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Build } from './pipeline.mjs';

function Args(argv) {
  const args = {};
  for (let i = 0; i < argv.length; i++) {
    const key = argv[i];
    if (!key.startsWith('--') || i + 1 >= argv.length) throw new Error(`bad argument "${key}"`);
    args[key.slice(2)] = argv[++i];
  }
  return args;
}

const here = dirname(fileURLToPath(import.meta.url));
try {
  const args = Args(process.argv.slice(2));
  if (!args.in || !args.out) throw new Error('usage: build.mjs --in content/pictures.json --out DIR [--node-modules DIR]');
  const started = process.hrtime.bigint();
  const result = Build({
    inFile: resolve(args.in),
    outDir: resolve(args.out),
    nodeModules: resolve(args['node-modules'] ?? join(here, '..', '..', 'node_modules')),
  });
  const ms = Number(process.hrtime.bigint() - started) / 1e6;
  const used = [...result.iconsUsed].map(([set, names]) => `${names.size} ${set}`).join(', ');
  console.log(`pictures: ${result.count} written (${(result.bytes / 1024).toFixed(0)} KiB, icons: ${used}) in ${ms.toFixed(0)} ms`);
} catch (e) {
  console.error(`pictures: ${e.message}`);
  process.exit(1);
}
