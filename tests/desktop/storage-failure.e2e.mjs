// Failures of the data's place, through the real shell, said as what happened and where: a disk
// that fills while a statement is staged, a data folder that cannot be written, a data file
// that is a folder, and a database recording a schema version no program writes. The small
// disk is a tmpfs (mounting needs root; elsewhere those cases are skipped).
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { makeProfile, openDatabase, repoRoot, waitFor } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { clickByText, dropStatement, openTab, overviewShown, withApp } from './page.mjs';

const Database = createRequire(join(repoRoot, 'interface/package.json'))('better-sqlite3');

/** The opening screen's first line once it shows a failure. */
function openingFailure(app) {
  return waitFor(
    () => app.evaluate(`return document.querySelector('.opening [role="alert"]')?.textContent ?? null`),
    { what: 'the error screen', timeout: 20000 },
  );
}

/** Mounts a tmpfs of `size` on `dir`; false when this machine does not let us (not root). */
function mountSmallDisk(dir, size) {
  mkdirSync(dir, { recursive: true });
  try {
    execFileSync('mount', ['-t', 'tmpfs', '-o', `size=${size}`, 'tmpfs', dir], { stdio: 'ignore' });
    return true;
  } catch {
    console.log('     (skipped: a small disk cannot be mounted here; mounting needs root)');
    return false;
  }
}

/** A CSV of `rows` entries, about 60 bytes a row. */
function statement(rows) {
  const lines = ['Date,Description,Amount'];
  for (let i = 0; i < rows; i++) lines.push(`2026-01-${String((i % 28) + 1).padStart(2, '0')},Groceries at the corner shop ${i},-${(i % 90) + 1}.25`);
  return lines.join('\n');
}

test('storage failures: a disk that fills while a statement is staged is said as a full disk in the data folder, not as a bad file', async (ctx) => {
  const profile = makeProfile('fills');
  if (!mountSmallDisk(profile.dataHome, '8m')) return profile.remove();
  try {
    await withApp(ctx, profile, async (app) => {
      await overviewShown(app);
      await openTab(app, 'Banking');
      await waitFor(() => app.evaluate(`return !!document.querySelector('.import-drop')`), { what: 'the import card' });
      // What is left of the disk once the data opened is filled; a statement of 2 MB then finds no room.
      try {
        execFileSync('dd', ['if=/dev/zero', `of=${join(profile.dataHome, 'filler')}`, 'bs=64k'], { stdio: 'ignore' });
      } catch {
        // dd stops with an error once the disk is full, which is the point
      }
      await dropStatement(app, 'big.csv', statement(30_000));
      const status = await waitFor(
        () => app.evaluate(`const s = document.querySelector('.import-drop .status.error .status-text'); return s ? s.textContent : null`),
        { what: 'the failed staging', timeout: 60000 },
      );
      checkEqual(
        status,
        `The disk is full, so Tallowmere cannot open or save its data in ${profile.dataDir}. Free some space on that disk, then try again.`,
        'the import card',
      );
      await app.screenshot('storage-full-while-staging.png');
    });
    execFileSync('rm', ['-f', join(profile.dataHome, 'filler')]);
    // Nothing of the statement was kept: the write was all or nothing.
    const db = openDatabase(profile.dbPath);
    try {
      checkEqual(db.prepare('SELECT count(*) AS n FROM import_batch').get(), { n: 0 }, 'no batch');
    } finally {
      db.close();
    }
  } finally {
    execFileSync('umount', ['-l', profile.dataHome]);
    profile.remove();
  }
});

test('storage failures: a read-only data folder, a data file that is a folder and schema version -5 open to words naming them', async (ctx) => {
  const cases = [
    [
      'a data folder mounted read-only',
      async (profile) => {
        await withApp(ctx, profile, overviewShown);
        // A read-only bind mount: even root cannot write there.
        execFileSync('mount', ['--bind', profile.dataDir, profile.dataDir]);
        execFileSync('mount', ['-o', 'remount,bind,ro', profile.dataDir]);
        return () => execFileSync('umount', ['-l', profile.dataDir]);
      },
      (profile) => `Tallowmere cannot save its data in ${profile.dataDir}: that folder is read-only. Make it writable again, then try again.`,
    ],
    [
      'a folder in place of the data file',
      async (profile) => mkdirSync(profile.dbPath, { recursive: true }),
      (profile) =>
        `Tallowmere cannot open its data: ${profile.dbPath} is a folder, not a data file. Move that folder away, then start Tallowmere again.`,
    ],
    [
      'a database at schema version -5',
      async (profile) => {
        await withApp(ctx, profile, overviewShown);
        const db = new Database(profile.dbPath);
        try {
          db.pragma('user_version = -5');
        } finally {
          db.close();
        }
      },
      () => 'This data file records schema version \u22125, which no version of Tallowmere writes, so it was not opened. Restore a backup of your data.',
    ],
  ];
  for (const [what, prepare, expected] of cases) {
    const profile = makeProfile('place');
    let undo;
    try {
      try {
        undo = await prepare(profile);
      } catch (error) {
        if (what.includes('read-only') && /mount/.test(String(error))) {
          console.log(`     (skipped ${what}: mounting needs root)`);
          continue;
        }
        throw error;
      }
      await withApp(ctx, profile, async (app) => {
        const headline = await openingFailure(app);
        checkEqual(headline, expected(profile), what);
        check(!headline.startsWith('Something went wrong'), `${what}: said in words`);
        await app.screenshot(`storage-${what.replace(/\W+/g, '-')}.png`);
      });
    } finally {
      if (typeof undo === 'function') undo();
      profile.remove();
    }
  }
});
