import { describe, expect, it } from 'vitest';
import type { ColumnRole } from '../../statements/column-mapping';
import { HEADERLESS_JAN } from './import-statements.fixture';
import type { MappingProfile } from '../../store/mapping-profiles';
import { changeDraft, type DraftChange, defaultLayoutName, firstMapping, rememberedLayoutOf, startDraft } from './mapping-draft';

const draft = () => startDraft('giro-jan.csv', HEADERLESS_JAN, firstMapping(HEADERLESS_JAN, 'mdy'));

describe('changeDraft', () => {
  it.each<[string, DraftChange[], ColumnRole[]]>([
    ['a free role goes to the column', [{ kind: 'role', column: 3, role: 'balance' }], ['date', 'description', 'amount', 'balance']],
    ['a taken role moves, leaving its column ignored', [{ kind: 'role', column: 3, role: 'amount' }], ['date', 'description', 'ignore', 'amount']],
    ['a column given its own role keeps it', [{ kind: 'role', column: 0, role: 'date' }], ['date', 'description', 'amount', 'ignore']],
    ['"Ignore" may be given to any number of columns', [{ kind: 'role', column: 0, role: 'ignore' }, { kind: 'role', column: 1, role: 'ignore' }], ['ignore', 'ignore', 'amount', 'ignore']],
    ['debit and credit share the amount side', [{ kind: 'role', column: 2, role: 'debit' }, { kind: 'role', column: 3, role: 'credit' }], ['date', 'description', 'debit', 'credit']],
  ])('%s', (_, changes, roles) => {
    expect(changes.reduce(changeDraft, draft()).mapping.roles).toEqual(roles);
  });

  it('reads the rows again under each change', () => {
    const start = draft();
    expect(start.reading.entries.map((e) => e.amountCents)).toEqual([450, 150000, 90000]);
    const asCredits = changeDraft(start, { kind: 'role', column: 2, role: 'credit' });
    // A credit column's amount counts in, whatever its sign.
    expect(asCredits.reading.entries.map((e) => [e.type, e.amountCents])).toEqual([['credit', 450], ['credit', 150000], ['credit', 90000]]);
    const monthFirst = changeDraft(start, { kind: 'date-order', order: 'mdy' });
    expect(monthFirst.reading.entries.map((e) => e.date)).toEqual(['2026-02-01']);
    expect(monthFirst.reading.issues.map((i) => i.detail)).toEqual(['Line 2: unusable date "15/01/2026"', 'Line 3: unusable date "20/01/2026"']);
  });

  it('forgets that the mapping was remembered once it changes, but not for a new name', () => {
    const remembered = startDraft('giro-feb.csv', HEADERLESS_JAN, firstMapping(HEADERLESS_JAN, 'mdy'), 'Giro');
    expect(remembered).toMatchObject({ name: 'Giro', rememberedAs: 'Giro' });
    expect(changeDraft(remembered, { kind: 'name', name: 'Giro 2' })).toMatchObject({ name: 'Giro 2', rememberedAs: 'Giro' });
    expect(changeDraft(remembered, { kind: 'decimal-mark', mark: '.' }).rememberedAs).toBeUndefined();
  });
});

describe('correcting what was sniffed', () => {
  // Semicolons with decimal commas inside quotes, and a header row: sniffed well, then undone by hand.
  const TEXT = ['Datum;Text;Betrag', '02.01.2026;"Bakery, Main St";"-4,50"', '15.01.2026;Salary;"1.500,00"', ''].join('\n');

  it('re-cuts the rows at another separator, and takes the first row for names or for data', () => {
    const start = startDraft('s.csv', TEXT, firstMapping(TEXT, 'dmy'));
    expect(start.mapping).toMatchObject({ delimiter: ';', headerLine: 1, firstDataLine: 2 });
    expect(start.table.header).toEqual(['Datum', 'Text', 'Betrag']);

    const commas = changeDraft(start, { kind: 'delimiter', delimiter: ',' });
    // Quotes protect the commas, so each row is one field at the wrong separator.
    expect(commas.table.rows[0]!.fields).toEqual(['02.01.2026;Bakery, Main St;-4,50']);
    expect(commas.signature).not.toBe(start.signature);

    const noHeader = changeDraft(start, { kind: 'header', header: false });
    expect(noHeader.mapping).toMatchObject({ headerLine: null, firstDataLine: 1 });
    expect(noHeader.table.rows.map((r) => r.fields[0])).toEqual(['Datum', '02.01.2026', '15.01.2026']);
    expect(noHeader.reading.issues.map((i) => i.detail)).toEqual(['Line 1: unusable date "Datum"']);

    const headerAgain = changeDraft(noHeader, { kind: 'header', header: true });
    expect(headerAgain.mapping).toMatchObject({ headerLine: 1, firstDataLine: 2 });
    expect(headerAgain.signature).toBe(start.signature);
    expect(changeDraft(start, { kind: 'header', header: true })).toBe(start);
  });

  it('finds a remembered layout by the sniffed signature, or by reading the file the way it was remembered', () => {
    const profile = (name: string, draft: ReturnType<typeof startDraft>): MappingProfile => ({
      id: name, name, headerSig: draft.signature, config: draft.mapping, createdAt: '2026-01-01T00:00:00Z',
    });
    const sniffed = startDraft('s.csv', TEXT, firstMapping(TEXT, 'dmy'));
    const corrected = changeDraft(sniffed, { kind: 'header', header: false });
    const longerPreamble = `Account 1234;;\n${TEXT}`;

    expect(rememberedLayoutOf(TEXT, [])).toBeUndefined();
    expect(rememberedLayoutOf(TEXT, [profile('Sniffed', sniffed)])).toMatchObject({ profile: { name: 'Sniffed' }, mapping: sniffed.mapping });
    expect(rememberedLayoutOf(TEXT, [profile('Corrected', corrected)])).toMatchObject({ profile: { name: 'Corrected' }, mapping: corrected.mapping });
    // Another file of the sniffed layout, its header one line lower, is fitted to its own lines.
    expect(rememberedLayoutOf(longerPreamble, [profile('Sniffed', sniffed)])?.mapping).toMatchObject({ headerLine: 2, firstDataLine: 3 });
  });
});

describe('startDraft', () => {
  it('gives every column of the table a role, also under a remembered mapping of fewer columns', () => {
    const text = ['01/02/2026;Coffee shop;1,00;x;', '02/02/2026;Bakery;2,00;y;z', ''].join('\n');
    const started = startDraft('x.csv', text, firstMapping(text, 'dmy'));
    expect(started.table.columnCount).toBe(5);
    expect(started.mapping.roles).toEqual(['date', 'description', 'amount', 'ignore', 'ignore']);
    expect(started.table.rows.map((r) => r.line)).toEqual([1, 2]);
    const narrow = { ...started.mapping, roles: started.mapping.roles.slice(0, 3) };
    expect(startDraft('x.csv', text, narrow, 'Narrow').mapping.roles).toEqual(started.mapping.roles);
  });

  it.each([
    ['giro-jan.csv', 'giro-jan'],
    ['export.2026.csv', 'export.2026'],
    ['statement', 'statement'],
    ['.csv', '.csv'],
  ])('names the layout of %s "%s" to start with', (fileName, name) => {
    expect(defaultLayoutName(fileName)).toBe(name);
  });
});
