// A column heading for a column whose cells say what they are (a remove button, a rollback
// link): drawn empty, named for screen readers, so no table has a nameless column.

/** A header cell read as `label` by screen readers and drawn empty. */
export function HiddenHeader({ label = 'Actions', class: className }: { label?: string; class?: string }) {
  return (
    <th class={className}>
      <span class="sr-only">{label}</span>
    </th>
  );
}
