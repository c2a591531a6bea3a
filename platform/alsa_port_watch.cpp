// The ALSA sequencer's announce port, read on a thread that sleeps in poll until the sequencer
// or the stop counter has something.
#include "platform/alsa_port_watch.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <vector>

namespace pc {

// Watches the ALSA sequencer's announce port and calls back when a client or port starts or exits,
// or a port changes. Start opens a nonblocking client, subscribes its port and makes an eventfd; a
// failure on the way closes the sequencer and returns null. The constructor starts a thread in
// Run, which sleeps on both until the destructor writes to the eventfd. The callback runs on that
// thread, so it must not destroy the watch, whose destructor joins it.
std::unique_ptr<AlsaPortWatch> AlsaPortWatch::Start(std::function<void()> changed) {
  snd_seq_t* seq = nullptr;
  if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) return nullptr;
  snd_seq_set_client_name(seq, "Quaverlinthorp port watch");
  const int port = snd_seq_create_simple_port(seq, "announcements",
                                              SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
                                              SND_SEQ_PORT_TYPE_APPLICATION);
  if (port < 0 ||
      snd_seq_connect_from(seq, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) < 0) {
    snd_seq_close(seq);
    return nullptr;
  }
  const int stop_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop_fd < 0) {
    snd_seq_close(seq);
    return nullptr;
  }
  return std::unique_ptr<AlsaPortWatch>(new AlsaPortWatch(seq, stop_fd, std::move(changed)));
}

AlsaPortWatch::AlsaPortWatch(void* sequencer, int stop_fd, std::function<void()> changed)
    : sequencer_(sequencer), stop_fd_(stop_fd), changed_(std::move(changed)) {
  // Started in the body, once the members Run reads are initialised.
  thread_ = std::thread([this] { Run(); });
}

AlsaPortWatch::~AlsaPortWatch() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t put = write(stop_fd_, &one, sizeof one);
  // Joined before the closes below, so Run never polls a closed descriptor.
  thread_.join();
  close(stop_fd_);
  snd_seq_close(static_cast<snd_seq_t*>(sequencer_));
}

void AlsaPortWatch::Run() {
  auto* seq = static_cast<snd_seq_t*>(sequencer_);
  const int count = snd_seq_poll_descriptors_count(seq, POLLIN);
  // The extra last slot is for the stop eventfd: with one sequencer descriptor it is fds[1].
  std::vector<pollfd> fds(static_cast<size_t>(count) + 1);
  snd_seq_poll_descriptors(seq, fds.data(), static_cast<unsigned>(count), POLLIN);
  fds[static_cast<size_t>(count)] = {stop_fd_, POLLIN, 0};
  for (;;) {
    if (poll(fds.data(), fds.size(), -1) < 0) continue;  // interrupted by a signal
    // Tested first, so announcements still waiting at a stop cause no callback.
    if (fds[static_cast<size_t>(count)].revents & POLLIN) return;
    bool any = false;
    snd_seq_event_t* event = nullptr;
    // Empties the queue; the nonblocking read returns a negative value when nothing is left, which
    // ends the loop.
    while (snd_seq_event_input(seq, &event) >= 0 && event != nullptr) {
      switch (event->type) {
        case SND_SEQ_EVENT_CLIENT_START:
        case SND_SEQ_EVENT_CLIENT_EXIT:
        case SND_SEQ_EVENT_PORT_START:
        case SND_SEQ_EVENT_PORT_EXIT:
        case SND_SEQ_EVENT_PORT_CHANGE: any = true; break;
        default: break;
      }
    }
    // One call covers everything read in this round, however many events matched.
    if (any) changed_();
  }
}

}  // namespace pc
