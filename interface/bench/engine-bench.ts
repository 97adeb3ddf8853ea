// Times the Monte Carlo on the sample household under Node and, when given the path of the
// native build of the same algorithm, runs that on the same plan for comparison; then times
// the replay of the plan through every starting year of market history.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { historicalFutures } from '../src/engine/historical-futures';
import { simulatePlan } from '../src/engine/monte-carlo';
import { mulberry32 } from '../src/engine/random';
import { samplePlanInput } from '../src/engine/sample-household.fixture';
import type { PlanInput } from '../src/model/plan-document';

const BASE_YEAR = 2026;
const SEED = 20260716;
const SIZES = [300, 1000, 5000];
const REPEATS: Record<number, number> = { 300: 41, 1000: 21, 5000: 15 };

interface Timing {
  runs: number;
  /** Median elapsed time of one call. */
  wallMs: number;
  /** Median processor time of one call: what the figures mean on a busy machine. */
  cpuMs: number;
  success: number;
  endP50: number;
}

/** The native figures: percentiles by selection (as the engine does) and by a full sort. */
interface NativeTiming extends Timing {
  sortWallMs: number;
  sortCpuMs: number;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

/** One timed call of the engine: elapsed and processor time, and its figures. */
function timeJsOnce(plan: PlanInput, runs: number): Timing {
  const start = performance.now();
  const cpuStart = process.cpuUsage();
  const result = simulatePlan(plan, BASE_YEAR, runs, mulberry32(SEED))!;
  const used = process.cpuUsage(cpuStart);
  return {
    runs,
    wallMs: performance.now() - start,
    cpuMs: (used.user + used.system) / 1000,
    success: result.success,
    endP50: result.endP50,
  };
}

/** One timed call of the native build (it warms up on its own first). */
function timeNativeOnce(nativePath: string, planPath: string, runs: number): NativeTiming {
  const out = execFileSync(nativePath, [planPath, String(SEED), `${runs}:1`], { encoding: 'utf8' });
  return (JSON.parse(out) as NativeTiming[])[0];
}

/**
 * Node and native calls alternate, round by round, so the machine's load falls on both alike;
 * the figures are medians, and the ratio's spread is taken round by round.
 */
function timeSize(plan: PlanInput, runs: number, native?: { path: string; plan: string }) {
  for (let i = 0; i < 3; i++) simulatePlan(plan, BASE_YEAR, runs, mulberry32(SEED)); // warm-up
  const js: Timing[] = [];
  const nat: NativeTiming[] = [];
  for (let round = 0; round < REPEATS[runs]; round++) {
    // The native program leaves the caches to itself; one call untimed brings Node's code and
    // data back in, as the native program's own warm-up calls do for it (without it Node read
    // 1.45x slower than when its calls ran back to back).
    simulatePlan(plan, BASE_YEAR, runs, mulberry32(SEED));
    js.push(timeJsOnce(plan, runs));
    if (native) nat.push(timeNativeOnce(native.path, native.plan, runs));
  }
  const pick = <T>(list: T[], key: (t: T) => number) => median(list.map(key));
  const jsFigures: Timing = { ...js[0], wallMs: pick(js, (t) => t.wallMs), cpuMs: pick(js, (t) => t.cpuMs) };
  if (!native) return { js: jsFigures, ratios: [] as number[] };
  const nativeFigures: NativeTiming = {
    ...nat[0],
    wallMs: pick(nat, (t) => t.wallMs),
    cpuMs: pick(nat, (t) => t.cpuMs),
    sortWallMs: pick(nat, (t) => t.sortWallMs),
    sortCpuMs: pick(nat, (t) => t.sortCpuMs),
  };
  return { js: jsFigures, native: nativeFigures, ratios: js.map((t, i) => t.cpuMs / nat[i].cpuMs) };
}

const REPLAY_ROUNDS = 41;
/** What a replay of every starting year may take on the sample household. */
const REPLAY_GOAL_MS = 50;
const STOCK_SHARE = 60;

/** The historical replay: median, fastest and slowest call, elapsed and processor time. */
function timeReplay(plan: PlanInput) {
  for (let i = 0; i < 5; i++) historicalFutures(plan, BASE_YEAR, STOCK_SHARE); // warm-up
  const wall: number[] = [];
  const cpu: number[] = [];
  let starts = 0;
  for (let round = 0; round < REPLAY_ROUNDS; round++) {
    const start = performance.now();
    const cpuStart = process.cpuUsage();
    starts = historicalFutures(plan, BASE_YEAR, STOCK_SHARE)!.runs;
    const used = process.cpuUsage(cpuStart);
    wall.push(performance.now() - start);
    cpu.push((used.user + used.system) / 1000);
  }
  const range = (values: number[]) => `${Math.min(...values).toFixed(2)}–${Math.max(...values).toFixed(2)}`;
  return { starts, wallMs: median(wall), cpuMs: median(cpu), wallRange: range(wall), cpuRange: range(cpu) };
}

/** The plan as plain "key value…" lines for the native program. */
function planLines(plan: PlanInput): string {
  const { profile: p, assumptions: a, socialSecurity: ss, otherIncome: o } = plan;
  const pension = plan.accounts.pension;
  const lines = [
    `base_year ${BASE_YEAR}`,
    `profile ${p.age} ${p.retirementAge} ${p.annualIncome}`,
    `partner ${p.partner.enabled ? 1 : 0} ${p.partner.age} ${p.partner.ssMonthly} ${p.partner.ssClaimAge}`,
    `assumptions ${a.expectedReturn} ${a.inflation} ${a.stdev} ${a.taxRate} ${a.retireSpending} ${a.gogo} ${a.slow} ${a.nogo} ${a.phase2Age} ${a.phase3Age} ${a.horizonAge}`,
    `social_security ${ss.estimatedMonthly} ${ss.claimAge}`,
    `other ${o.monthlyAmount}`,
    `pension ${pension.monthlyBenefit} ${pension.startAge} ${pension.colaPct}`,
    ...plan.customAccounts.map((c) => `account ${c.kind} ${c.balance} ${c.contribution} ${c.employerMatch}`),
    ...plan.stocks.map((s) => `lot ${s.shares} ${s.currentPrice}`),
    ...(plan.events ?? []).map((e) => `event ${e.year} ${e.amount} ${e.kind}`),
  ];
  return lines.join('\n') + '\n';
}

function main(): void {
  const [nativePath, planPath] = process.argv.slice(2);
  const plan = samplePlanInput();
  const native = nativePath && planPath ? { path: nativePath, plan: planPath } : undefined;
  if (native) writeFileSync(native.plan, planLines(plan));
  const sizes = SIZES.map((runs) => ({ runs, ...timeSize(plan, runs, native) }));
  const years = plan.assumptions.horizonAge - plan.profile.age + 1;
  console.log(`Monte Carlo of the sample household, ${years} years per future; median ms per call (wall / processor),`);
  console.log('Node and native calls alternating round by round.');
  console.log('Native: g++ -O2, percentiles by selection like the engine, and by a full sort for reference.');
  console.log('futures | rounds |   Node wall / cpu | native wall / cpu | Node/native cpu (round by round min–max) | native full sort wall / cpu | success Node / native');
  const fmt = (v: number | undefined) => (v === undefined ? '-' : v.toFixed(2)).padStart(7);
  for (const { runs, js: t, native: n, ratios } of sizes) {
    const spread = ratios.length > 0 ? `${Math.min(...ratios).toFixed(2)}–${Math.max(...ratios).toFixed(2)}` : '-';
    console.log(
      [
        String(runs).padStart(7),
        String(REPEATS[runs]).padStart(6),
        `  ${fmt(t.wallMs)} / ${fmt(t.cpuMs)}`,
        `  ${fmt(n?.wallMs)} / ${fmt(n?.cpuMs)}`,
        `${fmt(n ? t.cpuMs / n.cpuMs : undefined)}× (${spread})`.padEnd(40),
        `            ${fmt(n?.sortWallMs)} / ${fmt(n?.sortCpuMs)}`,
        ` ${t.success.toFixed(4)} / ${n ? n.success.toFixed(4) : '-'}`,
      ].join(' | '),
    );
  }
  const replay = timeReplay(plan);
  console.log('');
  console.log(
    `Historical replay of the sample household, ${replay.starts} starting years × ${years} years, ${STOCK_SHARE}% stocks, ` +
      `${REPLAY_ROUNDS} rounds: median ${replay.wallMs.toFixed(2)} ms wall (${replay.wallRange}), ` +
      `${replay.cpuMs.toFixed(2)} ms processor (${replay.cpuRange}); ` +
      `goal ≤ ${REPLAY_GOAL_MS} ms, ratio ${(replay.wallMs / REPLAY_GOAL_MS).toFixed(3)}`,
  );
}

main();
