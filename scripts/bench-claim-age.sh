#!/bin/sh
# The Retirement page's claim-age comparison: under Node on the sample household, and, when the
# shell is built, the longest task it causes inside the real shell's page.
set -eu
cd "$(dirname "$0")/../interface"
out=node_modules/.cache/claim-age-bench
# Node 20 cannot run TypeScript; bundle the benchmark and run that.
npx vite build --ssr bench/claim-age-bench.ts --outDir "$out" --emptyOutDir --logLevel warn
node "$out/claim-age-bench.js"
if [ -x ../build/tallowmere ]; then
  node ../tests/desktop/bench-claim-age.mjs "${1:-5}"
else
  echo "no build/tallowmere: the in-shell figure needs make build first"
fi
