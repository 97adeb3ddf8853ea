// The small muted paragraph that explains a card's fields.
import type { ComponentChildren } from 'preact';

/** A small muted note; `class` adds a tone such as "warn". */
export function Note({ children, class: extra }: { children: ComponentChildren; class?: string }) {
  return <p class={extra ? `note small ${extra}` : 'note small muted'}>{children}</p>;
}
