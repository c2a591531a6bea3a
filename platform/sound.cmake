# Sound of the virtual PC (platform/sound_system.cpp and its devices): FluidSynth for General
# MIDI, libadplug for its FM chip emulator, ALSA only to keep its messages quiet while SDL looks
# for a sound card, and the OpenMP runtime to keep FluidSynth's sample loader to one thread.
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(ADPLUG REQUIRED IMPORTED_TARGET adplug)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
find_package(OpenMP REQUIRED COMPONENTS CXX)
target_link_libraries(qlt_platform PUBLIC PkgConfig::FLUIDSYNTH PkgConfig::ADPLUG PkgConfig::ALSA
                      PRIVATE OpenMP::OpenMP_CXX)
