#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# Idempotent: asks apt only for what is missing, updates the lists once.
# Packages named as arguments are installed too (scripts/fuzz.sh: clang).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache lld pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite
  libqt5webkit5-dev
  libqwt-qt5-dev
  libbotan-2-dev
  libqrcodegencpp-dev
  libi2c-dev
  libsqlite3-dev
  libhttp-parser-dev
  qttools5-dev-tools
  fonts-roboto-unhinted fonts-noto-cjk fonts-dejavu-core
  dbus libxml2-utils
  python3 sqlite3
  ieee-data
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
