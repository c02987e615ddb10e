# Shared by run.sh and test.sh: install missing Debian packages, configure, build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc)}"
PACKAGES=(
    build-essential        # the C++ compiler and make tools
    cmake                  # the build configuration
    ninja-build            # the build tool cmake generates for
    clang                  # the sanitizer and fuzz stages of scripts/test.sh (with libFuzzer)
    qt6-base-dev           # Qt Core, Gui, Widgets, PrintSupport, Network, Test
    qt6-svg-dev            # Qt Svg: nothing in the build uses it yet (resources/svg are sources)
    libsqlite3-dev         # the absence database
    libgtest-dev           # the tests
    libbenchmark-dev       # the programs in bench/
    libssl-dev             # bench/CoreBench.cpp compares the list cipher with OpenSSL's
    libgl1-mesa-dev        # OpenGL headers that Qt Gui's CMake package asks for
    qt6-translations-l10n  # Qt's own German texts in the dialogs
    xvfb xauth             # a virtual display for scripts/run.sh and the pictures
    poppler-utils          # pdftoppm: printouts made pictures to look at
    fonts-dejavu-core fonts-liberation  # fonts for the names the forms ask for
)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local SUDO=""
        [ "$(id -u)" -ne 0 ] && SUDO="sudo"
        export DEBIAN_FRONTEND=noninteractive
        $SUDO apt-get update -qq || true
        $SUDO apt-get install -y -qq "${missing[@]}"
    fi
}

# Configures build/ once and builds it; an existing folder keeps its settings, so the program
# and the tests share one build and the second of the README's commands builds nothing new.
build() {
    cd "$ROOT"
    if [ ! -f build/build.ninja ]; then
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build build --parallel "$JOBS"
}
