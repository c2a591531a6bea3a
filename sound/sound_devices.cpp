// The FM probes and calls, the instrument bank and the speaker's frequency table.
#include "sound/sound_devices.h"

#include "core/global_settings.h"
#include "platform/adlib_driver.h"
#include "platform/fm_kit.h"
#include "platform/machine.h"
#include "sound/dsp_midi.h"

namespace qlt {
namespace {

// Finds the FM devices and sets them up, and holds the data that the sound layer plays from. A
// resident driver is recognised by bytes stored in front of its interrupt handler and is then
// called with argument words placed in memory. The Sound Blaster path settles the base port first,
// then loads the instrument bank and selects a program on the channels. That base port is shared
// with the DSP MIDI operations, so probing also decides where they read and write.
constexpr int kFmDriverVector = 0x65;
constexpr char kFmDriverSignature[] = "SOUND-DRIVER-AD-LIB";  // 19 characters
// With a handler at offset 0x0100, the signature fills 0x00EA to 0x00FC and the version word sits
// just before it at 0x00E8.
constexpr uint16_t kSignatureBack = 22;                       // bytes before the handler
constexpr uint16_t kVersionBack = 24;

// Where the program keeps the argument words it hands the resident driver: its own data, in
// conventional memory that no driver of the virtual PC uses.
constexpr uint16_t kDriverArgumentsSegment = 0x2000;
constexpr uint16_t kDriverArgumentsOffset = 0x0000;

}  // namespace

// The row index is the program number. The bank is handed over as a pointer to its first byte, so
// row order and record length must stay as they are.
const uint8_t FmInstrumentBank[kFmPrograms][kFmRecordBytes] = {
    {0x21, 0x11, 0x4C, 0x00, 0xF1, 0xF2, 0x63, 0x72, 0x00, 0x00, 0x04},
    {0xA5, 0xB1, 0xD2, 0x80, 0x81, 0xF1, 0x03, 0x05, 0x00, 0x00, 0x02},
    {0x72, 0x62, 0x1C, 0x05, 0x51, 0x52, 0x03, 0x13, 0x00, 0x00, 0x0E},
    {0x11, 0x01, 0x8A, 0x40, 0xF1, 0xF1, 0x11, 0xB3, 0x00, 0x00, 0x06},
    {0x21, 0x11, 0x11, 0x00, 0xA3, 0xC4, 0x43, 0x22, 0x02, 0x00, 0x0D},
    {0x31, 0xA1, 0x1C, 0x80, 0x41, 0x92, 0x0B, 0x3B, 0x00, 0x00, 0x0E},
    {0x71, 0x62, 0xC5, 0x05, 0x6E, 0x8B, 0x17, 0x0E, 0x00, 0x00, 0x02},
    {0x41, 0x91, 0x83, 0x00, 0x65, 0x32, 0x05, 0x74, 0x00, 0x00, 0x0A},
    {0x32, 0x16, 0x87, 0x80, 0xA1, 0x7D, 0x10, 0x33, 0x00, 0x00, 0x08},
    {0x01, 0x13, 0x8D, 0x00, 0x51, 0x52, 0x53, 0x7C, 0x01, 0x00, 0x0C},
    // Programs 10-15 repeat 4-9.
    {0x21, 0x11, 0x11, 0x00, 0xA3, 0xC4, 0x43, 0x22, 0x02, 0x00, 0x0D},
    {0x31, 0xA1, 0x1C, 0x80, 0x41, 0x92, 0x0B, 0x3B, 0x00, 0x00, 0x0E},
    {0x71, 0x62, 0xC5, 0x05, 0x6E, 0x8B, 0x17, 0x0E, 0x00, 0x00, 0x02},
    {0x41, 0x91, 0x83, 0x00, 0x65, 0x32, 0x05, 0x74, 0x00, 0x00, 0x0A},
    {0x32, 0x16, 0x87, 0x80, 0xA1, 0x7D, 0x10, 0x33, 0x00, 0x00, 0x08},
    {0x01, 0x13, 0x8D, 0x00, 0x51, 0x52, 0x53, 0x7C, 0x01, 0x00, 0x0C},
};

// Indexed by MIDI note number, in hertz: note 69 gives 440 and note 57, an octave lower, gives
// 220. A 0 marks a note the speaker leaves silent.
const std::array<int16_t, 128> SpeakerFrequencyTable = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,  // 0-12
    16,   17,   18,   19,   21,   22,   24,   26,   28,   30,   31,   33,       // 13-24
    35,   37,   39,   41,   44,   46,   49,                                     // 25-31
    52,   55,   57,   61,   65,   69,   73,   77,   82,   87,   92,   98,       // 32-43
    104,  110,  117,  123,                                                      // 44-47
    131,  139,  147,  156,  165,  175,  185,  196,  208,  220,  233,  245,      // 48-59
    262,  277,  294,  311,                                                      // 60-63
    330,  349,  370,  392,  415,  440,  466,  494,  523,  554,  587,  622,      // 64-75
    659,  698,  740,  784,                                                      // 76-79
    831,  880,  932,  988,  1046, 1109, 1175, 1245, 1318, 1400, 1480, 1568,     // 80-91
    1661, 1760, 1865, 1976,                                                     // 92-95
    2093, 2217, 2349, 2489, 2637, 2794, 2960, 3136, 3322, 3520, 3729, 3951,     // 96-107
    4186, 4435, 4699, 4978,                                                     // 108-111
    5273, 5588, 5920, 6272, 6645, 7040, 7459, 7902,                             // 112-119
    0,    0,    0,    0,    0,    0,    0,    0,                                // 120-127
};

