#!/usr/bin/env bash
# Every benchmark of the project, one after another. Figures only: nothing here passes or fails.
set -euo pipefail
cd "$(dirname "$0")/.."
for bench in scripts/bench-engine.sh scripts/bench-claim-age.sh scripts/bench-spending.sh scripts/bench-import.sh scripts/bench-import-shapes.sh scripts/bench-import-stall.sh scripts/bench-parsers.sh scripts/bench-import-shell.sh scripts/bench-backup-import.sh scripts/bench-workbook.sh scripts/bench-banking.sh scripts/bench-register.sh scripts/bench-startup.sh; do
  if [ -x "$bench" ]; then
    echo "== ${bench#scripts/}"
    "$bench"
  fi
done
