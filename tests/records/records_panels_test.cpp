// The records' dialogues driven by scripted clicks: the save question at quit, the append on a
// full disk, the printed report with the printer checks, the summary panel's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "core/global_settings.h"
#include "core/handles.h"
#include "options/option_set.h"
#include "options/settings_snapshot.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "records/end_of_run.h"
#include "records/exercise_summary.h"
#include "records/post_exercise_panel.h"
#include "records/progress_file.h"
#include "records/progress_score.h"
#include "records/reports.h"
#include "records/run_facts.h"
#include "records/user_session.h"
#include "sound/input_object.h"
#include "sound/mpu_port.h"
#include "tests/records/panel_buttons.h"
#include "tests/records/records_fixtures.h"
#include "tests/support/program_start.h"
#include "tests/support/qlt_run.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/mouse.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/ok_panel.h"
#include "toolkit/push_button.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

using testing::Bytes;
using testing::Click;
using testing::OkButton;
using testing::Point;
using testing::YesNoButtons;

// The tones the PC speaker sounded (the test screen has no sound card), in hertz.
std::vector<std::string> SpeakerTones(pc::Machine& machine) {
  // Collects the traced tones in the order they sounded, as text such as "82.0", so that a test
  // can compare the whole list and also notice a tone too many.
  std::vector<std::string> tones;
  for (const std::string& line : machine.trace().lines()) {
    // The searched text is 12 characters long, so what follows it is the frequency.
    const size_t at = line.find(" speaker on ");
    if (at != std::string::npos) tones.push_back(line.substr(at + 12));
  }
  return tones;
}

// A screen with the top-level objects the records use: "color map", "config", "action".
struct RecordsScreen {
  // Sets up a scripted screen for one test. From an optional machine configuration it takes over
  // just the disk mode and the printer mode; other settings in it have no effect here.
  explicit RecordsScreen(const std::string& script, pc::MachineConfig* config = nullptr)
      : screen({}, script) {
    if (config != nullptr) {
      screen.machine().disk = dos::DiskState::For(config->disk);
      if (config->printer.mode != pc::PrinterMode::File) {
        // Indexed by the printer mode's numeric value, so the entries must stay in the order of
        // the PrinterMode enumerators.
        const uint8_t faults[] = {0,
                                  0,
                                  pc::kPrinterIoError,
                                  pc::kPrinterTimeOut,
                                  pc::kPrinterIoError,
                                  pc::kPrinterOutOfPaper};
        screen.machine().printer().SetFaults(faults[static_cast<int>(config->printer.mode)]);
      }
    }
    // The objects are registered under the names the records code finds them by, which must happen
    // before a test calls into that code.
    SetHandle("color map", Handle{ColorSchemeProc, screen.scheme()});
    options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    SetHandle("config", Handle{OptionSetProc, options});
    // Panels open at the pointer, so this point must agree with the {200, 100} from which the
    // tests work out where the buttons lie.
    screen.SetPointer(200, 100);
  }
  // The destructor's body runs before the members are destroyed, so the options are released while
  // the screen still exists.
  ~RecordsScreen() { Send(OptionSetProc, msg::kDestroy, options); }
  testing::ToolkitScreen screen;
  OptionSet* options = nullptr;
};

// The text is also used to work out where YES and NO lie, so it must match the panel's own lines,
// spaces included.
const std::vector<const char*> kSaveLines = {" Save your option changes ", " to disk? "};

