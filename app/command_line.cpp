// Option words: the first character selects the option, upper or lower case alike; the second
// and third characters matter for D, E, P and S only.
#include "app/command_line.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/global_settings.h"
#include "core/clock.h"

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

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine result;
  GlobalSettings& g = globalSettings;
  for (const std::string& word : words) {
    const char first = Letter(word, 0);
    if (first >= '0' && first <= '9') {
      g.portWaitCount = Decimal(word);
      continue;
    }
    switch (first) {
      case '?': g.pollTick = 1; break;
      case 'B': g.blackAndWhite = 1; break;
      case 'C': result.forced = ForcedDisplay::Cga; break;
      case 'D': {
        int16_t port = Hex(word.substr(1));
        if (g.mpuMode == 1) {
          if (port < 0xFF) port = 0x330;
          g.midiPort = port;
        } else {
          if (port < 0xFF) port = 0x220;
          g.midiPort = port;
          g.sbPort = port;
        }
        break;
      }
      case 'E':
        result.forced = Letter(word, 1) == 'M' ? ForcedDisplay::EgaMono : ForcedDisplay::Ega;
        break;
      case 'H':
      case 'M': result.forced = ForcedDisplay::Hercules; break;
      case 'I': g.ignoreSoundHardware = 1; break;
      case 'L': g.echoAnswers = 1; break;
      case 'O': g.forceMidiDetect = 1; break;
      case 'P':
        if (Letter(word, 1) == 'P') g.randomSingleNotes = 1;
        else g.forcePrint = 1;
        break;
      case 'R':
        std::fputs("\nCurrent revision: 1.00.24 (8/26/91)\n", stdout);
        result.exit = true;
        result.exitStatus = 0;
        return result;
      case 'S':
        g.mpuMode = 0;
        if (Letter(word, 1) == 'M') {
          g.sbMidiMode = 1;
          g.portWaitCount = static_cast<int16_t>(CalibrateLoopsPerMs(1) / 2);
        }
        if (Letter(word, 2) == 'I') g.sbMidiInputOnly = 1;
        break;
      case 'T': g.midiThru = 1; break;
      case 'U': g.skipUserSelection = 1; break;
      case 'V': result.forced = ForcedDisplay::Ega; break;
      case 'W': g.inputSettleDelay = 50; break;
      case 'X': g.noOkPopup = 1; break;
      case 'Z': g.inputSettleDelay = 0; break;
      default:
        for (const char* line : kUsage) std::fputs(line, stdout);
        result.exit = true;
        result.exitStatus = 1;
        return result;
    }
  }
  return result;
}

}  // namespace qlt
