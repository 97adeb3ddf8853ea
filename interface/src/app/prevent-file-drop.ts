// A file dragged from the desktop and let go over the window would otherwise be opened by the
// web view in place of the app, losing whatever was on screen. Drop targets that take files
// (the statement import card) handle the drop themselves; everywhere else it does nothing.

function carriesFiles(event: DragEvent): boolean {
  return event.dataTransfer?.types.includes('Files') ?? false;
}

/**
 * Cancels the browser's own handling of dragged files over the whole window. The drag-over must
 * be cancelled too: without it no drop event comes and the browser opens the file itself.
 * Returns a function that removes the handlers.
 */
export function preventFileDrop(target: Pick<Window, 'addEventListener' | 'removeEventListener'> = window): () => void {
  const refuse = (event: DragEvent) => {
    if (carriesFiles(event)) event.preventDefault();
  };
  target.addEventListener('dragover', refuse);
  target.addEventListener('drop', refuse);
  return () => {
    target.removeEventListener('dragover', refuse);
    target.removeEventListener('drop', refuse);
  };
}
