#!/usr/bin/env bash
# The desktop entry, the icon and the metainfo: valid for the desktop's own
# validators (when installed), and naming each other and the program rightly.
#   test_desktop_files.sh SOURCE_DIR PROJECT_VERSION
set -euo pipefail
dir="$1/packaging/desktop"
version="$2"
entry="$dir/com.crestline.Manager.desktop"
meta="$dir/com.crestline.Manager.metainfo.xml"
icon="$dir/crestline.svg"
fail() { echo "FAIL: $*" >&2; exit 1; }

grep -qx 'Exec=crestline --connect' "$entry" || fail "the entry does not open the connect dialog"
grep -qx 'Icon=crestline' "$entry" || fail "the entry's icon is not the installed one"
# The program's windows carry WM_CLASS "crestline" and name this entry as
# their desktop file (Wayland's app_id), so launcher and window match.
grep -qx 'StartupWMClass=crestline' "$entry" || fail "the entry does not name the windows' class"
grep -q 'setDesktopFileName(QStringLiteral("com.crestline.Manager"))' \
  "$1/src/app/Application.cpp" || fail "the program does not name its desktop entry"
grep -q '<launchable type="desktop-id">com.crestline.Manager.desktop</launchable>' "$meta" ||
  fail "the metainfo does not launch the entry"
grep -q "<release version=\"$version\"" "$meta" || fail "no release $version in the metainfo"
python3 -c 'import sys, xml.dom.minidom as m; m.parse(sys.argv[1])' "$icon" ||
  fail "the icon is not well-formed"

validated=0
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
  validated=1
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$meta" || fail "appstreamcli validate"
  validated=1
fi
if [ "$validated" -eq 0 ]; then
  echo "skipped: neither desktop-file-validate nor appstreamcli is installed"
  exit 77
fi
echo "ok: desktop entry and metainfo"
