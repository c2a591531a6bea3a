// QLT through a real sound server (run by tests/shell/sound_server.sh, which starts a private
// PulseAudio server with a null sink): on the real clock, MIDI Thru passes the notes of the input
// script to the synthesizer, SDL's pulseaudio driver plays them, and parec records the sink's
// monitor. Each note must be in the recording at its pitch; its latency, from the note-on
// reaching the MPU-401 to its first sound in the recording, is timed with the server's clock:
// parec's timing reports say which recorded frame the sink was playing at a moment of ours.
// The first note warms the path up (SDL's stream starts, a loaded machine's first underruns) and
// is only checked for its pitch; the notes after it are timed. The last one comes after seconds
// of silence, in which the stream was closed: it is timed on its own, and must be heard as soon.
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
#include <filesystem>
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

extern char** environ;

namespace qlt {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate_hz = 48000;
constexpr int kNote = 0x3C;  // middle C
constexpr double kNoteHz = 261.6256;
// The WAV figure's threshold (bench/audio_latency.cpp), so the two figures compare.
constexpr double kSoundThreshold = 16 / 32768.0;
// Each note is held half a second and followed by 0.7 s of silence; a note's first sound must
// lie within this much of its note-on, so a lost note is never matched with the next one's sound.
constexpr double kNoteSlot_s = 0.9;
// The bound on a timed note's latency. SDL asks the server for a few milliseconds of buffer; a
// note later than this was held up by the path, not by the machine's load. The sanitizer builds
// render slower, and their audio callback runs late: there the bound is looser.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kLatencyBound_ms = 250;
#else
constexpr double kLatencyBound_ms = 100;
#endif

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
    const char* argv[] = {"parec",
                          "-v",
                          "--latency-msec=5",
                          "--device=qlt_null.monitor",
                          "--raw",
                          "--format=s16le",
                          "--rate=48000",
                          "--channels=2",
                          nullptr};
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
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

// Our clock's time at which the sink played frame 0 of the recording, as the server's reports
// within a second of `around_s` tell it: their median, so a report delayed on its way to us does
// not move it. Local, since the two clocks drift apart by a few milliseconds over a run.
double RecordingStart(const std::vector<Recorder::Report>& reports, double around_s) {
  std::vector<double> starts;
  for (const Recorder::Report& r : reports) {
    if (std::abs(r.at_s - around_s) <= 1.0) starts.push_back(r.at_s - r.stream_s);
  }
  if (starts.size() < 5) {
    starts.clear();
    for (const Recorder::Report& r : reports) starts.push_back(r.at_s - r.stream_s);
  }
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

// The dropouts of a held note: when the audio callback runs late (a loaded machine) the server
// plays silence, exact zeros, in place of what came too late. Answers, for each frame from
// `from` to `to`, whether it lies in a dropout.
constexpr int64_t kDropout_frames = 16;  // a sounding note is never this long at exactly 0
std::vector<bool> Dropouts(const std::vector<int16_t>& stereo, int64_t from, int64_t to) {
  const std::vector<float> left = Left(stereo, from, to - from);
  std::vector<bool> dropped(left.size(), false);
  for (size_t i = 0; i < left.size();) {
    size_t end = i;
    while (end < left.size() && left[end] == 0) ++end;
    if (end - i >= size_t(kDropout_frames)) {
      std::fill(dropped.begin() + int64_t(i), dropped.begin() + int64_t(end), true);
    }
    i = end + 1;
  }
  return dropped;
}

// The pitch of a note held from `from` to `to`, from what was heard of it: the autocorrelation
// summed over every stretch of 10 ms or more without a dropout, its first peak between 100 and
// 400 Hz (nearly as high as the highest), placed between frames. A loaded machine's gaps then
// neither hide the note nor shift its pitch. Answers 0 when less than 50 ms were heard.
double HeldPitch(const std::vector<int16_t>& stereo, int64_t from, int64_t to) {
  constexpr int64_t kMinLag = kRate_hz / 400, kMaxLag = kRate_hz / 100;
  constexpr int64_t kStretch_frames = kRate_hz / 100;
  const std::vector<bool> dropped = Dropouts(stereo, from, to);
  const std::vector<float> left = Left(stereo, from, to - from);
  std::vector<double> product(size_t(kMaxLag + 2), 0.0), energy(size_t(kMaxLag + 2), 0.0);
  int64_t heard = 0;
  for (int64_t at = 0; at < int64_t(dropped.size());) {
    const int64_t begin = std::find(dropped.begin() + at, dropped.end(), false) - dropped.begin();
    const int64_t end = std::find(dropped.begin() + begin, dropped.end(), true) - dropped.begin();
    at = end;
    if (end - begin < kStretch_frames) continue;
    heard += end - begin;
    for (int64_t lag = kMinLag - 1; lag <= kMaxLag + 1; ++lag) {
      for (int64_t f = begin; f + lag < end; ++f) {
        product[size_t(lag)] += double(left[size_t(f)]) * left[size_t(f + lag)];
        energy[size_t(lag)] += 0.5 * (double(left[size_t(f)]) * left[size_t(f)] +
                                      double(left[size_t(f + lag)]) * left[size_t(f + lag)]);
      }
    }
  }
  if (heard < kRate_hz / 20) return 0;
  std::vector<double> r(size_t(kMaxLag + 2), 0.0);
  for (int64_t lag = kMinLag - 1; lag <= kMaxLag + 1; ++lag) {
    if (energy[size_t(lag)] > 0) r[size_t(lag)] = product[size_t(lag)] / energy[size_t(lag)];
  }
  const double highest = *std::max_element(r.begin() + kMinLag, r.begin() + kMaxLag + 1);
  for (int64_t lag = kMinLag; lag <= kMaxLag; ++lag) {
    const double here = r[size_t(lag)], before = r[size_t(lag - 1)], after = r[size_t(lag + 1)];
    if (here < 0.9 * highest || here < before || here < after) continue;
    const double bend = before - 2 * here + after;
    const double offset = bend < 0 ? 0.5 * (before - after) / bend : 0;
    return kRate_hz / (double(lag) + offset);
  }
  return 0;
}

// A folder of this run's own for the recording and the script: another build's run of this test
// on the same machine must not write into our recording.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qlt-sound-server-XXXXXX");
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string file = path_ + "/" + name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::string path_;
};

TEST(SoundServerTest, MidiThruNotesAreRecordedAtTheirPitchAndTimed) {
  if (std::getenv("QLT_TEST_PULSE") == nullptr) {
    GTEST_SKIP() << "needs a PulseAudio server: run by tests/shell/sound_server.sh";
  }
  const ScratchFolder scratch;
  ASSERT_FALSE(scratch.path().empty()) << "cannot make a scratch folder";
  Recorder recorder(scratch.Write("monitor.raw", ""));
  ASSERT_TRUE(recorder.started()) << "cannot start parec";
  // The notes start once the recording flows: the server has sent a few timing reports.
  for (int i = 0; i < 200 && recorder.reports().size() < 4; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_GE(recorder.reports().size(), 4u) << "the recording did not start within 10 s";

  // The warm-up note, four timed ones, and one after the stream closed for silence: the piano's
  // release (a second), two seconds until the synthesizer sleeps and a quiet second.
  constexpr int kNotes = 6;
  constexpr int kWarmUp = 1;
  constexpr int kAfterSilence = kNotes - 1;
  const std::string note = "midi 90 3c 64\nwait 500\nmidi 80 3c 00\nwait 700\n";
  std::string script = "wait 800\n";
  for (int i = 0; i < kAfterSilence; ++i) script += note;
  script += "wait 3900\n" + note;
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.clock = pc::ClockMode::Real;
  config.audio = pc::AudioMode::Device;
  config.midi_system = pc::MidiSystem::None;
  config.script_path = scratch.Write("input.script", script);

  std::vector<double> note_on_s;
  std::vector<bool> stream_open;  // at each note-on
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
      stream_open.push_back(scope.machine().sound().playing());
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
  const int64_t frames = int64_t(recording.size() / 2);
  // The file holds every frame the server reported streaming, and nothing else: a recording
  // with frames dropped or written over would place the notes wrongly.
  const double last_stream_s = reports.back().stream_s;
  ASSERT_GE(frames, std::llround((last_stream_s - 0.1) * kRate_hz))
      << "the recording lacks frames the server streamed";
  ASSERT_LE(frames, std::llround((last_stream_s + 1.0) * kRate_hz))
      << "the recording holds more than the server streamed";

  ASSERT_EQ(rendered.first_sound_s.size(), size_t(kNotes)) << "the audio callback missed a note";
  EXPECT_FALSE(stream_open[kAfterSilence]) << "the stream stayed open through the silence";
  double total_ms = 0, worst_ms = 0, rendered_total_ms = 0, after_silence_ms = 0;
  int64_t dropped_frames = 0;
  std::string each;
  for (int i = 0; i < kNotes; ++i) {
    const bool timed = i >= kWarmUp;
    SCOPED_TRACE("note " + std::to_string(i + 1));
    const double start_s = RecordingStart(reports, note_on_s[size_t(i)]);
    const int64_t on_frame = std::llround((note_on_s[size_t(i)] - start_s) * kRate_hz);
    ASSERT_GT(on_frame, kRate_hz / 2) << "the note-on lies before the recording";
    ASSERT_LT(on_frame + kRate_hz / 2, frames) << "the recording ends before the note";
    // Silence up to the note-on (allowing 2 ms for the clocks' agreement), then the note.
    const std::vector<float> before = Left(recording, on_frame - kRate_hz * 3 / 10, kRate_hz / 4);
    EXPECT_LT(pc::soundtest::Rms(before), 0.001) << "sound before the note-on";
    const int64_t onset =
        pc::soundtest::FirstSound(recording, on_frame - kRate_hz / 500, kSoundThreshold);
    ASSERT_GE(onset, 0) << "the note is not in the recording";
    ASSERT_LT(onset, on_frame + std::llround(kNoteSlot_s * kRate_hz))
        << "the note is not in the recording within " << kNoteSlot_s << " s of its note-on";
    const double latency_ms = (onset - on_frame) * 1000.0 / kRate_hz;
    // The server cannot play a sound before the audio callback computed it (2 ms allow for the
    // server's reports, given to the millisecond, and for our threads' wake-ups).
    const double rendered_ms = (rendered.first_sound_s[size_t(i)] - note_on_s[size_t(i)]) * 1000;
    EXPECT_GT(latency_ms, rendered_ms - 2.0)
        << "played before it was computed (" << rendered_ms << " ms): the timing is wrong";
    // From the attack's end to the note-off, half a second after the note-on.
    const int64_t held_from = onset + kRate_hz / 25, held_to = on_frame + kRate_hz / 2;
    const std::vector<bool> dropped = Dropouts(recording, held_from, held_to);
    const int64_t dropped_here = std::count(dropped.begin(), dropped.end(), true);
    const double pitch_hz = HeldPitch(recording, held_from, held_to);
    EXPECT_NEAR(pitch_hz, kNoteHz, kNoteHz * 0.015)
        << "not the note played (" << dropped_here * 1000 / kRate_hz << " ms of dropouts)";
    if (!timed) continue;
    EXPECT_LT(latency_ms, kLatencyBound_ms);
    if (i == kAfterSilence) {
      after_silence_ms = latency_ms;
      continue;
    }
    dropped_frames += dropped_here;
    rendered_total_ms += rendered_ms;
    total_ms += latency_ms;
    char text[32];
    std::snprintf(text, sizeof text, "%s%.1f", each.empty() ? "" : ", ", latency_ms);
    each += text;
    worst_ms = std::max(worst_ms, latency_ms);
  }
  constexpr int kTimed = kAfterSilence - kWarmUp;
  std::printf(
      "sound server: note-on at the MPU-401 to the note in the sink's recording: "
      "mean %.1f ms, worst %.1f ms (%d notes after a warm-up note: %s; %zu server timing "
      "reports); of which the audio callback's %.1f ms; dropouts in the held notes "
      "%.1f ms; the first note after 4.6 s of silence (the stream closed): %.1f ms\n",
      total_ms / kTimed, worst_ms, kTimed, each.c_str(), reports.size(), rendered_total_ms / kTimed,
      dropped_frames * 1000.0 / kRate_hz, after_silence_ms);
}

}  // namespace
}  // namespace qlt
