// The serial MIDI interface driver on a host serial device: opening it raw, output selection on
// the modem lines, non-blocking sending and reception into the ring, and the driver's clock.
#include "platform/midiator.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dos.h"
#include "platform/trace.h"

namespace pc {
namespace {

// Drives a serial device that is held only while fd_ is not negative: SelectPort chooses it,
// Enable opens it, and Start empties the buffers and lets Receive hand out bytes. Send sets the
// modem lines when the output changes, then writes at once or queues what the device refuses. No
// thread runs here: that queue moves on only in later Send and TransmitterBusy calls, and the ring
// fills only inside Receive.
constexpr int64_t kTimerHz = 1193182;
constexpr int kTimerCountsPerStep = 256;
constexpr size_t kUnsentLimit = 4096;  // a device that stopped taking bytes holds no more

std::string ComName(int port) { return "COM" + std::to_string(port); }

}  // namespace

Midiator::Midiator(std::string com1_path, std::string com2_path, Trace* trace)
    : device_paths_{std::move(com1_path), std::move(com2_path)}, trace_(trace) {}

Midiator::~Midiator() { Disable(); }

void Midiator::Disable() {
  receiving_ = false;
  unsent_.clear();
  ring_head_ = ring_count_ = 0;
  // Matches no output, so the first Send after the next Enable sets the modem lines.
  current_output_ = -1;
  if (fd_ < 0) return;
  // The old settings must go back while the descriptor is still open.
  if (mode_saved_) tcsetattr(fd_, TCSANOW, &saved_mode_);
  mode_saved_ = false;
  close(fd_);
  fd_ = -1;
}

void Midiator::SelectPort(int com_port) {
  com_port_ = (com_port == 1 || com_port == 2) ? com_port : 0;
}

bool Midiator::Enable() {
  Disable();
  error_.clear();
  if (com_port_ == 0) {
    error_ = "MIDIator: no serial port selected";
    return false;
  }
  const std::string& path = device_paths_[com_port_ - 1];
  const std::string name = ComName(com_port_);
  if (path.empty()) {
    error_ = "MIDIator: no serial device for " + name + " (set QLT_" + name +
             " to one, such as /dev/ttyUSB0)";
    return false;
  }
  // O_NOCTTY keeps the device from becoming the process's controlling terminal; O_NONBLOCK makes
  // reads and writes return at once.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error_ = "MIDIator: cannot open " + name + " (" + path + "): " + std::strerror(errno);
    return false;
  }
  struct termios mode {};
  if (tcgetattr(fd, &mode) != 0) {
    error_ = "MIDIator: " + name + " (" + path + ") is not a serial device";
    close(fd);
    return false;
  }
  saved_mode_ = mode;
  mode_saved_ = true;
  cfmakeraw(&mode);
  // CLOCAL ignores the carrier line and CREAD turns the receiver on. Hardware flow control goes
  // off because RTS carries the output number.
  mode.c_cflag |= CLOCAL | CREAD;
  mode.c_cflag &= static_cast<tcflag_t>(~CRTSCTS);
  mode.c_cc[VMIN] = 0;
  mode.c_cc[VTIME] = 0;
  struct termios fast = mode;
  cfsetispeed(&fast, B38400);
  cfsetospeed(&fast, B38400);
  // A device that refuses the speed is still used raw at its own.
  if (tcsetattr(fd, TCSANOW, &fast) != 0 && tcsetattr(fd, TCSANOW, &mode) != 0) {
    error_ = "MIDIator: cannot set up " + name + " (" + path + "): " + std::strerror(errno);
    close(fd);
    mode_saved_ = false;
    return false;
  }
  // Set only after the whole setup succeeded, so a failed Enable leaves the driver disabled.
  fd_ = fd;
  return true;
}

int Midiator::tick_us() const {
  // Step 255 gives 256 x 256 x 1000000 / 1193182 = 54925 us; the product needs 64 bits.
  return static_cast<int>(int64_t(timer_step_ + 1) * kTimerCountsPerStep * 1000000 / kTimerHz);
}

void Midiator::Wait(int ticks) {
  if (ticks <= 0) return;
  // Rounded to the nearest millisecond: 3 ticks at step 255 are 164775 us, so 165. One tick at
  // step 0 is 214 us and gives 0.
  dos::Delay(static_cast<int>((int64_t(ticks) * tick_us() + 500) / 1000));
}

void Midiator::SetTimerStep(int step) { timer_step_ = std::clamp(step, 0, 255); }

void Midiator::Start() {
  ring_head_ = ring_count_ = 0;
  unsent_.clear();
  if (fd_ >= 0) tcflush(fd_, TCIOFLUSH);
  receiving_ = true;
}

void Midiator::SelectOutput(int output) {
  if (output == current_output_) return;
  // Bytes still on their way belong to the previous output.
  FlushUnsent();
  tcdrain(fd_);
  int lines = 0;
  if (ioctl(fd_, TIOCMGET, &lines) == 0) {
    // Only these two lines change; the others are written back as read. Output 2 leaves RTS low
    // and raises DTR.
    lines &= ~(TIOCM_RTS | TIOCM_DTR);
    if (output & 1) lines |= TIOCM_RTS;
    if (output & 2) lines |= TIOCM_DTR;
    ioctl(fd_, TIOCMSET, &lines);  // a pseudo-terminal has no modem lines: nothing to signal
  }
  current_output_ = output;
}

// A byte leaves the queue only once the device took it, so a refusal keeps the order. True means
// the queue is empty.
bool Midiator::FlushUnsent() {
  while (!unsent_.empty()) {
    const uint8_t byte = unsent_.front();
    if (write(fd_, &byte, 1) != 1) return false;
    unsent_.pop_front();
  }
  return true;
}

void Midiator::Send(int output, uint8_t byte) {
  if (fd_ < 0) return;
  if (trace_ != nullptr) trace_->Byte("midiator", byte);
  SelectOutput(output & (kOutputs - 1));
  // A direct write is tried only with nothing queued, or this byte would overtake older ones.
  if (unsent_.empty() && write(fd_, &byte, 1) == 1) return;
  if (!unsent_.empty() || errno == EAGAIN || errno == EINTR) {
    // When the queue is full the new byte is dropped and the older ones stay.
    if (unsent_.size() < kUnsentLimit) unsent_.push_back(byte);
    FlushUnsent();
  }
  // Any other failure: the device is gone (unplugged), and the byte with it.
}

bool Midiator::TransmitterBusy() {
  if (fd_ < 0) return false;
  if (!FlushUnsent()) return true;
  int queued = 0;
  // Counts what the kernel still holds; a device that cannot report it counts as not busy.
  return ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued > 0;
}

void Midiator::FillRing() {
  while (ring_count_ < ring_.size()) {
    const size_t tail = (ring_head_ + ring_count_) % ring_.size();
    // One read cannot pass the array's end: with head 32000 and count 500, tail is 32500 and room
    // 268, and the next pass continues at index 0.
    const size_t room = std::min(ring_.size() - ring_count_, ring_.size() - tail);
    const ssize_t got = read(fd_, ring_.data() + tail, room);
    if (got <= 0) return;
    ring_count_ += static_cast<size_t>(got);
  }
}

int Midiator::Receive() {
  if (fd_ < 0 || !receiving_) return 0;
  FillRing();
  if (ring_count_ == 0) return 0;
  const uint8_t byte = ring_[ring_head_];
  ring_head_ = (ring_head_ + 1) % ring_.size();
  --ring_count_;
  // Bit 8 tells a received 0x00, returned as 0x100, from no byte at all.
  return 0x100 | byte;
}

}  // namespace pc
