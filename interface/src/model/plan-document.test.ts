import { describe, expect, it } from 'vitest';
import { buildBackupDocument, defaultBackupDocument } from './backup-document';
import { readBackupDocument } from './backup-reading';
import { stockShareOf } from './plan-document';

describe('the stock share', () => {
  it.each([
    [undefined, 60],
    [Number.NaN, 60],
    [0, 0],
    [85, 85],
  ])('stored as %s reads %d', (stored, read) => {
    expect(stockShareOf({ stockShare: stored })).toBe(read);
  });

  it('travels through a backup with the rest of the assumptions', () => {
    const doc = readBackupDocument(defaultBackupDocument()).planDoc;
    doc.assumptions.stockShare = 80;
    const backup = buildBackupDocument({ doc, bankAccounts: [], txns: {}, customs: [], stocks: [], goals: [], events: [] });
    expect(readBackupDocument(JSON.parse(JSON.stringify(backup))).planDoc.assumptions.stockShare).toBe(80);
  });
});
