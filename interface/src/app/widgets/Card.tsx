// The card every page is built from: a section with an optional header line.
import type { ComponentChildren } from 'preact';

/** A border colour for a card that needs attention. */
export type CardTone = 'accent' | 'warn' | 'bad';

const TONE_CLASS: Record<CardTone, string> = { accent: 'accent', warn: 'warn-card', bad: 'error' };

/** A card that folds to its header line: whether it is folded, and what clicking the title does. */
export interface CardFold {
  folded: boolean;
  onToggle: () => void;
}

/**
 * A card; `title` at the left of its header line, `aside` small and muted at the right. With
 * `fold`, the title is a button that folds the card to its header line and opens it again.
 */
export function Card(props: {
  title?: ComponentChildren;
  aside?: ComponentChildren;
  tone?: CardTone;
  class?: string;
  fold?: CardFold;
  children?: ComponentChildren;
}) {
  const { fold } = props;
  const folded = fold?.folded === true;
  const classes = ['card', props.tone && TONE_CLASS[props.tone], props.class, folded && 'folded'].filter(Boolean).join(' ');
  const head = props.title !== undefined || props.aside !== undefined;
  return (
    <section class={classes}>
      {head && (
        <div class="card-head">
          {props.title !== undefined && (
            <h2>
              {fold ? (
                <button type="button" class="fold" aria-expanded={!folded} onClick={fold.onToggle}>
                  <span class="fold-mark" aria-hidden="true" />
                  {props.title}
                </button>
              ) : (
                props.title
              )}
            </h2>
          )}
          {props.aside !== undefined && <span class="small muted">{props.aside}</span>}
        </div>
      )}
      {!folded && props.children}
    </section>
  );
}
