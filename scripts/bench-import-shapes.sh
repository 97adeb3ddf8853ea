#!/bin/sh
# Staging 200,000-line statements of several shapes (rows of empty cells among them): time, the
# longest stall of the script thread, and what the database grew by.
set -eu
cd "$(dirname "$0")/../interface"
out=node_modules/.cache/import-shapes-bench
# Node 20 cannot run TypeScript; bundle the benchmark (dependencies stay external) and run that.
npx vite build --ssr bench/import-shapes-bench.ts --outDir "$out" --emptyOutDir --logLevel warn
node "$out/import-shapes-bench.js"
