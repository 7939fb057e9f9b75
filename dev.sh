#!/usr/bin/env bash
# Sets up everything a fresh Debian 12 machine lacks, builds, and then starts
# the program or runs every test:
#   ./dev.sh start     build and start Huewell
#   ./dev.sh test      build and run the whole test suite, then build it again
#                      under the sanitizers and run it there too
#   ./dev.sh web [port]
#                      build the browser edition and serve it on
#                      http://127.0.0.1:8080/, or the port given (Python's
#                      http.server)
set -euo pipefail
cd "$(dirname "$0")"

readonly PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgtest-dev libbenchmark-dev libxcb1-dev
    xvfb xauth x11-utils xdotool xclip imagemagick python3-pil valgrind
    openbox qt6-gtk-platformtheme weston qt6-wayland
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 orca speech-dispatcher
    dpkg-dev file lintian desktop-file-utils appstream
    emscripten chromium python3 python3-fonttools python3-brotli
)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    # The browser tests' node packages come through npm, which some node
    # builds carry themselves.
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the given targets, or everything.
build() {
    cmake --preset default >/dev/null
    cmake --build --preset default ${1:+--target "$@"}
}

case "${1:-}" in
start)
    install_missing
    build huewell # the tests and benchmarks can wait for ./dev.sh test
    exec build/default/app/huewell
    ;;
test)
    install_missing
    # The browser tests' node packages come over the network while the build
    # keeps the processors busy. Should npm fail, the web_node_packages test
    # runs it again and says why.
    mkdir -p build
    tests/web/install.sh >build/node_packages.log 2>&1 &
    node_packages=$!
    build
    wait $node_packages || true
    # Again with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer:
    # any finding fails the run. The package tests build their own release
    # package and are left out there. That build goes on beside the first
    # run of the tests, on the processor time they leave idle (they wait on
    # X servers, browsers and the network much of the time), and is mostly
    # done when they are.
    cmake --preset asan >/dev/null
    asan_log=build/asan/build.log
    setsid chrt --idle 0 cmake --build --preset asan >"$asan_log" 2>&1 &
    asan_build=$!
    trap 'kill -- -$asan_build $asan_build 2>/dev/null || true' EXIT
    ctest --preset default
    echo "Waiting for the sanitizer build (build/asan/build.log)..."
    if ! wait $asan_build; then
        tail -n 50 "$asan_log"
        echo "The sanitizer build failed: the whole of what it said is in $asan_log" >&2
        exit 1
    fi
    trap - EXIT
    ctest --preset asan
    ;;
web)
    port=${2:-8080}
    if ! [[ $port =~ ^[0-9]{1,5}$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
        echo "$0 web: \"$port\" is not a port; give one from 1 to 65535" >&2
        exit 2
    fi
    install_missing
    cmake --workflow --preset web
    exec python3 tools/serve_site.py "$port" build/web/site
    ;;
*)
    echo "usage: $0 start|test|web [port]" >&2
    exit 2
    ;;
esac
