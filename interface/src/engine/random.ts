// Random numbers for the simulations: a small seeded generator, so that comparisons can be
// repeated exactly, and normal draws built on any uniform source.

/** A uniform source of numbers in [0, 1). */
export type UniformSource = () => number;

/** The Mulberry32 generator: fast, 32 bits of state, and the same sequence for the same seed. */
export function mulberry32(seed: number): UniformSource {
  // Held in a typed array: a closure variable above 2^30 would be boxed on every step.
  const cell = new Uint32Array(1);
  cell[0] = seed >>> 0;
  return () => {
    const state = (cell[0] = (cell[0] + 0x6d2b79f5) >>> 0);
    let z = Math.imul(state ^ (state >>> 15), state | 1);
    z = (z + Math.imul(z ^ (z >>> 7), z | 61)) ^ z;
    return ((z ^ (z >>> 14)) >>> 0) / 4294967296;
  };
}

/** One standard normal number by Box–Muller (cosine branch only: two uniforms per number). */
export function standardNormal(source: UniformSource): number {
  let u1 = source();
  while (u1 === 0) u1 = source();
  let u2 = source();
  while (u2 === 0) u2 = source();
  return Math.sqrt(-2 * Math.log(u1)) * Math.cos(2 * Math.PI * u2);
}
