// The status line at the foot of the Banking page that offers to take back the last destructive
// action (a deleted or edited entry, a cleared mark, a deleted rule, the recurring entries posted
// at once). Ctrl+Z does the same while the focus is not in a field, where it keeps undoing the
// typing.
import { useEffect, useRef, useState } from 'preact/hooks';
import { failedStatus, type Status } from '../../app/widgets';
import type { BankingApp } from './banking-app';

/** True when Ctrl+Z belongs to the element: text fields and drop-downs undo their own typing. */
function ownsUndo(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName);
}

export function UndoBar({ app }: { app: Pick<BankingApp, 'undoable' | 'undo'> }) {
  const [failure, setFailure] = useState<Status | null>(null);
  const latest = useRef(app);
  latest.current = app;

  const undo = async () => {
    setFailure(null);
    try {
      await latest.current.undo();
    } catch (error) {
      setFailure(failedStatus('Could not undo: ', error));
    }
  };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const z = event.key === 'z' || event.key === 'Z';
      if (!z || !(event.ctrlKey || event.metaKey) || event.shiftKey || event.altKey || ownsUndo(event.target)) return;
      if (latest.current.undoable === null) return;
      event.preventDefault();
      void undo();
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, []);

  const { undoable } = app;
  return (
    <div class={undoable || failure ? 'undo-bar shown' : 'undo-bar'} role="status" aria-live="polite">
      {failure && <span class="bad">{failure.text}</span>}
      {undoable && !failure && (
        <>
          <span>{undoable.label}.</span>
          <button type="button" class="btn small" onClick={() => void undo()}>
            Undo
          </button>
          <span class="small muted">Ctrl+Z</span>
        </>
      )}
    </div>
  );
}
