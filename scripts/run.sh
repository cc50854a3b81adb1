#!/usr/bin/env bash
# Installs what is missing, builds Tavrin and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

tavrin_install_packages
tavrin_configure -DTAVRIN_BUILD_TESTS=OFF
tavrin_build --target tavrin
exec "$TAVRIN_BUILD/src/app/tavrin" "$@"
