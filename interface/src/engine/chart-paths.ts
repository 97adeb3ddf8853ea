// Vector path text for the line and band charts. Values map so that 0 sits 8 units above the
// bottom edge and `scale` 18 units below the top; negative values are drawn on the zero line.

const BOTTOM_MARGIN = 8;
const TOP_MARGIN = 18;

/** Where a value sits from the top of a chart `height` high drawn against `scale`. */
export function valueY(value: number, height: number, scale: number): number {
  return height - BOTTOM_MARGIN - (Math.max(0, value) / scale) * (height - BOTTOM_MARGIN - TOP_MARGIN);
}

function point(index: number, value: number, step: number, width: number, height: number, scale: number): string {
  const x = (index / step) * width;
  return `${x.toFixed(1)},${valueY(value, height, scale).toFixed(1)}`;
}

/** A polyline through the values, spread evenly across the width; empty for no values. */
export function linePath(values: readonly number[], width: number, height: number, scale: number): string {
  if (values.length === 0 || scale === 0) return '';
  const step = Math.max(1, values.length - 1);
  return values.map((v, i) => `${i === 0 ? 'M' : 'L'}${point(i, v, step, width, height, scale)}`).join(' ');
}

/** A closed shape along `upper` and back along `lower`, for a percentile band. */
export function bandPath(
  upper: readonly number[],
  lower: readonly number[],
  width: number,
  height: number,
  scale: number,
): string {
  if (upper.length === 0) return '';
  const step = Math.max(1, upper.length - 1);
  const back: string[] = [];
  for (let i = lower.length - 1; i >= 0; i--) back.push(`L${point(i, lower[i]!, step, width, height, scale)}`);
  return [linePath(upper, width, height, scale), ...back, 'Z'].join(' ');
}

// The retirement label is about 124 units wide; within this distance of the right edge it
// flips to the marker's left so that it stays inside the chart.
const LABEL_ROOM = 140;
const LABEL_GAP = 8;
const LABEL_FLIPPED_OFFSET = 132;

/** Where a marker at `index` of `count` evenly spread points stands on a chart `width` wide. */
export function markerX(index: number, count: number, width: number): number {
  return (index / Math.max(1, count - 1)) * width;
}

/** The label sits right of the marker unless that would run past the chart's right edge. */
export function markerLabelX(x: number, width: number): number {
  return x > width - LABEL_ROOM ? x - LABEL_FLIPPED_OFFSET : x + LABEL_GAP;
}

/**
 * The chart scale: the largest value of all series, at least `floor`. A loop, not
 * `Math.max(...values)`: spreading a long series into arguments overflows the stack.
 */
export function seriesMax(series: readonly (readonly number[])[], floor = 1): number {
  let largest = floor;
  for (const values of series) {
    for (const value of values) if (value > largest) largest = value;
  }
  return largest;
}

/**
 * Round money values for a chart's gridlines, from 0 up to the scale: steps of 1, 2 or 5 times
 * a power of ten, the smallest that keeps to `most` lines above zero.
 */
export function moneyTicks(scale: number, most = 4): number[] {
  if (!(scale > 0) || !Number.isFinite(scale)) return [0];
  const power = Math.pow(10, Math.floor(Math.log10(scale / most)));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => Math.floor(scale / s) <= most)!;
  const ticks: number[] = [];
  for (let i = 0; i * step <= scale; i++) ticks.push(i * step);
  return ticks;
}

/**
 * The points of a year axis to label: the first and the last, and between them every year
 * whose age is a multiple of `every`, leaving out one that would crowd either end.
 */
export function ageTicks(firstAge: number, count: number, every = 10): number[] {
  if (count <= 0) return [];
  const last = count - 1;
  // A label such as "age 47" needs about five years' width from its neighbour on the narrowest chart.
  const gap = 5;
  const ticks = [0];
  for (let i = 1; i < last; i++) {
    if ((firstAge + i) % every === 0 && i >= gap && last - i >= gap) ticks.push(i);
  }
  if (last > 0) ticks.push(last);
  return ticks;
}
