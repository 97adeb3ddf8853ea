#!/bin/sh
# Staging 200,000-line statements in the browser preview (Chromium): time to the outcome and the
# longest task that held the page's thread.
set -eu
cd "$(dirname "$0")/../interface"
npx vite build --logLevel warn
node bench/import-stall-browser.mjs
