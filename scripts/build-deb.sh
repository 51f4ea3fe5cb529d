#!/usr/bin/env bash
# Builds the Debian package from debian/ with dpkg-buildpackage, checks it, and prints the path of
# its .deb. The build runs in a copy of the checkout, build/deb/quillrun-VERSION (the files git
# tracks, and new ones it does not ignore), so that the checkout stays as it is;
# dpkg-buildpackage puts quillrun_VERSION_ARCH.deb, its quillrun-dbgsym_VERSION_ARCH.deb, the
# .buildinfo and the .changes next to that copy, in build/deb/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
root=$(pwd)
out=$root/build/deb

fail() {
    echo "build-deb: $*" >&2
    exit 1
}

# The versions in CMakeLists.txt, debian/changelog and the manual page must agree before anything
# is built.
scripts/check-version.sh >/dev/null
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)

# A fresh copy every time: what a clean clone would build.
src=$out/quillrun-$version
mkdir -p "$out"
rm -rf --one-file-system "$out"/quillrun-[0-9]*/
rm -f "$out"/quillrun_*.deb "$out"/quillrun-dbgsym_*.deb "$out"/quillrun_*.buildinfo \
    "$out"/quillrun_*.changes
mkdir -p "$src"
if git -c safe.directory="$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -c safe.directory="$root" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            # A file deleted but not yet committed is listed and not there.
            if [[ -e $file || -L $file ]]; then
                printf '%s\0' "$file"
            fi
        done | tar --null -T - -cf - | tar -C "$src" -xf -
else
    tar --exclude=./build --exclude-vcs -cf - . | tar -C "$src" -xf -
fi

# debian/rules builds with debhelper's cmake build system (Release, no tests or benchmarks) and
# Debian's hardening. As many jobs as the machine has cores, unless DEB_BUILD_OPTIONS says.
if [[ " ${DEB_BUILD_OPTIONS:-} " != *" parallel="* ]]; then
    jobs=$(nproc)
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs"
fi
(cd "$src" && dpkg-buildpackage -us -uc -b)

deb=$out/quillrun_${version}_$arch.deb
dbgsym=$out/quillrun-dbgsym_${version}_$arch.deb
changes=$out/quillrun_${version}_$arch.changes
for file in "$deb" "$dbgsym" "$changes" "$out/quillrun_${version}_$arch.buildinfo"; do
    [[ -f $file ]] || fail "dpkg-buildpackage made no $(basename "$file") in $out"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
program=$unpacked/usr/bin/quillrun

# The package's files, exactly: the program, its desktop entry, icons and AppStream metainfo as
# `cmake --install` puts them, the manual page, and Debian's copyright and changelog.
expected=(
    usr/bin/quillrun
    usr/share/applications/example.kestovar.Quillrun.desktop
    usr/share/doc/quillrun/changelog.gz
    usr/share/doc/quillrun/copyright
    usr/share/icons/hicolor/scalable/apps/example.kestovar.Quillrun.svg
    usr/share/man/man6/quillrun.6.gz
    usr/share/metainfo/example.kestovar.Quillrun.metainfo.xml
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/example.kestovar.Quillrun.png")
done
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$unpacked" && find . ! -type d | sed 's|^\./||' | sort)); then
    fail "$(basename "$deb") does not hold the package's files (< missing, > not expected):
$difference"
fi

# The installed program must find its libraries through the system's paths only.
if readelf -d "$program" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    fail "usr/bin/quillrun in the package has an RPATH:
$(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
fi

# The packaged program prints the version of the package it came in.
scripts/check-version.sh --program "$program" --deb "$deb" >/dev/null

# Debian's hardening, as hardening-check (package devscripts) reads it from the program: every
# feature it knows that a program of this machine can have, and each of these five found for
# certain. Control-flow protection (x86's IBT and shadow stack) is compiled in on amd64 where
# dpkg-buildflags asks for it (Debian 13), but the linker marks a program as protected only when
# every object in it is, the C library's own start files included, and those of Debian 12 and 13
# carry no marker: that line counts only where they do (nothing forces the mark with -z ibt).
# Branch protection is AArch64's (Debian 13's hardening-check asks for it everywhere). Stack clash
# protection is compiled in on both releases, but hardening-check can report it only "unknown"
# for a program with no stack frame large enough to be probed.
hardening_options=()
cf_protection=no
if [[ $arch == amd64 || $arch == i386 ]]; then
    cf_protection=yes
    for start_file in Scrt1.o crti.o crtn.o; do
        notes=$(readelf -n "$(c++ -print-file-name="$start_file")" 2>/dev/null) || true
        [[ $notes == *"x86 feature: IBT, SHSTK"* ]] || cf_protection=no
    done
fi
[[ $cf_protection == yes ]] || hardening_options+=(--nocfprotection)
usage=$(hardening-check --help 2>&1) || true
if [[ $arch != arm64 && $usage == *--nobranchprotection* ]]; then
    hardening_options+=(--nobranchprotection)
fi
if ! hardening=$(hardening-check "${hardening_options[@]}" "$program" 2>&1); then
    fail "usr/bin/quillrun lacks Debian's hardening:
$hardening"
fi
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    grep -q "^ $feature: yes" <<<"$hardening" ||
        fail "usr/bin/quillrun lacks Debian's hardening ($feature):
$hardening"
done

# Debian's policy checker on the .changes, and with it both packages and the .buildinfo: no error
# and no warning, pedantic tags shown. The informational tags of a program built or stripped
# short of Debian's way count as well.
if ! report=$(lintian --pedantic --display-info --fail-on error,warning "$changes" 2>&1) ||
    grep -Eq '^[EW]: |hardening-|binary-has-unneeded-section' <<<"$report"; then
    fail "lintian finds fault with $(basename "$changes"):
$report"
fi

echo "$deb"
