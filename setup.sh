#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Tarvex, builds it, and then starts the program
# ("run") or runs the whole test suite ("test"). Fast when nothing changed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build"

packages=(
    build-essential cmake ninja-build pkg-config python3 ccache
    qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
    libarchive-dev libgtest-dev libgmock-dev
    xvfb xauth attr
    clang libclang-rt-14-dev
    zip unzip arj gcab genisoimage xorriso lhasa
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Configured on every run, so warnings are errors whatever an earlier run chose.
configure() {
    local dir="$1"
    shift
    cmake -S "$here" -B "$dir" -G Ninja -DTARVEX_WERROR=ON \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
}

build_all() {
    configure "$build"
    cmake --build "$build"
}

# The whole suite once more with address and undefined-behaviour sanitizers.
sanitizer_tests() {
    local asan="$here/build-asan"
    configure "$asan" -DTARVEX_SANITIZE=ON
    cmake --build "$asan"
    ASAN_OPTIONS=detect_stack_use_after_return=1 \
        LSAN_OPTIONS="suppressions=$here/.ci/lsan.supp" \
        ctest --test-dir "$asan" --output-on-failure -j "$(nproc)"
}

# The fuzz targets are built with clang in a build of their own and run over their seed
# corpora, so they stay buildable and old failures stay fixed.
fuzz_regression() {
    local fuzz="$here/build-fuzz"
    CC=clang CXX=clang++ configure "$fuzz" -DTARVEX_FUZZ=ON -DTARVEX_GUI=OFF
    cmake --build "$fuzz"
    for target in config language archive_signature requester; do
        "$fuzz/fuzz/fuzz_$target" -runs=0 "$here/fuzz/corpus/$target" 2>&1 | tail -n 1
    done
}

start_program() {
    local program="$build/src/app/tarvex"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found: starting Tarvex under a virtual framebuffer (xvfb-run)."
        exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
    fi
    exec "$program" "$@"
}

case "${1:-}" in
run)
    shift
    install_missing
    build_all
    start_program "$@"
    ;;
test)
    install_missing
    "$here/.ci/check-layers"
    build_all
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    sanitizer_tests
    fuzz_regression
    ;;
*)
    echo "usage: $0 run [CONFIG-FILE] | test" >&2
    exit 2
    ;;
esac
