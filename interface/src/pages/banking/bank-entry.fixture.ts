// Register entries for tests, written as one line each: date, type, amount in cents, cleared.
import type { BankTransaction } from '../../model/records';

let serial = 0;

/** An entry of account "a"; its id (also its description) is numbered unless given. */
export function bankEntry(date: string, type: 'debit' | 'credit', amountCents: number, cleared = false, id = `e${++serial}`): BankTransaction {
  return { id, accountId: 'a', date, descr: id, memo: '', type, amountCents, cleared, importId: null };
}
