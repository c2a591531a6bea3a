# Sound of the virtual PC (platform/sound_system.cpp and its devices): FluidSynth for General
# MIDI, libadplug for its FM chip emulator; ALSA and GLib only to keep their messages quiet (while
# SDL looks for a sound card, while FluidSynth tries a file), and the OpenMP runtime to keep
# FluidSynth's sample loader to one thread.
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(ADPLUG REQUIRED IMPORTED_TARGET adplug)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
find_package(OpenMP REQUIRED COMPONENTS CXX)
target_link_libraries(qlt_platform
  PUBLIC PkgConfig::FLUIDSYNTH PkgConfig::ADPLUG PkgConfig::ALSA PkgConfig::GLIB
  PRIVATE OpenMP::OpenMP_CXX)
