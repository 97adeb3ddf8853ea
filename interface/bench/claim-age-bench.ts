// Times the claim-age comparison the Retirement page runs after each pause in typing: 400
// futures at each of 62, 67 and 70 on the sample household. The page runs one age per task, so
// the slice is what can hold up a keystroke; a frame at 60 Hz is 16.7 ms.
import { COMPARED_CLAIM_AGES, compareClaimAges } from '../src/engine/claim-age';
import { samplePlanInput } from '../src/engine/sample-household.fixture';

const BASE_YEAR = 2026;
const REPEATS = 31;
const FRAME_MS = 1000 / 60;

interface Timing {
  wallMs: number;
  cpuMs: number;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

/** Median wall and processor time of `run`, after a warm-up. */
function time(run: () => unknown): Timing {
  for (let i = 0; i < 5; i++) run();
  const wall: number[] = [];
  const cpu: number[] = [];
  for (let i = 0; i < REPEATS; i++) {
    const start = performance.now();
    const cpuStart = process.cpuUsage();
    run();
    const used = process.cpuUsage(cpuStart);
    wall.push(performance.now() - start);
    cpu.push((used.user + used.system) / 1000);
  }
  return { wallMs: median(wall), cpuMs: median(cpu) };
}

function main(): void {
  const plan = samplePlanInput();
  const fmt = (t: Timing) => `${t.wallMs.toFixed(2)} / ${t.cpuMs.toFixed(2)} ms`;
  const whole = time(() => compareClaimAges(plan, BASE_YEAR));
  console.log(`Claim-age comparison of the sample household under Node, median wall / processor (frame = ${FRAME_MS.toFixed(1)} ms):`);
  console.log(`  all three ages, 1,200 futures: ${fmt(whole)} (${(whole.cpuMs / FRAME_MS).toFixed(2)} frames)`);
  for (const age of COMPARED_CLAIM_AGES) {
    const slice = time(() => compareClaimAges(plan, BASE_YEAR, [age]));
    console.log(`  one slice, claiming at ${age}, 400 futures: ${fmt(slice)} (${(slice.cpuMs / FRAME_MS).toFixed(2)} frames)`);
  }
}

main();
