#!/usr/bin/env bash
# Installs every Debian package the build, the game, the server and the tests use.
# Idempotent: packages already present are left alone, and nothing runs when all are there.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config clang clang-format
  libssl-dev openssl libcurl4-openssl-dev curl nlohmann-json3-dev libsimdjson-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libvorbis-dev libimgui-dev
  libcpp-httplib-dev libsqlite3-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-noto-cjk fonts-quicksand
  xvfb xauth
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

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
