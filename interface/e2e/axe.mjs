// axe-core run in the page under test: its serious and critical findings, and every finding of
// the rules held whatever axe rates them.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe rates a header cell without a name "minor", yet a screen reader then reads the column's
// cells with no heading at all: the column of buttons is named by a header drawn empty.
const HELD_RULES = new Set(['empty-table-header']);

/** axe-core's findings on the page as it stands that must not be there, one line each. */
export async function axeFindings(page) {
  // Evaluated by the driver, as the page's own policy forbids inline scripts.
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(AXE);
  const violations = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] })).violations);
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical' || HELD_RULES.has(v.id))
    .flatMap((v) => v.nodes.map((node) => `${v.id} (${v.impact}): ${node.target.join(' ')} — ${node.failureSummary?.split('\n')[1]?.trim() ?? ''}`));
}
