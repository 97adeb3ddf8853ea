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
    // Named by what it shows, then where it leads ("Retirement savings $52,300 … — open the
    // Retirement tab"): the visible text stays part of the name, as speech input needs.
    <button type="button" class="tile" onClick={props.onOpen}>
      {body}
      {props.openLabel && <span class="sr-only"> — {props.openLabel}</span>}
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
