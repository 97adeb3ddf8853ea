#!/usr/bin/env bash
# Installs what building, running and testing Tallowmere needs on Debian 12.
# Idempotent: packages already present are not reinstalled, and `npm ci` runs
# only when the lock file changed since the last install.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_PKGS=(g++ cmake make pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libsqlite3-dev
  libbrotli-dev nlohmann-json3-dev libgtest-dev libgl1-mesa-dri)
TEST_PKGS=(xvfb xauth xdotool x11-utils imagemagick webkit2gtk-driver chromium dbus python3 poppler-utils
  dpkg-dev desktop-file-utils appstream openbox locales)

missing=()
for p in "${BUILD_PKGS[@]}" "${TEST_PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

node_ok=$(node -e 'const [a,b]=process.versions.node.split(".").map(Number);console.log(a>20||(a===20&&b>=19)?1:0)' 2>/dev/null || echo 0)
if [ "$node_ok" != 1 ]; then
  echo "setup: Node.js 20.19 or newer is required to build the interface (found: $(node --version 2>/dev/null || echo none))" >&2
  exit 1
fi

stamp=interface/node_modules/.lock-stamp
if [ ! -f "$stamp" ] || ! cmp -s interface/package-lock.json "$stamp"; then
  (cd interface && npm ci --no-audit --no-fund --loglevel=error)
  cp interface/package-lock.json "$stamp"
fi
