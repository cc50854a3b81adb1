#!/usr/bin/env bash
# Installs what is missing, builds Tavrin with its tests and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# The tests also check the program against independent tools; Graphviz draws the picture of
# the libraries in docs/ (scripts/architecture_graph.py).
# openbox is the window manager that black-box runs place and close their windows under.
tavrin_install_packages pulseaudio pulseaudio-utils xvfb xauth x11-utils x11-apps xdotool unzip openssl python3 poppler-utils libxml2-utils graphviz openbox
# The desktop files of an installation are checked with the desktop's own tools; xdg-utils
# asks File::MimeInfo (libfile-mimeinfo-perl) for a file's type outside a desktop session.
tavrin_install_packages desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
# The Debian package is made as scripts/package.sh makes it, with the same tools.
tavrin_install_packages dpkg-dev file
# Exported presentations are opened by LibreOffice, which turns them into PDF pages to count.
tavrin_install_packages libreoffice-core libreoffice-impress
# CI keeps line tables only: full debug information is most of what the compiler writes and
# the linker reads, and a developer's own build stays one a debugger can use.
debug_info=full
if [ "${CI:-}" = "true" ]; then
    debug_info=lines
fi
tavrin_configure -DTAVRIN_BUILD_TESTS=ON -DTAVRIN_DEBUG_INFO="$debug_info"
tavrin_phase configure
tavrin_build
tavrin_phase build
# The speech tests speak their utterances with espeak-ng, resample them with sox and play
# them into a sound server of their own.
tavrin_install_packages espeak-ng sox pulseaudio pulseaudio-utils

tavrin_test_environment
trap tavrin_test_environment_stop EXIT
cd "$TAVRIN_BUILD"
# A test that hangs is ended after 15 minutes; a busy machine can make an honest one take
# several. Every test waits for what it checks rather than for a time, so two a core hold.
ctest --output-on-failure --parallel "$(tavrin_test_jobs)" --timeout 900
tavrin_phase tests

# Every fuzz target a fixed number of runs from a fixed seed over its seeds, in a clang tree
# of its own with the sanitizers, so that a reader crashing on a known input never lands.
if [ "${TAVRIN_SKIP_FUZZ:-0}" != "1" ]; then
    "$TAVRIN_ROOT/scripts/fuzz.sh" --check
fi
