import { afterEach, describe, expect, it, vi } from 'vitest';
import { parseXlsxBackup, workbookBytes } from '../../exchange/xlsx-io';
import { defaultBackupDocument, type BackupDocument } from '../../model/backup-document';
import { versionText } from './AboutCard';
import { importBackupFile, type BackupImportSteps, type PickedFile } from './backup-file-import';
import { clampPlanValues } from './plan-ranges';
import { exportedText, homeCurrencyChoices, importedText, missingRatesText, replaceQuestion, rmdAgeFor } from './settings-text';

function picked(name: string, content: string | Blob): PickedFile {
  const blob = typeof content === 'string' ? new Blob([content]) : content;
  return { name, text: () => blob.text(), arrayBuffer: () => blob.arrayBuffer() };
}

function steps(answer: boolean) {
  const imported: BackupDocument[] = [];
  const asked: string[] = [];
  const all: BackupImportSteps = {
    parseWorkbook: vi.fn(parseXlsxBackup),
    currentCounts: async () => ({ accounts: 2, entries: 5, rules: 1, imports: 0 }),
    confirm: async (question) => {
      asked.push(question);
      return answer;
    },
    importBackup: async (document) => {
      imported.push(document);
    },
  };
  return { all, imported, asked };
}

describe('importing a backup file', () => {
  it('imports a confirmed JSON backup and reports success', async () => {
    const document = defaultBackupDocument();
    document.profile.name = 'Ines';
    const { all, imported, asked } = steps(true);
    expect(await importBackupFile(picked('backup.txt', JSON.stringify(document)), all)).toEqual({
      kind: 'ok',
      text: 'Imported successfully.',
    });
    expect(asked).toEqual([
      'Replace everything in Tallowmere (5 entries in 2 accounts, 1 rule and 0 imports) with this backup (0 entries in 2 accounts)? ' +
        'It was written before backups carried recurring rules and import history, so the 1 recurring rule here will not be kept.',
    ]);
    expect(imported).toEqual([document]);
    expect(all.parseWorkbook).not.toHaveBeenCalled();
  });

  it('reads a file named BACKUP.XLSX as a workbook', async () => {
    const document = defaultBackupDocument();
    document.profile.age = 58;
    const { all, imported } = steps(true);
    const status = await importBackupFile(picked('BACKUP.XLSX', await workbookBytes(document, [])), all);
    expect(status).toEqual({ kind: 'ok', text: 'Imported successfully.' });
    expect(imported).toEqual([document]);
  });

  it.each([
    ['a JSON without a profile', 'data.json', '{"accounts":{}}', 'not a Tallowmere/Quillmoor backup'],
    ['an empty JSON value', 'data.json', 'null', 'not a Tallowmere/Quillmoor backup'],
    ['text that is not JSON', 'notes.json', 'hello', 'not a valid JSON file'],
    // The workbook reader's own words, whatever they are, and not the plain fallback.
    ['a workbook that does not unzip', 'broken.xlsx', 'hello', 'this is not a workbook'],
    ['a stock lot of 1e308 shares', 'b.json', JSON.stringify({ ...defaultBackupDocument(), stocks: [{ ticker: 'BIG', shares: 1e308 }] }),
      'This backup cannot be imported: stock lot "BIG" — the shares figure \\(1e\\+308\\) is beyond what Tallowmere can use'],
    ['stocks that are not a list', 'b.json', JSON.stringify({ ...defaultBackupDocument(), stocks: 'BIG' }),
      "This backup's stock lots \\(stocks\\) are not a list, so it cannot be imported."],
  ])('refuses %s without asking', async (_, name, content, reason) => {
    const { all, imported, asked } = steps(true);
    const status = await importBackupFile(picked(name, content), all);
    expect(status).toEqual({ kind: 'error', text: expect.stringMatching(`^Could not read that file: ${reason}`) });
    expect(asked).toEqual([]);
    expect(imported).toEqual([]);
  });

  it('leaves data and status alone when the user declines', async () => {
    const { all, imported } = steps(false);
    expect(await importBackupFile(picked('b.json', JSON.stringify(defaultBackupDocument())), all)).toBeNull();
    expect(imported).toEqual([]);
  });

  it('shows an import the database refused in plain words, not blaming the file, the detail on the console', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { all } = steps(true);
    const refusal = new Error('CHECK constraint failed: kind');
    all.importBackup = () => Promise.reject(refusal);
    const status = await importBackupFile(picked('b.json', JSON.stringify(defaultBackupDocument())), all);
    expect(status).toEqual({
      kind: 'error',
      text: 'The backup was not imported: the data breaks one of the rules it must follow, so nothing was changed',
    });
    expect(log).toHaveBeenCalledWith('[tallowmere]', refusal);
    log.mockRestore();
  });

  it('says which workbook failure it cannot explain, keeping the library text for the console', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { all } = steps(true);
    all.parseWorkbook = () => Promise.reject(new TypeError("Cannot read properties of undefined (reading 'sheet')"));
    const status = await importBackupFile(picked('b.xlsx', 'PK'), all);
    expect(status).toEqual({ kind: 'error', text: 'Could not read that file: not a readable Excel workbook' });
    expect(log).toHaveBeenCalledOnce();
    log.mockRestore();
  });

  it('imports a plan with values out of range moved into range, and says which', async () => {
    const document = defaultBackupDocument();
    document.assumptions.horizonAge = 100000;
    document.rates = { GBP: -1.5, EUR: 1.08 };
    const { all, imported } = steps(true);
    const status = await importBackupFile(picked('b.json', JSON.stringify(document)), all);
    expect(status).toEqual({
      kind: 'ok',
      text:
        'Imported successfully. Some plan values were outside what the app accepts and were moved into range: ' +
        'Plan to age 100,000 → 120, GBP rate \u22121.5 → no rate.',
    });
    expect([imported[0]!.assumptions.horizonAge, imported[0]!.rates]).toEqual([120, { GBP: 0, EUR: 1.08 }]);
  });
});

