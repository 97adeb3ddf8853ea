// The import card: the way in for a statement file, through the chooser or by dropping it here.
import { useRef, useState } from 'preact/hooks';
import { useCardFold } from './card-folds';
import { Card, Note, StatusLine, type Status } from '../../app/widgets';
import { IMPORT_NOTE, STATEMENT_ACCEPT } from './import-text';

function carriesFiles(event: DragEvent): boolean {
  return event.dataTransfer?.types.includes('Files') ?? false;
}

/** "Import a statement"; `onFiles` receives the chosen or dropped files in order. */
export function ImportCard(props: {
  status: Status | null;
  tip: string | null;
  busy: boolean;
  /** After a commit of a statement that states its closing balance: the offer to reconcile to it. */
  reconcile: { text: string; take: () => void } | null;
  onFiles: (files: File[]) => void;
}) {
  const chooser = useRef<HTMLInputElement>(null);
  const [dragging, setDragging] = useState(false);

  const dragOver = (event: DragEvent) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer!.dropEffect = 'copy';
    setDragging(true);
  };
  const dragLeave = (event: DragEvent) => {
    const into = event.relatedTarget;
    if (!(into instanceof Node && event.currentTarget instanceof Node && event.currentTarget.contains(into))) {
      setDragging(false);
    }
  };
  const drop = (event: DragEvent) => {
    event.preventDefault();
    setDragging(false);
    props.onFiles(Array.from(event.dataTransfer?.files ?? []));
  };

  const fold = useCardFold('import');
  return (
    <div class="import-drop" onDragEnter={dragOver} onDragOver={dragOver} onDragLeave={dragLeave} onDrop={drop}>
      <Card title="Import a statement" tone={dragging ? 'accent' : undefined} fold={fold}>
        <Note>{IMPORT_NOTE}</Note>
        <div class="row import-actions">
          <button type="button" class="btn fix" disabled={props.busy} onClick={() => chooser.current?.click()}>
            Import statement…
          </button>
        </div>
        <input
          ref={chooser}
          type="file"
          hidden
          accept={STATEMENT_ACCEPT}
          data-testid="statement-chooser"
          onChange={(event) => {
            const input = event.currentTarget;
            const files = Array.from(input.files ?? []);
            // Cleared at once, so choosing the same file again stages it again.
            input.value = '';
            props.onFiles(files);
          }}
        />
        {props.tip && <Note>{props.tip}</Note>}
        <StatusLine status={props.status} />
        {props.reconcile && (
          <button type="button" class="btn small import-reconcile" disabled={props.busy} onClick={props.reconcile.take}>
            {props.reconcile.text}
          </button>
        )}
      </Card>
    </div>
  );
}
