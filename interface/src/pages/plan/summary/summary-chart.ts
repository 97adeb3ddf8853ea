// The printed summary's chart of total assets by age, with its axes: round money steps up the
// side and every tenth age along the bottom, placed on a fixed canvas.

/** The canvas and the room kept for the axis labels, in chart units. */
export const CHART = { width: 340, height: 170, left: 40, bottom: 14, top: 6 } as const;

/** Round steps from 0 to at least `max`: three or four of 1, 2, 2.5 or 5 times a power of ten. */
export function moneyTicks(max: number): number[] {
  if (!(max > 0)) return [0];
  const raw = max / 3;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 2.5, 5, 10].map((m) => m * power).find((s) => s >= raw)!;
  const ticks: number[] = [];
  for (let value = 0; value < max + step; value += step) {
    ticks.push(value);
    if (value >= max) break;
  }
  return ticks;
}

/** The ages labelled along the bottom: the first, every multiple of ten at least five years from either end, and the last. */
export function ageTicks(firstAge: number, lastAge: number): number[] {
  const ticks = [firstAge];
  // A multiple of ten close to either end would print over that end's label.
  for (let age = Math.ceil((firstAge + 5) / 10) * 10; age <= lastAge - 5; age += 10) ticks.push(age);
  if (lastAge !== firstAge) ticks.push(lastAge);
  return ticks;
}

/** A money tick as "$1.5M" in the given currency, or "1.5M" for a code the formatter refuses. */
export function compactMoney(value: number, currency: string): string {
  try {
    return new Intl.NumberFormat('en-US', { style: 'currency', currency, notation: 'compact', minimumFractionDigits: 0, maximumFractionDigits: 1 }).format(value);
  } catch {
    return new Intl.NumberFormat('en-US', { notation: 'compact', maximumFractionDigits: 1 }).format(value);
  }
}

/** Where a value and an age stand on the canvas, for a chart topped at `top` over the ages given. */
export function chartScale(top: number, firstAge: number, lastAge: number) {
  const plotWidth = CHART.width - CHART.left;
  const plotHeight = CHART.height - CHART.bottom - CHART.top;
  return {
    x: (age: number) => CHART.left + (lastAge === firstAge ? 0 : ((age - firstAge) / (lastAge - firstAge)) * plotWidth),
    y: (value: number) => CHART.top + plotHeight - (Math.max(0, value) / (top || 1)) * plotHeight,
  };
}
