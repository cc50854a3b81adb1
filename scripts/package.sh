#!/usr/bin/env bash
# Builds Tavrin for release in build-release/ and makes its Debian package there; prints the
# package's path. Install it with `sudo apt install ./tavrin_*.deb`.
# TAVRIN_JOBS limits the compiler jobs (all processors by default).
set -euo pipefail
TAVRIN_BUILD="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-release"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# dpkg-shlibdeps (dpkg-dev) computes the package's dependencies from the libraries it links.
tavrin_install_packages dpkg-dev file
# Debian's hardening: fortified C library calls, stack protector, read-only relocations bound at
# start. The optimisation is the release build's own and the package carries no debug information.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags=$(sed -E 's/(^| )-(g|O[0-9s]?)( |$)/ /g; s/(^| )-(g|O[0-9s]?)( |$)/ /g' <<<"$cxxflags")
ldflags=$(dpkg-buildflags --get LDFLAGS)
TAVRIN_BUILD_TYPE=Release tavrin_configure -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_DEBUG_INFO=none \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
    "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags"
tavrin_build
"$(dirname "${BASH_SOURCE[0]}")/debian_package.sh" "$TAVRIN_BUILD"
