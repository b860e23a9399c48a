#!/usr/bin/env bash
# --help and --version answer without a display or the network; an option
# the program does not know is a usage error that names it.
#   test_program_options.sh CRESTLINE VERSION
set -uo pipefail
program="$1"
version="$2"
fail=0
# No DISPLAY and no platform plugin chosen: a run that made a window would
# fail, and one that talked to 127.0.0.1:161 would wait for its time-out.
run() { env -i PATH=/usr/bin:/bin HOME=/nonexistent timeout 5 "$program" "$@"; }

check() { # what, expected status, stdout pattern, stderr pattern, arguments...
  local what="$1" status="$2" out="$3" err="$4"
  shift 4
  local o e s
  o=$(run "$@" 2>/tmp/kx-options.$$)
  s=$?
  e=$(cat /tmp/kx-options.$$)
  rm -f /tmp/kx-options.$$
  if [ "$s" -ne "$status" ] || ! grep -qE -- "$out" <<<"$o" || ! grep -qE -- "$err" <<<"$e"; then
    echo "FAIL: $what: status $s, stdout [$o], stderr [$e]" >&2
    fail=1
  fi
}

check "help" 0 '^Usage: crestline /I<address>' '^$' --help
check "help among switches" 0 '^Usage:' '^$' /I127.0.0.1 /Rpublic --help
check "short help" 0 '^Usage:' '^$' -h
check "version" 0 "^crestline $version\$" '^$' --version
check "version with a device" 0 "^crestline $version\$" '^$' /I127.0.0.1 --version
check "unknown long option" 2 '^$' "^crestline: unknown option --verbose$" /I127.0.0.1 --verbose
check "unknown short option" 2 '^$' "^crestline: unknown option -q$" -q /I127.0.0.1
check "unknown option with a value" 2 '^$' "^crestline: unknown option --port$" --port=1161
exit "$fail"
