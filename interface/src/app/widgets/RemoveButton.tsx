// The "×" that removes one row or record: a quiet icon button named by what it removes, so the
// tooltip and screen readers say which row goes.

/** An "×" button whose tooltip and accessible name are `label`. */
export function RemoveButton(props: { label: string; onClick: () => void; disabled?: boolean }) {
  return (
    <button
      type="button"
      class="icon remove"
      title={props.label}
      aria-label={props.label}
      disabled={props.disabled}
      onClick={props.onClick}
    >
      ×
    </button>
  );
}
