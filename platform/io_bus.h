// The PC's I/O port space: reads and writes are dispatched to the emulated devices that claim
// the port. A port nobody claims reads 0xFF, as an empty ISA bus does.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pc {

class IoDevice {
 public:
  virtual ~IoDevice() = default;
  virtual bool Claims(uint16_t port) const = 0;
  virtual uint8_t Read(uint16_t port) = 0;
  virtual void Write(uint16_t port, uint8_t value) = 0;
};

class IoBus {
 public:
  void Attach(IoDevice* device);
  void Detach(IoDevice* device);
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);
  // Called just before a device's port is read (the machine learns that the program looked at
  // its MIDI input).
  void SetReadObserver(std::function<void(const IoDevice&)> observer);

 private:
  IoDevice* Find(uint16_t port) const;
  std::vector<IoDevice*> devices_;
  std::function<void(const IoDevice&)> read_observer_;
};

// The free functions the programs use, on the current machine's bus.
uint8_t PortIn(uint16_t port);
void PortOut(uint16_t port, uint8_t value);

}  // namespace pc
