#!/usr/bin/env bash
# Installs the build tree into a scratch folder (DESTDIR) and starts the installed program there,
# far from the build: its libraries, plugins and helper program must all come from the
# installation, and a lesson with pictures, the function plotter's formulas and the OCR window
# must work from it.
#   test_installed_program.sh <build folder> <lesson with pictures> <formula plugin test>
set -euo pipefail

build=$(cd "$1" && pwd)
lesson=$2
formula_test=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-installed-XXXXXX")
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    if [ -f "${log:-}" ]; then
        echo "--- log of the installed program:" >&2
        tail -n 60 "$log" >&2
    fi
    exit 1
}

root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
program=$root/usr/bin/tavrin
private=$root/usr/lib/tavrin

# The layout: the program alone in bin/, everything private in lib/tavrin/.
[ -x "$program" ] || fail "the program is not installed in bin/"
[ "$(ls "$root/usr/bin")" = "tavrin" ] || fail "bin/ holds more than the program: $(ls "$root/usr/bin")"
[ "$(ls "$root/usr/lib")" = "tavrin" ] || fail "the shared lib/ holds private files: $(ls "$root/usr/lib")"
for file in libtavrin_core.so libtavrin_formula.so libtavrin_ocr.so libtavrin_mediakit.so \
    libtavrin_webview.so tavrin_ocrcheck; do
    [ -e "$private/$file" ] || fail "$file is not in lib/tavrin/"
done
for file in applications/tavrin.desktop mime/packages/tavrin.xml metainfo/tavrin.metainfo.xml \
    icons/hicolor/scalable/apps/tavrin.svg icons/hicolor/48x48/apps/tavrin.png \
    icons/hicolor/scalable/mimetypes/application-x-tavrin.svg man/man1/tavrin.1.gz; do
    [ -s "$root/usr/share/$file" ] || fail "share/$file is not installed"
done

# Every library that the program and its private files load resolves, and none into the build.
for file in "$program" "$private"/*; do
    resolved=$(env -u LD_LIBRARY_PATH ldd "$file")
    if grep -F "$build" <<<"$resolved"; then
        fail "$file loads from the build folder"
    fi
    if grep "not found" <<<"$resolved"; then
        fail "$file needs a library that is not found"
    fi
done

# A teacher's start from a folder of lessons, in folders of this run alone.
class=$scratch/far/from/the/build/class
documents=$scratch/documents
mkdir -p "$class" "$documents" "$scratch/tmp" "$scratch/runtime"
chmod 700 "$scratch/runtime"
cp "$lesson" "$class/lesson with pictures.tavrin"
log=$documents/Tavrin/ulvek-current.log
run_env=(env -u LD_LIBRARY_PATH -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=offscreen
    qorvDocumentLocation="$documents" TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/runtime"
    TAVRIN_AUTO_ANSWER_DIALOGS=1)

wait_for_log() {
    local text=$1
    for _ in $(seq 1 1200); do
        if [ -f "$log" ] && grep -aqF -- "$text" "$log"; then
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "the installed program ended before: $text"
        sleep 0.1
    done
    fail "the installed program never logged: $text"
}

cd "$class"
"${run_env[@]}" "$program" --log=Verbose "lesson with pictures.tavrin" \
    --action mathTool function --action widgetTool imageOcr >"$scratch/output.txt" 2>&1 &
pid=$!
wait_for_log "file loaded - 2 page(s)"
wait_for_log "which is a T_IMAGE"
wait_for_log "Executing action: mathTool"
wait_for_log "Text recognition plugin loaded: $private/libtavrin_ocr.so"
wait_for_log "No action left to execute"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the installed program ended with $status after SIGTERM"

# The function plotter draws a formula through the plugin: the plotter's own test, run from the
# installed bin/ with the installed libraries, finds the plugin only in lib/tavrin/.
cp "$formula_test" "$root/usr/bin/"
"${run_env[@]}" LD_LIBRARY_PATH="$private" "$root/usr/bin/$(basename "$formula_test")" \
    firstPlottedFormulaLoadsThePlugin >"$scratch/formula.txt" 2>&1 ||
    { cat "$scratch/formula.txt" >&2; fail "the formula was not plotted from the installation"; }
echo "installed program: layout, libraries, lesson, formula plugin and OCR plugin checked"
