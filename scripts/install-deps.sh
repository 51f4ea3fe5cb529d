#!/usr/bin/env bash
# Installs the Debian packages that a profile needs, and only those that are missing.
#   install-deps.sh run    what building and running the program needs
#   install-deps.sh test   that, plus what the test suite and the benchmarks need
#   install-deps.sh package  that of "run", plus what building the Debian package, checking it
#                          and installing it on a clean root need
set -euo pipefail

profile=${1:-run}

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev          # Qt 6 Widgets and Gui
    qt6-tools-dev qt6-l10n-tools # Qt's Linguist tools: the catalogues built from translations/*.ts
    qt6-translations-l10n # Qt's own words (buttons, the file dialog) in the user's language
    libcups2-dev          # the print system's client library and headers
    fonts-liberation2     # Liberation Sans, the program's face
    xdg-utils             # xdg-open, which opens the web page
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format
    xvfb xauth xdotool x11-utils imagemagick   # real windows, clicks and screenshots
    python3                                     # the end-to-end tests' pixel and PDF helper, the fake print servers
    cups cups-client cups-filters poppler-utils # a private print queue and reading its PDF back
    cups-ipp-utils                              # driverless printers to print on: CUPS's IPP Everywhere simulator
    locales                                     # the character maps the paper tests build a locale of their own with
    desktop-file-utils appstream                # validating the desktop entry and metainfo
    valgrind libxdamage-dev                     # instruction counts and start-up of the benchmarks
    openbox weston xwayland qt6-wayland qt6-gtk-platformtheme # real desktops: a window manager, a Wayland session, GTK's dark theme
    qt6-base-private-dev                        # accessibility tests: Qt's switch for it, without a reader
    python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus # a screen reader's view of the windows, on a private bus
    orca speech-dispatcher libglib2.0-bin       # the real screen reader, its speech server (dummy output) and gsettings
)

# The package's build (dpkg-buildpackage, debhelper; debian/control's Build-Depends are the run
# profile's), its checks, and the clean root it is installed on.
package_packages=(
    dpkg-dev debhelper    # dpkg-buildpackage and the dh sequence debian/rules runs
    lintian devscripts    # the package's check: Debian's policy checker and hardening-check
    debootstrap           # a clean Debian root for the package and the first run
)

packages=("${run_packages[@]}")
case $profile in
run) ;;
test) packages+=("${test_packages[@]}") ;;
package) packages+=("${package_packages[@]}") ;;
*)
    echo "install-deps: unknown profile '$profile' (run, test or package)" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

# sudo starts apt with a clean environment: DEBIAN_FRONTEND has to be handed over on its command
# line, or a package's configuration could stop to ask a question.
if ((EUID == 0)); then
    as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null; then
    as_root=(sudo DEBIAN_FRONTEND=noninteractive)
else
    echo "install-deps: these packages are missing and there is no sudo to install them:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi

# apt's own progress shows: on a fresh machine the download takes a while. Another apt or dpkg
# running (an unattended upgrade, a second install) holds their lock: apt waits for it, up to
# ten minutes, rather than failing at once.
echo "install-deps: installing ${missing[*]}"
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${as_root[@]}" "${apt[@]}" update -qq
"${as_root[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
