// Times the Monte Carlo on the sample household under Node and, when given the path of the
// native build of the same algorithm, runs that on the same plan for comparison.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { simulatePlan } from '../src/engine/monte-carlo';
import { mulberry32 } from '../src/engine/random';
import { samplePlanInput } from '../src/engine/sample-household.fixture';
import type { PlanInput } from '../src/model/plan-document';

const BASE_YEAR = 2026;
const SEED = 20260716;
const SIZES = [300, 1000, 5000];
const REPEATS: Record<number, number> = { 300: 41, 1000: 21, 5000: 11 };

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

function timeJs(plan: PlanInput, runs: number): Timing {
  const wall: number[] = [];
  const cpu: number[] = [];
  let result = simulatePlan(plan, BASE_YEAR, runs, mulberry32(SEED))!;
  for (let i = 0; i < 3; i++) simulatePlan(plan, BASE_YEAR, runs, mulberry32(SEED)); // warm-up
  for (let i = 0; i < REPEATS[runs]; i++) {
    const start = performance.now();
    const cpuStart = process.cpuUsage();
    result = simulatePlan(plan, BASE_YEAR, runs, mulberry32(SEED))!;
    const used = process.cpuUsage(cpuStart);
    wall.push(performance.now() - start);
    cpu.push((used.user + used.system) / 1000);
  }
  return { runs, wallMs: median(wall), cpuMs: median(cpu), success: result.success, endP50: result.endP50 };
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
  const js = SIZES.map((runs) => timeJs(plan, runs));
  let native: NativeTiming[] = [];
  if (nativePath && planPath) {
    writeFileSync(planPath, planLines(plan));
    const out = execFileSync(nativePath, [planPath, String(SEED), ...SIZES.map((n) => `${n}:${REPEATS[n]}`)], { encoding: 'utf8' });
    native = JSON.parse(out) as NativeTiming[];
  }
  const years = plan.assumptions.horizonAge - plan.profile.age + 1;
  console.log(`Monte Carlo of the sample household, ${years} years per future; median ms per call (wall / processor).`);
  console.log('Native: g++ -O2, percentiles by selection like the engine, and by a full sort for reference.');
  console.log('futures |   Node wall / cpu | native wall / cpu | Node/native cpu | native full sort wall / cpu | success Node / native');
  const fmt = (v: number | undefined) => (v === undefined ? '-' : v.toFixed(2)).padStart(7);
  for (const t of js) {
    const n = native.find((x) => x.runs === t.runs);
    console.log(
      [
        String(t.runs).padStart(7),
        `  ${fmt(t.wallMs)} / ${fmt(t.cpuMs)}`,
        `  ${fmt(n?.wallMs)} / ${fmt(n?.cpuMs)}`,
        `${fmt(n ? t.cpuMs / n.cpuMs : undefined)}×       `,
        `            ${fmt(n?.sortWallMs)} / ${fmt(n?.sortCpuMs)}`,
        ` ${t.success.toFixed(4)} / ${n ? n.success.toFixed(4) : '-'}`,
      ].join(' | '),
    );
  }
}

main();
