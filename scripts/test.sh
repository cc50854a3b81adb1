#!/usr/bin/env bash
# Installs what is missing, builds Tavrin with its tests and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# The tests also check the program against independent tools.
tavrin_install_packages xvfb xauth x11-utils x11-apps xdotool unzip openssl python3 poppler-utils
tavrin_configure -DTAVRIN_BUILD_TESTS=ON
tavrin_build

export QT_QPA_PLATFORM=offscreen
cd "$TAVRIN_BUILD"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
