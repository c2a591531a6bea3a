// Port dispatch to the emulated devices.
#include "platform/io_bus.h"

#include <algorithm>

#include "platform/machine.h"

namespace pc {

// Routes each port access to the first attached device that claims the port, so attach order
// decides when claims overlap. The list holds plain pointers and owns nothing: a device must be
// detached before it is destroyed.
void IoBus::Attach(IoDevice* device) { devices_.push_back(device); }

void IoBus::Detach(IoDevice* device) {
  // Drops every entry for the device; one that was never attached changes nothing.
  devices_.erase(std::remove(devices_.begin(), devices_.end(), device), devices_.end());
}

IoDevice* IoBus::Find(uint16_t port) const {
  for (IoDevice* device : devices_) {
    if (device->Claims(port)) return device;
  }
  return nullptr;
}

uint8_t IoBus::In(uint16_t port) {
  IoDevice* device = Find(port);
  if (device == nullptr) return 0xFF;
  // Skipped for unclaimed ports, which have returned 0xFF by now.
  if (read_observer_) read_observer_(*device);
  return device->Read(port);
}

void IoBus::SetReadObserver(std::function<void(const IoDevice&)> observer) {
  read_observer_ = std::move(observer);
}

void IoBus::Out(uint16_t port, uint8_t value) {
  // A write no device claims is dropped.
  if (IoDevice* device = Find(port)) device->Write(port, value);
}

// An interrupt is taken between two instructions: after the port access.
uint8_t PortIn(uint16_t port) {
  Machine& machine = Machine::Current();
  // Read before interrupts are serviced, so a handler's own port reads cannot alter the value
  // returned.
  const uint8_t value = machine.io().In(port);
  machine.ServiceInterrupts();
  return value;
}

void PortOut(uint16_t port, uint8_t value) {
  Machine& machine = Machine::Current();
  machine.io().Out(port, value);
  machine.ServiceInterrupts();
}

}  // namespace pc
