#!/usr/bin/env bash
# Installs the Debian packages Tessaro needs to build, test and run.
# Safe to run again: when every package is already there it returns at once.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-format ccache clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libqt6charts6-dev qt6-multimedia-dev libqt6opengl6-dev
  qt6-translations-l10n
  libgl-dev libxkbcommon-dev
  libcurl4-openssl-dev nlohmann-json3-dev libcli11-dev libcpp-httplib-dev libmicrohttpd-dev
  libgtest-dev libgmock-dev libbenchmark-dev nginx-light
  xvfb xauth x11-apps x11-utils imagemagick fonts-liberation desktop-file-utils appstream unrtf
  xdotool dbus-x11 at-spi2-core python3-pyatspi dbus
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
