// Desktop end-to-end tests: the real build/tallowmere on a private Xvfb display.
//   node tests/desktop/run.mjs [name filter]
// TALLOWMERE_BINARY and TALLOWMERE_ARTIFACTS override the binary and the screenshot folder.
import { existsSync } from 'node:fs';
import { binaryPath, removeProfiles } from './lib/app.mjs';
import { runAll } from './lib/harness.mjs';
import { startXvfb } from './lib/xvfb.mjs';
import './shell.e2e.mjs';
import './settings.e2e.mjs';
import './plan.e2e.mjs';
import './portfolio.e2e.mjs';
import './retirement.e2e.mjs';
import './goals.e2e.mjs';
import './store.e2e.mjs';
import './app.e2e.mjs';
import './desktop-citizen.e2e.mjs';
import './banking-import.e2e.mjs';
import './banking.e2e.mjs';
import './register.e2e.mjs';
import './hostile-data.e2e.mjs';
import './network.e2e.mjs';
import './launch-copies.e2e.mjs';
import './verify-log.e2e.mjs';
import './storage-failure.e2e.mjs';
import './backup-household.e2e.mjs';
import './theme.e2e.mjs';

if (!existsSync(binaryPath)) {
  console.error(`no shell at ${binaryPath}; build it first (make build)`);
  process.exit(1);
}
const xvfb = await startXvfb();
let failed = 1;
try {
  failed = await runAll({ display: xvfb.display }, { filter: process.argv[2] });
} finally {
  await xvfb.stop();
  removeProfiles();
}
process.exit(failed ? 1 : 0);
