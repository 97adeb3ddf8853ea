// The Banking page at scale in the browser preview (Debian's Chromium): a household of 20,000
// register entries is imported through Settings, then the Banking tab is opened, cleared marks
// toggled and "Add entry" typed into, each timed inside the page to the painted frame.
//   node bench/banking-bench.mjs        (after `npx vite build`)
import { measureBanking, report, scaleHousehold } from './banking-scale.mjs';
import { withPreviewHousehold } from './preview-household.mjs';

await withPreviewHousehold(scaleHousehold(), async (page) => {
  const figures = await measureBanking((script) => page.evaluate(`(async () => { ${script} })()`));
  console.log(report('browser preview (Chromium)', figures));
});
