// Contrast of the colour tokens, worked out from the sheet itself (WCAG 2 relative luminance).
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';

type Rgba = [r: number, g: number, b: number, a: number];

const sheet = readFileSync(new URL('./tokens.css', import.meta.url), 'utf8');
// The printed plan summary sets its own paper colours over either theme's.
const summarySheet = readFileSync(new URL('../../pages/plan/summary/plan-summary.css', import.meta.url), 'utf8');

function block(selector: string, from = sheet): Record<string, string> {
  const start = from.indexOf(`${selector} {`);
  if (start < 0) throw new Error(`no ${selector} block`);
  const body = from.slice(start, from.indexOf('}', start));
  return Object.fromEntries([...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map(([, name, value]) => [name!, value!.trim()]));
}

const light = block(':root');
const dark = { ...light, ...block(":root[data-theme='dark']") };
const summary = block('.plan-summary', summarySheet);

function colour(tokens: Record<string, string>, name: string): Rgba {
  const value = tokens[name]!;
  const reference = /^var\((--[\w-]+)\)$/.exec(value);
  if (reference) return colour(tokens, reference[1]!);
  const short = /^#([0-9a-f])([0-9a-f])([0-9a-f])$/i.exec(value);
  if (short) return [parseInt(short[1]!.repeat(2), 16), parseInt(short[2]!.repeat(2), 16), parseInt(short[3]!.repeat(2), 16), 1];
  const hex = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(value);
  if (hex) return [parseInt(hex[1]!, 16), parseInt(hex[2]!, 16), parseInt(hex[3]!, 16), 1];
  const rgba = /^rgba\((\d+),\s*(\d+),\s*(\d+),\s*([\d.]+)\)$/.exec(value);
  if (rgba) return [Number(rgba[1]), Number(rgba[2]), Number(rgba[3]), Number(rgba[4])];
  const oklch = /^oklch\(([\d.]+) ([\d.]+) ([\d.]+)(?: \/ ([\d.]+))?\)$/.exec(value);
  if (oklch) return fromOklch(Number(oklch[1]), Number(oklch[2]), Number(oklch[3]), oklch[4] === undefined ? 1 : Number(oklch[4]));
  throw new Error(`${name}: cannot read ${value}`);
}

/** An OKLCH colour in sRGB (the published OKLab matrices), clipped to the gamut. */
function fromOklch(l: number, c: number, hue: number, alpha: number): Rgba {
  const a = c * Math.cos((hue * Math.PI) / 180);
  const b = c * Math.sin((hue * Math.PI) / 180);
  const l3 = (l + 0.3963377774 * a + 0.2158037573 * b) ** 3;
  const m3 = (l - 0.1055613458 * a - 0.0638541728 * b) ** 3;
  const s3 = (l - 0.0894841775 * a - 1.291485548 * b) ** 3;
  const linear = [
    4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
    -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
    -0.0041960863 * l3 - 0.7034186147 * m3 + 1.707614701 * s3,
  ];
  const encode = (x: number) => {
    const v = Math.min(1, Math.max(0, x));
    return 255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * v ** (1 / 2.4) - 0.055);
  };
  return [encode(linear[0]!), encode(linear[1]!), encode(linear[2]!), alpha];
}

/** A translucent colour painted over an opaque one. */
function over([r, g, b, a]: Rgba, [br, bg, bb]: Rgba): Rgba {
  return [a * r + (1 - a) * br, a * g + (1 - a) * bg, a * b + (1 - a) * bb, 1];
}

function luminance([r, g, b]: Rgba): number {
  const channel = (c: number) => {
    const s = c / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

function contrast(a: Rgba, b: Rgba): number {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi! + 0.05) / (lo! + 0.05);
}

/** The plain surfaces: page, card, input and the segment track on a card. */
function surfaces(tokens: Record<string, string>): [string, Rgba][] {
  const card = colour(tokens, '--card');
  return [
    ['page', colour(tokens, '--bg')],
    ['card', card],
    ['input', colour(tokens, '--card-2')],
    ['segment track', over(colour(tokens, '--chip-bg'), card)],
  ];
}

/** Every surface text is drawn on: page, card, input, segment track, and the soft row tints on a card. */
function textSurfaces(tokens: Record<string, string>): [string, Rgba][] {
  const card = colour(tokens, '--card');
  return [
    ...surfaces(tokens),
    ['good row', over(colour(tokens, '--good-soft'), card)],
    ['bad row', over(colour(tokens, '--bad-soft'), card)],
  ];
}

describe('colour tokens', () => {
  // Every text colour the sheets use on those surfaces: body, muted and the three tones (the
  // plan table's phases, statuses, field reasons, the register's marks).
  it.each([
    ['light', light],
    ['dark', dark],
  ])('%s: every text colour reads at 4.5:1 or more on every surface it is drawn on', (_, tokens) => {
    const measured: string[] = [];
    for (const text of ['--ink', '--muted', '--good', '--warn', '--bad']) {
      for (const [name, surface] of textSurfaces(tokens)) {
        const ratio = contrast(over(colour(tokens, text), surface), surface);
        if (ratio < 4.5) measured.push(`${text} on ${name}: ${ratio.toFixed(2)}`);
      }
    }
    expect(measured).toEqual([]);
  });

  // Its colours are its own in either theme, so one check covers both.
  it("the printed summary's text reads at 4.5:1 or more on the paper, its toolbar, its tiles and its short years", () => {
    const tokens = { ...dark, ...summary };
    const measured: string[] = [];
    for (const text of ['--ink', '--muted', '--faint']) {
      for (const surface of ['--bg', '--card', '--toolbar-bg', '--chip-bg', '--short-row']) {
        const ratio = contrast(colour(tokens, text), colour(tokens, surface));
        if (ratio < 4.5) measured.push(`${text} on ${surface}: ${ratio.toFixed(2)}`);
      }
    }
    expect(measured).toEqual([]);
  });

  it.each([
    ['light', light],
    ['dark', dark],
  ])('%s: the header band and the primary button read at 4.5:1 or more', (_, tokens) => {
    const band = colour(tokens, '--band-bg');
    const ink = colour(tokens, '--ink');
    expect([
      contrast(colour(tokens, '--band-ink'), band),
      contrast(over(colour(tokens, '--band-muted'), band), band),
      contrast(colour(tokens, '--bg'), ink),
    ].every((ratio) => ratio >= 4.5)).toBe(true);
  });

  it('dark: the chosen segment stands out from its track at 3:1 or more', () => {
    const track = over(colour(dark, '--chip-bg'), colour(dark, '--card'));
    expect(contrast(colour(dark, '--seg-on-bg'), track)).toBeGreaterThanOrEqual(3);
  });

  it.each([
    ['light', light],
    ['dark', dark],
  ])('%s: the chosen segment\'s label reads at 4.5:1 or more', (_, tokens) => {
    expect(contrast(colour(tokens, '--seg-on-ink'), colour(tokens, '--seg-on-bg'))).toBeGreaterThanOrEqual(4.5);
  });
});
