// The household of the Banking page's scale benchmark and the measurements taken inside the
// page, shared by the run against the browser preview and the run through the real shell.

export const ENTRIES = 20_000;
export const UNCLEARED = 5_000;

/** A backup document of the default plan whose checking account holds `count` entries of history. */
export function scaleHousehold(count = ENTRIES) {
  const entries = [];
  for (let i = 0; i < count; i++) {
    // About 12 entries a day over 4.5 years, oldest first; every fourth entry is uncleared.
    const day = new Date(Date.UTC(2022, 0, 1) + Math.floor(i / 12) * 86_400_000).toISOString().slice(0, 10);
    const credit = i % 10 === 0;
    entries.push({
      id: `e${i}`,
      date: day,
      desc: credit ? `Payroll ${i}` : `Merchant ${i % 97}`,
      memo: i % 7 === 0 ? `check #${i}` : '',
      type: credit ? 'credit' : 'debit',
      amount: credit ? 2500 : ((i % 400) + 1) + (i % 100) / 100,
      cleared: i % 4 !== 0,
    });
  }
  return {
    currency: 'USD',
    profile: {
      name: 'Scale',
      age: 47,
      retirementAge: 62,
      annualIncome: 90000,
      partner: { enabled: false, name: '', age: 45, ssMonthly: 0, ssClaimAge: 67 },
    },
    assumptions: {
      expectedReturn: 7, inflation: 3, stdev: 12, taxRate: 15, retireSpending: 0,
      gogo: 100, slow: 85, nogo: 75, phase2Age: 75, phase3Age: 85, horizonAge: 95,
    },
    socialSecurity: { estimatedMonthly: 0, claimAge: 67 },
    otherIncome: { monthlyAmount: 0, label: 'Part-time / Other' },
    accounts: { pension: { monthlyBenefit: 0, startAge: 65, colaPct: 0, label: 'Pension' } },
    customAccounts: [],
    stocks: [],
    goals: [],
    banking: {
      accounts: [
        { id: 'chk1', type: 'Checking', name: 'Years of history', openingBalance: 1000 },
        { id: 'sav1', type: 'Savings', name: 'Savings', openingBalance: 500 },
      ],
      transactions: { chk1: entries },
    },
  };
}

// The register counts as drawn once an entry's row is (not the note drawn while the page is asked for).
// Waits until the frame after the change has been painted: a timer set inside an animation
// frame callback runs once that frame is on screen.
const PAINTED = `const painted = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));`;

/**
 * Page script: from the Overview, opens the Banking tab and times it to the register painted,
 * then goes back to the Overview; resolves with milliseconds.
 */
export const TIME_OPEN = `
  ${PAINTED}
  const tab = (name) => [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent === name);
  const started = performance.now();
  tab('Banking').click();
  while (!document.querySelector('table.register tbody tr[data-entry]')) await painted();
  await painted();
  const ms = performance.now() - started;
  tab('Overview').click();
  await painted();
  return ms;`;

/** Page script: toggles the top register row's cleared mark and times it to the redraw painted. */
export const TIME_TOGGLE = `
  ${PAINTED}
  const mark = () => document.querySelector('table.register tbody tr button.mark');
  const before = mark().title;
  const started = performance.now();
  mark().click();
  while (mark().title === before) await painted();
  await painted();
  return performance.now() - started;`;

/** Page script: types one character into "Add entry"'s description and times it to the paint. */
export const TIME_KEYSTROKE = `
  ${PAINTED}
  const card = [...document.querySelectorAll('section.card')].find((s) => s.querySelector('h2')?.textContent === 'Add entry');
  const input = [...card.querySelectorAll('label')].find((l) => l.querySelector('span')?.textContent === 'Description').querySelector('input');
  const started = performance.now();
  input.value = input.value.length > 20 ? 'a' : input.value + 'a';
  input.dispatchEvent(new Event('input', { bubbles: true }));
  await painted();
  return performance.now() - started;`;

/** The median of a list of numbers. */
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

/** Runs the three measurements through `evaluate(script)`; resolves with every run's figure. */
export async function measureBanking(evaluate, { opens = 7, toggles = 15, keystrokes = 30 } = {}) {
  const open = [];
  for (let i = 0; i < opens; i++) open.push(await evaluate(TIME_OPEN));
  await evaluate(`[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent === 'Banking').click();
    while (!document.querySelector('table.register tbody tr[data-entry]')) await new Promise((d) => setTimeout(d, 10));
    return true;`);
  const toggle = [];
  for (let i = 0; i < toggles; i++) {
    // A person clicks marks some time apart, long enough for the deferred plan simulation
    // each data change schedules to run in between, as it would.
    await new Promise((done) => setTimeout(done, 400));
    toggle.push(await evaluate(TIME_TOGGLE));
  }
  const keystroke = [];
  for (let i = 0; i < keystrokes; i++) keystroke.push(await evaluate(TIME_KEYSTROKE));
  return { open, toggle, keystroke };
}

/** The report lines of one run over an account of `entries` entries (a quarter of them uncleared). */
export function report(where, figures, entries = ENTRIES) {
  const f = (ms) => `${ms.toFixed(1)} ms`;
  const line = (name, values) => `  ${name} median ${f(median(values))}, worst ${f(Math.max(...values))} (${values.length} runs)`;
  const [first, ...later] = figures.open;
  return [
    `Banking page, one account of ${entries.toLocaleString('en-US')} entries (${Math.ceil(entries / 4).toLocaleString('en-US')} uncleared), ${where}`,
    // The launch reads no register; the first open of the tab reads them, later opens find them read.
    `  first open to register drawn:  ${f(first)}`,
    line('later opens to register drawn:', later),
    line('cleared toggle to redraw:     ', figures.toggle),
    line('keystroke in "Add entry":     ', figures.keystroke),
  ].join('\n');
}
