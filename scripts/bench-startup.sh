#!/usr/bin/env bash
# Start-up time and memory of the real shell under Xvfb against a bare web view, launches of the
# two alternating: the sample household, then a household with 100,000 register entries.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -x build/tallowmere ]; then
  echo "no build/tallowmere: run make build first" >&2
  exit 1
fi
node tests/desktop/measure.mjs "${1:-9}"
node tests/desktop/measure.mjs "${1:-9}" --entries 100000
