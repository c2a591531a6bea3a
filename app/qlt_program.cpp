// Start-up order, shutdown, and the fatal exits of QLT.
#include "app/qlt_program.h"

#include <cstdio>
#include <new>

#include "app/background_panel.h"
#include "app/command_line.h"
#include "app/critical_error.h"
#include "app/display_select.h"
#include "app/main_loop.h"
#include "app/main_screen.h"
#include "app/program_state.h"
#include "app/title_bar.h"
#include "app/wiring.h"
#include "core/clock.h"
#include "core/fatal.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "core/random.h"
#include "core/wiring.h"
#include "exercise/exercise_kinds.h"
#include "exercise/exercise_panel.h"
#include "exercise/note_sequence_proc.h"
#include "exercise/run_exercise.h"
#include "instruments/instrument_panel.h"
#include "options/option_set.h"
#include "options/settings_snapshot.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/program_exit.h"
#include "platform/stop_signals.h"
#include "platform/window_title.h"
#include "records/user_session.h"
#include "sound/input_object.h"
#include "sound/midi_input.h"
#include "sound/sound_off.h"
#include "sound/sound_select.h"
#include "toolkit/color_scheme.h"
#include "toolkit/mouse.h"
#include "toolkit/push_button.h"

namespace qlt {
namespace {

[[noreturn]] void Fail(const char* message) {
  std::fputs(message, stdout);
  throw pc::ProgramExit{1};
}

Handle Create(const char* name, ClassProc proc, Answer created) {
  Handle handle{proc, created.instance()};
  SetHandle(name, handle);
  return handle;
}

void CreateTopLevelObjects() {
  const Handle colours =
      Create("color map", ColorSchemeProc, Send(ColorSchemeProc, msg::kCreate, "color map"));
  const auto* scheme = colours.As<const ColorScheme>();
  Create("config", OptionSetProc, Send(OptionSetProc, msg::kCreate, "config"));
  Create("action", InputObjectProc, Send(InputObjectProc, msg::kCreate, "action"));
  CreateMenuBar();
  DrawTitleBar();
  if (!ChooseUserAndLoadSettings()) {
    gfx::CloseGraph();
    Fail("QUAVERLINTHORP cancelled...\n");
  }
  CreateDescription();
  // In this order, on either layout: the exercise panel ("progress") and the instrument, the
  // option buttons, the volume panel ("static control"), the three note sequences.
  const bool twoColour = globalSettings.displayKind == kTwoColour;
  Create(
      "progress", ExercisePanelProc,
      Send(ExercisePanelProc, msg::kCreate, "progress", 10, twoColour ? 52 : 155, scheme, nullptr));
  Create("instrument", InstrumentPanelProc,
         Send(InstrumentPanelProc, msg::kCreate, "instrument", CurrentOptions()->instrument));
  if (!twoColour) {
    CreateOptionsButton();
    CreateContextOptions();
  } else {
    CreateInfoButton();
  }
  CreateStaticControl();
  CreateDrillSequences();

  const int maxX = gfx::GetMaxX();
  const int maxY = gfx::GetMaxY();
  // The instrument area lies below the exercise panel (x 10, y 155 or 52 on the two-colour
  // layout); the panel's height comes with the panel itself.
  const int16_t progressY = twoColour ? 52 : 155;
  const Handle progress = GetHandle("progress");
  const int16_t progressH = progress ? progress.instance->h : 0;
  Create("background", BackgroundPanelProc,
         Send(BackgroundPanelProc, msg::kCreate, "background", 0, 0, maxX, maxY, nullptr, 0, 0, 5,
              progressY + progressH + 5, maxX - 10, maxY - progressY - progressH - 7, scheme,
              nullptr));
  // Then the "exercise button"; the first exercise is set up once every object exists.
  Create("exercise button", PushButtonProc,
         Send(PushButtonProc, msg::kCreate, "exercise button", 0, 0, 0, 0, " ", scheme, nullptr));
  if (!twoColour) SetUpCurrentExercise();
}

void ShowTopLevelObjects() {
  for (const char* name : {"background", "main menu"}) {
    if (const Handle handle = GetHandle(name)) handle.Send(msg::kShow);
  }
  if (globalSettings.displayKind != kTwoColour) {
    for (const char* name : {"description", "context options", "opt inst"}) {
      if (const Handle handle = GetHandle(name)) handle.Send(msg::kShow);
    }
  } else if (const Handle info = GetHandle("info button")) {
    info.Send(msg::kShow);
  }
  for (const char* name : {"progress", "static control", "instrument"}) {
    if (const Handle handle = GetHandle(name)) handle.Send(msg::kShow);
  }
}

int Run(const std::vector<std::string>& words) {
  if (!GraphicsDetected()) throw pc::ProgramExit{1};
  // The window opens with the first display mode; until a user is chosen it names the program.
  pc::SetWindowTitle("Quaverlinthorp");
  const CommandLine line = ParseCommandLine(words);
  if (line.exit) throw pc::ProgramExit{line.exitStatus};
  if (!OpenDisplay(line.forced)) throw pc::ProgramExit{1};

  if (MouseInit() == 0) Fail("No mouse found...\n");
  const dos::TimeOfDay now = dos::GetTime();
  SeedRandom(static_cast<uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 100 +
                                   now.hundredths));
  MouseMoveTo(100, 100);
  MouseShow();
  InstallCriticalErrorHandler();

  CreateTopLevelObjects();
  ShowTopLevelObjects();
  SelectSoundHardware();
  if (globalSettings.displayKind == kTwoColour) SetUpCurrentExercise();
  TakeSettingsSnapshot();

  RunMainLoop();

  // Stopped by a signal, the program cannot ask whether to save: the options stay as they were.
  if (pc::StopSignal() == 0) SaveChangedSettings(RunSettingsChangeTest());
  SoundOff();
  gfx::CloseGraph();
  return 0;
}

}  // namespace

int RunQlt(const std::vector<std::string>& words, const std::function<void()>& prepare) {
  ResetProgramState();
  InstallWiring();
  if (prepare) prepare();
  CheckWiring();
  int status = 0;
  try {
    try {
      status = Run(words);
    } catch (const std::bad_alloc&) {
      OutOfMemory();
    }
  } catch (const pc::ProgramExit& exit) {
    status = exit.status;
  } catch (const pc::WindowClosed&) {
    // The window was closed (or a stop signal came) outside the main loop: in a start-up dialog,
    // or a second time during the question at quit. The program ends as QUIT ends it, writing
    // nothing more.
    SoundOff();
    gfx::CloseGraph();
    status = 0;
  }
  // A stop signal ends the program with the status the signal's own end would give a shell.
  if (const int signal = pc::StopSignal(); signal != 0) status = 128 + signal;
  // The program has ended (the objects live until then); what they hold goes back as a
  // process's memory would at its exit, so the next in-process run starts clean.
  DestroyHandles();
  std::fflush(stdout);
  return status;
}

}  // namespace qlt
