#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages that are
# missing and configures the build tree. Sourced, not run.
set -euo pipefail

TAVRIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TAVRIN_BUILD="${TAVRIN_BUILD:-$TAVRIN_ROOT/build}"

tavrin_packages=(
    cmake ninja-build ccache mold g++ pkg-config python3
    qtbase5-dev qttools5-dev-tools qttools5-dev libqt5svg5-dev libqt5sql5-sqlite libxcb1-dev
    qttranslations5-l10n
    qtkeychain-qt5-dev zlib1g-dev libxml2-dev libssl-dev libqt5texttospeech5-dev libqt5websockets5-dev
    qtspeech5-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    qtspeech5-flite-plugin
    fonts-liberation2
    qtscript5-dev qtwebengine5-dev qtmultimedia5-dev libqt5multimedia5-plugins
    qml-module-qtwebengine qml-module-qtquick2 libjs-jquery
    libtesseract-dev tesseract-ocr-eng tesseract-ocr-osd
    libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us
    libvlc-dev vlc-plugin-base vlc-plugin-access-extra ffmpeg gstreamer1.0-plugins-good
    pulseaudio pulseaudio-utils
    onboard
    picom
    libreoffice-core libreoffice-writer libreoffice-calc libreoffice-impress poppler-utils bubblewrap
)

tavrin_install_packages() {
    local missing=()
    local p
    for p in "${tavrin_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

tavrin_configure() {
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        # Paths below the checkout are hashed relative to it, so a fresh clone elsewhere (as CI
        # makes) still finds what the last build cached. The precompiled headers are taken
        # from the cache only when ccache is told that their definitions and times are in hand.
        launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$TAVRIN_ROOT;CCACHE_NOHASHDIR=1;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
    fi
    cmake -S "$TAVRIN_ROOT" -B "$TAVRIN_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE="${TAVRIN_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@"
}

# Prints how long the phase that just ended took, for scripts/ci-time.sh to collect.
tavrin_phase_start=$SECONDS
tavrin_phase() {
    echo "== phase $1: $(( SECONDS - tavrin_phase_start )) s"
    tavrin_phase_start=$SECONDS
}

tavrin_build() {
    cmake --build "$TAVRIN_BUILD" --parallel "${TAVRIN_JOBS:-$(nproc)}" "$@"
}

# How many tests run at once: two a core, as the runs of the real program and of the window
# spend about half their time waiting on the screen and the program; no more than half a
# gigabyte of free memory each, so a small machine does not swap.
tavrin_test_jobs() {
    local jobs memory_jobs
    jobs=$((2 * $(nproc)))
    memory_jobs=$(awk '/^MemAvailable:/ { print int($2 / 524288) }' /proc/meminfo)
    if [ "${memory_jobs:-0}" -ge 1 ] && [ "$memory_jobs" -lt "$jobs" ]; then
        jobs=$memory_jobs
    fi
    echo "$jobs"
}

# The environment every test run needs: headless Qt, the browser engine without its sandbox
# (it refuses to run as root otherwise; only tests switch it off), and a private sound server
# with a null output and input, so that players, recorders and speech capture work without a
# sound card. A server that does not start fails the run. Pair with tavrin_test_environment_stop.
tavrin_test_environment() {
    export QT_QPA_PLATFORM=offscreen
    export QTWEBENGINE_DISABLE_SANDBOX=1
    tavrin_sound_dir=$(mktemp -d)
    PULSE_SERVER=$("$TAVRIN_ROOT/tests/common/sounddaemon.sh" start "$tavrin_sound_dir/pulse")
    export PULSE_SERVER
}

tavrin_test_environment_stop() {
    if [ -n "${tavrin_sound_dir:-}" ]; then
        "$TAVRIN_ROOT/tests/common/sounddaemon.sh" stop "$tavrin_sound_dir/pulse"
        rm -rf "$tavrin_sound_dir"
        tavrin_sound_dir=""
    fi
}
