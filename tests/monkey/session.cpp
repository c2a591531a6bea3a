// Making, writing and reading sessions.
#include "session.h"

#include <cctype>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "modal_states.h"
#include "random_input.h"
#include "rng.h"
#include "screen_places.h"

namespace monkey {
namespace {

// QLT_VIDEO values, weighted towards the cards QLT supports (in percent).
struct Video {
  const char* value;
  int percent;
};
const Video kVideos[] = {{"vga", 30}, {"ega", 8},       {"egamono", 8}, {"mcga", 6}, {"cga", 14},
                         {"att", 6},  {"hercules", 22}, {"ega64k", 3},  {"none", 3}};

// The roll runs from 0 to 99, and each entry's percent is taken off until what is left falls
// inside one. A roll of 45 loses 30 for vga and 8 for ega, and the remaining 7 is below egamono's
// 8. The percents add up to 100, so raising one means lowering another.
std::string PickVideo(Rng& rng) {
  int roll = rng.Below(100);
  for (const Video& video : kVideos) {
    if (roll < video.percent) return video.value;
    roll -= video.percent;
  }
  // Reached only if the percents add up to less than 100.
  return "vga";
}

const std::vector<std::string> kDisplayOptions = {"C", "E", "EM", "H", "V"};

// Options that change the sound side and the input, each now and then; a few in lower case.
void AddOptions(Rng& rng, std::vector<std::string>& args) {
  struct Odds {
    const char* word;
    int percent;
  };
  static const Odds kOptions[] = {{"T", 10},  {"X", 10},   {"Z", 10},   {"W", 4}, {"I", 5},
                                  {"O", 4},   {"P", 4},    {"PP", 5},   {"S", 6}, {"SM", 3},
                                  {"SMI", 3}, {"D330", 3}, {"D220", 2}, {"?", 2}, {"40", 2},
                                  {"L", 3},   {"Q", 1}};
  // Each word has a roll of its own, so a session may get several of them or none, in table order.
  for (const Odds& option : kOptions) {
    if (!rng.Chance(option.percent)) continue;
    std::string word = option.word;
    if (rng.Chance(20)) {
      // tolower is undefined for negative values, hence the step through unsigned char.
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    args.push_back(word);
  }
}

void AddMachine(Rng& rng, std::vector<std::pair<std::string, std::string>>& env) {
  if (rng.Chance(5)) env.emplace_back("QLT_MPU", "0");
  if (rng.Chance(5)) env.emplace_back("QLT_SB", "0");
  if (rng.Chance(10)) env.emplace_back("QLT_ADLIB_DRIVER", "1");
  if (rng.Chance(3)) env.emplace_back("QLT_SB_PORT", rng.Chance(50) ? "240" : "2F0");
  if (rng.Chance(2)) env.emplace_back("QLT_MOUSE", "0");
  if (rng.Chance(15)) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", rng.Below(24), rng.Below(60), rng.Below(60));
    env.emplace_back("QLT_TIME", time);
  }
  if (rng.Chance(12)) {
    static const std::vector<std::string> kDisks = {"full", "readonly", "notready"};
    env.emplace_back("QLT_DISK", rng.Pick(kDisks));
  }
  if (rng.Chance(5)) {
    static const std::vector<std::string> kPrinters = {"offline", "timeout", "ioerror", "paperout"};
    env.emplace_back("QLT_PRINTER", rng.Pick(kPrinters));
  }
}

// Two digits for each byte, the high half first: bytes 10 and 255 give "0aff". No bytes give "-",
// because ParseSession splits at blanks and would otherwise find no word there.
std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  if (bytes.empty()) return "-";
  std::string text;
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

std::vector<uint8_t> FromHex(const std::string& text) {
  if (text == "-") return {};
  // Without this check the last digit of an odd run would pass as a byte of its own.
  if (text.size() % 2 != 0) throw std::runtime_error("odd hex digits in a file line");
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < text.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace

// One Rng feeds every choice in a fixed order: state, video, display, options, machine, files,
// help pages, input. Adding, dropping or moving a draw shifts the ones after it, so old seeds then
// give other sessions.
Session MakeSession(uint64_t seed, const std::string& corpus, const std::string& state) {
  Rng rng(seed);
  Session session;
  session.seed = seed;
  session.label = "seed-" + std::to_string(seed);
  const std::vector<ModalState>& states = ModalStates();
  // The draw is made even when a state is named, so that naming one leaves the later draws where
  // they were. A name that matches no state keeps the drawn one.
  const ModalState* chosen =
      &states[static_cast<size_t>(rng.Below(static_cast<int>(states.size())))];
  for (const ModalState& s : states) {
    if (s.name == state) chosen = &s;
  }
  session.state = chosen->name;

  const std::string video = PickVideo(rng);
  const std::string display = rng.Chance(35) ? rng.Pick(kDisplayOptions) : "";
  session.env.emplace_back("QLT_VIDEO", video);
  if (!display.empty()) session.args.push_back(display);
  if (rng.Chance(20)) session.args.push_back("B");
  // The other 5% keep the files and way in of SkipUsers but start without the option.
  if (chosen->start == Start::SkipUsers && rng.Chance(95)) session.args.push_back("U");
  AddOptions(rng, session.args);
  AddMachine(rng, session.env);
  session.files = MakeStoredFiles(rng, chosen->start, corpus);
  session.help_pages = !rng.Chance(5);

  ScriptLines script;
  const Layout* layout = LayoutFor(video, display);
  // With no layout the way in is skipped and only random input follows, though session.state still
  // names the state.
  if (layout != nullptr) chosen->way_in(*layout, rng, script);
  script.Add("# random input");
  AddRandomInput(layout, rng, rng.Chance(15) ? rng.Between(120, 400) : rng.Between(5, 120), script);
  session.script = script.lines();
  return session;
}

// Blanks part the words of a "#!" line, so no option, file name or environment value may contain
// one. The seed and state go into a plain comment, which ParseSession does not turn back into
// fields.
std::string SessionText(const Session& session) {
  std::ostringstream out;
  out << "# qlt_monkey session " << session.seed << ", from the " << session.state << "\n";
  out << "#! args";
  for (const std::string& word : session.args) out << ' ' << word;
  out << "\n";
  for (const auto& [name, value] : session.env) out << "#! env " << name << '=' << value << "\n";
  if (!session.help_pages) out << "#! nohelp\n";
  for (const StoredFile& file : session.files) {
    if (file.directory) {
      // A folder's read_only flag is not written; LayFiles and CheckFolder pay no heed to it
      // either.
      out << "#! folder " << file.name << "\n";
    } else {
      out << "#! file " << file.name << (file.read_only ? " ro " : " ") << Hex(file.bytes) << "\n";
    }
  }
  for (const std::string& line : session.script) out << line << "\n";
  return out.str();
}

// Seed, label and state keep their defaults. The caller has to set the label before RunSessions,
// which names the session's folder after it.
Session ParseSession(const std::string& text) {
  Session session;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#!", 0) != 0) {
      session.script.push_back(line);
      continue;
    }
    std::istringstream words(line.substr(2));
    std::string verb;
    words >> verb;
    std::vector<std::string> rest;
    for (std::string w; words >> w;) rest.push_back(w);
    if (verb == "nohelp" && rest.empty()) {
      session.help_pages = false;
    } else if (verb == "args") {
      // A second args line replaces the first, while env, folder and file lines add up.
      session.args = rest;
    } else if (verb == "env" && rest.size() == 1 && rest[0].find('=') != std::string::npos) {
      // Splits at the first '=', so "A=B=C" gives the name A and the value B=C.
      const size_t eq = rest[0].find('=');
      session.env.emplace_back(rest[0].substr(0, eq), rest[0].substr(eq + 1));
    } else if (verb == "folder" && rest.size() == 1) {
      session.files.push_back({rest[0], true, false, {}});
    } else if (verb == "file" && (rest.size() == 2 || (rest.size() == 3 && rest[1] == "ro"))) {
      session.files.push_back({rest[0], false, rest.size() == 3, FromHex(rest.back())});
    } else {
      // A mistyped setting stops the reading instead of passing for a script comment.
      throw std::runtime_error("not a session line: " + line);
    }
  }
  return session;
}

}  // namespace monkey
