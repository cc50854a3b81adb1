#!/usr/bin/env bash
# Makes the Debian package of a built tree (cpack -G DEB) in the output folder and prints its
# path.
#   debian_package.sh <build folder> [<output folder>, the build folder by default]
# CPack gives a package whose libraries lie below /usr/lib maintainer scripts that run ldconfig.
# The program's libraries are private, found through its run path, so ldconfig has nothing to
# do for them: those scripts are taken out of the package.
set -euo pipefail
build=$(cd "$1" && pwd)
out=${2:-$build}
mkdir -p "$out"
out=$(cd "$out" && pwd)

rm -f "$out"/tavrin_*.deb
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >&2)
deb=$(ls "$out"/tavrin_*.deb)

tree=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-deb-XXXXXX")
trap 'rm -rf "$tree"' EXIT
dpkg-deb --raw-extract "$deb" "$tree/root"
changed=0
for script in postinst postrm; do
    file=$tree/root/DEBIAN/$script
    [ -f "$file" ] || continue
    # Anything beside the shell's preamble, the argument test and ldconfig is a script of the
    # package's own, which must not go unnoticed.
    rest=$(grep -vE '^#!|^[[:space:]]*$|^[[:space:]]*set -e[[:space:]]*$|^[[:space:]]*(if \[ "\$1" = "[a-z-]+" \]; then|fi|ldconfig)[[:space:]]*$' "$file" || true)
    if [ -n "$rest" ]; then
        echo "debian_package.sh: DEBIAN/$script does more than run ldconfig:" >&2
        echo "$rest" >&2
        exit 1
    fi
    rm "$file"
    changed=1
done
if [ "$changed" -eq 1 ]; then
    dpkg-deb --root-owner-group -Zgzip --build "$tree/root" "$deb" >&2
fi
echo "$deb"
