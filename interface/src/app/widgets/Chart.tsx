// The line/band chart: series drawn as vector paths on a fixed canvas stretched to the card,
// an optional percentile band under them and an optional dashed marker with its label.
import { bandPath, linePath, markerLabelX, markerX } from '../../engine/chart-paths';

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

const MARKER_TOP = 10;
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
  ariaLabel?: string;
}) {
  const { width, height, scale, band, marker } = props;
  const x = marker ? markerX(marker.index, marker.count, width) : 0;
  return (
    <svg class="chart" viewBox={`0 0 ${width} ${height}`} role="img" aria-label={props.ariaLabel}>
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
