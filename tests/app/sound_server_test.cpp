// QLT through a real sound server (run by tests/shell/sound_server.sh, which starts a private
// PulseAudio server with a null sink): on the real clock, MIDI Thru passes the notes of the input
// script to the synthesizer, SDL's pulseaudio driver plays them, and parec records the sink's
// monitor. Each note must be in the recording at its pitch; its latency, from the note-on
// reaching the MPU-401 to its first sound in the recording, is timed with the server's clock:
// parec's timing reports say which recorded frame the sink was playing at a moment of ours.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/qlt_program.h"
#include "platform/machine.h"
#include "platform/midi_wire.h"
#include "platform/mpu401.h"
#include "platform/program_exit.h"
#include "platform/sound_system.h"
#include "tests/platform/sound_fixture.h"
#include "tests/support/qlt_run.h"

extern char** environ;

namespace qlt {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate_hz = 48000;
constexpr int kNote = 0x3C;                  // middle C
constexpr double kNoteHz = 261.6256;
// The WAV figure's threshold (bench/audio_latency.cpp), so the two figures compare.
constexpr double kSoundThreshold = 16 / 32768.0;

double Seconds(Clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// parec recording the null sink's monitor into a file, its timing reports (every 50 ms with -v:
// "Time: 1.234 sec; Latency: -2500 usec.") stamped on our clock as they arrive.
class Recorder {
 public:
  struct Report {
    double at_s = 0;      // our clock
    double stream_s = 0;  // the server's: the stream position being played at that moment
  };

  explicit Recorder(std::string path) : path_(std::move(path)) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    const char* argv[] = {"parec",          "-v",       "--latency-msec=5",
                          "--device=qlt_null.monitor", "--raw",   "--format=s16le",
                          "--rate=48000",   "--channels=2", nullptr};
    if (posix_spawnp(&pid_, "parec", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    if (pid_ < 0) {
      close(pipe_fds[0]);
      return;
    }
    reader_ = std::thread([this, fd = pipe_fds[0]] { Read(fd); });
  }
  ~Recorder() { Stop(); }

  bool started() const { return pid_ > 0; }
  // Ends parec (it writes out what it has on SIGINT); answers its messages.
  std::string Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGINT);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    if (reader_.joinable()) reader_.join();
    return messages_;
  }
  std::vector<int16_t> Samples() const {
    std::ifstream in(path_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                            std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
  }
  std::vector<Report> reports() {
    std::lock_guard lock(mutex_);
    return reports_;
  }

 private:
  void Read(int fd) {
    std::string line;
    double line_at = 0;
    char buffer[512];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
      const double now = Seconds(Clock::now());
      for (ssize_t i = 0; i < n; ++i) {
        const char c = buffer[i];
        if (c != '\r' && c != '\n') {
          if (line.empty()) line_at = now;  // a report is stamped when its first byte came
          line.push_back(c);
          continue;
        }
        Take(line, line_at);
        line.clear();
      }
    }
    Take(line, line_at);
    close(fd);
  }
  void Take(const std::string& line, double at_s) {
    double stream_s = 0, latency_us = 0;
    if (std::sscanf(line.c_str(), "Time: %lf sec; Latency: %lf usec", &stream_s, &latency_us) ==
        2) {
      // Before the stream runs the position stays at zero; those reports say nothing.
      if (stream_s > 0) {
        std::lock_guard lock(mutex_);
        reports_.push_back({at_s, stream_s});
      }
    } else if (line.find_first_not_of(' ') != std::string::npos) {
      messages_ += line + "\n";
    }
  }

  std::string path_;
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<Report> reports_;
  std::string messages_;
};

// Our clock's time at which the sink played frame 0 of the recording: the median over the
// server's reports, so a report delayed on its way to us does not move it.
double RecordingStart(const std::vector<Recorder::Report>& reports) {
  std::vector<double> starts;
  for (const Recorder::Report& r : reports) starts.push_back(r.at_s - r.stream_s);
  std::nth_element(starts.begin(), starts.begin() + starts.size() / 2, starts.end());
  return starts[starts.size() / 2];
}

std::vector<float> Left(const std::vector<int16_t>& stereo, int64_t from, int64_t frames) {
  std::vector<float> out;
  const int64_t end = std::min(from + frames, int64_t(stereo.size() / 2));
  for (int64_t f = std::max<int64_t>(from, 0); f < end; ++f) {
    out.push_back(stereo[size_t(2 * f)] / 32768.0f);
  }
  return out;
}

// The pitch of a note held for half a second from its onset: the median over five windows of
// 85 ms, so one click of a loaded machine's audio does not decide it.
double HeldPitch(const std::vector<int16_t>& stereo, int64_t onset) {
  constexpr int kWindow = 4096;
  std::vector<double> pitches;
  for (int i = 0; i < 5; ++i) {
    pitches.push_back(
        pc::soundtest::Fundamental(Left(stereo, onset + kRate_hz / 25 + i * kWindow, kWindow)));
  }
  std::nth_element(pitches.begin(), pitches.begin() + 2, pitches.end());
  return pitches[2];
}

TEST(SoundServerTest, MidiThruNotesAreRecordedAtTheirPitchAndTimed) {
  if (std::getenv("QLT_TEST_PULSE") == nullptr) {
    GTEST_SKIP() << "needs a PulseAudio server: run by tests/shell/sound_server.sh";
  }
  Recorder recorder(testing::WriteTempFile("monitor.raw", ""));
  ASSERT_TRUE(recorder.started()) << "cannot start parec";

  // Four notes, each held half a second and followed by 0.7 s of silence.
  constexpr int kNotes = 4;
  std::string script = "wait 800\n";
  for (int i = 0; i < kNotes; ++i) script += "midi 90 3c 64\nwait 500\nmidi 80 3c 00\nwait 700\n";
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.clock = pc::ClockMode::Real;
  config.audio = pc::AudioMode::Device;
  config.midi_system = pc::MidiSystem::None;
  config.script_path = testing::WriteTempFile("input.script", script);

  std::vector<double> note_on_s;
  struct Rendered {
    std::mutex mutex;
    bool armed = false;
    std::vector<double> first_sound_s;
  } rendered;
  std::string driver;
  int status = -1;
  {
    pc::MachineScope scope(config);
    ASSERT_TRUE(scope.machine().sound().audible()) << "no audio device on the sound server";
    pc::NoteOnWatcher watcher;
    scope.machine().mpu401().output().Listen([&](uint8_t byte) {
      if (watcher.Feed(byte) != kNote) return;
      note_on_s.push_back(Seconds(Clock::now()));
      if (const char* name = SDL_GetCurrentAudioDriver()) driver = name;
      std::lock_guard lock(rendered.mutex);
      rendered.armed = true;
    });
    // When the audio callback computed each note's first sound: it cannot be played earlier.
    scope.machine().sound().SetMonitor([&rendered](const int16_t* samples, int frames) {
      const double now_s = Seconds(Clock::now());
      std::lock_guard lock(rendered.mutex);
      if (!rendered.armed) return;
      for (int i = 0; i < frames; ++i) {
        if (std::abs(samples[2 * i]) > kSoundThreshold * 32768) {
          rendered.first_sound_s.push_back(now_s + double(i) / kRate_hz);
          rendered.armed = false;
          return;
        }
      }
    });
    try {
      status = RunQlt({"T", "U"});
    } catch (const pc::ProgramExit& exit) {
      status = exit.status;
    }
    scope.machine().sound().SetMonitor({});
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::string messages = recorder.Stop();
  EXPECT_EQ(status, 3) << "QLT ends at the script's end";
  EXPECT_EQ(driver, "pulseaudio") << "SDL played through another driver";
  ASSERT_EQ(note_on_s.size(), size_t(kNotes)) << "MIDI Thru did not pass every note to the MPU-401";

  const std::vector<int16_t> recording = recorder.Samples();
  const std::vector<Recorder::Report> reports = recorder.reports();
  ASSERT_GE(reports.size(), 10u) << "parec gave no timing reports: " << messages;
  const double start_s = RecordingStart(reports);
  const int64_t frames = int64_t(recording.size() / 2);

  ASSERT_EQ(rendered.first_sound_s.size(), size_t(kNotes)) << "the audio callback missed a note";
  double total_ms = 0, worst_ms = 0, rendered_total_ms = 0;
  std::string each;
  for (int i = 0; i < kNotes; ++i) {
    SCOPED_TRACE("note " + std::to_string(i + 1));
    const int64_t on_frame = std::llround((note_on_s[size_t(i)] - start_s) * kRate_hz);
    ASSERT_GT(on_frame, kRate_hz / 2) << "the note-on lies before the recording";
    ASSERT_LT(on_frame + kRate_hz / 2, frames) << "the recording ends before the note";
    // Silence up to the note-on (allowing 2 ms for the clocks' agreement), then the note.
    const std::vector<float> before = Left(recording, on_frame - kRate_hz * 3 / 10, kRate_hz / 4);
    EXPECT_LT(pc::soundtest::Rms(before), 0.001) << "sound before the note-on";
    const int64_t onset =
        pc::soundtest::FirstSound(recording, on_frame - kRate_hz / 500, kSoundThreshold);
    ASSERT_GE(onset, 0) << "the note is not in the recording";
    const double latency_ms = (onset - on_frame) * 1000.0 / kRate_hz;
    EXPECT_LT(latency_ms, 400.0);
    // The server cannot play a sound before the audio callback computed it (2 ms allow for the
    // server's reports, given to the millisecond, and for our threads' wake-ups).
    const double rendered_ms = (rendered.first_sound_s[size_t(i)] - note_on_s[size_t(i)]) * 1000;
    EXPECT_GT(latency_ms, rendered_ms - 2.0)
        << "played before it was computed (" << rendered_ms << " ms): the timing is wrong";
    rendered_total_ms += rendered_ms;
    const double pitch_hz = HeldPitch(recording, onset);
    EXPECT_NEAR(pitch_hz, kNoteHz, kNoteHz * 0.015) << "not the note played";
    total_ms += latency_ms;
    char text[32];
    std::snprintf(text, sizeof text, "%s%.1f", each.empty() ? "" : ", ", latency_ms);
    each += text;
    worst_ms = std::max(worst_ms, latency_ms);
  }
  std::printf("sound server: note-on at the MPU-401 to the note in the sink's recording: "
              "mean %.1f ms, worst %.1f ms (%d notes: %s; %zu server timing reports); "
              "of which the audio callback's %.1f ms\n",
              total_ms / kNotes, worst_ms, kNotes, each.c_str(), reports.size(),
              rendered_total_ms / kNotes);
}

}  // namespace
}  // namespace qlt
