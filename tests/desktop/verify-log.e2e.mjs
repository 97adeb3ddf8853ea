// `tallowmere --verify-log` on a real data folder: the chain the app wrote verifies, a forged
// event is found, and the check needs no display.
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { binaryPath, makeProfile, repoRoot } from './lib/app.mjs';
import { checkEqual, test } from './lib/harness.mjs';
import { databaseOpened, withApp } from './page.mjs';

function verifyLog(profile) {
  const env = { PATH: process.env.PATH, HOME: profile.home, XDG_DATA_HOME: profile.dataHome };
  const run = spawnSync(binaryPath, ['--verify-log'], { env, encoding: 'utf8', timeout: 10000 });
  return [run.status, run.stdout.trim() || run.stderr.trim()];
}

test('--verify-log prints the verdict on the audit log and exits by it', async (ctx) => {
  const profile = makeProfile('verify-log');
  try {
    checkEqual(verifyLog(profile)[0], 2, 'no data yet');
    await withApp(ctx, profile, async (app) => {
      await databaseOpened(app);
      // Appended the way the app appends: genesis text first, each hash sealing the one before.
      const appended = await app.evaluate(`return (async () => {
        const call = (command, args) => window.webkit.messageHandlers.tallowmere
          .postMessage(JSON.stringify({ key: window.__TALLOWMERE_KEY__, command, args }));
        const hex = async (text) => [...new Uint8Array(await crypto.subtle.digest('SHA-256', new TextEncoder().encode(text)))]
          .map((b) => b.toString(16).padStart(2, '0')).join('');
        let prev = 'tallowmere-import-log-genesis';
        for (const [at, batch] of [['2026-12-01T09:30:00.000Z', 'b1'], ['2026-12-02T10:00:00.000Z', null]]) {
          const hash = await hex(prev + at + 'discard' + (batch ?? '') + '{}');
          await call('sql_execute', { db: 'sqlite:tallowmere.db', values: [at, batch, prev, hash],
            sql: "INSERT INTO import_log (at, event, batch_id, detail, prev_hash, this_hash) VALUES (?, 'discard', ?, '{}', ?, ?)" });
          prev = hash;
        }
        return true;
      })()`);
      checkEqual(appended, true, 'events appended');
      // The check reads beside the open window.
      checkEqual(verifyLog(profile), [0, 'Audit log: 2 events, chain verified ✓'], 'while the window is open');
    });
    const Database = createRequire(join(repoRoot, 'interface/package.json'))('better-sqlite3');
    const db = new Database(profile.dbPath);
    db.prepare("UPDATE import_log SET batch_id = 'b9' WHERE seq = (SELECT min(seq) FROM import_log)").run();
    const seq = db.prepare('SELECT min(seq) AS seq FROM import_log').get().seq;
    db.close();
    checkEqual(verifyLog(profile), [1, `Audit log: 2 events, chain broken at event ${seq} (2026-12-01T09:30:00.000Z, batch b9)`],
      'after an event was edited');
  } finally {
    profile.remove();
  }
});
