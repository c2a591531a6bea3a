// Announcements of the ALSA sequencer's ports: a thread of its own listens to the sequencer's
// announce port and calls back whenever a client or port comes or goes (RtMidi offers no such
// notice), so host MIDI rescans then instead of on a timer.
#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace pc {

class AlsaPortWatch {
 public:
  // nullptr when the sequencer cannot be watched; the caller rescans on a timer then.
  static std::unique_ptr<AlsaPortWatch> Start(std::function<void()> changed);
  ~AlsaPortWatch();  // stops and joins the thread
  AlsaPortWatch(const AlsaPortWatch&) = delete;
  AlsaPortWatch& operator=(const AlsaPortWatch&) = delete;

 private:
  AlsaPortWatch(void* sequencer, int stop_fd, std::function<void()> changed);
  void Run();

  void* sequencer_ = nullptr;  // snd_seq_t
  int stop_fd_ = -1;           // an event counter that ends the thread
  std::function<void()> changed_;
  std::thread thread_;
};

}  // namespace pc
