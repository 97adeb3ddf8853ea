import { afterEach, describe, expect, it, vi } from 'vitest';
import { parseXlsxBackup, workbookBytes } from '../../exchange/xlsx-io';
import { defaultBackupDocument, type BackupDocument } from '../../model/backup-document';
import { versionText } from './AboutCard';
import { importBackupFile, type BackupImportSteps, type PickedFile } from './backup-file-import';
import { homeCurrencyChoices, missingRatesText, rmdAgeFor } from './settings-text';

function picked(name: string, content: string | Blob): PickedFile {
  const blob = typeof content === 'string' ? new Blob([content]) : content;
  return { name, text: () => blob.text(), arrayBuffer: () => blob.arrayBuffer() };
}

function steps(answer: boolean) {
  const imported: BackupDocument[] = [];
  const asked: string[] = [];
  const all: BackupImportSteps = {
    parseWorkbook: vi.fn(parseXlsxBackup),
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
    expect(await importBackupFile(picked('backup.txt', JSON.stringify(document)), all)).toBe('Imported successfully.');
    expect(asked).toEqual(['Replace everything in Tallowmere with this backup?']);
    expect(imported).toEqual([document]);
    expect(all.parseWorkbook).not.toHaveBeenCalled();
  });

  it('reads a file named BACKUP.XLSX as a workbook', async () => {
    const document = defaultBackupDocument();
    document.profile.age = 58;
    const { all, imported } = steps(true);
    const status = await importBackupFile(picked('BACKUP.XLSX', await workbookBytes(document, [])), all);
    expect(status).toBe('Imported successfully.');
    expect(imported).toEqual([document]);
  });

  it.each([
    ['a JSON without a profile', 'data.json', '{"accounts":{}}', 'not a Tallowmere/Quillmoor backup'],
    ['an empty JSON value', 'data.json', 'null', 'not a Tallowmere/Quillmoor backup'],
    ['text that is not JSON', 'notes.json', 'hello', 'is not valid JSON'],
    ['a workbook that does not unzip', 'broken.xlsx', 'hello', ''],
  ])('refuses %s without asking', async (_, name, content, reason) => {
    const { all, imported, asked } = steps(true);
    const status = await importBackupFile(picked(name, content), all);
    expect(status).toMatch(/^Could not read that file: /);
    expect(status).toContain(reason);
    expect(asked).toEqual([]);
    expect(imported).toEqual([]);
  });

  it('leaves data and status alone when the user declines', async () => {
    const { all, imported } = steps(false);
    expect(await importBackupFile(picked('b.json', JSON.stringify(defaultBackupDocument())), all)).toBeNull();
    expect(imported).toEqual([]);
  });

  it('shows a refused import with the reason', async () => {
    const { all } = steps(true);
    all.importBackup = () => Promise.reject(new Error('CHECK constraint failed: kind'));
    const status = await importBackupFile(picked('b.json', JSON.stringify(defaultBackupDocument())), all);
    expect(status).toBe('Could not read that file: CHECK constraint failed: kind');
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
