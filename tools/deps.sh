#!/usr/bin/env bash
# Installs the Debian packages the build, the application and the tests need, when missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-private-dev libgl-dev libgif-dev libpng-dev qt6-translations-l10n
  qt6-l10n-tools qt6-tools-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libcli11-dev nlohmann-json3-dev
  clang clang-format libclang-rt-dev
  xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core openbox
  appstream desktop-file-utils shared-mime-info libglib2.0-bin
  libcairo2-dev librsvg2-bin
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
