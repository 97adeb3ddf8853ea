// The line under a card's buttons that says how the last action went. The region is always
// present, so screen readers announce each new status; the word before the text says what
// kind of status it is, the icon shows it.
import type { Status } from './status';

const WORDS: Record<Status['kind'], string> = { ok: 'Done:', error: 'Failed:', busy: 'Working:' };

/** The status region; empty until the first action. */
export function StatusLine({ status }: { status: Status | null }) {
  return (
    <div class={status ? `status ${status.kind}` : 'status'} role="status" aria-live="polite">
      {status && (
        <>
          <span class="sr-only">{WORDS[status.kind]} </span>
          <span class="status-text">{status.text}</span>
        </>
      )}
    </div>
  );
}
