// Option words: the first character selects the option, upper or lower case alike; the second
// and third characters matter for D, E, P and S only.
#include "app/command_line.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/clock.h"
#include "core/global_settings.h"

namespace qlt {
namespace {

const char* const kUsage[] = {
    "Unrecognized command line option.\n",
    "Usage:  QLT  option option ...\n",
    "\n options:\n",
    "    B     use a black and white color scheme\n",
    "    C     force CGA display mode\n",
    "    Dnnn  specify alternative MIDI I/O port\n",
    "    E     force EGA display mode\n",
    "    EM    force EGAMONO display mode\n",
    "    I     ignore any installed sound hardware\n",
    "    H     force hercules monochrome display mode\n",
    "    O     force MIDI detection\n",
    "    P     force printer output\n",
    "    PP    use random note selection for single note drills\n",
    "    R     display current revision information\n",
    "    S     force SOUNDBLASTER detection\n",
    "    SM    force SOUNDBLASTER MIDI mode\n",
    "    T     enable MIDI Thru mode\n",
    "    V     force VGA display mode\n",
};

char Letter(const std::string& word, size_t i) {
  return i < word.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])))
                         : '\0';
}

// The decimal number at the start of the word, as the C library reads it, kept to 16 bits.
int16_t Decimal(const std::string& word) {
  return static_cast<int16_t>(std::strtol(word.c_str(), nullptr, 10));
}

int16_t Hex(const std::string& digits) {
  return static_cast<int16_t>(std::strtol(digits.c_str(), nullptr, 16));
}

// What an option word does beyond setting one flag; answers false when the command line ends
// the program there.
using OptionAction = bool (*)(const std::string& word, CommandLine& result);

// An option: its letter, and either the field it sets to value or the action it runs.
struct Option {
  char letter;
  int16_t GlobalSettings::*field;
  int16_t value;
  OptionAction action;
};

constexpr Option Flag(char letter, int16_t GlobalSettings::*field, int16_t value) {
  return {letter, field, value, nullptr};
}

constexpr Option Run(char letter, OptionAction action) { return {letter, nullptr, 0, action}; }

template <ForcedDisplay kDisplay>
bool ForceDisplay(const std::string&, CommandLine& result) {
  result.forced = kDisplay;
  return true;
}

// E, or EM for the monochrome kind.
bool ForceEga(const std::string& word, CommandLine& result) {
  result.forced = Letter(word, 1) == 'M' ? ForcedDisplay::EgaMono : ForcedDisplay::Ega;
  return true;
}

// Dnnn: the port in hexadecimal; a number below FF takes the default port of the interface
// chosen so far (an S before it chooses the sound card, whose port it sets too).
bool SetPort(const std::string& word, CommandLine&) {
  GlobalSettings& g = globalSettings;
  int16_t port = Hex(word.substr(1));
  if (g.mpuMode == 1) {
    if (port < 0xFF) port = 0x330;
    g.midiPort = port;
  } else {
    if (port < 0xFF) port = 0x220;
    g.midiPort = port;
    g.sbPort = port;
  }
  return true;
}

// P, or PP for random single notes.
bool PrintOrRandomNotes(const std::string& word, CommandLine&) {
  if (Letter(word, 1) == 'P')
    globalSettings.randomSingleNotes = 1;
  else
    globalSettings.forcePrint = 1;
  return true;
}

bool Revision(const std::string&, CommandLine& result) {
  std::fputs("\nCurrent revision: 1.00.24 (8/26/91)\n", stdout);
  result.exit = true;
  result.exitStatus = 0;
  return false;
}

// S, SM for its MIDI mode, and a third letter I for input only.
bool SoundCard(const std::string& word, CommandLine&) {
  GlobalSettings& g = globalSettings;
  g.mpuMode = 0;
  if (Letter(word, 1) == 'M') {
    g.sbMidiMode = 1;
    g.portWaitCount = static_cast<int16_t>(CalibrateLoopsPerMs(1) / 2);
  }
  if (Letter(word, 2) == 'I') g.sbMidiInputOnly = 1;
  return true;
}

bool Usage(const std::string&, CommandLine& result) {
  for (const char* line : kUsage) std::fputs(line, stdout);
  result.exit = true;
  result.exitStatus = 1;
  return false;
}

constexpr Option kOptions[] = {
    Flag('?', &GlobalSettings::pollTick, 1),
    Flag('B', &GlobalSettings::blackAndWhite, 1),
    Run('C', ForceDisplay<ForcedDisplay::Cga>),
    Run('D', SetPort),
    Run('E', ForceEga),
    Run('H', ForceDisplay<ForcedDisplay::Hercules>),
    Flag('I', &GlobalSettings::ignoreSoundHardware, 1),
    Flag('L', &GlobalSettings::echoAnswers, 1),
    Run('M', ForceDisplay<ForcedDisplay::Hercules>),
    Flag('O', &GlobalSettings::forceMidiDetect, 1),
    Run('P', PrintOrRandomNotes),
    Run('R', Revision),
    Run('S', SoundCard),
    Flag('T', &GlobalSettings::midiThru, 1),
    Flag('U', &GlobalSettings::skipUserSelection, 1),
    Run('V', ForceDisplay<ForcedDisplay::Ega>),
    Flag('W', &GlobalSettings::inputSettleDelay, 50),
    Flag('X', &GlobalSettings::noOkPopup, 1),
    Flag('Z', &GlobalSettings::inputSettleDelay, 0),
};

// Applies one word; answers false when it ends the program.
bool ApplyOption(const std::string& word, CommandLine& result) {
  const char first = Letter(word, 0);
  // A number alone sets the port wait count.
  if (first >= '0' && first <= '9') {
    globalSettings.portWaitCount = Decimal(word);
    return true;
  }
  for (const Option& option : kOptions) {
    if (option.letter != first) continue;
    if (option.action) return option.action(word, result);
    globalSettings.*option.field = option.value;
    return true;
  }
  return Usage(word, result);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine result;
  for (const std::string& word : words) {
    if (!ApplyOption(word, result)) break;
  }
  return result;
}

}  // namespace qlt
