// A stand-in device for tests: claims a set of I/O ports, answers reads with set values and
// records every write in order.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/io_bus.h"
#include "platform/machine.h"

namespace qlt::testing {

// Stands on the current machine's I/O bus from construction to destruction, so that machine must
// outlive it. The keys of the map passed in decide which ports it claims, and the values are what
// reads return. Writes are logged but do not change later reads, which lets a test hold a status
// port in one state.
class PortRecorder : public pc::IoDevice {
 public:
  explicit PortRecorder(std::map<uint16_t, uint8_t> reads) : reads_(std::move(reads)) {
    pc::Machine::Current().io().Attach(this);
  }
  ~PortRecorder() override { pc::Machine::Current().io().Detach(this); }
  PortRecorder(const PortRecorder&) = delete;
  PortRecorder& operator=(const PortRecorder&) = delete;

  bool Claims(uint16_t port) const override { return reads_.count(port) != 0; }
  uint8_t Read(uint16_t port) override {
    ++read_counts_[port];
    return reads_[port];
  }
  void Write(uint16_t port, uint8_t value) override { writes_.emplace_back(port, value); }

  // Setting a port that was not in the map also makes the recorder claim it.
  void SetRead(uint16_t port, uint8_t value) { reads_[port] = value; }
  const std::vector<std::pair<uint16_t, uint8_t>>& writes() const { return writes_; }
  int reads_of(uint16_t port) const {
    const auto it = read_counts_.find(port);
    return it == read_counts_.end() ? 0 : it->second;
  }
  // Forgets the log and the read counts but keeps the claimed ports and their answers.
  void Clear() {
    writes_.clear();
    read_counts_.clear();
  }

 private:
  std::map<uint16_t, uint8_t> reads_;
  std::map<uint16_t, int> read_counts_;
  std::vector<std::pair<uint16_t, uint8_t>> writes_;
};

}  // namespace qlt::testing
