#!/usr/bin/env bash
# Measures what CI costs: a fresh clone, empty build folders and `bash .ci/run`, pinned to a
# few cores as on the smallest CI machine, then the wall time of each phase and the job times
# that Ninja logged for the main and the fuzz builds.
#
#   scripts/ci-time.sh [--cores LIST] [--warm] [--rev REV] [--keep]
#       --cores LIST  the cores to run on, as taskset takes them (default 0,1)
#       --warm        keep the compiler cache of the last run and touch one source file of
#                     src/model, as a developer's next submission does; without it the
#                     cache starts empty, as on a new CI machine
#       --rev REV     the commit to measure (default HEAD)
#       --keep        leave the clone and its build folders in place afterwards
#   scripts/ci-time.sh --log FILE
#       only sums the job times of one .ninja_log
#
# The clone lives in $TAVRIN_CI_TIME_DIR (default ${TMPDIR:-/tmp}/tavrin-ci-time) with the
# project's shared folder linked beside it; the cache of the runs lives there too.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Sums a Ninja log's job times by kind; each output counts once, at its last run.
sum_log() {
    python3 - "$1" <<'PY'
import sys
latest = {}
with open(sys.argv[1]) as log:
    for line in log:
        if line.startswith('#'):
            continue
        fields = line.rstrip('\n').split('\t')
        if len(fields) < 4:
            continue
        start, end, output = int(fields[0]), int(fields[1]), fields[3]
        latest[output] = (start, end, fields[4] if len(fields) > 4 else '')
# A step with several outputs is logged once per output: count it once.
jobs = {}
for output, key in latest.items():
    jobs.setdefault(key, output)
kinds = {'compile src/': 0, 'compile tests/': 0, 'compile other': 0, 'link and archive': 0,
         'generated and the rest': 0}
counts = dict.fromkeys(kinds, 0)
for (start, end, _), output in jobs.items():
    ms = end - start
    name = output.rsplit('/', 1)[-1]
    if output.endswith('.o') and '_autogen' not in output and 'qrc_' not in name:
        if output.startswith('src/') and '/CMakeFiles/' in output:
            kind = 'compile src/'
        elif output.startswith(('tests/', 'testsupport/')):
            kind = 'compile tests/'
        else:
            kind = 'compile other'
    elif output.endswith(('.so', '.a')) or ('.' not in name and 'autogen' not in output
                                              and name != 'timestamp'):
        kind = 'link and archive'
    else:
        kind = 'generated and the rest'
    kinds[kind] += ms
    counts[kind] += 1
total = sum(kinds.values())
print(f'  jobs: {len(jobs)}, job time {total / 60000:.1f} min')
for kind, ms in kinds.items():
    if counts[kind]:
        print(f'    {kind:24} {ms / 60000:7.1f} min  ({counts[kind]} jobs)')
PY
}

if [ "${1:-}" = "--log" ]; then
    sum_log "$2"
    exit 0
fi

cores="0,1"
warm=0
rev="HEAD"
keep=0
while [ $# -gt 0 ]; do
    case "$1" in
        --cores) cores="$2"; shift 2 ;;
        --warm) warm=1; shift ;;
        --rev) rev="$2"; shift 2 ;;
        --keep) keep=1; shift ;;
        *) echo "usage: scripts/ci-time.sh [--cores LIST] [--warm] [--rev REV] [--keep] | --log FILE" >&2
           exit 2 ;;
    esac
done

base="${TAVRIN_CI_TIME_DIR:-${TMPDIR:-/tmp}/tavrin-ci-time}"
clone="$base/main"
export CCACHE_DIR="$base/ccache"
mkdir -p "$base"
rm -rf "$clone"
if [ "$warm" = 0 ]; then
    rm -rf "$CCACHE_DIR"
fi
mkdir -p "$CCACHE_DIR"
git clone --quiet --no-hardlinks "$root" "$clone"
git -C "$clone" checkout --quiet "$(git -C "$root" rev-parse "$rev")"
if [ -d "$root/../shared" ] && [ ! -e "$base/shared" ]; then
    ln -s "$(cd "$root/../shared" && pwd)" "$base/shared"
fi
if [ "$warm" = 1 ]; then
    touched="$(cd "$clone" && ls src/model/*.cpp | head -n 1)"
    echo "// touched by ci-time.sh" >>"$clone/$touched"
    echo "warm run: the cache of the last run kept, $touched touched"
else
    echo "cold run: an empty compiler cache"
fi

output="$base/ci-run.log"
started=$(date +%s)
status=0
(cd "$clone" && CI=true taskset -c "$cores" bash .ci/run </dev/null) >"$output" 2>&1 || status=$?
finished=$(date +%s)

echo "commit $(git -C "$clone" rev-parse --short HEAD) on cores $cores ($(taskset -c "$cores" nproc) of them)"
echo ".ci/run: $(( (finished - started) / 60 )) min $(( (finished - started) % 60 )) s, exit $status"
grep -E '^== phase ' "$output" | sed 's/^== phase /  /' || true
grep -E '^[0-9]+% tests passed|^Total Test time' "$output" | sed 's/^/  /' || true
for log in "$clone/build/.ninja_log" "$clone/build-fuzzing/.ninja_log"; do
    if [ -f "$log" ]; then
        echo "${log#"$clone/"}:"
        sum_log "$log"
    fi
done
if [ "$status" != 0 ]; then
    echo "the run failed; its output is in $output"
fi
if [ "$keep" = 0 ]; then
    rm -rf "$clone"
fi
exit "$status"
