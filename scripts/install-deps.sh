#!/usr/bin/env bash
# Installs the Debian packages Quaverlinthorp needs, when any of them is missing. Safe to run
# again: it does nothing when all are there.
#   scripts/install-deps.sh run    what building and running the three programs need (the run
#                                  command): compilers, CMake and the libraries' headers
#   scripts/install-deps.sh [test] that and what the tests, the benchmarks and the fuzz targets
#                                  drive: sound, display, printing and MIDI servers, the test
#                                  frameworks, clang and the package checkers
# The run set holds no sound, display or print server: a desktop that runs its own (PipeWire, say)
# keeps it as it is.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpng-dev zlib1g-dev libasound2-dev libglib2.0-dev
  libfluidsynth-dev timgm6mb-soundfont librtmidi-dev libadplug-dev libjack-jackd2-dev
)
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev jackd2
  xvfb xauth xdotool imagemagick openbox x11-utils
  cups printer-driver-cups-pdf poppler-utils chromium
  pulseaudio pulseaudio-utils
  dpkg-dev file desktop-file-utils appstream lintian
  clang libclang-rt-14-dev clang-format
)
# jackd2 also brings the JACK clients the tests and benchmarks drive: jack_lsp, jack_connect,
# jack_midiseq, jack_midi_dump and jack_midi_latency_test (on Debian 12 they are part of jackd2;
# later releases move them to jack-example-tools). clang with libclang-rt-14-dev builds the
# libFuzzer targets (scripts/fuzz.sh). dpkg-dev, file and lintian make and check the Debian
# package; desktop-file-utils and appstream validate the desktop entry and the metainfo.

case ${1:-test} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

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