describe('plan values brought into range', () => {
  function planWith(edit: (d: BackupDocument) => void): BackupDocument {
    const document = defaultBackupDocument();
    edit(document);
    return document;
  }

  type Move = [label: string, from: number, to: number | null];
  const cases: [string, (d: BackupDocument) => void, Move[]][] = [
    ['an age of 0', (d) => void (d.profile.age = 0), [['Age', 0, 18]]],
    ['a negative age', (d) => void (d.profile.age = -5), [['Age', -5, 18]]],
    ['nothing for a fractional retirement or claim age', (d) => void ((d.profile.retirementAge = 61.6), (d.socialSecurity.claimAge = 66.5)), []],
    ['a go-go share of 400 %', (d) => void (d.assumptions.gogo = 400), [['Go-go spending', 400, 300]]],
    ['a plan-to age below the age', (d) => void (d.assumptions.horizonAge = 40), [['Plan to age', 40, 48]]],
    ['a plan-to age of 1e999 (infinity in JSON)', (d) => void (d.assumptions.horizonAge = Infinity), [['Plan to age', Infinity, 120]]],
    [
      'a plan-to age checked against the age as moved',
      (d) => {
        d.profile.age = 200;
        d.assumptions.horizonAge = 105;
      },
      [['Age', 200, 110], ['Plan to age', 105, 111]],
    ],
    ['negative income', (d) => void (d.profile.annualIncome = -1), [['Current annual income', -1, 0]]],
    ['negative volatility', (d) => void (d.assumptions.stdev = -12), [['Volatility', -12, 0]]],
    ['a return of 900 %', (d) => void (d.assumptions.expectedReturn = 900), [['Expected return', 900, 50]]],
    ['a rate of 1e9', (d) => void (d.rates = { GBP: 1e9 }), [['GBP rate', 1e9, null]]],
  ];

  it.each(cases)('moves %s', (_, edit, moves) => {
    const { document, adjusted } = clampPlanValues(planWith(edit));
    expect(adjusted).toEqual(moves.map(([label, from, to]) => ({ label, from, to })));
    expect(clampPlanValues(document).adjusted).toEqual([]);
  });

  it('leaves a plan in range, missing values and values that are not numbers alone', () => {
    const plan = planWith((d) => {
      d.rates = { GBP: 0, EUR: 1.08 };
      delete (d.assumptions as Partial<BackupDocument['assumptions']>).horizonAge;
      (d.profile as unknown as Record<string, unknown>).age = '47';
    });
    expect(clampPlanValues(plan)).toEqual({ document: plan, adjusted: [] });
  });
});

