// The Banking page at scale through the real shell: a household of 20,000 register entries is
// written into the database with the page's own Store, the page reloads it, and the Banking
// tab is opened, cleared marks toggled and "Add entry" typed into, each timed inside the page
// to the painted frame.
//   node tests/desktop/bench-banking.mjs [--entries N]   (20,000 unless given)
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { App, makeProfile, repoRoot, waitFor } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';
import { overviewShown } from './page.mjs';

const { measureBanking, report, scaleHousehold } = await import(pathToFileURL(join(repoRoot, 'interface/bench/banking-scale.mjs')).href);

// Runs in the page: the Store over the shell's SQL bridge from the app's own built chunks,
// replacing everything with the household, as a backup import does.
const WRITE_HOUSEHOLD = `
  const [document] = arguments;
  const entry = window.document.querySelector('script[type=module]').src;
  const source = await (await fetch(entry)).text();
  const chunk = (name) => source.match(new RegExp('[.]/' + name + '-[A-Za-z0-9_-]+[.]js'))?.[0];
  const [storeUrl, shellDbUrl] = [chunk('store'), chunk('shell-db')].map((c) => c && new URL(c, entry).href);
  if (!storeUrl || !shellDbUrl) throw new Error('the entry script names no store and shell-db chunks');
  const [{ openStore }, { ShellDb }] = await Promise.all([import(storeUrl), import(shellDbUrl)]);
  const store = await openStore(await ShellDb.open());
  await store.importPrototype(document);
  return (await store.listTransactions('chk1')).length;`;

const entriesAt = process.argv.indexOf('--entries');
const entries = entriesAt >= 0 ? Number(process.argv[entriesAt + 1]) : 20_000;

const xvfb = await startXvfb();
const profile = makeProfile('bench-banking');
try {
  const app = await App.launch({ profile, display: xvfb.display });
  try {
    await overviewShown(app);
    await app.session.command('POST', '/timeouts', { script: 600_000 });
    const written = await app.evaluate(`return (async () => { ${WRITE_HOUSEHOLD} })();`, scaleHousehold(entries));
    if (written !== entries) throw new Error(`the household holds ${written} entries`);
    await app.evaluate('location.reload(); return true;');
    await waitFor(async () => (await app.evaluate(`return document.querySelector('h1.page-head')?.textContent ?? null`)) === 'Scale’s plan', {
      what: 'the household loaded',
      timeout: 120_000,
    });
    const figures = await measureBanking((script) => app.evaluate(`return (async () => { ${script} })();`));
    console.log(report('real shell (WebKitGTK, SQLite)', figures, entries));
  } finally {
    await app.close().catch(() => app.session.quit());
  }
} finally {
  profile.remove();
  await xvfb.stop();
}
