# Sourced by the benchmarks that drive the real shell: goes to the project's root and stops with
# a word when the shell is not built yet.
cd "$(dirname "$0")/.."
if [ ! -x build/tallowmere ]; then
  echo "no build/tallowmere: run make build first" >&2
  exit 1
fi
