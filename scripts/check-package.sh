#!/usr/bin/env bash
# Builds the Debian package (scripts/build-deb.sh: dpkg-buildpackage from debian/, with lintian
# and hardening-check on the result) and proves it on a freshly bootstrapped root of the host's
# own Debian release (12 or 13), the release it was built on. Needs root (debootstrap, chroot, mounts); exits
# 77, "skipped" to CTest, for anyone else, before anything would ask for a password.
set -euo pipefail
cd "$(dirname "$0")/.."
if ((EUID != 0)); then
    echo "check-package: skipped: the package's check on a clean root needs root" >&2
    exit 77
fi
scripts/build-deb.sh >/dev/null
exec scripts/check-deb-in-chroot.sh
