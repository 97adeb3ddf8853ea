#!/usr/bin/env bash
# Times the Plan page's spending estimate on 20,000 register entries under Node. Prints figures.
set -euo pipefail
cd "$(dirname "$0")/../interface"
# Bundled inside interface/ so that its dependencies (preact) resolve from node_modules.
out=node_modules/.cache/spending-bench
node bench/build-bench.mjs bench/spending-bench.ts "$out"
node "$out/spending-bench.mjs"
