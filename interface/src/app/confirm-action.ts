// The one yes/no confirmation every page uses before a destructive step.
import { PRODUCT_NAME } from '../constants';
import { insideShell } from '../native/bridge';

/** Asks the question natively inside the shell, with the browser's own box elsewhere. */
export async function confirmAction(question: string): Promise<boolean> {
  if (!insideShell()) return window.confirm(question);
  // The dialog module is small, but only the shell ever needs it.
  const { ask } = await import('../native/confirm');
  return ask(question, { title: PRODUCT_NAME, kind: 'info' });
}
