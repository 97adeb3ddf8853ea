// The page of the register on screen, changed the moment the user acts, ahead of the Store: the
// write and the page asked again follow, and replace it.
import { mergePatch } from '../../../model/patch';
import type { TransactionPatch } from '../../../model/record-inputs';
import type { RegisterPage } from '../../../model/register-query';
import { signedAmount } from '../../../model/signed-amount';

/** The page with one entry changed; its running balances and totals wait for the Store. */
export function withRowPatched(page: RegisterPage, id: string, patch: TransactionPatch): RegisterPage {
  return { ...page, rows: page.rows.map((row) => (row.entry.id === id ? { ...row, entry: mergePatch(row.entry, patch) } : row)) };
}

/** The page without one entry, counted and summed without it. */
export function withoutRow(page: RegisterPage, id: string): RegisterPage {
  const gone = page.rows.find((row) => row.entry.id === id);
  if (!gone) return page;
  return {
    rows: page.rows.filter((row) => row !== gone),
    count: page.count - 1,
    sumCents: page.sumCents - signedAmount(gone.entry),
  };
}
