#!/usr/bin/env bash
# Renders the committed PNG artwork from its SVG sources in resources/. The build uses the
# committed PNGs; run this after editing a source and commit both.
# Needs rsvg-convert (librsvg2-bin) and Liberation Sans (fonts-liberation2).
set -euo pipefail

resources=$(cd "$(dirname "$0")/../resources" && pwd)

command -v rsvg-convert >/dev/null || {
    echo "make-artwork: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
    exit 1
}
[[ -n $(fc-list 'Liberation Sans') ]] || {
    echo "make-artwork: Liberation Sans is missing (apt-get install fonts-liberation2)" >&2
    exit 1
}

render() { # source width height output
    rsvg-convert --width "$2" --height "$3" --output "$4.tmp" "$1"
    mv "$4.tmp" "$4"
}

# Banners: each size is rendered from the vector source, never scaled from the other, so
# that the 1x text is laid out and antialiased for 1x pixels.
for banner in top bottom; do
    render "$resources/banners/$banner.svg" 729 50 "$resources/banners/$banner.png"
    render "$resources/banners/$banner.svg" 1458 100 "$resources/banners/$banner@2x.png"
done

# Icon: the 16 px size has its own pixel drawing; the others come from the full drawing.
for size in 16 24 32 48 64 128 256; do
    source=$resources/icons/quillrun.svg
    ((size == 16)) && source=$resources/icons/quillrun-16.svg
    dir=$resources/icons/hicolor/${size}x${size}/apps
    mkdir -p "$dir"
    render "$source" "$size" "$size" "$dir/example.kestovar.Quillrun.png"
done
