#!/usr/bin/env bash
# Runs the whole test suite several times on a busy machine, beside a copy of Tavrin that a
# teacher runs with its default settings, to show which tests depend on timing or on having
# the machine to themselves.
#
#   scripts/stress-tests.sh [RUNS]     (default 5)
#
# It builds as scripts/test.sh does, keeps every core busy with stress-ng as a busy CI machine's
# other work does, starts one copy of the program under an X server of its own, runs ctest RUNS
# times as scripts/test.sh does (two tests a core), prints each run's failures and a summary,
# and stops everything it started.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

runs="${1:-5}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [RUNS]" >&2
    exit 2
fi

tavrin_install_packages stress-ng pulseaudio pulseaudio-utils xvfb xauth x11-utils x11-apps xdotool unzip \
    openssl python3 poppler-utils libxml2-utils graphviz openbox libreoffice-core libreoffice-impress espeak-ng sox
tavrin_configure -DTAVRIN_BUILD_TESTS=ON
tavrin_build
tavrin_test_environment

cores=$(nproc)
jobs=$(tavrin_test_jobs)
load_workers=$cores
work=$(mktemp -d)
pids=()
stop_all() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    tavrin_test_environment_stop
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

stress-ng --cpu "$load_workers" --timeout 86400 --quiet &
pids+=($!)

# The teacher's copy: default settings (its ports, its single-instance name in the shared
# temporary folder), its own screen and documents, so that it holds what a real copy holds
# without touching the user's files.
# The X server picks a free display itself and names it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 600); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display_number=$(head -n 1 "$work/display")
mkdir -p "$work/home" "$work/documents"
env -u QT_QPA_PLATFORM -u TMPDIR DISPLAY=":$display_number" HOME="$work/home" \
    qorvDocumentLocation="$work/documents" "$TAVRIN_BUILD/src/app/tavrin" >"$work/tavrin.log" 2>&1 &
pids+=($!)
teacher_copy=$!

cd "$TAVRIN_BUILD"
summary=()
failed_runs=0
for run in $(seq "$runs"); do
    if ! kill -0 "$teacher_copy" 2>/dev/null; then
        echo "The teacher's copy of Tavrin is no longer running; see $work/tavrin.log" >&2
    fi
    echo "== run $run of $runs: ctest --parallel $jobs beside $load_workers busy cores"
    log="$work/run$run.log"
    status=0
    ctest --parallel "$jobs" --timeout 900 --output-on-failure >"$log" 2>&1 || status=$?
    grep -E '^[0-9]+% tests passed' "$log" || true
    failures=$(sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' || true)
    if [ "$status" -ne 0 ]; then
        failed_runs=$(( failed_runs + 1 ))
        echo "$failures"
        # Each failing test's own output, for reading rather than rerunning.
        cp "$log" "$TAVRIN_BUILD/stress-run$run.log"
        echo "   full output: $TAVRIN_BUILD/stress-run$run.log"
        summary+=("run $run: failed: $(echo "$failures" | awk '{print $3}' | tr '\n' ' ')")
    else
        summary+=("run $run: passed")
    fi
done

echo "== summary"
printf '%s\n' "${summary[@]}"
echo "$(( runs - failed_runs )) passed, $failed_runs failed"
[ "$failed_runs" -eq 0 ]
