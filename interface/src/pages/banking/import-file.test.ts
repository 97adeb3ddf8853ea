import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { AppState } from '../../app/app-state';
import { MockClient } from '../../preview/mock-client';
import { readStatementText, type StatementText } from './import-file';
import { ImportFlow } from './import-flow';
import { statementFile } from './import-statements.fixture';

const bytes = (...values: number[]) => new Uint8Array(values);

describe('reading a statement file', () => {
  // A file not in UTF-8 also brings the text the import read it as before, for its import ids.
  it.each<[string, Uint8Array<ArrayBuffer>, StatementText]>([
    ['plain UTF-8', new TextEncoder().encode('Date,Amount\r\n'), { text: 'Date,Amount\r\n' }],
    ['a byte-order mark is dropped', bytes(0xef, 0xbb, 0xbf, 0x44, 0x2c), { text: 'D,' }],
    ['only one byte-order mark is dropped', bytes(0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf, 0x44), { text: '\uFEFFD' }],
    ['Windows-1252 "Café" keeps its accent', bytes(0x43, 0x61, 0x66, 0xe9, 0x2c), { text: 'Caf\u00e9,', priorText: 'Caf\ufffd,' }],
    ['a UTF-8 sequence cut short: the file is read as Windows-1252', bytes(0x41, 0xc3), { text: 'A\u00c3', priorText: 'A\ufffd' }],
    ['UTF-16 with its byte-order mark', bytes(0xff, 0xfe, 0x44, 0x00, 0x2c, 0x00), { text: 'D,', priorText: '\ufffd\ufffdD\0,\0' }],
    ['an empty file', bytes(), { text: '' }],
  ])('%s', async (_, content, read) => {
    expect(await readStatementText(statementFile('s.csv', content))).toEqual(read);
  });
});

// Statements from real banks and finance programs, kept beside the project, outside the repository.
const CORPUS = fileURLToPath(new URL('../../../../../shared/fixtures/statements', import.meta.url));

function corpusFiles(folder: string): string[] {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return corpusFiles(path);
    return name.endsWith('.md') ? [] : [path];
  });
}

describe.runIf(existsSync(CORPUS))('real statement files', () => {
  it('each ends in a review, a column mapping, a reason it holds nothing, or a reason it cannot be read; never an unexplained failure', async () => {
    const state = new AppState(new MockClient(), false);
    await state.open();
    const accountId = state.app!.addBank();
    const outcomes: string[] = [];
    for (const path of corpusFiles(CORPUS)) {
      const flow = new ImportFlow(
        {
          app: () => state.app!,
          account: () => state.app!.data.bankAccounts.find((a) => a.id === accountId)!,
          currency: () => 'USD',
          confirm: async () => false,
        },
        () => {},
      );
      const name = relative(CORPUS, path);
      await flow.stage([statementFile(name, new Uint8Array(readFileSync(path)))]);
      const { review, mapping, status, work } = flow.state;
      expect(work, name).toBeNull();
      if (review) outcomes.push('review');
      // A CSV whose header is not recognised waits for its columns to be chosen.
      else if (mapping) outcomes.push('mapping');
      // A file holding nothing says why in its own words and leaves no batch.
      else if (status?.kind === 'error' && / nothing was staged|Nothing was staged/.test(status.text)) outcomes.push('empty');
      else {
        expect(status?.text, name).toMatch(/^Could not read that file: /);
        expect(status?.text, name).not.toContain('something unexpected went wrong');
        outcomes.push('reason');
      }
    }
    expect(outcomes).toContain('review');
    expect(outcomes).toContain('mapping');
  }, 60_000);
});
