#!/bin/sh
# The statement parser on 10 MB files of hostile shapes (blank lines, one huge line, open
# quotes, deep OFX nesting, unclosed transactions…): every step must stay linear in the file.
set -eu
cd "$(dirname "$0")/../interface"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node bench/build-bench.mjs bench/parser-bench.ts "$work"
node --expose-gc "$work/parser-bench.mjs" "${1:-10}"
