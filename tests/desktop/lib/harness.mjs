// A small sequential test runner: named tests, one line per result, a summary, an exit code.
const tests = [];

/** Registers a test; `fn` receives the shared context set up by the runner. */
export function test(name, fn) {
  tests.push({ name, fn });
}

/** Throws with `message` unless `condition` holds. */
export function check(condition, message) {
  if (!condition) throw new Error(message);
}

/** Throws unless the two values are deeply equal (compared as JSON). */
export function checkEqual(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

/** Runs every registered test in order; resolves with the number of failures. */
export async function runAll(context, { filter } = {}) {
  let failed = 0;
  const chosen = tests.filter((t) => !filter || t.name.includes(filter));
  for (const { name, fn } of chosen) {
    const started = Date.now();
    try {
      await fn(context);
      console.log(`ok   ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      failed++;
      console.log(`FAIL ${name} (${Date.now() - started} ms)\n     ${String(error?.stack ?? error).replaceAll('\n', '\n     ')}`);
    }
  }
  console.log(`\n${chosen.length - failed} passed, ${failed} failed`);
  return failed;
}
