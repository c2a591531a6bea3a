// The monitor's run from start to shut-down: options, banner and delay count, set-up, the
// five test notes, and the loop that prints each received message until a key is struck.
#include "midimon/monitor.h"

#include "midimon/decoder.h"
#include "midimon/interface.h"
#include "midimon/options.h"
#include "midimon/timing.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/program_exit.h"

namespace midimon {
namespace {

constexpr int kNoteLength_ms = 1000;
constexpr uint8_t kVelocity = 64;

struct TestNote {
  const char* text;
  uint8_t note;
};
constexpr TestNote kTestNotes[] = {
    {"C, ", 60}, {"D, ", 62}, {"E, ", 64}, {"F, ", 65}, {"G.\n\n", 67}};

void PlayTestNotes(MidiInterface& interface, int channel) {
  con::Printf("\nPlaying a few notes on channel %d ...   ", channel);
  const uint8_t status = static_cast<uint8_t>(0x8F + channel);
  for (const TestNote& note : kTestNotes) {
    con::Print(note.text);
    interface.Send(status);
    interface.Send(note.note);
    interface.Send(kVelocity);
    dos::Delay(kNoteLength_ms);
    // The note ends as a note-on with velocity 0.
    interface.Send(status);
    interface.Send(note.note);
    interface.Send(0);
  }
}

int Monitor(const std::vector<std::string>& args) {
  const std::optional<Settings> settings = ParseOptions(args);
  if (!settings) {
    PrintUsage();
    return 0;
  }
  con::KeyboardSession keyboard;
  con::Print("--------------- Quaverlinthorp MIDI Monitor ---------------\n");
  con::Printf("\nDelay count: %d\n", MeasureLoopSpeed());

  const std::unique_ptr<MidiInterface> interface = MakeInterface(*settings);
  if (const std::optional<int> status = interface->SetUp()) return *status;
  PlayTestNotes(*interface, settings->channel);
  con::Print("Accepting input from your controller now...\n\n");
  con::Print("(Strike any key on your computer's keyboard to quit.)\n\n");

  MessageDecoder decoder(settings->filter);
  while (!con::PollKey()) {
    if (!decoder.DecodeNext(*interface)) break;
  }
  interface->ShutDown();
  return 0;
}

}  // namespace

int Run(const std::vector<std::string>& args) {
  try {
    return Monitor(args);
  } catch (const pc::ProgramExit& exit) {
    return exit.status;
  }
}

}  // namespace midimon
