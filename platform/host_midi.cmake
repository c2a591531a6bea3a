# Host MIDI ports of the virtual PC (platform/host_midi*.cpp): RtMidi for the ALSA sequencer,
# libjack for a running JACK server.
pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)
pkg_check_modules(JACK REQUIRED IMPORTED_TARGET jack)
target_link_libraries(qlt_platform PUBLIC PkgConfig::RTMIDI PkgConfig::JACK)