TEST(SaveAtQuit, YesWritesTheFileNoAndNoChangeWriteNothing) {
  const auto folder = testing::FreshFolder("");
  // The program opens its files by bare name, so the test moves into the scratch folder before
  // anything is saved.
  testing::WorkingFolder inside(folder.string());
  const auto [yes, no] = YesNoButtons(kSaveLines, {200, 100});
  {
    // The script holds a single click, on NO. The first save finds no change and must ask nothing,
    // otherwise it would use up the click meant for the second.
    RecordsScreen records(Click(no.x, no.y));
    globalSettings.currentUser = 2;
    TakeSettingsSnapshot();
    records.options->currentInversion = 3;  // run-time: not a change
    EXPECT_FALSE(OptionsChangedSinceSnapshot());
    SaveChangedSettings(OptionsChangedSinceSnapshot());
    records.options->volume = 90;
    SaveChangedSettings(OptionsChangedSinceSnapshot());  // NO
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
  RecordsScreen records(Click(yes.x, yes.y));
  globalSettings.currentUser = 2;
  // The snapshot is what a later change is measured against, so it has to be taken before the
  // volume is altered.
  TakeSettingsSnapshot();
  records.options->volume = 90;
  records.options->currentInversion = 3;
  SaveChangedSettings(OptionsChangedSinceSnapshot());
  const Bytes file = testing::ReadBytes(folder / "USER2.CFG");
  // The file is named after user 2 and has the full 262 bytes. The volume is stored, while the
  // inversion set above is written as 0 because it is run-time state.
  ASSERT_EQ(file.size(), 262u);
  EXPECT_EQ(testing::WordAt(file, 6), 90);
  EXPECT_EQ(testing::WordAt(file, 86), 0);
  EXPECT_EQ(testing::WordAt(file, 234), 1) << "the Melody exercise";
  // No file under this working name may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(folder / "USER2.CF$"));
}

TEST(SaveAtQuit, ASettingsFileThatLinksElsewhereIsWrittenThroughTheLink) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  namespace fs = std::filesystem;
  fs::create_directory(folder / "shared");
  testing::WriteBytes(folder / "shared" / "ann.cfg", Bytes(262, 0x11));
  // The link's target is relative and is resolved from the folder that holds the link, not from
  // the current one.
  fs::create_symlink(fs::path("shared") / "ann.cfg", folder / "USER1.CFG");
  const auto [yes, no] = YesNoButtons(kSaveLines, {200, 100});
  RecordsScreen records(Click(yes.x, yes.y));
  TakeSettingsSnapshot();
  records.options->volume = 90;
  SaveChangedSettings(OptionsChangedSinceSnapshot());
  // Replacing the directory entry would turn the link into a plain file and leave the shared one
  // with its old contents, so both the link and the target's volume are checked.
  EXPECT_TRUE(fs::is_symlink(folder / "USER1.CFG"));
  EXPECT_EQ(testing::WordAt(testing::ReadBytes(folder / "shared" / "ann.cfg"), 6), 90);
  // The shared folder and the link make two entries; a leftover file would be the third.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST(SaveAtQuit, TheReplacedFileKeepsItsPermissions) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  testing::WriteBytes(folder / "USER1.CFG", Bytes(262, 0x11));
  namespace fs = std::filesystem;
  // Group write is the telling bit: under the common umask 022 a newly created file would lack it,
  // so equal permissions afterwards mean that they were carried over.
  const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::group_write;
  fs::permissions(folder / "USER1.CFG", shared);
  const auto [yes, no] = YesNoButtons(kSaveLines, {200, 100});
  RecordsScreen records(Click(yes.x, yes.y));
  TakeSettingsSnapshot();
  records.options->volume = 90;
  SaveChangedSettings(OptionsChangedSinceSnapshot());
  EXPECT_EQ(testing::WordAt(testing::ReadBytes(folder / "USER1.CFG"), 6), 90);
  EXPECT_EQ(fs::status(folder / "USER1.CFG").permissions(), shared);
}

