#!/bin/sh
# A private PulseAudio server for the tests: a null output ("tavrin_null") and a null input
# ("tavrin_mic") in a runtime folder of its own, so that players can pause and recorders can
# capture on machines without a sound card, as root in CI as well.
#
#   tests/common/sounddaemon.sh start DIR   starts it and waits until it answers; prints the
#                                           value for PULSE_SERVER
#   tests/common/sounddaemon.sh stop DIR    ends the server started in DIR
set -eu

action=${1:-}
dir=${2:-}
if [ -z "$dir" ] || { [ "$action" != start ] && [ "$action" != stop ]; }; then
    echo "usage: $0 start|stop DIR" >&2
    exit 2
fi

case "$action" in
stop)
    if [ -f "$dir/pid" ]; then
        kill "$(cat "$dir/pid")" 2>/dev/null || true
        rm -f "$dir/pid"
    fi
    exit 0
    ;;
esac

for tool in pulseaudio pactl; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "sounddaemon.sh: $tool is missing (Debian pulseaudio, pulseaudio-utils)" >&2
        exit 1
    fi
done
mkdir -p "$dir"
chmod 700 "$dir"
socket="$dir/native"
# HOME and the state folders point into DIR, so the server writes nothing of the user's.
HOME="$dir" XDG_RUNTIME_DIR="$dir" XDG_CONFIG_HOME="$dir" PULSE_RUNTIME_PATH="$dir" \
    PULSE_STATE_PATH="$dir" PULSE_CONFIG_PATH="$dir" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --system=no --log-target=file:"$dir/log" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    --load="module-null-sink sink_name=tavrin_null" \
    --load="module-null-source source_name=tavrin_mic" \
    </dev/null >/dev/null 2>&1 &
echo $! > "$dir/pid"

tries=0
until PULSE_SERVER="unix:$socket" pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ] || ! kill -0 "$(cat "$dir/pid")" 2>/dev/null; then
        echo "sounddaemon.sh: the PulseAudio server did not start; its log:" >&2
        cat "$dir/log" >&2 2>/dev/null || true
        "$0" stop "$dir"
        exit 1
    fi
    sleep 0.1
done
echo "unix:$socket"
