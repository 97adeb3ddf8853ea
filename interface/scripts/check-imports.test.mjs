import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { checkFolder, importProblem, relativeSpecifiers } from './check-imports.mjs';

describe('the import-direction check', () => {
  it('finds every form of relative import and ignores packages', () => {
    const text = [
      "import type { A } from '../model/a';",
      "import {\n  b,\n  c,\n} from './b';",
      'export * from "../c";',
      "export { d, type E } from './d';",
      "import './e.css';",
      "const { f } = await import('../f');",
      "import { h } from 'preact/hooks';",
      'const note = "from this";',
    ].join('\n');
    expect(relativeSpecifiers(text).sort()).toEqual(['../c', '../f', '../model/a', './b', './d', './e.css']);
  });

  it.each([
    ['engine/net-worth.ts', '../model/records', null],
    ['statements/csv.ts', '../model/records', null],
    ['statements/csv.ts', '../store/register', 'statements/ may not import from store/'],
    ['preview/mock-memory.ts', '../statements', null],
    ['model/backup-reading.ts', '../constants', null],
    ['main.tsx', './app/Root', null],
    ['pages/banking/BankingPage.tsx', '../../app/widgets', null],
    ['root/Root.tsx', '../pages/overview/OverviewPage', null],
    ['app/app-state.ts', '../root/Root', 'app/ may not import from root/, which sits above it'],
    ['pages/goals/GoalsPage.test.tsx', '../../root/Root', null],
    ['pages/overview/OverviewPage.test.tsx', '../../preview/mock-client', null],
    ['engine/net-worth.ts', '../store/records', 'engine/ may not import from store/'],
    ['store/store.ts', '../exchange/backup-document', 'store/ may not import from exchange/'],
    ['preview/mock-client.ts', '../app/patch', 'preview/ may not import from app/'],
    ['app/Header.tsx', '../pages/overview/Tile', 'app/ may not import from pages/'],
    ['db/shell-db.ts', '../main', 'db/ may not import from main/'],
    ['pages/overview/OverviewPage.tsx', '../../preview/sample-data', 'pages/ reaches preview/ only through app/'],
    ['pages/banking/BankingPage.tsx', '../../db/shell-db', 'pages/ reaches db/ only through app/'],
    ['pages/plan/summary/SummaryCard.tsx', '../plan-figures', null],
    ['pages/plan/PlanPage.tsx', '../goals/goal-figures', 'a page imports nothing from another page'],
    ['pages/goals/GoalsPage.tsx', '../PlaceholderPage', 'a page imports nothing from another page'],
    ['tools/gen.ts', '../model/records', 'tools/gen.ts is in no layer'],
    ['model/records.ts', '../../vite.config', 'which is in no layer'],
  ])('%s importing %s', (file, specifier, problem) => {
    const found = importProblem(file, specifier);
    if (problem === null) expect(found).toBeNull();
    else expect(found).toContain(problem);
  });

  describe('over a folder', () => {
    let folder = '';
    afterEach(() => rmSync(folder, { recursive: true, force: true }));

    it('reports the one file that imports upwards', () => {
      folder = mkdtempSync(join(tmpdir(), 'check-imports-'));
      const files = {
        'model/records.ts': 'export type Id = string;',
        'engine/plan.ts': "import type { Id } from '../model/records';\nimport { x } from '../store/x';",
        'store/x.ts': "import type { Id } from '../model/records';\nexport const x = 1;",
        'app/styles.css': "@import '../pages/page.css';",
      };
      for (const [path, text] of Object.entries(files)) {
        mkdirSync(dirname(join(folder, path)), { recursive: true });
        writeFileSync(join(folder, path), text);
      }
      expect(checkFolder(folder)).toEqual([
        'engine/plan.ts imports ../store/x: engine/ may not import from store/, which sits above it',
      ]);
    });
  });
});
