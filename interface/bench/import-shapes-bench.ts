// Staging 200,000-line statements of several shapes through the import pipeline over the Node
// SQLite binding: how long staging takes, what it stores, and the longest stretch in which the
// script thread answered nothing else (a timer asking every 5 ms measures it), which is what a
// user feels as a frozen page.
import Database from 'better-sqlite3';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { QueuedConnection } from '../src/db/queued-connection';
import { nodeSqliteTransport } from '../src/db/node-sqlite';
import { createBankAccount } from '../src/store/bank-accounts';
import { stageStatement } from '../src/store/import/staging';
import { runMigrations } from '../src/store/migrations';

const LINES = 200_000;
const TICK_MS = 5;

const SHAPES: [name: string, line: (i: number) => string][] = [
  ['empty cells (",,")', () => ',,'],
  ['empty quoted cells', () => '"","",""'],
  ['unusable dates', (i) => `someday,Row ${i},-1.00`],
  ['entries', (i) => `2025-${String((i % 12) + 1).padStart(2, '0')}-${String((i % 28) + 1).padStart(2, '0')},Shop ${i % 97} ref ${i},-${(i % 400) + 1}.00`],
];

function openDatabase(file: string) {
  const raw = new Database(file);
  raw.pragma('journal_mode = WAL');
  raw.pragma('foreign_keys = ON');
  const db = new QueuedConnection(nodeSqliteTransport(raw));
  return { raw, db };
}

/** Runs `work` while a timer asks every few ms; returns its time and the longest gap between asks. */
async function withStallMonitor<T>(work: () => Promise<T>): Promise<{ result: T | Error; ms: number; longestStallMs: number }> {
  let last = performance.now();
  let longest = 0;
  const timer = setInterval(() => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
  }, TICK_MS);
  const start = performance.now();
  let result: T | Error;
  try {
    result = await work();
  } catch (failure) {
    result = failure instanceof Error ? failure : new Error(String(failure));
  }
  const ms = performance.now() - start;
  longest = Math.max(longest, performance.now() - last);
  clearInterval(timer);
  return { result, ms, longestStallMs: longest };
}

const folder = mkdtempSync(join(tmpdir(), 'import-shapes-bench-'));
try {
  console.log(`staging ${LINES.toLocaleString('en-US')}-line CSV statements (header + rows)`);
  for (const [index, [name, line]] of SHAPES.entries()) {
    const rows = Array.from({ length: LINES }, (_, i) => line(i));
    const text = ['Date,Description,Amount', ...rows].join('\r\n');
    const file = join(folder, `shape-${index}.db`);
    const { raw, db } = openDatabase(file);
    await runMigrations(db);
    const accountId = await createBankAccount(db, { type: 'checking', name: 'Bench' });
    raw.pragma('wal_checkpoint(TRUNCATE)');
    const before = statSync(file).size;
    const { result, ms, longestStallMs } = await withStallMonitor(() => stageStatement(db, { accountId, filename: 'bench.csv', text }));
    raw.pragma('wal_checkpoint(TRUNCATE)');
    const grown = statSync(file).size - before;
    const outcome =
      result instanceof Error ? `refused: ${result.message}` : `${result.parsedCount} entries, ${result.issueCount} issues staged`;
    console.log(
      `  ${name.padEnd(20)} ${(text.length / 1e6).toFixed(1)} MB text: ${ms.toFixed(0)} ms, longest stall ${longestStallMs.toFixed(0)} ms, ` +
        `database +${(grown / 1e6).toFixed(1)} MB — ${outcome}`,
    );
    raw.close();
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
