#!/usr/bin/env bash
# The Debian package made of this build as scripts/package.sh makes it: its maintainer scripts
# run no ldconfig for the program's private libraries, and the exit codes its manual page gives
# for the help, the version and a command line that cannot be read are the ones the packaged
# program ends with.
#   test_debian_package.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/package.sh installs it)"
done

deb=$("$scripts/debian_package.sh" "$build" "$scratch/out" 2>"$scratch/package.txt") ||
    { cat "$scratch/package.txt" >&2; fail "the package was not made"; }
[ -f "$deb" ] || fail "no package: $deb"

# The private libraries are in the package and no maintainer script calls ldconfig for them.
contents=$(dpkg-deb --contents "$deb")
grep -q '/usr/lib/tavrin/libtavrin_core.so$' <<<"$contents" ||
    fail "the package holds no private library"
dpkg-deb --control "$deb" "$scratch/control"
for script in preinst postinst prerm postrm config; do
    if [ -f "$scratch/control/$script" ] && grep -n ldconfig "$scratch/control/$script"; then
        fail "DEBIAN/$script calls ldconfig"
    fi
done
if [ -f "$scratch/control/triggers" ] && grep -n ldconfig "$scratch/control/triggers"; then
    fail "DEBIAN/triggers activates ldconfig"
fi

# The exit status section of the packaged manual page: each code with what it says.
root=$scratch/root
dpkg-deb --extract "$deb" "$root"
manual=$root/usr/share/man/man1/tavrin.1.gz
[ -s "$manual" ] || fail "the package has no manual page"
declare -A said
code=""
section=""
while IFS= read -r line; do
    case $line in
    .SH*) section=${line#.SH } code="" ;;
    .TP) code="" ;;
    .B\ [0-9]*) [ "$section" = "EXIT STATUS" ] && code=${line#.B } ;;
    *) [ -n "$code" ] && said[$code]="${said[$code]:-} $line" ;;
    esac
done < <(gzip -dc "$manual")
[ ${#said[@]} -gt 0 ] || fail "the manual page lists no exit codes"

# The packaged program, without a display, from folders of this run alone.
run() {
    mkdir -p "$scratch/documents" "$scratch/home" "$scratch/tmp"
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH \
        HOME="$scratch/home" TMPDIR="$scratch/tmp" qorvDocumentLocation="$scratch/documents" \
        "$root/usr/bin/tavrin" "$@" >"$scratch/run.txt" 2>&1 || status=$?
    echo "$status"
}
for pair in "--help:help" "--version:version" "--no-such-option:command line cannot be read"; do
    option=${pair%%:*}
    meaning=${pair#*:}
    status=$(run "$option")
    [ -n "${said[$status]:-}" ] || fail "$option ends with $status, which the manual page does not list"
    grep -qF "$meaning" <<<"${said[$status]}" ||
        fail "$option ends with $status, which the manual page gives as:${said[$status]}"
    for other in "${!said[@]}"; do
        [ "$other" = "$status" ] && continue
        if grep -qF "$meaning" <<<"${said[$other]}"; then
            fail "the manual page gives $other for $option, which ends with $status"
        fi
    done
done
[ "$(run --no-such-option)" = "3" ] || fail "a command line that cannot be read does not end with 3"
echo "Debian package: no ldconfig in its scripts, exit codes as its manual page gives them"
