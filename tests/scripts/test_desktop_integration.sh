#!/usr/bin/env bash
# The desktop files of an installation (cmake --install of this build into a scratch prefix that
# serves as XDG_DATA_HOME) under a private X server: the menu entry and the software-centre
# description pass their validators, the desktop knows the lesson types and opens them in
# Tavrin, and a lesson opened while Tavrin runs opens in the running copy.
#   test_desktop_integration.sh <build folder> <lesson>
set -euo pipefail

build=$(cd "$1" && pwd)
lesson=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-desktop-XXXXXX")
server=""
pid=""
cleanup() {
    for process in $pid $server; do
        kill -KILL "$process" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for file in "${logs[@]:-}"; do
        if [ -f "$file" ]; then
            echo "--- $file:" >&2
            tail -n 40 "$file" >&2
        fi
    done
    exit 1
}
for tool in Xvfb xdg-mime xdg-open mimetype update-mime-database update-desktop-database \
    desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/test.sh installs it)"
done

root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share

desktop-file-validate "$share/applications/tavrin.desktop" ||
    fail "the desktop entry does not validate"
# Warnings are the lead's to weigh; an error fails.
if appstreamcli validate --no-net "$share/metainfo/tavrin.metainfo.xml" | grep -E '^E:'; then
    fail "the metainfo file has errors"
fi

# A desktop session of this test alone: its data, its settings, generic desktop tools.
export HOME=$scratch/home XDG_DATA_HOME=$share XDG_CONFIG_HOME=$scratch/config
export XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_RUNTIME_DIR=$scratch/runtime
export PATH=$root/usr/bin:$PATH
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
unset LD_LIBRARY_PATH DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

class=$scratch/class
mkdir -p "$class"
cp "$lesson" "$class/lesson.tavrin"
for kind in iwb notebook flipchart; do
    : >"$class/lesson.$kind"
done
for pair in tavrin:application/x-tavrin iwb:application/x-iwb \
    notebook:application/x-smarttech-notebook flipchart:application/x-promethean-flipchart; do
    type=$(xdg-mime query filetype "$class/lesson.${pair%%:*}")
    [ "$type" = "${pair#*:}" ] || fail "lesson.${pair%%:*} is $type, not ${pair#*:}"
    default=$(xdg-mime query default "${pair#*:}")
    [ "$default" = "tavrin.desktop" ] || fail "${pair#*:} opens with '$default'"
done
# The lesson type has the program's own icon.
[ -f "$share/icons/hicolor/scalable/mimetypes/$(xdg-mime query filetype "$class/lesson.tavrin" |
    tr / -).svg" ] || fail "the lesson type has no icon"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
server=$!
for _ in $(seq 1 200); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$scratch/display")

# The running copy; the copy that xdg-open starts keeps its settings and log apart.
first=$scratch/first
second=$scratch/second
mkdir -p "$first/Tavrin" "$second/Tavrin" "$scratch/tmp"
echo "singleAppInstance=true" >"$first/Tavrin/settings.data"
echo "singleAppInstance=true" >"$second/Tavrin/settings.data"
logs=("$first/Tavrin/ulvek-current.log" "$second/Tavrin/ulvek-current.log")
wait_for_log() {
    local text=$1
    for _ in $(seq 1 1200); do
        if grep -aqF -- "$text" "${logs[0]}" 2>/dev/null; then
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "the running copy ended before: $text"
        sleep 0.1
    done
    fail "the running copy never logged: $text"
}
qorvDocumentLocation=$first TMPDIR=$scratch/tmp TAVRIN_AUTO_ANSWER_DIALOGS=1 tavrin \
    >"$scratch/first.txt" 2>&1 &
pid=$!
wait_for_log "Entering event loop"

cd "$class"
qorvDocumentLocation=$second TMPDIR=$scratch/tmp TAVRIN_AUTO_ANSWER_DIALOGS=1 \
    xdg-open lesson.tavrin >"$scratch/open.txt" 2>&1 || fail "xdg-open failed: $(cat "$scratch/open.txt")"
wait_for_log "Files handed over by another copy: $class/lesson.tavrin"
wait_for_log "Load file: \"$class/lesson.tavrin\""
wait_for_log "file loaded - 2 page(s)"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the running copy ended with $status after SIGTERM"
echo "desktop integration: validators, lesson types, default program and hand-over checked"