// A failed save must be heard and must leave the folder as it was. Both disk modes are run against
// the same old file, so the second pass also relies on the first having changed nothing.
TEST(SaveAtQuit, AReadOnlyOrFullDiskSoundsTheErrorToneAndKeepsTheOldFile) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const Bytes old(262, 0x11);
  testing::WriteBytes(folder / "USER1.CFG", old);
  const auto [yes, no] = YesNoButtons(kSaveLines, {200, 100});
  for (pc::DiskMode mode : {pc::DiskMode::ReadOnly, pc::DiskMode::Full}) {
    pc::MachineConfig config = pc::MachineConfig::TestMachine();
    config.disk = mode;
    // The wait after the click keeps the script going while the error tone sounds; a script that
    // ran out earlier would end the run.
    RecordsScreen records(Click(yes.x, yes.y) + "wait 1000\n", &config);
    TakeSettingsSnapshot();
    records.options->volume = 90;
    SaveChangedSettings(OptionsChangedSinceSnapshot());
    // The whole list is compared, so a second tone would fail the test as well as a missing one.
    EXPECT_EQ(SpeakerTones(records.screen.machine()), std::vector<std::string>{"82.0"})
        << "note 40 on the PC speaker";
    EXPECT_EQ(testing::ReadBytes(folder / "USER1.CFG"), old);
    // One entry means that no partly written file stays beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  }
}

TEST(SaveAtQuit, AReadOnlySettingsFileIsNotReplacedNorAReadOnlyProgressFileAppendedTo) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const Bytes old(262, 0x11);
  const Bytes records = testing::ProgressBytes({{1, 500}});
  testing::WriteBytes(folder / "USER1.CFG", old);
  testing::WriteBytes(folder / "USER1.PRG", records);
  // Here the disk itself is writable and the files alone refuse writing, so the program has to
  // respect their permissions even where the folder would let it put a new file in their place.
  const auto read_only = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
  std::filesystem::permissions(folder / "USER1.CFG", read_only);
  std::filesystem::permissions(folder / "USER1.PRG", read_only);
  const auto [yes, no] = YesNoButtons(kSaveLines, {200, 100});
  {
    // The name records is taken by the progress bytes in this test, hence the RecordsScreen called
    // screen and its inner screen.screen.
    RecordsScreen screen(Click(yes.x, yes.y) + "wait 1000\n");
    TakeSettingsSnapshot();
    screen.options->volume = 90;
    SaveChangedSettings(OptionsChangedSinceSnapshot());
    EXPECT_EQ(SpeakerTones(screen.screen.machine()), std::vector<std::string>{"82.0"});
    // The append reports that the file was not opened, which differs from the short write of a
    // full disk.
    EXPECT_EQ(AppendRecord(1, 3, 700), AppendResult::NotOpened);
  }
  EXPECT_EQ(testing::ReadBytes(folder / "USER1.CFG"), old);
  EXPECT_EQ(testing::ReadBytes(folder / "USER1.PRG"), records);
  EXPECT_EQ(std::filesystem::status(folder / "USER1.CFG").permissions(), read_only);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
  // Write permission is given back at the end, because some systems refuse to delete read-only
  // files and FreshFolder clears this folder on the next run.
  std::filesystem::permissions(folder / "USER1.CFG", std::filesystem::perms::owner_all);
  std::filesystem::permissions(folder / "USER1.PRG", std::filesystem::perms::owner_all);
}

