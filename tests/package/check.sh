#!/bin/sh
# Checks what a user installs: `cmake --install` into a staging root, and the Debian package
# CPack makes (its metadata, its file list, the program run from it, the launcher entry, the
# AppStream metadata and the manual page against --help).
#   sh tests/package/check.sh BUILD_DIR
set -u
build=$(cd "${1:?usage: check.sh BUILD_DIR}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tallowmere-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
app=com.tallowmerelabs.tallowmere
version=$(cat "$(dirname "$0")/../../VERSION")
passed=0 failed=0

check() {  # check NAME COMMAND...: one result line per check
  name=$1; shift
  if out=$("$@" 2>&1); then
    passed=$((passed + 1)); echo "ok   $name"
  else
    failed=$((failed + 1)); echo "FAIL $name"; printf '%s\n' "$out" | sed 's/^/     /'
  fi
}

has_files() {  # has_files ROOT PATH...: every path exists under ROOT
  root=$1; shift
  for path in "$@"; do [ -e "$root/$path" ] || { echo "missing: $path"; return 1; }; done
}

installed="usr/bin/tallowmere
usr/share/applications/$app.desktop
usr/share/metainfo/$app.metainfo.xml
usr/share/icons/hicolor/scalable/apps/$app.svg
usr/share/icons/hicolor/48x48/apps/$app.png
usr/share/icons/hicolor/128x128/apps/$app.png
usr/share/icons/hicolor/256x256/apps/$app.png
usr/share/man/man1/tallowmere.1.gz"

# --- cmake --install honours DESTDIR and the prefix -------------------------------------------
staged="$work/staged"
check "cmake --install places every file under DESTDIR and the prefix" sh -c "
  DESTDIR='$staged' cmake --install '$build' --prefix /usr >/dev/null &&
  cd '$staged' && for p in $(echo $installed); do [ -e \"\$p\" ] || { echo missing \$p; exit 1; }; done"
check "a prefix of /opt/tallowmere puts the program in its bin/" sh -c "
  DESTDIR='$work/opt' cmake --install '$build' --prefix /opt/tallowmere >/dev/null &&
  [ -x '$work/opt/opt/tallowmere/bin/tallowmere' ]"

# --- the package --------------------------------------------------------------------------------
deb="$work/packages/tallowmere_${version}_$(dpkg --print-architecture).deb"
check "cpack makes tallowmere_<version>_<arch>.deb" sh -c "
  cpack --config '$build/CPackConfig.cmake' -B '$work/packages' >/dev/null && [ -f '$deb' ]"
check "dpkg-deb --info: name, version and library dependencies found by dpkg-shlibdeps" sh -c "
  info=\$(dpkg-deb --info '$deb') || exit 1
  echo \"\$info\" | grep -q '^ Package: tallowmere\$' &&
  echo \"\$info\" | grep -q '^ Version: $version\$' &&
  depends=\$(echo \"\$info\" | sed -n 's/^ Depends: //p') &&
  for lib in libwebkit2gtk-4.1-0 libgtk-3-0 libsqlite3-0 libbrotli1 libc6 libgl1-mesa-dri; do
    echo \"\$depends\" | grep -q \"\$lib\" || { echo \"Depends lacks \$lib: \$depends\"; exit 1; }
  done"
check "the package's file list holds the program, launcher, metadata, icons and manual" sh -c "
  list=\$(dpkg-deb -c '$deb' | awk '{print \$6}' | sed 's|^\\./||') &&
  for p in $(echo $installed); do echo \"\$list\" | grep -qx \"\$p\" || { echo \"missing \$p\"; exit 1; }; done"
unpacked="$work/root"
check "the package unpacks into a throw-away root and its program answers --version" sh -c "
  dpkg -x '$deb' '$unpacked' && [ \"\$('$unpacked/usr/bin/tallowmere' --version)\" = '$version' ]"
check "desktop-file-validate accepts the launcher entry" \
  desktop-file-validate "$unpacked/usr/share/applications/$app.desktop"
check "appstreamcli validate --no-net accepts the metainfo" \
  appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$app.metainfo.xml"
check "the launcher starts the installed program by name, with our icon and window class" sh -c "
  entry='$unpacked/usr/share/applications/$app.desktop'
  grep -qx 'Exec=tallowmere' \"\$entry\" && grep -qx 'Icon=$app' \"\$entry\" &&
  grep -qx 'StartupWMClass=$app' \"\$entry\" && grep -qx 'Categories=Office;Finance;' \"\$entry\""
manual_matches_help() {
  help=$("$unpacked/usr/bin/tallowmere" --help | grep -o -- '--[a-z]*' | sort -u)
  page=$(zcat -f "$unpacked"/usr/share/man/man1/tallowmere.1* | grep -o '\\-\\-[a-z]*' | tr -d '\\' | sort -u)
  [ -n "$help" ] && [ "$help" = "$page" ] || { echo "--help: $help"; echo "manual: $page"; return 1; }
  zcat -f "$unpacked"/usr/share/man/man1/tallowmere.1* | grep -q "Tallowmere $version"
}
check "the manual page lists the options --help lists, at this version" manual_matches_help

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
