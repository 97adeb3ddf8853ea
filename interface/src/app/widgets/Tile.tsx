// A figure tile, and the grid that holds tiles; a tile that leads to another tab is a button.
import type { ComponentChildren } from 'preact';
import type { Tone } from './tone';

/** Caption, large value and a sub-line; clickable when it opens something. */
export function Tile(props: {
  caption: string;
  value: string;
  sub: ComponentChildren;
  tone?: Tone;
  subTone?: Tone;
  onOpen?: () => void;
  /** What the tile opens, as said after its figure: "open the Retirement tab". */
  openLabel?: string;
}) {
  const body = (
    <>
      <div class="cap">{props.caption}</div>
      <div class={props.tone ? `val ${props.tone}` : 'val'}>{props.value}</div>
      <div class={props.subTone ? `sub ${props.subTone}` : 'sub'}>{props.sub}</div>
    </>
  );
  if (!props.onOpen) return <div class="tile">{body}</div>;
  return (
    // The name says the figure first, then where the tile leads: "Retirement savings $52,300 — open the Retirement tab".
    <button type="button" class="tile" aria-label={tileName(props.caption, props.value, props.openLabel)} onClick={props.onOpen}>
      {body}
    </button>
  );
}

/** The grid of tiles; columns at least `min` pixels wide (180 unless given). */
export function Tiles({ min = 180, children }: { min?: number; children: ComponentChildren }) {
  return (
    <div class="tiles" style={{ '--tile-min': `${min}px` }}>
      {children}
    </div>
  );
}

/** A tile button's accessible name: its caption and figure, then what pressing it does. */
export function tileName(caption: string, value: string, opens: string | undefined): string {
  return opens ? `${caption} ${value} — ${opens}` : `${caption} ${value}`;
}
