import { describe, expect, it } from 'vitest';
import { IMPORT_LOG_GENESIS } from '../constants';
import { defaultBackupDocument, type BackupDocument } from './backup-document';
import { readBackupDocument } from './backup-reading';
import type { BackupLogLink } from './household-document';
import { linkHash } from './import-log-chain';

function chain(count: number): BackupLogLink[] {
  const links: BackupLogLink[] = [];
  for (let seq = 1; seq <= count; seq++) {
    const prevHash = links.at(-1)?.thisHash ?? IMPORT_LOG_GENESIS;
    const at = `2026-01-0${seq}T10:00:00.000Z`;
    const detail = JSON.stringify({ n: seq });
    links.push({ seq, at, event: 'discard', batchId: 'b1', detail, prevHash, thisHash: linkHash(prevHash, at, 'discard', 'b1', detail) });
  }
  return links;
}

const PRIOR = JSON.stringify({ cleared: false, memo: 'typed', modifiedAt: null });

/** A small document using every optional key, each of which reads. */
function household(): BackupDocument {
  const document = defaultBackupDocument();
  document.banking.transactions.chk1 = [
    { id: 't1', date: '2024-02-29', desc: 'Pay', memo: '', type: 'credit', amount: 10, cleared: true, importId: 'FIT-1', createdAt: 'x', modifiedAt: 'y' },
  ];
  document.banking.accounts.push({ id: 'sav', type: 'Savings', name: 'Savings', openingBalance: 0 });
  document.banking.transactions.sav = [{ id: 't9', date: '2024-02-29', desc: 'Pay', type: 'credit', amount: 10 }];
  return {
    ...document,
    recurringRules: [
      { id: 'r1', accountId: 'chk1', desc: 'Rent', memo: '', type: 'debit', amount: 700, frequency: 'monthly', anchorDay: 31, nextDate: '2026-01-31', active: true, createdAt: 'x' },
    ],
    reconciliations: [{ id: 'c1', accountId: 'chk1', statementDate: '2026-01-31', statementBalance: -12.5, reconciledAt: 'x' }],
    importBatches: [
      {
        id: 'b1', accountId: 'chk1', fileName: 'jan.csv', fileSha256: 'h', fileBytes: 10, format: 'csv', sourceLabel: '',
        status: 'committed', parsedCount: 1, parsedSum: 10, committedCount: 1, skippedDupCount: 0, excludedCount: 0,
        createdAt: 'x', committedAt: 'y',
        rows: [
          {
            id: 's1', sourceRow: 2, rawRowSha256: 'h', date: '2024-02-29', desc: 'Pay', memo: '', type: 'credit', amount: 10, importId: 'FIT-1',
            disposition: 'include', entryId: 't1', matchEntryId: 't1', matchReason: 'same amount', matchAccepted: true, matchPrior: PRIOR,
          },
          { id: 's2', sourceRow: 3, rawRowSha256: 'i', date: '2024-03-01', desc: 'Fee', memo: '', type: 'debit', amount: 1, importId: 'FIT-2', disposition: 'exclude', entryId: null },
        ],
        issues: [{ id: 'i1', rowId: 's1', issueType: 'bad_date', severity: 'blocker', detail: '', matchEntryId: null, matchScore: null, matchConfidence: null, resolution: 'exclude', resolvedAt: 'z' }],
      },
    ],
    importLog: chain(3),
    statementCopies: [{ batchId: 'b1', fileName: 'jan.csv', contentBase64: 'QQ==', createdAt: 'x' }],
    statementLayouts: [{ id: 'm1', layoutSignature: 'sig', name: 'Bank', mapping: '{}', createdAt: 'x' }],
    netWorthHistory: [{ date: '2026-01-01', netWorth: 1234.56, recordedAt: 'x' }],
  };
}

type Edit = (document: BackupDocument & Record<string, unknown>) => void;

