// Remembered CSV layouts through the `app` object, on both backends: what is remembered is
// listed, a layout remembered again is replaced, and neither "Reset all data" nor a backup
// import forgets them.
import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { defaultBackupDocument } from '../model/backup-document';
import { MockClient } from '../preview/mock-client';
import type { DataClient } from '../store/data-client';
import type { ColumnMapping } from '../statements/column-mapping';
import { openStore } from '../store/store';
import { AppState } from './app-state';

const MAPPING: ColumnMapping = {
  delimiter: ';',
  headerLine: null,
  firstDataLine: 1,
  roles: ['date', 'description', 'amount'],
  dateOrder: 'dmy',
  decimalMark: ',',
};

async function openApp(client: DataClient) {
  const state = new AppState(client, false);
  await state.open();
  return () => state.app!;
}

const summary = (profiles: Awaited<ReturnType<DataClient['listMappingProfiles']>>) =>
  profiles.map((p) => [p.name, p.headerSig, p.config.roles.join(' ')]);

describe.each<[string, () => Promise<DataClient>]>([
  ['the database', () => openStore(openNodeSqlite())],
  ['the preview store', async () => new MockClient()],
])('remembered layouts in %s', (_, open) => {
  it('are listed by name, replaced when remembered again, and deleted', async () => {
    const app = await openApp(await open());
    const first = await app().saveMappingProfile({ headerSig: 'rows semicolon 3 date,text,number', name: 'Sparkasse', config: MAPPING });
    await app().saveMappingProfile({ headerSig: 'header comma ["a"]', name: 'bank b', config: { ...MAPPING, delimiter: ',' } });
    expect(summary(await app().listMappingProfiles())).toEqual([
      ['bank b', 'header comma ["a"]', 'date description amount'],
      ['Sparkasse', 'rows semicolon 3 date,text,number', 'date description amount'],
    ]);

    const again = await app().saveMappingProfile({
      headerSig: 'rows semicolon 3 date,text,number',
      name: 'Girokonto',
      config: { ...MAPPING, roles: ['date', 'memo', 'amount'] },
    });
    expect(again).toBe(first);
    expect(summary(await app().listMappingProfiles())).toEqual([
      ['bank b', 'header comma ["a"]', 'date description amount'],
      ['Girokonto', 'rows semicolon 3 date,text,number', 'date memo amount'],
    ]);

    await app().deleteMappingProfile(first);
    expect((await app().listMappingProfiles()).map((p) => p.name)).toEqual(['bank b']);
  });

  it('outlive "Reset all data" and a backup import', async () => {
    const app = await openApp(await open());
    await app().saveMappingProfile({ headerSig: 'sig', name: 'Bank', config: MAPPING });
    const before = await app().listMappingProfiles();
    expect(before).toHaveLength(1);
    await app().resetAll();
    expect(await app().listMappingProfiles()).toEqual(before);
    await app().importBackup({ ...defaultBackupDocument(), currency: 'EUR' });
    expect(app().data.doc.currency).toBe('EUR');
    expect(await app().listMappingProfiles()).toEqual(before);
  });

  it('read a file with a remembered mapping into a staged batch', async () => {
    const app = await openApp(await open());
    const accountId = app().addBank();
    const staged = await app().stageStatement(accountId, 'giro.csv', 'someday;Coffee;-4,50\n16/01/2026;Pay;1.500,00\n', MAPPING);
    expect(staged).toMatchObject({ format: 'csv', parsedCount: 1, parsedSumCents: 150000, issueCount: 1, dateOrder: 'dmy' });
  });
});

it('leaves out a stored layout whose mapping this version cannot read', async () => {
  const db = openNodeSqlite();
  const store = await openStore(db);
  await store.saveMappingProfile({ headerSig: 'good', name: 'Good', config: MAPPING });
  await db.execute("INSERT INTO mapping_profile (id, header_sig, name, config, created_at) VALUES ('x', 'bad', 'Bad', '{\"roles\":7}', 't')");
  const warned: unknown[] = [];
  const warn = console.warn;
  console.warn = (...args: unknown[]) => warned.push(args[0]);
  try {
    expect((await store.listMappingProfiles()).map((p) => p.name)).toEqual(['Good']);
  } finally {
    console.warn = warn;
  }
  expect(warned).toEqual(['[tallowmere] the remembered layout "Bad" cannot be read and is left out']);
});
