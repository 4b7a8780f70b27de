#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
#
#   bash scripts/install-deps.sh [--app|--startup|--fuzz|--windows|--web|--page]
#
# Without an option: what the build, the tests and scripts/check.sh need.
set -euo pipefail
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev clang-format clang-tidy pkg-config python3)
recommends=()
if [ "${1:-}" = "--app" ]; then pkgs+=(xvfb xauth); fi
# The start-up measurement: screenshots and the window list of the X server.
if [ "${1:-}" = "--startup" ]; then pkgs+=(xvfb xauth imagemagick x11-utils); fi
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes, and
# llvm for readable stack traces.
if [ "${1:-}" = "--fuzz" ]; then pkgs+=(clang libclang-rt-dev llvm); fi
# The Windows cross build and wine to run it (scripts/test-windows.sh); the
# recommended packages of wine would pull in a desktop.
if [ "${1:-}" = "--windows" ]; then
  pkgs+=(g++-mingw-w64-x86-64-posix wine wine64 googletest)
  recommends=(--no-install-recommends)
fi
# The web build (scripts/test-web.sh): emscripten and node to run its
# programs, and GoogleTest's sources to build the tests for WebAssembly.
if [ "${1:-}" = "--web" ]; then pkgs+=(emscripten nodejs googletest); fi
# The web page (scripts/web-build.sh, scripts/web-test.sh): Chromium for its
# browser tests, and npm for its packages where node did not bring one.
if [ "${1:-}" = "--page" ]; then
  pkgs+=(chromium nodejs)
  command -v npm >/dev/null || pkgs+=(npm)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${recommends[@]}" "${missing[@]}"
fi
