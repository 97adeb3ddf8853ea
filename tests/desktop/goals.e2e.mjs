// The Goals page in the real shell: a goal added and edited there is in the database file and
// comes back on the page after a relaunch.
import { makeProfile, waitFor } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { clickByText, openTab, overviewShown, pressButton, readDatabase, setField, withApp } from './page.mjs';

/** The first goal card's [caption, value] pairs and its progress line, or null before it is drawn. */
function readFirstGoal(app) {
  return app.evaluate(`
    const card = document.querySelector('.goal-card');
    if (!card) return null;
    const fields = [...card.querySelectorAll('label.field')].map((l) => [l.querySelector('span').textContent, l.querySelector('input').value]);
    return { fields, progress: card.querySelector('.goal-progress').textContent };`);
}

async function openGoals(app) {
  await overviewShown(app);
  await openTab(app, 'Goals');
  await waitFor(() => app.evaluate(`return document.querySelector('.loan-calculator') !== null`), { what: 'the Goals page' });
}

test('goals: a goal edited on the Goals page survives a relaunch', async (ctx) => {
  const profile = makeProfile('goals');
  const edited = [
    ['Goal', 'Rainy day fund'],
    ['Target', '12500.25'],
    ['Saved so far', '3000'],
    ['By year', '2031'],
  ];
  try {
    await withApp(ctx, profile, async (app) => {
      await openGoals(app);
      await pressButton(app, '+ Add goal');
      await waitFor(() => readFirstGoal(app), { what: 'the new goal card' });
      for (const [caption, value] of edited) {
        await waitFor(() => setField(app, caption, value), { what: `the field ${caption}` });
      }
      const shown = await readFirstGoal(app);
      checkEqual(shown.progress, '$3,000 of $12,500 · 24% — by 2031', 'the progress line before closing');
      await app.screenshot('desktop-goals.png');
    });

    const stored = readDatabase(profile, (db) =>
      db.prepare('SELECT label, target_cents, current_cents, deadline_year FROM goal').all(),
    );
    checkEqual(
      stored,
      [{ label: 'Rainy day fund', target_cents: 1250025, current_cents: 300000, deadline_year: 2031 }],
      'the goal in the database file',
    );

    await withApp(ctx, profile, async (app) => {
      await openGoals(app);
      const again = await waitFor(() => readFirstGoal(app), { what: 'the goal after the relaunch' });
      // Money fields show their stored value grouped once they are not being edited.
      const grouped = edited.map(([caption, value]) => [caption, caption === 'Target' ? '12,500.25' : caption === 'Saved so far' ? '3,000' : value]);
      checkEqual(again.fields, grouped, 'the goal’s fields after the relaunch');
      checkEqual(again.progress, '$3,000 of $12,500 · 24% — by 2031', 'the progress line after the relaunch');
    });
  } finally {
    profile.remove();
  }
});
