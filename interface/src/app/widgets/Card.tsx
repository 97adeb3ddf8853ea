// The card every page is built from: a section with an optional header line.
import type { ComponentChildren } from 'preact';

/** A border colour for a card that needs attention. */
export type CardTone = 'accent' | 'warn' | 'bad';

const TONE_CLASS: Record<CardTone, string> = { accent: 'accent', warn: 'warn-card', bad: 'error' };

/** A card; `title` at the left of its header line, `aside` small and muted at the right. */
export function Card(props: {
  title?: ComponentChildren;
  aside?: ComponentChildren;
  tone?: CardTone;
  class?: string;
  children?: ComponentChildren;
}) {
  const classes = ['card', props.tone && TONE_CLASS[props.tone], props.class].filter(Boolean).join(' ');
  const head = props.title !== undefined || props.aside !== undefined;
  return (
    <section class={classes}>
      {head && (
        <div class="card-head">
          {props.title !== undefined && <h2>{props.title}</h2>}
          {props.aside !== undefined && <span class="small muted">{props.aside}</span>}
        </div>
      )}
      {props.children}
    </section>
  );
}