describe('the household keys of a backup', () => {
  it('read into the records the database keeps, in cents, with times and ids as written', () => {
    const { household: records, bankAccounts } = readBackupDocument(household());
    expect(bankAccounts[0]!.entries).toEqual([
      { id: 't1', date: '2024-02-29', descr: 'Pay', memo: '', type: 'credit', amountCents: 1000, cleared: true, importId: 'FIT-1', createdAt: 'x', modifiedAt: 'y' },
    ]);
    expect(records.recurringRules![0]).toMatchObject({ accountId: 'chk1', descr: 'Rent', amountCents: 70_000, anchorDay: 31, active: true });
    expect(records.reconciliations![0]!.statementBalanceCents).toBe(-1250);
    expect(records.importBatches![0]!.batch.parsedSumCents).toBe(1000);
    expect(records.importBatches![0]!.rows.map(({ committedTxnId, matchTxnId, matchReason, matchAccepted, matchPrior }) => ({ committedTxnId, matchTxnId, matchReason, matchAccepted, matchPrior }))).toEqual([
      { committedTxnId: 't1', matchTxnId: 't1', matchReason: 'same amount', matchAccepted: true, matchPrior: PRIOR },
      // A row without the match keys, as every backup before them: no match offered.
      { committedTxnId: null, matchTxnId: null, matchReason: null, matchAccepted: false, matchPrior: null },
    ]);
    expect(records.importLog).toHaveLength(3);
    expect(records.netWorthHistory).toEqual([{ date: '2026-01-01', netWorthCents: 123_456, createdAt: 'x' }]);
    expect(Object.keys(readBackupDocument(defaultBackupDocument()).household)).toEqual([]);
  });

  const cases: [string, Edit, RegExp][] = [
    ['rules that are not a list', (d) => (d.recurringRules = 'rent' as never), /recurring rules \(recurringRules\) are not a list/],
    ['a rule amount given as text', (d) => (d.recurringRules![0]!.amount = '700' as never), /recurring rule "Rent" — the amount figure \("700"\) is not a number/],
    ['a rule amount of 1e308', (d) => (d.recurringRules![0]!.amount = 1e308), /recurring rule "Rent" — the amount figure \(infinity\) is beyond what Tallowmere can use/],
    ['a rule paused as "yes"', (d) => (d.recurringRules![0]!.active = 'yes' as never), /the active mark \("yes"\) is not true or false/],
    ['a rule on day 40', (d) => (d.recurringRules![0]!.anchorDay = 40), /the day of the month \(40\) is not a whole number from 0 to 31/],
    ['a rule of an unknown frequency', (d) => (d.recurringRules![0]!.frequency = 'daily' as never), /the frequency \("daily"\) is not one of weekly, biweekly, monthly, yearly/],
    ['a rule of an account the backup lacks', (d) => (d.recurringRules![0]!.accountId = 'gone'), /the recurring rule "Rent" belongs to the bank account "gone", which this backup does not hold/],
    ['a rule due on no day', (d) => (d.recurringRules![0]!.nextDate = '2026-02-30'), /the next date \("2026-02-30"\) is not a day on the calendar/],
    ['a reconciled balance of 1e308', (d) => (d.reconciliations![0]!.statementBalance = -1e308), /reconciliation of 2026-01-31 — the statement balance figure \(−infinity\) is beyond/],
    ['an import of an unknown status', (d) => (d.importBatches![0]!.status = 'done' as never), /statement import "jan.csv" — the status \("done"\) is not one of/],
    ['an import counting −1 entries', (d) => (d.importBatches![0]!.parsedCount = -1), /the entries read \(−1\) is not a whole number of 0 or more/],
    ['an issue of a row the import lacks', (d) => (d.importBatches![0]!.issues[0]!.rowId = 's9'), /names the row "s9", which that import does not hold/],
    ['a row matched to an entry of another account', (d) => (d.importBatches![0]!.rows[0]!.matchEntryId = 't9'), /imported row "Pay" of 2024-02-29 in "jan.csv" is matched to a register entry of another bank account/],
    ['a match kept as "yes"', (d) => (d.importBatches![0]!.rows[0]!.matchAccepted = 'yes' as never), /the match accepted mark \("yes"\) is not true or false/],
    ['an entry before the match that is not JSON', (d) => (d.importBatches![0]!.rows[0]!.matchPrior = '{cleared'), /holds the entry as it stood before its match in a form Tallowmere cannot read/],
    ['an entry before the match without its memo', (d) => (d.importBatches![0]!.rows[0]!.matchPrior = '{"cleared":true,"modifiedAt":null}'), /in a form Tallowmere cannot read/],
    ['an entry before the match of a row committed as a new entry', (d) => (d.importBatches![0]!.rows[0]!.entryId = 't9'), /holds an entry as it stood before a match, but was not committed onto its matching entry/],
    ['an entry before the match of a row offered none', (d) => delete d.importBatches![0]!.rows[0]!.matchEntryId, /was not committed onto its matching entry/],
    ['two imports with one id', (d) => d.importBatches!.push(structuredClone(d.importBatches![0]!)), /two statement imports share the id "b1"/],
    ['a log event changed after it was written', (d) => (d.importLog![1]!.detail = '{"n":99}'), /import log does not hold together — event 2 \(2026-01-02T10:00:00.000Z\) was changed/],
    ['a log with an event taken out', (d) => d.importLog!.splice(1, 1), /import log does not hold together — event 3/],
    ['a log out of order', (d) => d.importLog!.reverse(), /import log's events are not in order/],
    ['a log event without a hash', (d) => delete (d.importLog![0] as Partial<BackupLogLink>).thisHash, /import log event 1 — the hash is missing or not text/],
    ['a statement copy of no import', (d) => (d.statementCopies![0]!.batchId = 'b9'), /statement copy "jan.csv" belongs to no statement import/],
    ['two layouts for the same columns', (d) => d.statementLayouts!.push({ ...d.statementLayouts![0]!, id: 'm2' }), /two remembered layouts are for the same columns/],
    ['a net worth of 1e308', (d) => (d.netWorthHistory![0]!.netWorth = 1e308), /net-worth point of 2026-01-01 — the net worth figure \(infinity\) is beyond/],
    ['a history holding a day twice', (d) => d.netWorthHistory!.push(d.netWorthHistory![0]!), /net-worth history holds 2026-01-01 twice/],
    ['two entries of one account with one import id', (d) => d.banking.transactions.chk1!.push({ ...d.banking.transactions.chk1![0]!, id: 't2' }), /two register entries of the bank account "Checking" carry the import id "FIT-1"/],
    ['an import id that is a number', (d) => (d.banking.transactions.chk1![0]!.importId = 7 as never), /the import id is missing or not text/],
  ];

  it("keep a match to an entry deleted since, as the household's own backup holds it", () => {
    const document = household();
    const [row] = document.importBatches![0]!.rows;
    Object.assign(row!, { matchEntryId: 'deleted', entryId: 'deleted' });
    expect(readBackupDocument(document).household.importBatches![0]!.rows[0]).toMatchObject({ matchTxnId: 'deleted', committedTxnId: 'deleted', matchPrior: PRIOR });
  });

  it.each(cases)('refuse %s in words', (_name, edit, message) => {
    const document = household() as BackupDocument & Record<string, unknown>;
    edit(document);
    expect(() => readBackupDocument(document)).toThrow(message);
  });

  it.each([['2024-13-45'], ['0000-00-00'], ['99999-01-01'], [''], ['2023-02-29'], ['2024-1-5'], [20240105]])(
    'refuse a register entry dated %j, which is on no calendar, even in a backup without the new keys',
    (date) => {
      const document = defaultBackupDocument();
      document.banking.transactions.chk1 = [{ id: 't1', date: date as string, desc: 'Pay', type: 'credit', amount: 1 }];
      expect(() => readBackupDocument(document)).toThrow(/register entry "Pay".* — the date .* is not a day on the calendar \(YYYY-MM-DD\)/);
    },
  );
});