// A record is stored whole or not at all. If a write falls short, the file has to return to its
// earlier length, or later records would be read out of step.
TEST(AppendRecord, AFullDiskShowsTheMessageAndTheFileKeepsWholeRecords) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const Bytes two = testing::ProgressBytes({{1, 500}, {2, 600}});
  testing::WriteBytes(folder / "USER1.PRG", two);
  // The message closes with a click beside it.
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.disk = pc::DiskMode::Full;
  // With no room nothing is written; with 2 bytes free just half of a 4-byte record fits. In both
  // cases the file must be back at its 8 bytes.
  for (int64_t room : {0, 2}) {
    RecordsScreen records(Click(2, 340), &config);
    // Set after the screen is built, since its constructor puts a new disk state in place of the
    // old one.
    records.screen.machine().disk.free_bytes = room;
    EXPECT_EQ(AppendRecord(1, 3, 700), AppendResult::ShortWrite);
    EXPECT_EQ(testing::ReadBytes(folder / "USER1.PRG"), two);
  }
  // A fragment an old short write left is cut before the next record is appended.
  testing::WriteBytes(folder / "USER1.PRG", testing::ProgressBytes({{1, 500}}, {9, 9}));
  // The empty script has no click to close a message, so this append must succeed without showing
  // one. The file goes from 6 bytes to 4 and then to 8.
  RecordsScreen records("");
  EXPECT_EQ(AppendRecord(1, 3, 700), AppendResult::Appended);
  EXPECT_EQ(testing::ReadBytes(folder / "USER1.PRG"), testing::ProgressBytes({{1, 500}, {3, 700}}));
  // A file that cannot be opened is silently skipped.
  std::filesystem::create_directories(folder / "USER4.PRG");
  dos::SetCriticalErrorHook({});
  // USER4.PRG is a folder here, so the name exists but cannot be opened as a file.
  EXPECT_EQ(AppendRecord(4, 3, 700), AppendResult::NotOpened);
}

const std::vector<const char*> kPrintLines = {" Would you like to print ",
                                              " an activity report for  ", " this last exercise? "};
const std::vector<const char*> kCheckLines = {" Please make sure your printer ",
                                              " is powered up, connected and  ",
                                              " properly configured. ", " "};
// One fault's text serves to find OK for the others too, so the positions hold as long as the
// other fault messages take up the same room.
const std::vector<const char*> kFaultLines = {" Sorry, there seems to be  ",
                                              " something wrong with your ",
                                              " printer. (TIME OUT)       ", " "};

// A finished run: the report shows it as 10 drills presented, 2 mistakes and 3 replays.
RunCounts SomeRun() { return {9, 2, 10, 3}; }