// Answers the driver's version word, or 0 at the first signature byte that differs.
int16_t ProbeFmDriver() {
  const pc::Memory& memory = pc::Machine::Current().memory();
  uint16_t segment = 0;
  uint16_t offset = 0;
  memory.GetVector(kFmDriverVector, segment, offset);
  // Far pointer arithmetic: the offset wraps within the handler's segment.
  const uint16_t signature = uint16_t(offset - kSignatureBack);
  // sizeof counts the closing zero byte, so i + 1 stops the comparison after the 19 characters.
  for (size_t i = 0; i + 1 < sizeof(kFmDriverSignature); ++i) {
    if (memory.Peek(segment, uint16_t(signature + i)) != uint8_t(kFmDriverSignature[i])) return 0;
  }
  // A version word of 0 reads as no driver.
  return static_cast<int16_t>(memory.PeekWord(segment, uint16_t(offset - kVersionBack)));
}

// Arguments are packed as consecutive words from the start of the block: {voice, note - 60} puts
// voice at offset 0 and the other at 2. Each call overwrites the block of the one before.
int16_t CallFmDriver(int16_t function, std::initializer_list<int16_t> arguments) {
  pc::Memory& memory = pc::Machine::Current().memory();
  uint16_t at = kDriverArgumentsOffset;
  for (int16_t word : arguments) {
    memory.PokeWord(kDriverArgumentsSegment, at, static_cast<uint16_t>(word));
    at = uint16_t(at + 2);
  }
  pc::DriverRegisters regs;
  // SI selects the function, ES:BX points at the arguments, and the driver's answer comes back in
  // AX.
  regs.si = static_cast<uint16_t>(function);
  regs.es = kDriverArgumentsSegment;
  regs.bx = kDriverArgumentsOffset;
  pc::Interrupt65(regs);
  return static_cast<int16_t>(regs.ax);
}

int16_t ProbeSoundBlasterFm(int16_t program) {
  // Starts from the default, so a port left by an earlier probe does not steer this one.
  sbBasePort = kDefaultSbBasePort;
  uint16_t answer = 0;
  // A configured port is tested alone; only a setting of 0 leads to a scan.
  if (globalSettings.sbPort != 0) {
    sbBasePort = globalSettings.sbPort;
    answer = fmkit::DetectAt(static_cast<uint16_t>(sbBasePort));
  } else {
    uint16_t found = static_cast<uint16_t>(sbBasePort);
    answer = fmkit::DetectScan(found);
    sbBasePort = static_cast<int16_t>(found);
  }
  // The base port has been stored by now, so it may have changed even when the answer is 0.
  if ((answer & fmkit::kFmPresent) == 0) return 0;
  fmkit::Initialise();
  fmkit::SetInstrumentBank(&FmInstrumentBank[0][0]);
  // Comes after the bank is set, since the program number picks a record from it.
  SetFmPrograms(program);
  return 1;
}

void SetFmPrograms(int16_t program) {
  // Notes go out on the channel given by their voice, so the notes of a chord use different
  // channels and need the same program on all 16.
  for (uint8_t channel = 0; channel < 16; ++channel) {
    fmkit::MidiMessage(uint8_t(0xC0 + channel), static_cast<uint8_t>(program), 0);
  }
}

void FmReset() { fmkit::Reset(); }

}  // namespace qlt
