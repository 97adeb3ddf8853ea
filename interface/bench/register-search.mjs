// The register's search and orders on one account of 100,000 entries, timed inside the page to
// the painted frame, and the same searches as SQL over the register through the page's own
// connection, for comparison. Shared by the run in the browser preview and through the shell.

export const SEARCH_ENTRIES = 100_000;

/** What is typed into the search, one after another: words, a memo's check number, an amount. */
export const SEARCHES = ['payroll', 'merchant 42', 'check #7', '54.20', 'zzz', ''];

const PAINTED = `const painted = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));`;

/** Page script: opens the Banking tab and waits for the register. */
export const OPEN_REGISTER = `
  ${PAINTED}
  [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent === 'Banking').click();
  while (!document.querySelector('.register-filters')) await painted();
  return true;`;

const control = (caption) => `[...document.querySelectorAll('.register-filters label')]
  .find((l) => l.querySelector('span')?.textContent === ${JSON.stringify(caption)}).querySelector('input, select')`;

/** Page script: types the text into the search as one input and times it to the painted answer. */
export function timeSearch(text) {
  return `
  ${PAINTED}
  const input = ${control('Search')};
  const started = performance.now();
  input.value = ${JSON.stringify(text)};
  input.dispatchEvent(new Event('input', { bubbles: true }));
  await painted();
  return { ms: performance.now() - started, summary: document.querySelector('.register-summary').textContent };`;
}

/** Page script: chooses an order and times it to the painted register. */
export function timeOrder(order) {
  return `
  ${PAINTED}
  const select = ${control('Order')};
  const started = performance.now();
  select.value = ${JSON.stringify(order)};
  select.dispatchEvent(new Event('change', { bubbles: true }));
  await painted();
  return { ms: performance.now() - started, summary: document.querySelector('.register-summary').textContent };`;
}

/** The median of a list of numbers. */
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

/** Runs every search and order `rounds` times through `evaluate(script)`; resolves with the figures by name. */
export async function measureSearch(evaluate, rounds = 5) {
  await evaluate(OPEN_REGISTER);
  const figures = new Map();
  const note = (name, result) => {
    if (!figures.has(name)) figures.set(name, { ms: [], summary: result.summary });
    figures.get(name).ms.push(result.ms);
  };
  for (let round = 0; round < rounds; round++) {
    for (const text of SEARCHES) note(`search "${text}"`, await evaluate(timeSearch(text)));
    for (const order of ['description', 'largest', 'oldest', 'newest']) note(`order ${order}`, await evaluate(timeOrder(order)));
  }
  return figures;
}

/** The report lines of one run. */
export function report(where, figures) {
  const lines = [`Register search, one account of ${SEARCH_ENTRIES.toLocaleString('en-US')} entries, ${where} (typed to painted)`];
  for (const [name, { ms, summary }] of figures) {
    lines.push(`  ${name.padEnd(22)} median ${median(ms).toFixed(1)} ms, worst ${Math.max(...ms).toFixed(1)} ms  → ${summary}`);
  }
  return lines.join('\n');
}
