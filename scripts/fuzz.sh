#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and AddressSanitizer/UBSan in a tree of
# their own and runs them over seeds the program writes itself plus the shared corpus.
#
#   scripts/fuzz.sh [target|all] [seconds]
#       fuzzes one target (zipreader, nativedocument, pagerecords, recordcodecs, svgreader,
#       iwbreader, smartnotebook, pastedtext, foreignhtml, notesreader, votexml,
#       flipchart, orvixmessage, ocrlanguage, tokenfiles, librarycatalogue) or all of
#       them for the given time each (default 600) on TAVRIN_FUZZ_JOBS processes (default 4).
#       The corpus grows in $TAVRIN_FUZZ_BUILD/corpus/<target>; crashes, hangs and leaks
#       are kept in $TAVRIN_FUZZ_BUILD/artifacts/<target>/.
#   scripts/fuzz.sh --check
#       every target over all its seeds, then a fixed number of runs from a fixed seed, as the
#       test run does: the same inputs every time, so it cannot flake. Each target's runs stop
#       after TAVRIN_FUZZ_CHECK_SECONDS (default 90) once its seeds have all run, so that a
#       slow machine makes fewer of them instead of taking longer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

TAVRIN_BUILD="${TAVRIN_FUZZ_BUILD:-$TAVRIN_ROOT/build-fuzzing}"
FUZZ_DIR="$TAVRIN_ROOT/fuzz"
# The shared corpus sits beside the main checkout; a worktree elsewhere names it in TAVRIN_CORPUS.
SHARED_CORPUS="${TAVRIN_CORPUS:-$TAVRIN_ROOT/../shared/corpus}"
ALL_TARGETS=(zipreader nativedocument pagerecords recordcodecs svgreader iwbreader smartnotebook
    pastedtext foreignhtml notesreader votexml flipchart orvixmessage ocrlanguage tokenfiles librarycatalogue)
CHECK_RUNS="${TAVRIN_FUZZ_CHECK_RUNS:-3000}"
CHECK_SECONDS="${TAVRIN_FUZZ_CHECK_SECONDS:-90}"

tavrin_install_packages clang libclang-rt-14-dev python3

sanitizers="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined"
# -O1 and line tables, as the sanitizers advise: reports still name file and line, and the
# sanitized libraries build in half the time.
tavrin_configure -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_FUZZERS=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DTAVRIN_DEBUG_INFO=lines \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" >/dev/null
tavrin_build --target tavrin_fuzz_seeds $(printf 'fuzz_%s ' "${ALL_TARGETS[@]}")
tavrin_phase "fuzz build"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$FUZZ_DIR/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

