#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent; run as root
# (or with sudo) on Debian 12.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsnmp-dev snmp snmpd
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth libx11-dev libxcb1-dev
  python3 clang libclang-rt-14-dev
  python3-pysnmp4 python3-pysnmp4-mibs
  qtkeychain-qt6-dev qt6-svg-dev desktop-file-utils appstream
  # the package test's lintian; a real secret store and a window manager
  # for trying the connect dialog under Xvfb
  lintian gnome-keyring dbus-x11 libsecret-tools openbox imagemagick x11-utils xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
