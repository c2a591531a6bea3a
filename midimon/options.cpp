// Reading the command line into the settings, option by option from left to right, and the
// usage lines printed for anything that is not an option.
#include "midimon/options.h"

#include <cctype>
#include <string_view>

#include "platform/console.h"

namespace midimon {
namespace {

// Turns each argument into one change to a Settings that starts from its defaults. ParseOptions
// picks the option by the first character, and numbers out of range are replaced by a default or a
// limit rather than refused. Only an unknown first character gives no settings, and the usage
// lines are then due. Order matters: S changes which port a later D sets, and it overwrites a bus
// delay given before it.
constexpr int kSoundBlasterBusDelay = 1000;
constexpr int kLowestPort = 0xFF;  // smaller port values mean "the card's default"
constexpr int kHighestPort = 0xFFFF;

// The leading number of the text in the given base ("12x" is 12, "" is 0), as the C library's
// conversions read it; kept within what a 16-bit setting holds.
long LeadingNumber(std::string_view text, int base, long limit) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // The 0x prefix is skipped only if a hex digit follows it, so "0x330" gives 0x330, while "0x"
  // alone reads the 0 and stops at the x.
  if (base == 16 && at + 1 < text.size() && text[at] == '0' &&
      (text[at + 1] == 'x' || text[at + 1] == 'X') &&
      std::isxdigit(static_cast<unsigned char>(at + 2 < text.size() ? text[at + 2] : 0))) {
    at += 2;
  }
  long value = 0;
  for (; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    int digit = -1;
    if (std::isdigit(c))
      digit = c - '0';
    else if (base == 16 && std::isxdigit(c))
      digit = std::tolower(c) - 'a' + 10;
    if (digit < 0) break;
    value = value * base + digit;
    // Once over the limit, each further digit brings the value back to limit + 1, so a long string
    // of digits cannot overflow the long.
    if (value > limit) value = limit + 1;  // saturates: "too big" stays too big
  }
  return negative ? -value : value;
}

int Decimal(std::string_view text) {
  const long value = LeadingNumber(text, 10, 32767);
  return static_cast<int>(value > 32767 ? 32767 : value);
}

int PortValue(std::string_view text, int default_port) {
  // A bare D reads as 0 and so gives the default, as do negative values and those above 0xFFFF.
  const long value = LeadingNumber(text, 16, kHighestPort);
  return (value < kLowestPort || value > kHighestPort) ? default_port : static_cast<int>(value);
}

void ApplyMidiator(std::string_view value, Settings& settings) {
  settings.midiator_port = 1;
  settings.midiator_output = 1;
  if (value.empty()) return;
  // K2 selects COM2 with output 1, and K23 the same port with output 3; K3 sets the port to 0,
  // which means no MIDIator.
  settings.midiator_port = (value[0] == '1' || value[0] == '2') ? value[0] - '0' : 0;
  if (value.size() > 1 && value[1] >= '1' && value[1] <= '4') {
    settings.midiator_output = value[1] - '0';
  }
}

}  // namespace

std::optional<Settings> ParseOptions(const std::vector<std::string>& args) {
  Settings settings;
  for (const std::string& arg : args) {
    const char first = arg.empty() ? '\0' : arg[0];
    const std::string_view value = std::string_view(arg).substr(arg.empty() ? 0 : 1);
    if (first >= '1' && first <= '9') {
      // The number is the whole argument, first digit included. An argument starting with 0 does
      // not come here and ends in the default case.
      settings.bus_delay_count = Decimal(arg);
      continue;
    }
    switch (std::toupper(static_cast<unsigned char>(first))) {
      case 'C': {
        const int channel = Decimal(value);
        settings.channel = (channel < 1 || channel > 16) ? 1 : channel;
        break;
      }
      case 'D':
        // Looks only at an S already seen: "S D240" sets sb_port, while "D240 S" sets mpu_port and
        // leaves sb_port at 0x220.
        if (settings.sound_blaster) {
          settings.sb_port = PortValue(value, 0x220);
        } else {
          settings.mpu_port = PortValue(value, 0x330);
        }
        break;
      case 'F': settings.filter = true; break;
      case 'I': {
        const int line = Decimal(value);
        settings.interrupt_line = (line >= 2 && line <= 9) ? line : 0;
        break;
      }
      case 'K': ApplyMidiator(value, settings); break;
      case 'S':
        settings.sound_blaster = true;
        settings.bus_delay_count = kSoundBlasterBusDelay;
        break;
      default: return std::nullopt;
    }
  }
  return settings;
}

void PrintUsage() {
  con::Print(" Usage: \n\n");
  con::Print("   Dnnn  Specify port address (in hexadecimal)\n");
  con::Print("   Cnn   Specify MIDI channel (in decimal)\n");
  con::Print("   In    Force use of interrupts (n = interrupt)\n");
  con::Print("   Kn    Use KEY MIDIATOR (n = com port)\n");
  con::Print("   F     Filter out 0xFn messages\n");
  con::Print("   S     Use SOUNDBLASTER MIDI\n");
  con::Print("   nnnn  Specify a bus delay (in decimal)\n\n");
}

}  // namespace midimon
