import { describe, expect, it } from 'vitest';
import { defaultBackupDocument, type BackupDocument } from './backup-document';
import { accountRowsFromBackup, readBackupDocument } from './backup-reading';
import { sampleData } from './sample-data';
import { UserError } from './user-error';

function documentWith(change: (doc: BackupDocument) => void): BackupDocument {
  const doc = defaultBackupDocument();
  change(doc);
  return doc;
}

describe('accountRowsFromBackup', () => {
  it('lists the document accounts first, then the legacy slots with figures as std- accounts', () => {
    const doc = documentWith((d) => {
      d.customAccounts = [{ id: 7, label: 'Mine', kind: 'taxable', balance: 0, contribution: 5, currency: '' }];
      d.accounts.rothIRA = { balance: 0, contribution: 0, employerMatch: 0, label: 'Nothing' };
      d.accounts.roth401k = { balance: 1000, label: 'Work Roth' };
      d.accounts.plan457 = { employerMatch: 2 };
    });
    expect(accountRowsFromBackup(doc)).toEqual([
      { id: '7', label: 'Mine', kind: 'taxable', balance: 0, contribution: 5, employerMatch: 0 },
      { id: 'std-plan457', label: 'plan457', kind: 'traditional', balance: 0, contribution: 0, employerMatch: 2 },
      { id: 'std-roth401k', label: 'Work Roth', kind: 'roth', balance: 1000, contribution: 0, employerMatch: 0 },
    ]);
  });
});

describe('readBackupDocument refuses what could not be used, in plain words', () => {
  const refused = (message: string) => `This backup cannot be imported: ${message}.`;
  it.each([
    ['a lot of 1e308 shares', (d: BackupDocument) => {
      d.stocks[0].shares = 1e308;
    }, refused('stock lot "VOO" — the shares figure (1e+308) is beyond what Tallowmere can use (at most 1,000,000,000,000)')],
    ['a price beyond a trillion', (d: BackupDocument) => {
      d.stocks[1].currentPrice = 2e12;
    }, refused('stock lot "AAPL" — the current price figure (2,000,000,000,000) is beyond what Tallowmere can use (at most 1,000,000,000,000)')],
    ['an infinite goal target (1e400 in the JSON text)', (d: BackupDocument) => {
      d.goals[0].target = JSON.parse('1e400') as number;
    }, refused('goal "Emergency fund" — the target figure (infinity) is beyond what Tallowmere can use (at most 1,000,000,000,000)')],
    ['a register amount beyond a trillion', (d: BackupDocument) => {
      d.banking.transactions.chk1[0].amount = -5e13;
    }, refused('register entry "State Farm — auto" of 2026-05-05 — the amount figure (−50,000,000,000,000) is beyond what Tallowmere can use (at most 1,000,000,000,000)')],
    ['an opening balance given as text', (d: BackupDocument) => {
      d.banking.accounts[0].openingBalance = 'lots' as unknown as number;
    }, refused('bank account "Primary Checking" — the opening balance figure (not a number) is not a number')],
    ['a legacy slot of infinite balance', (d: BackupDocument) => {
      d.accounts.rothIRA = { balance: Infinity };
    }, refused('retirement account "rothIRA" — the balance figure (infinity) is beyond what Tallowmere can use (at most 1,000,000,000,000)')],
    ['an event of an unknown kind', (d: BackupDocument) => {
      d.events = [{ year: 2030, amount: 1, kind: 'windfall' as 'inflow', label: 'Prize' }];
    }, refused('one-time event "Prize" — the kind ("windfall") is not one of inflow, outflow')],
    ['stocks that are not a list', (d: BackupDocument) => {
      d.stocks = { VTI: 10 } as unknown as BackupDocument['stocks'];
    }, "This backup's stock lots (stocks) are not a list, so it cannot be imported."],
    ['goals holding a number', (d: BackupDocument) => {
      d.goals = [5] as unknown as BackupDocument['goals'];
    }, "This backup's goals (goals) hold an entry that is not a record, so it cannot be imported."],
    ['retirement accounts given as text', (d: BackupDocument) => {
      d.customAccounts = 'none' as unknown as BackupDocument['customAccounts'];
    }, "This backup's retirement accounts (customAccounts) are not a list, so it cannot be imported."],
    ['a register that is not a list', (d: BackupDocument) => {
      d.banking.transactions.chk1 = { first: {} } as unknown as BackupDocument['banking']['transactions'][string];
    }, "This backup's register entries (banking.transactions.chk1) are not a list, so it cannot be imported."],
    ['banking given as a list', (d: BackupDocument) => {
      d.banking = [] as unknown as BackupDocument['banking'];
    }, "This backup's banking is not in the form Tallowmere writes, so it cannot be imported."],
  ])('refuses %s', (_, spoil, message) => {
    const doc = sampleData();
    spoil(doc);
    expect(() => readBackupDocument(doc)).toThrow(new UserError(message));
  });

  it('takes figures right at the limits and missing lists as empty', () => {
    const doc = sampleData();
    doc.stocks[0].shares = 1e12;
    doc.goals[0].target = -1e12;
    doc.banking.transactions.chk1[0].amount = 1e12;
    (doc as Partial<BackupDocument>).stocks = undefined;
    doc.events = null as unknown as BackupDocument['events'];
    const records = readBackupDocument(doc);
    expect([records.stocks, records.events, records.goals[0].targetCents]).toEqual([[], [], -1e14]);
    expect(records.bankAccounts[0].entries[0].amountCents).toBe(1e14);
  });
});
