#!/usr/bin/env bash
# Builds the program and its tests with the sanitizers in a tree of their own and runs them
# under the environment of scripts/test.sh; a developer runs it before a submission, CI does not.
#
#   scripts/sanitize.sh asan [ctest arguments...]
#       AddressSanitizer and UBSan into build-asan/ (TAVRIN_ASAN_BUILD), the whole suite.
#   scripts/sanitize.sh tsan [ctest arguments...]
#       ThreadSanitizer into build-tsan/ (TAVRIN_TSAN_BUILD), the tests labelled "threads".
#
# Further arguments choose tests as ctest does (-R resourcebank); only the chosen tests and the
# program are built. Every report fails its test; the suppressions in scripts/sanitize/ name
# only reports inside system libraries. TAVRIN_SANITIZE_JOBS sets the build's jobs (default 4),
# TAVRIN_SANITIZE_TEST_JOBS the tests run at once (default: the machine's cores).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

mode="${1:-}"
if [ $# -gt 0 ]; then
    shift
fi
supp="$TAVRIN_ROOT/scripts/sanitize"
case "$mode" in
asan)
    TAVRIN_BUILD="${TAVRIN_ASAN_BUILD:-$TAVRIN_ROOT/build-asan}"
    # The vptr check compares the type information of an object with that of the class it is
    # used as; Qt's libraries keep much of theirs hidden, so objects made inside Qt and used
    # through their public classes would be reported although nothing is wrong with them.
    sanitizers="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined"
    selection=("$@")
    ;;
tsan)
    TAVRIN_BUILD="${TAVRIN_TSAN_BUILD:-$TAVRIN_ROOT/build-tsan}"
    sanitizers="-fsanitize=thread"
    selection=(-L threads "$@")
    ;;
*)
    echo "usage: $0 asan|tsan [ctest arguments...]" >&2
    exit 2
    ;;
esac

tavrin_install_packages pulseaudio pulseaudio-utils xvfb xauth x11-utils x11-apps xdotool unzip openssl python3 poppler-utils libxml2-utils graphviz openbox
tavrin_install_packages libreoffice-core libreoffice-impress espeak-ng sox

# -O1 and line tables, as the sanitizers advise: reports still name file and line, and the
# second build of the whole program takes half the time. ccache keeps what it built last.
tavrin_configure -DTAVRIN_BUILD_TESTS=ON -DTAVRIN_DEBUG_INFO=lines \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" >/dev/null
tavrin_phase configure

# The program and the test programs that hold the chosen tests; a chosen script (the installed
# program, the desktop files) takes the whole tree. ctest names a test's program only once it
# is built, so the programs are read from CTest's own files.
targets=(tavrin)
while read -r name; do
    targets+=("$name")
done < <(cd "$TAVRIN_BUILD" && ctest --show-only=json-v1 "${selection[@]}" | python3 -c '
import json, os, pathlib, re, sys
chosen = {test["name"] for test in json.load(sys.stdin)["tests"]}
programs = set()
for listing in pathlib.Path(".").rglob("CTestTestfile.cmake"):
    for name, command in re.findall(r"^add_test\(\"?([^\s\"]+)\"? \"([^\"]+)\"", listing.read_text(), re.M):
        if name in chosen:
            programs.add(os.path.basename(command))
tests = sorted(name for name in programs if name.startswith(("tst_", "tests_")))
print("\n".join(tests if len(tests) == len(programs) else ["all"]))')
nice -n 10 cmake --build "$TAVRIN_BUILD" --parallel "${TAVRIN_SANITIZE_JOBS:-4}" --target "${targets[@]}"
tavrin_phase "$mode build"

# A report ends the process with a failure, with the stack that led to it. The speech
# dispatcher's client library splits its long voice list with strstr() over the whole rest of
# the reply, which the checked strstr() of either sanitizer makes quadratic: minutes for one list.
# The leak checker of GCC 12 takes some of glibc 2.36's dynamic thread-local blocks (those of
# the browser engine's threads) for an older layout and its tracer then reads outside memory
# at exit; without following __tls_get_addr it scans no such block, which can only add leak
# reports, never hide one.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:intercept_strstr=0:intercept_tls_get_addr=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$supp/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Debian's Qt is not built for the race checker: it sees neither Qt's own reads and writes nor
# its futex-based locks. ignore_noninstrumented_modules makes the C library calls that Qt's
# code makes (malloc, free, memcpy) as unseen as the rest of that code, instead of half-seen
# without the locks that order them; every access of the program's own code is still checked,
# and the pthread locks and thread starts inside Qt still order them.
export TSAN_OPTIONS="${TSAN_OPTIONS:-suppressions=$supp/tsan.supp:print_suppressions=0:second_deadlock_stack=1:halt_on_error=0:exitcode=66:ignore_noninstrumented_modules=1:intercept_strstr=0}"

tavrin_test_environment
trap tavrin_test_environment_stop EXIT
cd "$TAVRIN_BUILD"
# The sanitized programs run several times slower than the plain ones.
ctest --output-on-failure --parallel "${TAVRIN_SANITIZE_TEST_JOBS:-$(nproc)}" --timeout 1800 "${selection[@]}"
tavrin_phase "$mode tests"
