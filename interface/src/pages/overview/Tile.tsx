// One figure tile; a tile that leads to another tab is a button.
import type { ComponentChildren } from 'preact';
import type { Tone } from './overview-figures';

/** Caption, large value and a sub-line; clickable when it opens a tab. */
export function Tile(props: {
  caption: string;
  value: string;
  sub: ComponentChildren;
  tone?: Tone;
  subTone?: Tone;
  onOpen?: () => void;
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
    <button type="button" class="tile" aria-label={props.openLabel} onClick={props.onOpen}>
      {body}
    </button>
  );
}
