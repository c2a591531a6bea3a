// Reading the machine settings from the QLT_* environment variables.
#include "platform/machine_config.h"

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/gm_synth.h"

namespace pc {
namespace {

// An unset variable and an empty one both come back as an empty string, so callers treat the two
// alike and keep their default.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// Being noreturn, it can close a chain of comparisons, as in ReadSwitch, where no return follows
// the call.
[[noreturn]] void Bad(const char* name, const std::string& value) {
  throw ConfigError(std::string(name) + ": unknown value \"" + value + "\"");
}

// A field changes only when its variable has text; the keywords must match exactly, in lower case.
void ReadMidiSettings(MachineConfig& config) {
  if (std::string v = Env("QLT_MIDI_SYSTEM"); !v.empty()) {
    if (v == "auto")
      config.midi_system = MidiSystem::Auto;
    else if (v == "alsa")
      config.midi_system = MidiSystem::Alsa;
    else if (v == "jack")
      config.midi_system = MidiSystem::Jack;
    else if (v == "none")
      config.midi_system = MidiSystem::None;
    else
      Bad("QLT_MIDI_SYSTEM", v);
  }
  if (std::string v = Env("QLT_MIDI_IN"); !v.empty()) {
    if (v == "auto")
      config.midi_in = MidiInMode::Auto;
    else if (v == "none")
      config.midi_in = MidiInMode::None;
    else {
      // Any other text counts as a pattern for the input, so this variable is never refused with
      // Bad.
      config.midi_in = MidiInMode::Pattern;
      config.midi_in_pattern = v;
    }
  }
  if (std::string v = Env("QLT_MIDI_OUT"); !v.empty()) {
    if (v == "synth")
      config.midi_out = MidiOutMode::Synth;
    else if (v == "host")
      config.midi_out = MidiOutMode::Host;
    else if (v == "both")
      config.midi_out = MidiOutMode::Both;
    else if (v == "none")
      config.midi_out = MidiOutMode::None;
    else if (v.rfind("host:", 0) == 0 && v.size() > 5) {
      // "host:abc" selects the host output with the pattern "abc". A bare "host:" is five
      // characters long, fails the size test and is refused; plain "host" leaves the pattern as it
      // was.
      config.midi_out = MidiOutMode::Host;
      config.midi_out_pattern = v.substr(5);
    } else {
      Bad("QLT_MIDI_OUT", v);
    }
  }
}

// Callers pass the field's present value as the fallback, so an unset variable writes back what
// was there. Only "1" and "0" are accepted.
bool ReadSwitch(const char* name, bool fallback) {
  const std::string v = Env(name);
  if (v.empty()) return fallback;
  if (v == "1") return true;
  if (v == "0") return false;
  Bad(name, v);
}

void ReadSoundSettings(MachineConfig& config) {
  if (std::string v = Env("QLT_AUDIO"); !v.empty()) {
    if (v == "device")
      config.audio = AudioMode::Device;
    else if (v == "none")
      config.audio = AudioMode::None;
    else if (v.rfind("wav:", 0) == 0 && v.size() > 4) {
      // At least one character must follow "wav:", so the path stored here is not empty.
      config.audio = AudioMode::Wav;
      config.audio_wav_path = v.substr(4);
    } else {
      Bad("QLT_AUDIO", v);
    }
  }
  // Stored without a check: an unset variable gives an empty path.
  config.soundfont_path = Env("QLT_SOUNDFONT");
  config.mpu401 = ReadSwitch("QLT_MPU", config.mpu401);
  config.sound_blaster = ReadSwitch("QLT_SB", config.sound_blaster);
  config.adlib_driver = ReadSwitch("QLT_ADLIB_DRIVER", config.adlib_driver);
  if (std::string v = Env("QLT_SB_PORT"); !v.empty()) {
    // Plain hexadecimal digits only: no sign, no blanks, no prefix.
    if (v.size() > 3 || v.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      Bad("QLT_SB_PORT", v);
    }
    // At most three hexadecimal digits get this far, so strtoul takes in the whole text and cannot
    // overflow. "220" gives 0x220 and passes, "225" fails on the remainder 5, and "22" is below
    // the range.
    const unsigned long port = std::strtoul(v.c_str(), nullptr, 16);
    // A card's base is jumpered in steps of 0x10 between 0x200 and 0x2F0.
    if (port < 0x200 || port > 0x2F0 || port % 0x10 != 0) Bad("QLT_SB_PORT", v);
    config.sb_port = uint16_t(port);
  }
}

void ReadPrinterAndDisk(MachineConfig& config) {
  if (std::string v = Env("QLT_PRINTER"); !v.empty()) {
    // The parser only reports failure with an empty result; naming the variable in the error is
    // done here.
    std::optional<PrinterSetting> printer = ParsePrinterSetting(v);
    if (!printer) Bad("QLT_PRINTER", v);
    config.printer = *printer;
  }
  if (std::string v = Env("QLT_DISK"); !v.empty()) {
    if (v == "ok")
      config.disk = DiskMode::Ok;
    else if (v == "full")
      config.disk = DiskMode::Full;
    else if (v == "readonly")
      config.disk = DiskMode::ReadOnly;
    else if (v == "notready")
      config.disk = DiskMode::NotReady;
    else
      Bad("QLT_DISK", v);
  }
}

}  // namespace

// Tries the two prefixed forms first, then the fault words. An empty result means the text fits
// none of them, and the caller decides how to report it.
std::optional<PrinterSetting> ParsePrinterSetting(const std::string& text) {
  PrinterSetting setting;
  if (text.rfind("file:", 0) == 0) {
    // "file:" with no path after it is refused.
    if (text.size() == 5) return {};
    setting.mode = PrinterMode::File;
    setting.path = text.substr(5);
    return setting;
  }
  if (text.rfind("command:", 0) == 0) {
    // Words split on blanks; the command runs without a shell, so nothing in it is interpreted.
    std::istringstream words(text.substr(8));
    // Runs of blanks count as one separator, and quotes do not group words: lp "a b" becomes the
    // three words lp, "a and b", with the quotes kept.
    for (std::string word; words >> word;) setting.command.push_back(word);
    if (setting.command.empty()) return {};
    setting.mode = PrinterMode::Command;
    return setting;
  }
  static const std::map<std::string, PrinterMode> kFaults = {{"offline", PrinterMode::Offline},
                                                             {"timeout", PrinterMode::TimeOut},
                                                             {"ioerror", PrinterMode::IoError},
                                                             {"paperout", PrinterMode::PaperOut}};
  // A fault word must be the entire text; path and command stay empty for these modes.
  auto it = kFaults.find(text);
  if (it == kFaults.end()) return {};
  setting.mode = it->second;
  return setting;
}

std::optional<int64_t> ParseTimeOfDay(const std::string& text) {
  // Exactly HH:MM:SS, two digits each: no sign, no blanks, nothing that could overflow.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return {};
  int fields[3] = {0, 0, 0};
  for (int f = 0; f < 3; ++f) {
    // Field f starts at index 3 * f, that is 0, 3 and 6, which steps over the colons checked
    // above.
    const char high = text[size_t(f) * 3];
    const char low = text[size_t(f) * 3 + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return {};
    fields[f] = (high - '0') * 10 + (low - '0');
  }
  const int h = fields[0], m = fields[1], s = fields[2];
  // 24:00:00 and a 60th second are refused, so the largest result is 8639900, still inside one
  // day.
  if (h > 23 || m > 59 || s > 59) return {};
  // 13:05:09 gives 4680000 + 30000 + 900 = 4710900 hundredths.
  return int64_t(h) * 360000 + int64_t(m) * 6000 + int64_t(s) * 100;
}

std::optional<int32_t> ParseDate(const std::string& text) {
  // Exactly YYYY-MM-DD, digits only between the dashes: no sign, no blanks, no short fields.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return {};
  // These are all the positions but 4 and 7, where the dashes were checked above. number() relies
  // on this, as it does no checking of its own.
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return {};
  }
  auto number = [&text](size_t at, size_t digits) {
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  // Building the date checks nothing: month 13 or February 30 is caught by ok() below, before
  // sys_days turns the date into a day count.
  const std::chrono::year_month_day date{std::chrono::year(number(0, 4)),
                                         std::chrono::month(unsigned(number(5, 2))),
                                         std::chrono::day(unsigned(number(8, 2)))};
  if (!date.ok() || date.year() < std::chrono::year(1980) ||
      date.year() > std::chrono::year(2099)) {
    return {};
  }
  // Days since 1970-01-01, the unit MachineClock counts in: 1980-01-01, the earliest date
  // accepted, gives 3652.
  return static_cast<int32_t>(std::chrono::sys_days(date).time_since_epoch().count());
}

// Starts from the defaults and overrides them setting by setting. The first value refused throws
// ConfigError, so a caller gets either a complete configuration or none.
MachineConfig MachineConfig::FromEnvironment() {
  MachineConfig config;
  static const std::map<std::string, VideoCard> kVideo = {
      {"vga", VideoCard::Vga},           {"ega", VideoCard::Ega},
      {"egamono", VideoCard::EgaMono},   {"mcga", VideoCard::Mcga},
      {"cga", VideoCard::Cga},           {"att", VideoCard::Att},
      {"hercules", VideoCard::Hercules}, {"ega64k", VideoCard::Ega64k},
      {"none", VideoCard::None}};
  if (std::string v = Env("QLT_VIDEO"); !v.empty()) {
    auto it = kVideo.find(v);
    // A card name missing from the table is an error rather than a silent return to the default
    // card.
    if (it == kVideo.end()) Bad("QLT_VIDEO", v);
    config.video = it->second;
  }
  if (std::string v = Env("QLT_DISPLAY"); !v.empty()) {
    if (v == "window")
      config.display = DisplayMode::Window;
    else if (v == "headless")
      config.display = DisplayMode::Headless;
    else
      Bad("QLT_DISPLAY", v);
  }
  if (std::string v = Env("QLT_MOUSE"); !v.empty()) {
    if (v == "1")
      config.mouse = true;
    else if (v == "0")
      config.mouse = false;
    else
      Bad("QLT_MOUSE", v);
  }
  if (std::string v = Env("QLT_CLOCK"); !v.empty()) {
    if (v == "real")
      config.clock = ClockMode::Real;
    else if (v == "virtual")
      config.clock = ClockMode::Virtual;
    else
      Bad("QLT_CLOCK", v);
  }
  if (std::string v = Env("QLT_TIME"); !v.empty()) {
    // The result is optional because 0 is a valid time, midnight, and could not also stand for
    // failure.
    std::optional<int64_t> cs = ParseTimeOfDay(v);
    if (!cs) Bad("QLT_TIME", v);
    config.start_time_cs = *cs;
  }
  if (std::string v = Env("QLT_DATE"); !v.empty()) {
    std::optional<int32_t> day = ParseDate(v);
    if (!day) Bad("QLT_DATE", v);
    config.start_day = *day;
  }
  ReadMidiSettings(config);
  ReadSoundSettings(config);
  ReadPrinterAndDisk(config);
  // Paths are taken as they are, with no test that they can be opened. An empty one means not
  // asked for: Machine then loads no script and writes no snapshot.
  config.script_path = Env("QLT_SCRIPT");
  config.trace_path = Env("QLT_TRACE");
  config.snap_path = Env("QLT_SNAP");
  config.com1_path = Env("QLT_COM1");
  config.com2_path = Env("QLT_COM2");
  return config;
}

// Starts from the defaults and not from FromEnvironment, so the QLT_* settings read there do not
// reach a test.
MachineConfig MachineConfig::TestMachine() {
  MachineConfig config;
  config.display = DisplayMode::Headless;
  config.clock = ClockMode::Virtual;
  config.midi_in = MidiInMode::None;  // tests never listen to the desktop's MIDI ports
  config.audio = AudioMode::None;     // nor play on its speakers
  config.keep_records = true;         // tests read the trace and the started notes
  // The soundfont the sound tests' levels were set with, whatever the system's default is (where
  // it is not installed, the search as always).
  std::error_code error;
  // The first folder that holds the file wins: once the path is set, the emptiness test skips the
  // remaining folders.
  for (const std::string& folder : StandardSoundfontFolders()) {
    const std::string path = folder + "/TimGM6mb.sf2";
    // With the error argument, a folder that cannot be examined counts as not having the file
    // instead of throwing.
    if (config.soundfont_path.empty() && std::filesystem::is_regular_file(path, error)) {
      config.soundfont_path = path;
    }
  }
  return config;
}

}  // namespace pc
