// Times staging and committing a 10,000-row CSV statement through the import pipeline over the
// Node SQLite binding, against inserting the same entries directly in one transaction. Every
// pipeline statement would be one bridge round trip inside the shell, so the statement count
// and an estimate at the measured round-trip cost are printed too.
import Database from 'better-sqlite3';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { QueuedConnection } from '../src/db/queued-connection';
import { nodeSqliteTransport } from '../src/db/node-sqlite';
import { createBankAccount } from '../src/store/bank-accounts';
import { commitImportBatch } from '../src/store/import/commit';
import { stageStatement } from '../src/store/import/staging';
import { runMigrations } from '../src/store/migrations';
import { parseStatement } from '../src/statements/parse-statement';

const ROWS = 10_000;
const REPEATS = 5;
/** Measured bridge round trip inside the shell (WebKitGTK), per sequential call. */
const BRIDGE_ROUND_TRIP_MS = 0.4;

function statementText(rows: number): string {
  const lines = ['Date,Description,Amount,Balance'];
  for (let i = 0; i < rows; i++) {
    const day = String((i % 28) + 1).padStart(2, '0');
    const month = String(Math.floor(i / 28) % 12 + 1).padStart(2, '0');
    lines.push(`2025-${month}-${day},Merchant ${i % 97} ref ${i},-${(i % 400) + 1}.${String(i % 100).padStart(2, '0')},${i}.00`);
  }
  return lines.join('\r\n');
}

function openCounted(file: string) {
  const raw = new Database(file);
  raw.pragma('journal_mode = WAL');
  raw.pragma('foreign_keys = ON');
  const counter = { statements: 0 };
  const transport = nodeSqliteTransport(raw);
  const db = new QueuedConnection({
    run: (sql, values) => (counter.statements++, transport.run(sql, values)),
    runRows: (sql, shared, rows) => (counter.statements++, transport.runRows(sql, shared, rows)),
    query: (sql, values) => (counter.statements++, transport.query(sql, values)),
  });
  return { raw, db, counter };
}

async function timePipeline(folder: string, text: string, run: number) {
  const { raw, db, counter } = openCounted(join(folder, `pipeline-${run}.db`));
  await runMigrations(db);
  const accountId = await createBankAccount(db, { type: 'checking', name: 'Bench' });
  counter.statements = 0;
  const start = performance.now();
  const staged = await stageStatement(db, { accountId, filename: 'bench.csv', text });
  const stagedMs = performance.now() - start;
  const result = await commitImportBatch(db, staged.batchId);
  const totalMs = performance.now() - start;
  if (result.committed !== ROWS) throw new Error(`committed ${result.committed} of ${ROWS}`);
  raw.close();
  return { stagedMs, totalMs, statements: counter.statements };
}

async function timeDirect(folder: string, text: string, run: number) {
  const { raw, db } = openCounted(join(folder, `direct-${run}.db`));
  await runMigrations(db);
  const accountId = await createBankAccount(db, { type: 'checking', name: 'Bench' });
  const start = performance.now();
  const { entries } = parseStatement('bench.csv', text);
  const insert = raw.prepare(
    `INSERT INTO bank_transaction (id, account_id, date, descr, memo, type, amount_cents, cleared, created_at, import_id)
     VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?)`,
  );
  const now = new Date().toISOString();
  raw.transaction(() => {
    for (const e of entries) insert.run(crypto.randomUUID(), accountId, e.date, e.descr, e.memo, e.type, e.amountCents, now, e.importId);
  })();
  const totalMs = performance.now() - start;
  raw.close();
  return { totalMs };
}

const median = (values: number[]): number => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** The slowest parse (both date orders) among the real statement files, when they are here. */
function timeCorpus(): string | undefined {
  // Run from interface/ (as scripts/bench-import.sh does); the corpus sits beside the repository.
  const root = join(process.cwd(), '../../shared/fixtures/statements');
  if (!existsSync(root)) return undefined;
  const files = (readdirSync(root, { recursive: true, withFileTypes: true }) as import('node:fs').Dirent[])
    .filter((item) => item.isFile())
    .map((item) => join(item.parentPath, item.name));
  let slowest = { file: '', ms: 0 };
  for (const file of files) {
    const text = new TextDecoder().decode(readFileSync(file));
    const start = performance.now();
    for (const preferDayFirst of [false, true]) {
      try {
        parseStatement(file, text, { preferDayFirst });
      } catch {
        // A refused file still counts for its time.
      }
    }
    const ms = performance.now() - start;
    if (ms > slowest.ms) slowest = { file: file.slice(root.length + 1), ms };
  }
  return `  real statement files: ${files.length}, slowest parse ${slowest.ms.toFixed(2)} ms (${slowest.file})`;
}

const folder = mkdtempSync(join(tmpdir(), 'import-bench-'));
try {
  const text = statementText(ROWS);
  await timePipeline(folder, text, -1); // warm-up
  await timeDirect(folder, text, -1);
  const pipeline = [];
  const direct = [];
  for (let run = 0; run < REPEATS; run++) {
    pipeline.push(await timePipeline(folder, text, run));
    direct.push(await timeDirect(folder, text, run));
  }
  const pipelineMs = median(pipeline.map((p) => p.totalMs));
  const stageMs = median(pipeline.map((p) => p.stagedMs));
  const directMs = median(direct.map((d) => d.totalMs));
  const statements = pipeline[0].statements;
  const bridgeEstimateMs = pipelineMs + statements * BRIDGE_ROUND_TRIP_MS;
  const lines = [
    `import of ${ROWS} CSV rows (median of ${REPEATS})`,
    `  direct insert, one transaction (parse included): ${directMs.toFixed(1)} ms`,
    `  pipeline stage + commit over Node SQLite:         ${pipelineMs.toFixed(1)} ms (stage ${stageMs.toFixed(1)} ms)`,
    `  pipeline statements (bridge round trips):         ${statements}`,
    `  estimate through the bridge at ${BRIDGE_ROUND_TRIP_MS} ms a trip:     ${bridgeEstimateMs.toFixed(1)} ms`,
    `  ratio pipeline / direct:                          ${(pipelineMs / directMs).toFixed(2)}x (bridge estimate ${(bridgeEstimateMs / directMs).toFixed(2)}x)`,
  ];
  const corpus = timeCorpus();
  if (corpus) lines.push(corpus);
  console.log(lines.join('\n'));
} finally {
  rmSync(folder, { recursive: true, force: true });
}
