// How late a pause of machine time ends on the real clock: the input settling pause (20 ms by
// default, 50 with W) is part of the MIDI latency, so it should end at its deadline. A headless
// machine pauses 20 ms again and again while another thread wakes its display at random moments,
// as host MIDI arriving during the pause does; the overshoot past 20 ms is reported (median, 99th
// percentile, worst). Goal: the median within 0.2 ms and the 99th percentile within 1 ms.
// Usage: build/bench/pause_overshoot [pauses]   (default 500)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "platform/dos.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  using Host = std::chrono::steady_clock;
  const int pauses = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
  constexpr int kPause_ms = 20;
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.clock = pc::ClockMode::Real;
  config.midi_system = pc::MidiSystem::None;
  pc::MachineScope scope(config);
  pc::Display& display = scope.machine().display();

  std::atomic<bool> done{false};
  std::thread waker([&] {
    std::mt19937 random(1);
    while (!done) {
      std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 25000));
      display.Wake();
    }
  });
  std::vector<double> late_ms;
  for (int i = 0; i < pauses; ++i) {
    const Host::time_point start = Host::now();
    dos::Delay(kPause_ms);
    late_ms.push_back(std::chrono::duration<double, std::milli>(Host::now() - start).count() -
                      kPause_ms);
  }
  done = true;
  waker.join();

  std::sort(late_ms.begin(), late_ms.end());
  const double median = late_ms[late_ms.size() / 2];
  const double p99 = late_ms[late_ms.size() * 99 / 100];
  const bool meets = median <= 0.2 && p99 <= 1.0;
  std::printf(
      "%d pauses of %d ms, woken at random: ended early by at most %.3f ms; late by "
      "median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n",
      pauses, kPause_ms, std::max(0.0, -late_ms.front()), median, p99, late_ms.back());
  std::printf("goal (median within 0.2 ms, 99th percentile within 1 ms): %s\n",
              meets ? "meets" : "MISSES");
  return meets ? 0 : 1;
}
