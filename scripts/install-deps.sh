#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quaverlinthorp need, when any
# of them is missing. Safe to run again: it does nothing when all are there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpng-dev zlib1g-dev
  libfluidsynth-dev timgm6mb-soundfont librtmidi-dev libadplug-dev libjack-jackd2-dev jackd2
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick openbox x11-utils
  cups printer-driver-cups-pdf poppler-utils chromium
  pulseaudio pulseaudio-utils
  dpkg-dev file desktop-file-utils appstream
  clang libclang-rt-14-dev
)
# jackd2 also brings the JACK clients the tests and benchmarks drive: jack_lsp, jack_connect,
# jack_midiseq, jack_midi_dump and jack_midi_latency_test (on Debian 12 they are part of jackd2;
# later releases move them to jack-example-tools). clang with libclang-rt-14-dev builds the
# libFuzzer targets (scripts/fuzz.sh).

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# jackd2 asks whether to enable real-time scheduling; the default answer is fine.
echo "jackd2 jackd/tweak_rt_limits boolean false" | $sudo debconf-set-selections 2>/dev/null || true
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
