#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Idempotent and non-interactive: only what is missing is installed.
set -euo pipefail

packages=(
  cmake g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-freefont-ttf sqlite3
  libcurl4-openssl-dev liblitehtml-dev libgumbo-dev
  dpkg-dev file desktop-file-utils  # the Debian package (cpack) and its menu entry check
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
