// Printing the page on a chosen paper. A browser sizes the printed page from the page's own
// @page rule; the desktop shell's print setup does not read it, so inside the shell the paper
// is passed on by name.
import { insideShell, invoke } from './bridge';

/** The papers a printout is laid out for. */
export type Paper = 'letter' | 'a4';

/** Prints the page on `paper`: the shell's print dialog, or the browser's. */
export async function printPage(paper: Paper): Promise<void> {
  if (!insideShell()) return window.print();
  try {
    await invoke<null>('print', { paper });
  } catch {
    // A shell that cannot take the paper still prints, on the system's paper.
    window.print();
  }
}
