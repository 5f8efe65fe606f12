#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# Sourced by scripts/play and scripts/test.
set -euo pipefail

TRACKSIDE_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsqlite3-dev nlohmann-json3-dev libglm-dev libcli11-dev libbullet-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libepoxy-dev libfreetype-dev fonts-dejavu-core libpng-dev
    xvfb xauth xdotool libgl1-mesa-dri python3 clang-format
)

trackside_install_missing() {
    local missing=()
    for p in "${TRACKSIDE_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds into build/ (or $TRACKSIDE_BUILD_DIR); extra arguments go to cmake.
# With TRACKSIDE_BUILD_TARGET set, only that target and what it needs are built.
trackside_build() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    local dir=${TRACKSIDE_BUILD_DIR:-$root/build}
    # Optimised, without debug information: the build is markedly faster on small machines, and
    # scripts/play and scripts/test share one configuration, so running one after the other
    # rebuilds nothing. TRACKSIDE_BUILD_TYPE=RelWithDebInfo gives a build for a debugger.
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${TRACKSIDE_BUILD_TYPE:-Release}" \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$@" >/dev/null
    local target=()
    if [ -n "${TRACKSIDE_BUILD_TARGET:-}" ]; then target=(--target "$TRACKSIDE_BUILD_TARGET"); fi
    cmake --build "$dir" --parallel "${TRACKSIDE_JOBS:-$(nproc)}" "${target[@]}"
}
