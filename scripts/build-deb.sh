#!/usr/bin/env bash
# Builds the Debian package (Release, no tests or benchmarks) in build/deb and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
root=$(pwd)
build=$root/build/deb

# Built with the flags every Debian package is built with, hardening included: the stack
# protector, fortified functions, read-only relocations and immediate binding (PIE is the
# compiler's own default). Given on every configure, so that a build folder made before takes
# them too. The Release build's -O3 comes after dpkg-buildflags' -O2, and wins.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
configure=(-DCMAKE_BUILD_TYPE=Release -DQUILLRUN_BUILD_TESTS=OFF -DQUILLRUN_BUILD_BENCHMARKS=OFF
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
    "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags")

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

# Debian's hardening, as hardening-check (package devscripts) reads it from the program.
# Its own status counts features beyond these five (control-flow protection, say).
hardening=$(hardening-check "$unpacked/usr/bin/quillrun" 2>&1) || true
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    if ! grep -q "^ $feature: yes" <<<"$hardening"; then
        echo "build-deb: usr/bin/quillrun lacks Debian's hardening ($feature):" >&2
        echo "$hardening" >&2
        exit 1
    fi
done

# Debian's policy checker: no error and no warning, pedantic tags shown. The informational tags
# of a program built or stripped short of Debian's way count as well.
if ! report=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1) ||
    grep -Eq '^[EW]: |hardening-|binary-has-unneeded-section' <<<"$report"; then
    echo "build-deb: lintian finds fault with $deb:" >&2
    echo "$report" >&2
    exit 1
fi

echo "$deb"