// Three fault combinations are answered click by click, followed by a forced report and a refused
// one. The number of messages is checked through the script, which holds just enough clicks for
// those expected.
TEST(PrintReport, FaultsAreToldInTheirOrderUnlessPrintingIsForced) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  testing::WriteBytes(folder / "QLT.CFG", testing::NameFile({"Ann"}));
  const auto [yes, no] = YesNoButtons(kPrintLines, {200, 100});
  // This message opens at a fixed place near the middle, (220, 155), and not at the pointer like
  // the question before it.
  const Point check = OkButton(kCheckLines, {640 / 2 - 100, 350 / 2 - 20});
  const Point fault = OkButton(kFaultLines, {640 / 2 - 100, 350 / 2 - 20});
  struct Case {
    uint8_t faults;
    int messages;
  };
  for (const Case& c :
       {Case{pc::kPrinterTimeOut | pc::kPrinterOutOfPaper, 2}, Case{pc::kPrinterIoError, 1},
        Case{pc::kPrinterTimeOut | pc::kPrinterIoError | pc::kPrinterOutOfPaper, 3}}) {
    // YES to the question, then OK on the reminder; the wait leaves time for the two tones before
    // the fault messages are clicked.
    std::string script = Click(yes.x, yes.y) + Click(check.x, check.y) + "wait 600\n";
    // The first message opens in the middle, each further one where OK was clicked.
    Point ok = fault;
    for (int i = 0; i < c.messages; ++i) {
      script += Click(ok.x, ok.y);
      // The position moves on only while another message follows, so after the loop it is still
      // the point of the last click, which is compared with the pointer below.
      if (i + 1 < c.messages) ok = OkButton(kFaultLines, ok);
    }
    script += "wait 100\n";
    RecordsScreen records(script);
    records.screen.machine().printer().SetFaults(c.faults);
    SCOPED_TRACE(c.messages);
    EXPECT_EQ(PrintActivityReport(), 1);  // one message more would end the script
    // Two tones sound in total, whether one, two or three messages appear.
    EXPECT_EQ(SpeakerTones(records.screen.machine()), (std::vector<std::string>{"466.1", "440.1"}))
        << "notes 70 and 69";
    EXPECT_EQ(records.screen.input()->x, ok.x) << "every message was answered";
    // Bytes sent to the printer are traced as lpt lines, so their absence shows that a faulty
    // printer got nothing.
    for (const std::string& line : records.screen.machine().trace().lines()) {
      EXPECT_EQ(line.find(" lpt "), std::string::npos) << line;
    }
  }
  // Forced: printed whatever the status says; NO: nothing at all.
  const Point noAgain = YesNoButtons(kPrintLines, check).second;
  // Three clicks serve two calls: YES and OK for the forced report, then NO for the second
  // question, which opens where the OK click left the pointer.
  RecordsScreen forced(Click(yes.x, yes.y) + Click(check.x, check.y) + Click(noAgain.x, noAgain.y) +
                       "wait 100\n");
  forced.screen.machine().printer().SetFaults(pc::kPrinterOutOfPaper);
  globalSettings.forcePrint = 1;
  SetFinishedRun(SomeRun());
  PrintActivityReport();
  std::string printed;
  for (const std::string& line : forced.screen.machine().trace().lines()) {
    // The text after the five-character mark is one byte in hexadecimal, so "0d" becomes a
    // carriage return; joined together, the bytes are the printed page.
    const size_t at = line.find(" lpt ");
    if (at != std::string::npos) printed += char(std::stoi(line.substr(at + 5), nullptr, 16));
  }
  // The name keeps the padding of its 20-character slot, so spaces stand between Ann and the line
  // end.
  EXPECT_NE(printed.find("\r\n                    User: Ann                 \r\n"),
            std::string::npos);
  EXPECT_NE(printed.find("  Drills presented:   10\r\n  Mistakes:    2\r\n"), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 2), "\r\n");
  // The first report's bytes are dropped from the trace, so the check below sees just what the
  // refused call did.
  forced.screen.machine().trace().Clear();
  PrintActivityReport();  // NO
  for (const std::string& line : forced.screen.machine().trace().lines()) {
    EXPECT_EQ(line.find(" lpt "), std::string::npos) << line;
  }
}

TEST(EndOfRun, BeforeTheLastDrillNothingIsShownOrStored) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  RecordsScreen records("");
  // Nine drills are not yet a full run. The script is empty, so a panel waiting for input could
  // not be answered, and the result 0 tells this case from the panel's answers 1 and -1.
  EXPECT_EQ(EndOfRun(RunCounts{9, 0, 9, 0}), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(EndOfRun, TheLastDrillStoresTheRecordAndNextOrMiddleCEndThePanel) {
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  const testing::SummaryButtons b = testing::SummaryPanelButtons(SummaryLines(SomeRun(), 0, 0, 2));
  // The print question opens where the REPORT button was clicked, so its buttons are worked out
  // from that point.
  const auto [yes, no] = YesNoButtons(kPrintLines, b.report);
  struct Case {
    const char* what;
    std::string script;
    int16_t answer;
  };
  const Case cases[] = {
      {"NEXT", Click(b.next.x, b.next.y), 1},
      {"middle C", "midi 90 3c 40\n", 1},
      {"another note is ignored", "midi 90 3e 40\nwait 50\n" + Click(b.exit.x, b.exit.y), -1},
      {"REPORT (no), PROGRESS (closed beside it), then EXIT",
       Click(b.report.x, b.report.y) + Click(no.x, no.y) + Click(b.progress.x, b.progress.y) +
           Click(2, 2) + Click(b.exit.x, b.exit.y),
       -1},
  };
  // The folder is shared by the cases, so the progress file grows by one record with each of them
  // and the expected count grows along.
  size_t records = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordsScreen screen(c.script + "wait 200\n");
    globalSettings.mpuActive = 1;  // notes come from the MIDI interface, in UART mode
    MpuCommand(0x3F);
    // The average response time outlives a run, so it is reset for each case and no case starts
    // from times left by the one before.
    ResponseTimeAverage(kResetAverage);
    EXPECT_EQ(EndOfRun(SomeRun()), c.answer);
    ++records;
    const auto stored = DecodeProgressRecords(testing::ReadBytes(folder / "USER1.PRG"));
    ASSERT_EQ(stored.size(), records);
    EXPECT_EQ(stored.back().exercise, 1);
    // The expected score is computed from the same counts and not written as a number, so the test
    // checks that the right score is stored, not the formula.
    EXPECT_EQ(stored.back().score, ComputeProgressScore(SomeRun()));
  }
}

