#!/bin/sh
# The Excel workbook of 20,000 register entries exported and imported on the Settings page of the
# real shell, under its content policy. Needs build/tallowmere, Xvfb and WebKitWebDriver.
set -eu
cd "$(dirname "$0")/.."
if [ ! -x build/tallowmere ]; then
  echo "no build/tallowmere: run make build first" >&2
  exit 1
fi
node tests/desktop/bench-workbook.mjs "${1:-3}"
