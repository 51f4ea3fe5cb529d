#!/usr/bin/env bash
# Builds the Debian package (Release, no tests or benchmarks) in build/deb and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
root=$(pwd)
build=$root/build/deb

configure=(-DCMAKE_BUILD_TYPE=Release -DQUILLRUN_BUILD_TESTS=OFF -DQUILLRUN_BUILD_BENCHMARKS=OFF)

cmake -S . -B "$build" -G Ninja "${configure[@]}" >/dev/null
cmake --build "$build"
rm -f "$build"/quillrun_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

debs=("$build"/quillrun_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
    echo "build-deb: cpack made no single quillrun .deb in $build" >&2
    exit 1
fi
deb=${debs[0]}

# The installed program must find its libraries through the system's paths only.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
if readelf -d "$unpacked/usr/bin/quillrun" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    echo "build-deb: usr/bin/quillrun in the package has an RPATH:" >&2
    readelf -d "$unpacked/usr/bin/quillrun" | grep -E 'RPATH|RUNPATH' >&2
    exit 1
fi

echo "$deb"
