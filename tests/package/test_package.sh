#!/usr/bin/env bash
# The .deb builds, holds what an installed manager needs, and its programs work
# from wherever the package is unpacked: kx-sim from its own profiles, kxctl
# and the manager finding a user's per-device file through the registry
# defaults, with neither the build tree nor the source tree in reach.
#   test_package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d -t kx-package.XXXXXX)
sim_pid=""
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package, built apart from the build tree's own packages.
(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/pkg/crestline_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libsnmp40; do
  [[ "$depends" == *"$p"* ]] || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = crestline ] || fail "package name"
version=$(dpkg-deb -f "$deb" Version)
[[ "$version" == *-* ]] || fail "the version $version has no Debian revision"
# Debian's baseline and anything else lintian counts as an error.
if command -v lintian >/dev/null; then
  lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian"; }
else
  echo "note: lintian is not installed; the package was not checked by it"
fi
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/crestline/registry.ini ||
  fail "the registry file is no conffile"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/crestline usr/bin/kxctl usr/bin/kx-sim; do
  [ -x "$root/$f" ] || fail "missing $f"
done
for m in common.err snmp.err snmpv3.err snmpusm.err snmpclass.err nvsnmp.err snmp.msg; do
  [ -f "$root/usr/share/crestline/help/errmsg/$m" ] || fail "missing message file $m"
done
doc="$root/usr/share/doc/crestline"
[ -f "$doc/copyright" ] || fail "missing the copyright file"
newest=$(gzip -dc "$doc/changelog.Debian.gz" | sed -n '1s/^crestline (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "changelog.Debian.gz's newest entry is $newest, the package $version"
license=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' \
  "$root/usr/share/metainfo/com.crestline.Manager.metainfo.xml")
grep -qx "License: $license" "$doc/copyright" || fail "the copyright file lacks the licence $license"
for m in crestline kxctl kx-sim; do
  page="$root/usr/share/man/man1/$m.1.gz"
  [ -f "$page" ] || fail "missing manual page $m.1.gz"
  if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "$m.1: $warnings"
  fi
done
# The user guide Help falls back to: every page and image, its links whole.
guide="$root/usr/share/crestline/guide"
for f in index.html guide.css images/main-window.png; do
  [ -f "$guide/$f" ] || fail "missing guide file $f"
done
[ ! -e "$guide/screenshots.sh" ] || fail "the screenshot script is in the package"
python3 "$(dirname "$0")/../guide/check_guide.py" "$guide" || fail "the installed guide"
# The desktop menu's entry, its icon and metainfo; the secret store's library.
for f in usr/share/applications/com.crestline.Manager.desktop \
  usr/share/icons/hicolor/scalable/apps/crestline.svg \
  usr/share/metainfo/com.crestline.Manager.metainfo.xml; do
  [ -f "$root/$f" ] || fail "missing $f"
done
[[ "$depends" == *libqt6keychain* ]] || fail "Depends lacks libqt6keychain: $depends"
[[ "$(dpkg-deb -f "$deb" Recommends)" == *libqt6svg6* ]] || fail "Recommends lacks libqt6svg6"
grep -qx '1.3.6.1.4.1.99321.11.70.5=/usr/share/crestline/help/KX7180dr.hlp' \
  "$root/etc/crestline/registry.ini" || fail "registry file: $(cat "$root/etc/crestline/registry.ini")"

# Nothing of the trees the package came from.
cd "$work"
sim="$root/usr/bin/kx-sim"
port=""
for _ in $(seq 1 20); do
  candidate=$((20000 + RANDOM % 40000))
  "$sim" --profile "$root/usr/share/crestline/profiles/stack-mixed.kxsim" \
    --listen "127.0.0.1:$candidate" --state-dir "$work/sim" >"$work/sim.log" 2>&1 &
  sim_pid=$!
  for _ in $(seq 1 100); do
    grep -q "kx-sim ready" "$work/sim.log" && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q "kx-sim ready" "$work/sim.log"; then
    port=$candidate
    break
  fi
  kill "$sim_pid" 2>/dev/null || true
  wait "$sim_pid" 2>/dev/null || true
  sim_pid=""
done
[ -n "$port" ] || { cat "$work/sim.log"; fail "kx-sim did not start"; }

# The agent's port is only in the user's per-device file, where the
# registry's defaults say it lies.
home="$work/home"
mkdir -p "$home/.config/crestline/devices"
cat >"$home/.config/crestline/devices/127.0.0.1.cfg" <<INI
[Program Information]
AgentPort=$port
Version=1
ContextName=
ContextEngineID=
SecurityModel=2
SecurityLevel=0
SecurityName=
AuthProtocol=0
PrivProtocol=0
AuthPassword=
PrivPassword=
INI
run() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_STATE_HOME="$work/state" "$@"
}
if [ -e /etc/crestline/registry.ini ]; then
  echo "note: /etc/crestline/registry.ini is installed here; the run reads it"
else
  echo "note: no /etc/crestline/registry.ini: the run uses the unpacked layout's defaults"
fi
in_packets() {
  run "$root/usr/bin/kxctl" /I127.0.0.1 /Rtansel /v1 get 1.3.6.1.2.1.11.1.0 |
    sed -n "s/.* = //p" || true
}
before=$(in_packets)
[ -n "$before" ] || fail "kxctl did not reach kx-sim through the per-device file"

status=0
run QT_QPA_PLATFORM=offscreen timeout 8 "$root/usr/bin/crestline" /I127.0.0.1 /Rtansel /Wgrovent \
  /v1 >"$work/manager.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/manager.log"; fail "the manager ended with $status"; }
after=$(in_packets)
# Discovery reads the unit table, the models and the panels: dozens of requests.
[ $((after - before)) -ge 20 ] ||
  { cat "$work/manager.log"; fail "the manager sent $((after - before - 1)) requests"; }
echo "ok: package $(basename "$deb"), manager sent $((after - before - 1)) requests"
