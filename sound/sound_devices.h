// The sound devices behind the note operations: the probes the sound selection calls, the resident
// FM driver's calls, the Sound Blaster FM synthesiser's instruments, and the speaker's tones.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace qlt {

inline constexpr int kFmPrograms = 16;
inline constexpr int kFmRecordBytes = 16;

// Program numbers 0-15, in the Sound Blaster instrument layout (bytes 11-15 zero).
extern const uint8_t FmInstrumentBank[kFmPrograms][kFmRecordBytes];

// Hertz by MIDI note number; 18 or less (notes 0-12 and 120-127 are 0) sounds no tone.
extern const std::array<int16_t, 128> SpeakerFrequencyTable;
inline constexpr int16_t kSpeakerLowestTone_hz = 19;

// The resident AdLib-compatible driver's version word when it is loaded (the text
// "SOUND-DRIVER-AD-LIB" 22 bytes before its interrupt 0x65 handler), else 0.
int16_t ProbeFmDriver();
// Resident driver functions, reached through interrupt 0x65.
inline constexpr int16_t kFmDriverStartNote = 19;  // arguments: voice, note - 60
inline constexpr int16_t kFmDriverStopNote = 20;   // argument: voice
// Calls the driver with the argument words placed in memory at ES:BX; answers its AX.
int16_t CallFmDriver(int16_t function, std::initializer_list<int16_t> arguments);

// Finds the Sound Blaster's FM synthesiser (at sbPort, or by the kit's port scan), sets it up
// with FmInstrumentBank and the program on all channels: 1, or 0 when there is none.
int16_t ProbeSoundBlasterFm(int16_t program);
// Program change to `program` on all 16 FM channels, channels 0-15 in order.
void SetFmPrograms(int16_t program);
// Every FM voice silent (the kit's reset).
void FmReset();

}  // namespace qlt