// Printing through the desktop's print system: tests/shell/cups_report.sh starts a private
// cupsd with a PDF printer and runs this with QLT_TEST_CUPS_EXPECT naming the file the lines
// the PDF must show go to; it then looks for them in the PDF's text.
TEST(PrintReport, ThroughLpToAPdfPrinter) {
  // The variable both switches the test on and names the file to write. Without it the test is
  // skipped, as an ordinary test run has no print server.
  const char* expect = std::getenv("QLT_TEST_CUPS_EXPECT");
  if (expect == nullptr) GTEST_SKIP() << "run by tests/shell/cups_report.sh with a cupsd";
  const auto folder = testing::FreshFolder("");
  testing::WorkingFolder inside(folder.string());
  testing::WriteBytes(folder / "QLT.CFG", testing::NameFile({"Printed Person"}));
  const auto [yes, no] = YesNoButtons(kPrintLines, {200, 100});
  const Point check = OkButton(kCheckLines, {640 / 2 - 100, 350 / 2 - 20});
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.printer = *pc::ParsePrinterSetting("command:lp -d PDF");
  // The script is written to a file first because the machine takes its path from the
  // configuration when it is created.
  config.script_path = testing::WriteTempFile(
      "cups.script", Click(yes.x, yes.y) + Click(check.x, check.y) + "wait 100\n");
  // The test screen's set-up, on a machine whose printer is the print command.
  pc::MachineScope scope(config);
  // From here the order matters: reset the program state, choose the display, start graphics, then
  // create the objects and register their handles, as the print panels use them.
  testing::ResetToProgramStart();
  globalSettings.displayKind = 2;
  gfx::InitGraph(gfx::kEga, gfx::kEgaHi);
  MouseInit();
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "color map").As<ColorScheme>();
  SetHandle("color map", Handle{ColorSchemeProc, scheme});
  auto* input = Send(InputObjectProc, msg::kCreate, "action").As<InputState>();
  SetHandle("action", Handle{InputObjectProc, input});
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  SetHandle("config", Handle{OptionSetProc, options});
  // The question opens at the pointer, so it is placed at the point from which the script's clicks
  // were worked out.
  input->x = 200;
  input->y = 100;
  SetFinishedRun(SomeRun());
  PrintActivityReport();
  scope.machine().printer().FinishJob();  // lp has the job; the machine's end waits for it
  std::ofstream lines(expect);
  // These lines are looked for in text taken from the PDF, so they carry single spaces and not the
  // report's column padding.
  lines << "Quaverlinthorp EXERCISE REPORT\nUser: Printed Person\nExercise: MELODY\n"
           "Drills presented: 10\nMistakes: 2\nReplays: 3\nDrills per exercise: 10\n";
  // The handles go first, so that no name refers to a destroyed object; the objects then go in
  // reverse order of creation, and graphics closes last.
  ClearHandles();
  Send(OptionSetProc, msg::kDestroy, options);
  Send(InputObjectProc, msg::kDestroy, input);
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  gfx::CloseGraph();
}

}  // namespace
}  // namespace qlt
