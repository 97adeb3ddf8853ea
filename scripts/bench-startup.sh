#!/usr/bin/env bash
# Start-up time and memory of the real shell under Xvfb against a bare web view, launches of the
# two alternating: the sample household, then a household with 100,000 register entries.
set -euo pipefail
. "$(dirname "$0")/needs-shell.sh"
node tests/desktop/measure.mjs "${1:-9}"
node tests/desktop/measure.mjs "${1:-9}" --entries 100000
