import { describe, expect, it } from 'vitest';
import { defaultBackupDocument, type BackupDocument } from './backup-document';
import { accountRowsFromBackup } from './backup-reading';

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