# Seeds: what the program writes, the shared corpus of archives and the hostile documents.
seeds="$TAVRIN_BUILD/seeds"
rm -rf "$seeds"
# The platform plugin's own allocations outlive the seed writer; they are no leak of ours.
ASAN_OPTIONS=detect_leaks=0 "$TAVRIN_BUILD/fuzz/tavrin_fuzz_seeds" "$seeds/made" 2>/dev/null
mkdir -p "$seeds"/{zipreader,nativedocument,pagerecords,recordcodecs,svgreader,iwbreader,pastedtext}
mkdir -p "$seeds"/{foreignhtml,notesreader,votexml,flipchart,smartnotebook,orvixmessage}
mkdir -p "$seeds/ocrlanguage"
mkdir -p "$seeds/tokenfiles"
mkdir -p "$seeds/librarycatalogue"
cp "$seeds"/made/zip/* "$seeds/zipreader/"
cp "$seeds"/made/native/* "$seeds/nativedocument/"
cp "$seeds"/made/pages/* "$seeds/pagerecords/"
# Page descriptions that once broke a reader or a painter.
cp "$FUZZ_DIR"/seeds/pagerecords/* "$seeds/pagerecords/"
cp "$seeds"/made/records/* "$seeds/recordcodecs/"
# SVG from other programs and from the project's own tests.
if [ -d "$SHARED_CORPUS/svg" ]; then
    find "$SHARED_CORPUS/svg" -name '*.svg' -size -64k -exec cp {} "$seeds/svgreader/" \;
fi
cp "$FUZZ_DIR"/seeds/svgreader/*.svg "$seeds/svgreader/" 2>/dev/null || true
# IWB: the hand-made content bare and packed with a picture, and archives that hold no lesson.
cp "$FUZZ_DIR"/seeds/iwbreader/*.xml "$seeds/iwbreader/"
# Lessons built to leak local files or to cost minutes, just past each of the reader's limits.
cp "$seeds"/made/iwb/* "$seeds/iwbreader/"
cp "$seeds"/made/svg/* "$seeds/svgreader/"
# Rich text as other programs put it on the clipboard.
cp "$FUZZ_DIR"/seeds/pastedtext/* "$seeds/pastedtext/"
# Dropped HTML starts from the same rich text and the hostile shapes beside it.
cp "$FUZZ_DIR"/seeds/pastedtext/* "$seeds/foreignhtml/"
cp "$FUZZ_DIR"/seeds/foreignhtml/* "$seeds/foreignhtml/"
cp "$seeds"/made/notes/* "$seeds/notesreader/"
cp "$seeds"/made/votes/* "$seeds/votexml/"
# Viewers' requests to the remote control, as its tests send them.
cp "$FUZZ_DIR"/seeds/orvixmessage/* "$seeds/orvixmessage/"
# Library catalogues as the library panel's tests serve them, and a hostile one.
cp "$FUZZ_DIR"/seeds/librarycatalogue/* "$seeds/librarycatalogue/"
# Flipcharts the tests' fixture writer makes.
cp "$seeds"/made/flipchart/* "$seeds/flipchart/"
# SMART Notebook: packages the program wrote and their bare pages.
cp "$seeds"/made/smart/* "$seeds/smartnotebook/"
# OCR language files: the updater test's bytes, a table that points outside its file, and
# cut copies of Debian's English and orientation data: their heads, and their small parts
# under a table rewritten to hold only those, as far as a fuzz input reaches.
printf 'x%.0s' $(seq 5000) >"$seeds/ocrlanguage/garbage"
cp "$FUZZ_DIR"/seeds/ocrlanguage/* "$seeds/ocrlanguage/"
for language in eng osd; do
    data="/usr/share/tesseract-ocr/5/tessdata/$language.traineddata"
    [ -f "$data" ] || continue
    head -c 65536 "$data" >"$seeds/ocrlanguage/$language-head"
    python3 - "$data" "$seeds/ocrlanguage/$language-parts" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
count = struct.unpack('<i', data[:4])[0]
offsets = list(struct.unpack('<%dq' % count, data[4:4 + 8 * count]))
present = sorted(i for i, o in enumerate(offsets) if o >= 0)
kept, parts, at = [-1] * count, [], 4 + 8 * count
for k, i in enumerate(present):
    end = offsets[present[k + 1]] if k + 1 < len(present) else len(data)
    if end - offsets[i] <= 16384:
        kept[i] = at
        parts.append(data[offsets[i]:end])
        at += end - offsets[i]
open(sys.argv[2], 'wb').write(struct.pack('<i', count) + struct.pack('<%dq' % count, *kept) + b''.join(parts))
PY
done
# Token files the program writes.
cp "$seeds"/made/tokens/* "$seeds/tokenfiles/"
python3 - "$FUZZ_DIR/seeds/iwbreader/lesson.xml" "$seeds/iwbreader/lesson.iwb" <<'PY'
import struct, sys, zipfile, zlib
def png(width, height):
    rows = b''.join(b'\x00' + b'\xff\x00\x00' * width for _ in range(height))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')
with zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as package:
    package.writestr('content.xml', open(sys.argv[1], 'rb').read())
    package.writestr('background-image.png', png(8, 8))
    package.writestr('images/dot.png', png(4, 3))
PY
if [ -d "$SHARED_CORPUS/zip" ]; then
    find "$SHARED_CORPUS/zip" -maxdepth 1 -name 'go-*.zip' -exec cp {} "$seeds/iwbreader/" \;
fi
if [ -d "$SHARED_CORPUS/zip" ]; then
    find "$SHARED_CORPUS/zip" -name '*.zip' -exec cp {} "$seeds/zipreader/" \;
fi
if [ -d "$SHARED_CORPUS/fuzz" ]; then
    for file in "$SHARED_CORPUS"/fuzz/*.tavrin; do
        # Thousands of pages make each run minutes long: a test of the page loading, not
        # of the readers.
        case "$(basename "$file")" in pages-*) continue ;; esac
        cp "$file" "$seeds/nativedocument/"
        # Its page description on its own, for the page records.
        python3 - "$file" "$seeds/pagerecords/$(basename "$file" .tavrin).xml" <<'PY' || true
import io, sys, zipfile
data = open(sys.argv[1], 'rb').read()[12:]
with zipfile.ZipFile(io.BytesIO(data)) as package:
    open(sys.argv[2], 'wb').write(package.read('pages.xml'))
PY
    done
fi

run_target() {
    local target="$1"; shift
    local binary="$TAVRIN_BUILD/fuzz/fuzz_$target"
    local dictionary="$FUZZ_DIR/dictionaries/$target.dict"
    mkdir -p "$TAVRIN_BUILD/artifacts/$target"
    "$binary" -dict="$dictionary" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$TAVRIN_BUILD/artifacts/$target/" "$@"
}

# One fixed check of a target; its log is kept beside the run for the report.
check_target() {
    local target="$1" work
    work="$(mktemp -d)"
    # A fresh first folder takes what the run finds, so the seeds stay as they are.
    local status=0
    run_target "$target" -runs="$CHECK_RUNS" -max_total_time="$CHECK_SECONDS" -seed=1 -timeout=120 \
        "$work" "$seeds/$target" >"$TAVRIN_BUILD/check-$target.log" 2>&1 || status=$?
    # The seeds run before the time counts; a target that never got through them has not
    # been checked.
    if [ "$status" -eq 0 ] && ! grep -aq "INITED" "$TAVRIN_BUILD/check-$target.log"; then
        echo "fuzz_$target did not run all its seeds" >>"$TAVRIN_BUILD/check-$target.log"
        status=1
    fi
    echo "$status" >"$TAVRIN_BUILD/check-$target.status"
    rm -rf "$work"
}

if [ "${1:-}" = "--check" ]; then
    # The targets run side by side, as many at once as there are cores: each is one process.
    for target in "${ALL_TARGETS[@]}"; do
        while [ "$(jobs -pr | wc -l)" -ge "$(nproc)" ]; do
            wait -n || true
        done
        echo "== fuzz_$target: $CHECK_RUNS runs or $CHECK_SECONDS s over $(ls "$seeds/$target" | wc -l) seeds"
        rm -f "$TAVRIN_BUILD/check-$target.status"
        check_target "$target" &
    done
    wait
    failed=0
    for target in "${ALL_TARGETS[@]}"; do
        if [ "$(cat "$TAVRIN_BUILD/check-$target.status" 2>/dev/null)" = "0" ]; then
            echo "== fuzz_$target: $(grep -aE "DONE|^Done" "$TAVRIN_BUILD/check-$target.log" | tail -n 1)"
        else
            tail -n 60 "$TAVRIN_BUILD/check-$target.log"
            echo "fuzz_$target failed; its input is in $TAVRIN_BUILD/artifacts/$target/"
            failed=1
        fi
    done
    if [ "$failed" -ne 0 ]; then
        exit 1
    fi
    tavrin_phase "fuzz runs"
    exit 0
fi

target="${1:-all}"
seconds="${2:-600}"
jobs="${TAVRIN_FUZZ_JOBS:-4}"
if [ "$target" = "all" ]; then
    targets=("${ALL_TARGETS[@]}")
else
    targets=("$target")
fi
for target in "${targets[@]}"; do
    corpus="$TAVRIN_BUILD/corpus/$target"
    mkdir -p "$corpus"
    echo "== fuzz_$target for $seconds s on $jobs processes"
    run_target "$target" -fork="$jobs" -ignore_crashes=0 -max_total_time="$seconds" \
        -print_final_stats=1 "$corpus" "$seeds/$target"
done
