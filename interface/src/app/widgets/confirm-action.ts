// The one yes/no confirmation every page uses before a step that cannot be undone.
import { PRODUCT_NAME } from '../../constants';
import { insideShell } from '../../native/bridge';
import { askInPage } from './ConfirmDialog';

export interface ConfirmOptions {
  /** The step destroys data: No is the default answer, so Enter keeps the data. */
  destructive?: boolean;
}

/** Asks the question natively inside the shell, in a dialog drawn in the page elsewhere. */
export async function confirmAction(question: string, options: ConfirmOptions = {}): Promise<boolean> {
  const destructive = options.destructive === true;
  if (!insideShell()) return askInPage(question, destructive);
  // The dialog module is small, but only the shell ever needs it.
  const { ask } = await import('../../native/confirm');
  return ask(question, { title: PRODUCT_NAME, kind: 'info', defaultNo: destructive });
}
