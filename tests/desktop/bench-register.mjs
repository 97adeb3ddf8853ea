// The register's search on 100,000 entries through the real shell: the household is written
// into the database with the page's own Store, the page reloads it, and each search and order
// is timed in the page to the painted frame. For comparison, the same searches and the orders are
// asked of the Store's paged register through the SQL bridge (the first 100 rows, as a page draws).
//   node tests/desktop/bench-register.mjs
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { App, makeProfile, repoRoot, waitFor } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';
import { overviewShown } from './page.mjs';

const bench = (name) => import(pathToFileURL(join(repoRoot, 'interface/bench', name)).href);
const { scaleHousehold } = await bench('banking-scale.mjs');
const { measureSearch, median, report, SEARCH_ENTRIES, SEARCHES } = await bench('register-search.mjs');

// Runs in the page: the page's own chunks, so the Store and the connection are the shipped ones.
const CHUNKS = `
  const entry = window.document.querySelector('script[type=module]').src;
  const source = await (await fetch(entry)).text();
  const chunk = (name) => source.match(new RegExp('[.]/' + name + '-[A-Za-z0-9_-]+[.]js'))?.[0];
  const [storeUrl, shellDbUrl] = [chunk('store'), chunk('shell-db')].map((c) => c && new URL(c, entry).href);
  if (!storeUrl || !shellDbUrl) throw new Error('the entry script names no store and shell-db chunks');
  const [{ openStore }, { ShellDb }] = await Promise.all([import(storeUrl), import(shellDbUrl)]);`;

const WRITE_HOUSEHOLD = `
  const [document] = arguments;
  ${CHUNKS}
  const store = await openStore(await ShellDb.open());
  await store.importPrototype(document);
  return (await store.listTransactions('chk1')).length;`;

// The searches and orders as the Store answers a page of the register in SQL (the first 100 rows
// with their running balances, and the count and sum of all it finds), through the SQL bridge.
const TIME_STORE = `
  const [searches, orders] = arguments;
  ${CHUNKS}
  const store = await openStore(await ShellDb.open());
  const all = { words: '', amountCents: null, from: '', to: '', cleared: 'all', order: 'newest', offset: 0, limit: 100 };
  const asked = [
    ...searches.map((text) => {
      const words = text.toLowerCase();
      const amountCents = /^\\d+(\\.\\d{1,2})?$/.test(words) ? Math.round(Number(words) * 100) : null;
      return ['search "' + text + '"', { ...all, words, amountCents }];
    }),
    ...orders.map((order) => ['order ' + order, { ...all, order }]),
  ];
  const figures = {};
  for (let round = 0; round < 5; round++) {
    for (const [name, query] of asked) {
      const started = performance.now();
      const page = await store.registerPage('chk1', query);
      (figures[name] ??= { ms: [], n: page.count }).ms.push(performance.now() - started);
    }
  }
  return figures;`;

const xvfb = await startXvfb();
const profile = makeProfile('bench-register');
try {
  const app = await App.launch({ profile, display: xvfb.display });
  try {
    await overviewShown(app);
    await app.session.command('POST', '/timeouts', { script: 900_000 });
    const written = await app.evaluate(`return (async () => { ${WRITE_HOUSEHOLD} })();`, scaleHousehold(SEARCH_ENTRIES));
    if (written !== SEARCH_ENTRIES) throw new Error(`the household holds ${written} entries`);
    await app.evaluate('location.reload(); return true;');
    await waitFor(async () => (await app.evaluate(`return document.querySelector('h1.page-head')?.textContent ?? null`)) === 'Scale’s plan', {
      what: 'the household loaded',
      timeout: 120_000,
    });
    const figures = await measureSearch((script) => app.evaluate(`return (async () => { ${script} })();`));
    console.log(report('real shell (WebKitGTK, the snapshot filtered in the page)', figures));
    const orders = ['newest', 'oldest', 'description', 'largest', 'smallest'];
    const sql = await app.evaluate(`return (async () => { ${TIME_STORE} })();`, SEARCHES, orders);
    console.log('  the same through the Store\'s registerPage over the SQL bridge (first 100 rows with balances, count and sum; 5 runs):');
    for (const [name, { ms, n }] of Object.entries(sql)) {
      console.log(`  ${name}`.padEnd(26) + ` median ${median(ms).toFixed(1)} ms, worst ${Math.max(...ms).toFixed(1)} ms  → ${n} entries`);
    }
  } finally {
    await app.close().catch(() => app.session.quit());
  }
} finally {
  profile.remove();
  await xvfb.stop();
}
