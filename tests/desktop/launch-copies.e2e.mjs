// Launch copies from the page: listed after launches, opened for reading only, and restored
// into the open database, with the data it replaced kept as a copy of its own.
import { makeProfile } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { databaseOpened, overviewShown, withApp } from './page.mjs';

const DB = 'sqlite:tallowmere.db';

/** The marker this test keeps in the household's database, beside the app's own tables. */
async function marker(app, db = DB) {
  const answer = await app.bridge('sql_select', { db, sql: 'SELECT v FROM e2e_marker', values: [] });
  return answer.value?.[0]?.v ?? answer.error;
}

async function setMarker(app, value) {
  for (const [sql, values] of [
    ['CREATE TABLE IF NOT EXISTS e2e_marker (v TEXT)', []],
    ['DELETE FROM e2e_marker', []],
    ['INSERT INTO e2e_marker VALUES (?)', [value]],
  ]) {
    const answer = await app.bridge('sql_execute', { db: DB, sql, values });
    check(!answer.error, answer.error);
  }
}

test('launch copies are listed, read without writing, and restored with the replaced data kept', async (ctx) => {
  const profile = makeProfile('launch-copies');
  try {
    // Three launches: the second and third each copy the data as the one before left it. The
    // marker is written once the Overview is drawn: the test's statements share the page's
    // connection, and written while the page's launch writes held a transaction open (a fresh
    // household's first save), they joined it and were lost with it when the window closed.
    for (const value of ['first launch', 'second launch']) {
      await withApp(ctx, profile, async (app) => {
        await overviewShown(app);
        await setMarker(app, value);
      });
    }
    await withApp(ctx, profile, async (app) => {
      await databaseOpened(app);
      const copies = (await app.bridge('launch_copies_list')).value;
      checkEqual(copies.length, 2, 'copies after the launches');
      check(copies.every((c) => /^tallowmere-\d+\.db$/.test(c.name) && c.sizeBytes > 0 && /Z$/.test(c.modifiedAt)),
        JSON.stringify(copies));
      const [newest, oldest] = copies;

      const handle = (await app.bridge('launch_copy_open', { name: oldest.name })).value;
      checkEqual(await marker(app, handle), 'first launch', 'the oldest copy read through its handle');
      const write = await app.bridge('sql_execute', { db: handle, sql: 'DELETE FROM e2e_marker', values: [] });
      check(/not authorized/.test(write.error ?? ''), `a write through the copy's handle: ${JSON.stringify(write)}`);
      checkEqual(await marker(app, handle), 'first launch', 'the copy after the refused write');
      check((await app.bridge('launch_copy_open', { name: '../tallowmere.db' })).error, 'a name not listed is refused');
      checkEqual(await marker(app), 'second launch', 'the live data before the restore');
      check(newest.name !== oldest.name, 'two copies');

      const restored = await app.bridge('launch_copy_restore', { name: oldest.name });
      check(/^tallowmere-before-restore-\d+\.db$/.test(restored.value?.savedAs ?? ''), JSON.stringify(restored));
      await app.evaluate('location.reload(); return true');
      await databaseOpened(app);
      checkEqual(await marker(app), 'first launch', 'the data after the restore and a reload');
      const listed = (await app.bridge('launch_copies_list')).value.map((c) => c.name);
      checkEqual(listed[0], restored.value.savedAs, 'the copy of the replaced data, listed first');
      const saved = (await app.bridge('launch_copy_open', { name: restored.value.savedAs })).value;
      checkEqual(await marker(app, saved), 'second launch', 'the replaced data, kept');
    });
  } finally {
    profile.remove();
  }
});
