// The line/band chart: series drawn as vector paths on a fixed canvas stretched to the card,
// an optional percentile band under them and an optional dashed marker with its label.
import { bandPath, linePath, markerLabelX, markerX, valueY } from '../../engine/chart-paths';

export interface ChartLine {
  values: readonly number[];
  /** Classes of the path; "accent" strokes it in the accent colour instead of ink. */
  class: string;
}

export interface ChartBand {
  upper: readonly number[];
  lower: readonly number[];
}

export interface ChartMarker {
  /** The point the marker stands at, of `count` evenly spread points. */
  index: number;
  count: number;
  label: string;
}

/** Labelled gridlines up the side and labelled points along the bottom. */
export interface ChartAxes {
  /** Money gridlines: the value each stands at and its label. */
  y: readonly { value: number; label: string }[];
  /** Points along the bottom, each the `index` of `count` evenly spread points, with a second line. */
  x: { count: number; ticks: readonly { index: number; label: string; sub: string }[] };
}

const MARKER_TOP = 10;
// Room under the plot for the two lines of the bottom labels.
const X_AXIS_BAND = 30;
const Y_LABEL_X = 4;
const Y_LABEL_RISE = 4;
const MARKER_LABEL_Y = 22;
// The marker runs down to the zero line, which sits this far above the bottom edge.
const ZERO_LINE_MARGIN = 8;

/** A chart `width` × `height` units; every value maps against `scale`. */
export function Chart(props: {
  width: number;
  height: number;
  scale: number;
  lines: readonly ChartLine[];
  band?: ChartBand;
  marker?: ChartMarker;
  axes?: ChartAxes;
  ariaLabel?: string;
}) {
  const { width, height, scale, band, marker, axes } = props;
  const x = marker ? markerX(marker.index, marker.count, width) : 0;
  const fullHeight = axes ? height + X_AXIS_BAND : height;
  return (
    <svg class="chart" viewBox={`0 0 ${width} ${fullHeight}`} role="img" aria-label={props.ariaLabel}>
      {axes && <ChartGrid axes={axes} width={width} height={height} scale={scale} />}
      {band && <path class="band-area" d={bandPath(band.upper, band.lower, width, height, scale)} />}
      {props.lines.map((line, i) => (
        <path key={i} class={`line ${line.class}`} d={linePath(line.values, width, height, scale)} />
      ))}
      {marker && (
        <>
          <line class="marker" x1={x} x2={x} y1={MARKER_TOP} y2={height - ZERO_LINE_MARGIN} />
          <text class="marker-label" x={markerLabelX(x, width)} y={MARKER_LABEL_Y}>
            {marker.label}
          </text>
        </>
      )}
    </svg>
  );
}

function anchorOf(index: number, count: number): 'start' | 'middle' | 'end' {
  if (index === 0) return 'start';
  return index === count - 1 ? 'end' : 'middle';
}

/** The gridlines with their money labels, and the two-line labels along the bottom. */
function ChartGrid({ axes, width, height, scale }: { axes: ChartAxes; width: number; height: number; scale: number }) {
  return (
    <g class="axes">
      {axes.y.map((tick) => {
        const y = valueY(tick.value, height, scale);
        return (
          <g key={tick.value}>
            <line class="grid" x1={0} x2={width} y1={y} y2={y} />
            <text class="axis-label" x={Y_LABEL_X} y={y - Y_LABEL_RISE}>
              {tick.label}
            </text>
          </g>
        );
      })}
      {axes.x.ticks.map((tick) => {
        const x = markerX(tick.index, axes.x.count, width);
        return (
          <text key={tick.index} class="axis-label" x={x} y={height + 12} text-anchor={anchorOf(tick.index, axes.x.count)}>
            {tick.label}
            <tspan class="axis-sub" x={x} y={height + 26}>
              {tick.sub}
            </tspan>
          </text>
        );
      })}
    </g>
  );
}
