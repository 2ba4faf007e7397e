// Seeded randomness for painted pictures: the same name and seed always give the same shapes,
// so a rebuild writes the same bytes and the renderer's cache never sees a spurious change.

// FNV-1a over the UTF-16 code units of a string: small, stable, good enough to spread seeds.
export function hashString(text) {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h >>> 0;
}

// mulberry32: a 32-bit generator with plain integer arithmetic, identical on every Node build.
export class Random {
  constructor(seed) {
    this.state = seed >>> 0;
  }

  static For(...parts) {
    return new Random(hashString(parts.join('|')));
  }

  Next() {
    this.state = (this.state + 0x6d2b79f5) >>> 0;
    let t = this.state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }

  Range(low, high) {
    return low + (high - low) * this.Next();
  }

  Int(low, high) {
    return low + Math.floor(this.Next() * (high - low + 1));
  }

  Pick(list) {
    return list[Math.floor(this.Next() * list.length)];
  }
}
