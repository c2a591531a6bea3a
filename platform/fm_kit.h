// The FM music kit inside the programs: it finds a Sound Blaster, and programs its FM chip's
// registers through the I/O ports from 16-byte instrument records, one FM voice per MIDI
// channel (channels beyond the nine voices share them). Every call answers a 16-bit value.
#pragma once

#include <cstdint>

namespace fmkit {

constexpr uint16_t kFmPresent = 0x02;  // answer bit: an FM synthesiser answered

// Tries base ports 0x220, 0x230, 0x240, 0x250, 0x260, then 0x210; the port where a card answered
// is left in base_port (unchanged when none did).
uint16_t DetectScan(uint16_t& base_port);
// Detection at one base port.
uint16_t DetectAt(uint16_t base_port);
// Resets the chip: every voice silent. Uses the port of the last successful detection.
uint16_t Initialise();
// 16 records of 16 bytes; program numbers 0-15 select them.
uint16_t SetInstrumentBank(const uint8_t* bank);
// Every voice silent.
uint16_t Reset();
// Note on (0x9n, note, velocity), note off (0x8n, note, 0), program change (0xCn, program).
uint16_t MidiMessage(uint8_t status, uint8_t data1, uint8_t data2);

// The kit's data as a freshly loaded program has it: base port 0x220, the default bank, every
// voice free. Not a chip operation: nothing is written to the ports.
void ResetKitState();

}  // namespace fmkit
