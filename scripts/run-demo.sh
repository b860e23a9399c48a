#!/usr/bin/env bash
# Opens the built manager on the simulated stack: kx-sim with the stack-mixed
# profile on a free UDP port of 127.0.0.1, a registry file and a per-device
# file that point the manager at it (SNMPv2c, the default communities), then
# the manager itself. kx-sim stops when the manager closes. Everything lives
# in a temporary folder that is removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=${KX_BUILD_DIR:-build}
manager=$build/src/app/crestline
sim=$build/sim/kx-sim
read_community=${KX_READ_COMMUNITY:-tansel}
write_community=${KX_WRITE_COMMUNITY:-grovent}

# KX_PROFILE names another bundled profile (stack-12, standalone).
profile=$(ls "sim/profiles/${KX_PROFILE:-stack-mixed}".* 2>/dev/null | head -n 1 || true)
if [ ! -x "$manager" ] || [ ! -x "$sim" ] || [ -z "$profile" ]; then
  echo "run-demo: needs $manager, $sim and sim/profiles/${KX_PROFILE:-stack-mixed}.*; build first." >&2
  exit 1
fi

manager=$(realpath "$manager")
sim=$(realpath "$sim")

state=$(mktemp -d -t crestline-demo.XXXXXX)
sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$state"
}
trap cleanup EXIT INT TERM

# A UDP port on 127.0.0.1 that nothing is bound to (from /proc/net/udp).
udp_port_busy() {
  local hex
  hex=$(printf '%04X' "$1")
  grep -qi ":$hex " /proc/net/udp /proc/net/udp6 2>/dev/null
}
port=""
for _ in $(seq 1 200); do
  candidate=$((20000 + RANDOM % 40000))
  if ! udp_port_busy "$candidate"; then
    port=$candidate
    break
  fi
done
[ -n "$port" ] || { echo "run-demo: no free UDP port found" >&2; exit 1; }

mkdir -p "$state/sim" "$state/help" "$state/conf"
"$sim" --profile "$profile" --listen "127.0.0.1:$port" --state-dir "$state/sim" \
  >"$state/kx-sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 1 200); do
  grep -q "kx-sim ready" "$state/kx-sim.log" && break
  kill -0 "$sim_pid" 2>/dev/null || { cat "$state/kx-sim.log" >&2; exit 1; }
  sleep 0.1
done
grep -q "kx-sim ready" "$state/kx-sim.log" ||
  { echo "run-demo: kx-sim did not start" >&2; cat "$state/kx-sim.log" >&2; exit 1; }
echo "run-demo: kx-sim ($profile) answers on 127.0.0.1:$port"

# The message files lie in the help file's folder.
ln -s "$repo/errmsg" "$state/help/errmsg"
cat >"$state/registry.ini" <<INI
[SOFTWARE\\Norvane\\Modules\\HelpPath]
1.3.6.1.4.1.99321.11.70.5=$state/help/KX7180dr.hlp

[SOFTWARE\\Norvane\\Tessera5.1\\MibFile]
Path=$state/conf/
INI

# A v1/v2c agent on another port than 161 is reached through AgentPort.
cat >"$state/conf/127.0.0.1.cfg" <<INI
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

# Arguments given to this script follow the switches (--open "Menu > Item").
args=(/I127.0.0.1 "/R$read_community" "/W$write_community" /v1 "$@")
# --connect: the session comes from the connect dialog instead.
[ "${1:-}" != --connect ] || args=("$@")
export CRESTLINE_REGISTRY="$state/registry.ini"
# The manager's own files (the engine boots counter) stay in the demo's
# folder too, not in the user's state folder.
export XDG_STATE_HOME="$state/state"
cd "$state"
if [ -n "${KX_DEMO_SECONDS:-}" ]; then
  # A bounded run (smoke tests): the manager is closed after that long.
  status=0
  timeout "$KX_DEMO_SECONDS" "$manager" "${args[@]}" || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || exit "$status"
elif [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # No screen: run on a virtual one for a while to show that it comes up.
  echo "run-demo: no display; running the manager on a virtual screen for 15 seconds"
  status=0
  timeout 15 xvfb-run -a "$manager" "${args[@]}" || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || exit "$status"
else
  "$manager" "${args[@]}"
fi
echo "run-demo: manager closed; stopping kx-sim"
