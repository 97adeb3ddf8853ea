// The register's search on 100,000 entries in the browser preview (Debian's Chromium): the
// household is imported through Settings, then each search and order is timed in the page.
//   node bench/register-search-bench.mjs        (after `npx vite build`)
import { scaleHousehold } from './banking-scale.mjs';
import { withPreviewHousehold } from './preview-household.mjs';
import { measureSearch, report, SEARCH_ENTRIES } from './register-search.mjs';

await withPreviewHousehold(scaleHousehold(SEARCH_ENTRIES), async (page) => {
  const figures = await measureSearch((script) => page.evaluate(`(async () => { ${script} })()`));
  console.log(report('browser preview (Chromium, the snapshot filtered in the page)', figures));
});
