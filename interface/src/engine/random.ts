// Random numbers for the simulations: a small seeded generator, so that comparisons can be
// repeated exactly, and normal draws built on any uniform source.

/** A uniform source of numbers in [0, 1). */
export type UniformSource = () => number;

/** The state cell behind each Mulberry32 source, so that batch draws can step it directly. */
const mulberryStates = new WeakMap<UniformSource, Int32Array>();

/** The Mulberry32 generator: fast, 32 bits of state, and the same sequence for the same seed. */
export function mulberry32(seed: number): UniformSource {
  // Held in a typed array: a closure variable above 2^30 would be boxed on every step. Signed,
  // so that the state stays a 32-bit integer in the arithmetic too; its bits are the same.
  const cell = new Int32Array(1);
  cell[0] = seed;
  const next = () => mulberryOutput((cell[0] = mulberryStep(cell[0])));
  mulberryStates.set(next, cell);
  return next;
}

function mulberryStep(state: number): number {
  // The increment is written as a literal: read from a module constant it is of unknown type
  // to the optimizing compiler, whose addition then overflowed, fell back to doubles and
  // made 245,000 normal draws take 9.3 ms instead of 7.6.
  return (state + 0x6d2b79f5) | 0;
}

/** The number in [0, 1) that Mulberry32 gives for a state. */
function mulberryOutput(state: number): number {
  let z = Math.imul(state ^ (state >>> 15), state | 1);
  z = (z + Math.imul(z ^ (z >>> 7), z | 61)) ^ z;
  return ((z ^ (z >>> 14)) >>> 0) / 4294967296;
}

/** One standard normal number by Box–Muller (cosine branch only: two uniforms per number). */
export function standardNormal(source: UniformSource): number {
  let u1 = source();
  while (u1 === 0) u1 = source();
  let u2 = source();
  while (u2 === 0) u2 = source();
  return boxMuller(u1, u2);
}

function boxMuller(u1: number, u2: number): number {
  return Math.sqrt(-2 * Math.log(u1)) * Math.cos(2 * Math.PI * u2);
}

/** Fills a buffer with `mu + sigma × standardNormal(source)` each, in the order of the buffer. */
export type NormalFill = (out: Float64Array, mu: number, sigma: number) => void;

/**
 * The batch form of `standardNormal` for a source, drawing exactly the same numbers. For a
 * Mulberry32 source it steps the generator's state in a local instead of calling the source
 * for every uniform and going through its cell each time.
 */
export function normalFill(source: UniformSource): NormalFill {
  const cell = mulberryStates.get(source);
  if (cell === undefined) {
    return (out, mu, sigma) => {
      for (let k = 0; k < out.length; k++) out[k] = mu + sigma * standardNormal(source);
    };
  }
  return (out, mu, sigma) => {
    let state = cell[0];
    for (let k = 0; k < out.length; k++) {
      let u1: number;
      do {
        state = mulberryStep(state);
        u1 = mulberryOutput(state);
      } while (u1 === 0);
      let u2: number;
      do {
        state = mulberryStep(state);
        u2 = mulberryOutput(state);
      } while (u2 === 0);
      out[k] = mu + sigma * boxMuller(u1, u2);
    }
    cell[0] = state;
  };
}
