#!/bin/sh
# Statement import benchmark: stage + commit of 10,000 CSV rows through the import pipeline
# over the Node SQLite binding, against direct inserts in one transaction.
set -eu
cd "$(dirname "$0")/../interface"
out=node_modules/.cache/import-bench
# Node 20 cannot run TypeScript; bundle the benchmark (dependencies stay external) and run that.
npx vite build --ssr bench/import-bench.ts --outDir "$out" --emptyOutDir --logLevel warn
node "$out/import-bench.js"
