#!/usr/bin/env bash
# Start-up time and memory of the real shell under Xvfb (median of several launches).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -x build/tallowmere ]; then
  echo "no build/tallowmere: run make build first" >&2
  exit 1
fi
node tests/desktop/measure.mjs "${1:-5}"