describe('settings wording', () => {
  it.each([
    [60, 75],
    [70, 73],
    [80, 72],
  ])('gives age %i in 2026 the RMD start age %i', (age, start) => {
    expect(rmdAgeFor(2026, age)).toBe(start);
  });

  it('lists a home code outside the list first, and the list alone otherwise', () => {
    const japan = homeCurrencyChoices('JPY');
    expect(japan[0]).toEqual(['JPY', 'JPY']);
    expect(japan.slice(1).map(([code]) => code)).toEqual(['USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN']);
    expect(homeCurrencyChoices('GBP').map(([code]) => code)).toEqual(['USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN']);
  });

  it('names where an export went and what it holds: Downloads in a browser, the save dialog inside the shell', () => {
    const household = { accounts: 3, entries: 1204, rules: 3, imports: 12 };
    expect(exportedText('Tallowmere_Backup.json', false, household)).toBe(
      'Saved Tallowmere_Backup.json in Downloads — 1,204 entries, 3 rules, 12 imports.',
    );
    expect(exportedText('Tallowmere_Data.xlsx', true, { accounts: 1, entries: 1, rules: 1, imports: 0 })).toBe(
      'Saving Tallowmere_Data.xlsx — 1 entry, 1 rule, 0 imports; pick the folder in the save dialog (it opens in Downloads).',
    );
  });

  it.each([
    [
      'a backup that carries rules and imports',
      { accounts: 3, entries: 1204, rules: 3, imports: 12 },
      { accounts: 2, entries: 980, rules: 2, imports: 4 },
      'Replace everything in Tallowmere (1,204 entries in 3 accounts, 3 rules and 12 imports) with this backup ' +
        '(980 entries in 2 accounts, 2 rules and 4 imports)?',
    ],
    [
      'an older backup over a household with rules and imports',
      { accounts: 1, entries: 1, rules: 3, imports: 1 },
      { accounts: 1, entries: 10, rules: null, imports: null },
      'Replace everything in Tallowmere (1 entry in 1 account, 3 rules and 1 import) with this backup (10 entries in 1 account)? ' +
        'It was written before backups carried recurring rules and import history, so the 3 recurring rules and 1 statement import here will not be kept.',
    ],
    [
      'an older backup over a household with neither',
      { accounts: 2, entries: 0, rules: 0, imports: 0 },
      { accounts: 2, entries: 0, rules: null, imports: null },
      'Replace everything in Tallowmere (0 entries in 2 accounts, 0 rules and 0 imports) with this backup (0 entries in 2 accounts)?',
    ],
  ])('asks what replaces what for %s', (_name, here, backup, question) => {
    expect(replaceQuestion(here, backup)).toBe(question);
  });

  it('lists each value an import moved, with grouped digits and true minus signs', () => {
    expect(importedText([])).toBe('Imported successfully.');
    expect(importedText([{ label: 'Inflation', from: -75.5, to: -50 }])).toBe(
      'Imported successfully. Some plan values were outside what the app accepts and were moved into range: ' +
        'Inflation \u221275.5 → \u221250.',
    );
    // A figure from a hand-made file is quoted readably, never as 300 digits.
    expect(importedText([{ label: 'Retirement age', from: 1e300, to: 100 }, { label: 'Inflation', from: -Infinity, to: -50 }])).toBe(
      'Imported successfully. Some plan values were outside what the app accepts and were moved into range: ' +
        'Retirement age 1e+300 → 100, Inflation \u2212infinity → \u221250.',
    );
  });

  it('says has for one missing rate and have for several', () => {
    expect(missingRatesText(['GBP'])).toMatch(/^GBP has no rate yet — /);
    expect(missingRatesText(['CAD', 'GBP'])).toMatch(/^CAD, GBP have no rate yet — /);
  });
});

describe('the version shown in About', () => {
  afterEach(() => vi.unstubAllGlobals());

  function shellAnswering(version: () => Promise<unknown>) {
    vi.stubGlobal('__TALLOWMERE_SHELL__', true);
    vi.stubGlobal('webkit', { messageHandlers: { tallowmere: { postMessage: version } } });
  }

  it('is the shell\'s version, "unknown" when the shell fails, and "browser preview" elsewhere', async () => {
    expect(await versionText()).toBe('browser preview');
    shellAnswering(async () => '1.2.0');
    expect(await versionText()).toBe('1.2.0');
    shellAnswering(() => Promise.reject(new Error('no such command')));
    expect(await versionText()).toBe('unknown');
  });
});
