// The balances a file of bank statements states (MT940, CAMT): each statement opens and closes
// on a balance, and a file may hold several statements, of one account or of several.
import { maskAccountId } from './account-hint';
import type { StatementBalance, StatementReading } from './types';

/** One statement of a file: its account and the balances it opens and closes on. */
export interface StatementBlock {
  account: string;
  opening?: StatementBalance;
  closing?: StatementBalance;
}

type Balances = Pick<StatementReading, 'suggestedOpeningCents' | 'closingBalance' | 'accountIdHint'>;

/**
 * What the file's statements say about the account: the balance before the earliest statement
 * (as the suggested opening balance, only when the file gave entries) and the balance after the
 * latest one (the first and the last in the file among those of one day), and the masked account.
 * A file of statements of more than one account states no balance of the account imported into.
 */
export function statementBalances(blocks: readonly StatementBlock[], hasEntries: boolean): Balances {
  const accounts = new Set(blocks.map((block) => block.account).filter((account) => account !== ''));
  const balances: Balances = {};
  const hint = maskAccountId([...accounts][0] ?? '');
  if (hint !== undefined) balances.accountIdHint = hint;
  if (accounts.size > 1) return balances;

  let opening: StatementBalance | undefined;
  let closing: StatementBalance | undefined;
  for (const block of blocks) {
    if (block.opening && (opening === undefined || block.opening.date < opening.date)) opening = block.opening;
    if (block.closing && (closing === undefined || block.closing.date >= closing.date)) closing = block.closing;
  }
  if (opening !== undefined && hasEntries) balances.suggestedOpeningCents = opening.balanceCents;
  if (closing !== undefined) balances.closingBalance = closing;
  return balances;
}
