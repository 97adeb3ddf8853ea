// Contrast of the colour tokens, worked out from the sheet itself (WCAG 2 relative luminance).
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';

type Rgba = [r: number, g: number, b: number, a: number];

const sheet = readFileSync(new URL('./tokens.css', import.meta.url), 'utf8');

function block(selector: string): Record<string, string> {
  const start = sheet.indexOf(`${selector} {`);
  const body = sheet.slice(start, sheet.indexOf('}', start));
  return Object.fromEntries([...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map(([, name, value]) => [name!, value!.trim()]));
}

const light = block(':root');
const dark = { ...light, ...block(":root[data-theme='dark']") };

function colour(tokens: Record<string, string>, name: string): Rgba {
  const value = tokens[name]!;
  const reference = /^var\((--[\w-]+)\)$/.exec(value);
  if (reference) return colour(tokens, reference[1]!);
  const hex = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(value);
  if (hex) return [parseInt(hex[1]!, 16), parseInt(hex[2]!, 16), parseInt(hex[3]!, 16), 1];
  const rgba = /^rgba\((\d+),\s*(\d+),\s*(\d+),\s*([\d.]+)\)$/.exec(value);
  if (rgba) return [Number(rgba[1]), Number(rgba[2]), Number(rgba[3]), Number(rgba[4])];
  throw new Error(`${name}: cannot read ${value}`);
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

/** The surfaces small muted text sits on: page, card, input and the segment track on a card. */
function surfaces(tokens: Record<string, string>): [string, Rgba][] {
  const card = colour(tokens, '--card');
  return [
    ['page', colour(tokens, '--bg')],
    ['card', card],
    ['input', colour(tokens, '--card-2')],
    ['segment track', over(colour(tokens, '--chip-bg'), card)],
  ];
}

describe('colour tokens', () => {
  it.each([
    ['light', light],
    ['dark', dark],
  ])('%s: small muted text reads at 4.5:1 or more on every surface', (_, tokens) => {
    for (const [name, surface] of surfaces(tokens)) {
      expect(contrast(over(colour(tokens, '--muted'), surface), surface), name).toBeGreaterThanOrEqual(4.5);
    }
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
