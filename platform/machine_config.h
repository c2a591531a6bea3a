// The virtual PC's hardware and the test machine, chosen by environment variables. Only the
// platform reads them; the programs themselves read no environment.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pc {

enum class VideoCard { Vga, Ega, EgaMono, Mcga, Cga, Att, Hercules, Ega64k, None };
enum class DisplayMode { Window, Headless };
enum class ClockMode { Real, Virtual };
// Host MIDI: which desktop MIDI system to use, which of its ports feed the emulated interfaces,
// and where the program's MIDI output goes (the built-in synthesizer, a host port, both, none).
enum class MidiSystem { Auto, Alsa, Jack, None };
enum class MidiInMode { Auto, Pattern, None };
enum class MidiOutMode { Synth, Host, Both, None };
// Where the mixed sound goes: the host's audio device, a WAV file, nowhere; Memory keeps it for
// tests.
enum class AudioMode { Device, Wav, None, Memory };
// The printer on LPT1 (QLT_PRINTER): bytes appended to a file, a print command fed each job, or
// a printer whose status reports a fault.
enum class PrinterMode { File, Command, Offline, TimeOut, IoError, PaperOut };
struct PrinterSetting {
  PrinterMode mode = PrinterMode::File;
  std::string path = "QLT.PRN";      // file: relative paths lie in the working folder
  std::vector<std::string> command;  // command: the program and its arguments, no shell
};
// The disk (QLT_DISK): sound, full (writes stop short), read-only (files cannot be created), or
// not ready (a DOS critical error at the next file access).
enum class DiskMode { Ok, Full, ReadOnly, NotReady };

// An environment variable with a value the platform does not know.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The virtual clock's date unless QLT_DATE sets another: Monday 3 January 1994, in days since
// 1970-01-01.
inline constexpr int32_t kVirtualStartDay = 8768;

struct MachineConfig {
  VideoCard video = VideoCard::Vga;
  DisplayMode display = DisplayMode::Window;
  bool mouse = true;
  ClockMode clock = ClockMode::Real;
  // Time of day and date at which the virtual clock starts: hundredths of a second since
  // midnight, and days since 1970-01-01 (the real clock takes the host's).
  int64_t start_time_cs = 12 * 360000;
  int32_t start_day = kVirtualStartDay;
  std::string script_path;  // QLT_SCRIPT; empty: the host keyboard and mouse
  std::string trace_path;   // QLT_TRACE; empty: no trace file
  std::string snap_path;    // QLT_SNAP; empty: no snapshot at exit
  // The trace's lines and the notes the program started stay in memory for a reader (tests);
  // otherwise only what the input script needs is kept, so a long run's memory stays flat.
  bool keep_records = false;
  // QLT_COM1, QLT_COM2: the host serial devices behind the serial ports (a path such as
  // /dev/ttyUSB0 or a pseudo-terminal); empty: no device on that port.
  std::string com1_path;
  std::string com2_path;
  MidiSystem midi_system = MidiSystem::Auto;  // QLT_MIDI_SYSTEM: auto tries ALSA, then JACK
  MidiInMode midi_in = MidiInMode::Auto;      // QLT_MIDI_IN: auto, NAME (pattern), none
  std::string midi_in_pattern;                // case-insensitive part of a port name
  MidiOutMode midi_out = MidiOutMode::Synth;  // QLT_MIDI_OUT: synth, host, host:NAME, both, none
  std::string midi_out_pattern;               // host:NAME; empty: prefer a synthesizer port
  // Sound devices and where their sound goes.
  AudioMode audio = AudioMode::Device;  // QLT_AUDIO: device, wav:PATH, none
  std::string audio_wav_path;           // wav:PATH
  std::string soundfont_path;           // QLT_SOUNDFONT; empty: search the standard folders
  bool mpu401 = true;                   // QLT_MPU: 0 takes the MPU-401 off the bus
  bool sound_blaster = true;            // QLT_SB: 0 takes the Sound Blaster (DSP, FM) off the bus
  uint16_t sb_port = 0x220;             // QLT_SB_PORT: base port, hex (220 ... 2F0)
  bool adlib_driver = false;            // QLT_ADLIB_DRIVER: 1 loads the resident FM driver
  PrinterSetting printer;               // QLT_PRINTER
  DiskMode disk = DiskMode::Ok;         // QLT_DISK
  // How the platform's own messages name the program ("QLT: input script ended").
  std::string program_name = "QLT";

  // Reads the QLT_* variables; throws ConfigError naming the variable for a bad value.
  static MachineConfig FromEnvironment();
  // The settings of the test machine: headless, virtual clock, no files.
  static MachineConfig TestMachine();
};

// Parses a QLT_PRINTER value: file:PATH, command:NAME ARGS, offline, timeout, ioerror, paperout.
std::optional<PrinterSetting> ParsePrinterSetting(const std::string& text);

// Parses "HH:MM:SS" into hundredths of a second since midnight.
std::optional<int64_t> ParseTimeOfDay(const std::string& text);
// Parses "YYYY-MM-DD", a date DOS can hold (1980-01-01 to 2099-12-31), into days since
// 1970-01-01.
std::optional<int32_t> ParseDate(const std::string& text);

}  // namespace pc
