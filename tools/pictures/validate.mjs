// The game rasterises pictures with nanosvg, which silently drops what it does not know. A
// picture that relied on such a construct would look wrong only on the phone, so the build
// refuses it instead.

const FORBIDDEN = [
  [/<clipPath|clip-path=/i, 'a clip path'],
  [/<mask|mask=/i, 'a mask'],
  [/<filter|filter=/i, 'a filter'],
  [/<use[\s>]/i, '<use>'],
  [/<text[\s>]|<tspan/i, 'text'],
  [/<style[\s>]/i, 'a <style> block'],
  [/<image[\s>]/i, 'an embedded image'],
  [/<foreignObject/i, 'foreign content'],
  [/<pattern[\s>]/i, 'a pattern'],
  [/currentColor/i, 'currentColor'],
  [/rgba?\(|hsla?\(/i, 'a functional colour'],
];

export function FindForbidden(markup) {
  for (const [pattern, what] of FORBIDDEN) if (pattern.test(markup)) return what;
  const stop = /<stop\b[^>]*\boffset="([^"]*)"/g;
  for (let m; (m = stop.exec(markup));) if (!m[1].endsWith('%')) return `a gradient stop offset "${m[1]}" not written in %`;
  const gradient = /<(?:linear|radial)Gradient\b([^>]*)>/g;
  for (let m; (m = gradient.exec(markup));) {
    if (/gradientUnits="userSpaceOnUse"/.test(m[1])) continue;
    const bare = /\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="(-?[0-9.]+)"/.exec(m[1]);
    if (bare) return `a gradient ${bare[1]}="${bare[2]}" without % (nanosvg would take it as pixels)`;
  }
  const colours = /\b(?:fill|stroke|stop-color)="([^"]*)"/g;
  for (let m; (m = colours.exec(markup));) {
    const v = m[1];
    if (!/^(none|#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|url\(#[A-Za-z0-9_-]+\)|white|black)$/.test(v)) return `the colour "${v}"`;
  }
  return null;
}

// Throws naming the picture; used on every file the tool writes.
export function ValidatePicture(name, markup) {
  const problem = FindForbidden(markup);
  if (problem) throw new Error(`picture "${name}": output contains ${problem}, which the game's renderer cannot draw`);
  if (!/^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg" width="\d+" height="\d+" viewBox="0 0 \d+ \d+">/.test(markup)) {
    throw new Error(`picture "${name}": output does not start with a sized <svg> element`);
  }
  const ids = new Set();
  for (const m of markup.matchAll(/\bid="([^"]+)"/g)) {
    if (ids.has(m[1])) throw new Error(`picture "${name}": id "${m[1]}" is defined twice`);
    ids.add(m[1]);
  }
  for (const m of markup.matchAll(/url\(#([^)]+)\)/g)) {
    if (!ids.has(m[1])) throw new Error(`picture "${name}": reference to missing gradient "${m[1]}"`);
  }
}
