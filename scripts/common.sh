# Shared by run.sh and test.sh: install missing Debian packages, configure, build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libsqlite3-dev
          libgtest-dev libbenchmark-dev libssl-dev libgl1-mesa-dev qt6-translations-l10n xvfb xauth poppler-utils fonts-dejavu-core fonts-liberation)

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

build() {
    cd "$ROOT"
    if [ ! -f build/build.ninja ]; then
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build build --parallel "$(nproc)"
}
