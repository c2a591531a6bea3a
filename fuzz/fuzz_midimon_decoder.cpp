// Fuzz target: midimon's decoder of received MIDI bytes. It takes messages from the input until
// the bytes run out (as a key strike ends the monitor), printing to a sink that is thrown away.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "midimon/decoder.h"
#include "platform/console.h"

namespace {

class Bytes final : public midimon::ByteSource {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  std::optional<uint8_t> Next() override {
    if (at_ >= size_) return std::nullopt;
    return data_[at_++];
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  con::SetOutputSink([](std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Bytes source(data + 1, size - 1);
  midimon::MessageDecoder decoder(/*filter=*/(data[0] & 1) != 0);
  while (decoder.DecodeNext(source)) {}
  return 0;
}
