#!/usr/bin/env bash
# Checks that every place naming the program's version names the same one: project(VERSION) in
# CMakeLists.txt, the top entry of debian/changelog (the package's version: a native package's
# has no Debian revision), the manual page's header and, when given, what a built program prints
# for --version and the Version field of a built package.
#   check-version.sh [--program QUILLRUN] [--deb PACKAGE.deb]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

program=
deb=
while (($#)); do
    case $1 in
    --program) program=${2:?--program needs a path} ;;
    --deb) deb=${2:?--deb needs a path} ;;
    *)
        echo "usage: check-version.sh [--program QUILLRUN] [--deb PACKAGE.deb]" >&2
        exit 2
        ;;
    esac
    shift 2
done

# "where: version" lines; the first is the one the others must equal.
found=()
found+=("CMakeLists.txt project(VERSION): $(
    sed -n '/^project(quillrun/,/)/ s/^[[:space:]]*VERSION[[:space:]]\{1,\}\([^[:space:])]*\).*/\1/p' \
        "$repo/CMakeLists.txt" | head -n 1)")
found+=("debian/changelog: $(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)")
found+=("debian/quillrun.6 .TH: $(
    sed -n 's/^\.TH QUILLRUN 6 "[^"]*" "quillrun \([^"]*\)".*/\1/p' "$repo/debian/quillrun.6")")
status=0
if [[ -n $program ]]; then
    # --version answers before any window system is needed; offscreen keeps a display out of it.
    if printed=$(QT_QPA_PLATFORM=offscreen "$program" --version 2>&1); then
        found+=("$program --version: $(sed -n 's/^quillrun \(.*\)$/\1/p' <<<"$printed")")
    else
        echo "check-version: $program --version failed:" >&2
        echo "$printed" >&2
        status=1
    fi
fi
if [[ -n $deb ]]; then
    found+=("$(basename "$deb") Version: $(dpkg-deb -f "$deb" Version)")
fi

expected=${found[0]#*: }
if [[ ! $expected =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    echo "check-version: ${found[0]%%: *} gives no version MAJOR.MINOR.PATCH ('$expected')" >&2
    status=1
fi
for line in "${found[@]:1}"; do
    if [[ ${line#*: } != "$expected" ]]; then
        echo "check-version: ${line%%: *} gives '${line#*: }', not $expected" >&2
        status=1
    fi
done
if ((status == 0)); then
    echo "check-version: $expected everywhere (${#found[@]} places)"
fi
exit "$status"
