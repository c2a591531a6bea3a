// Sums the devices' blocks and clips them to 16 bits.
#include "platform/mixer.h"

#include <algorithm>

namespace pc {

// Works in blocks of at most 256 frames, so 600 become 256, 256 and 88; sources add into one
// zeroed 32-bit buffer, and clipping comes after the full sum.
void Mixer::Render(int16_t* out, int64_t frames) {
  while (frames > 0) {
    const int block = int(std::min<int64_t>(frames, kAudioBlockFrames));
    const int samples = block * kAudioChannels;
    std::fill(mix_, mix_ + samples, 0);
    for (SoundSource* source : sources_) source->MixInto(mix_, block);
    for (int i = 0; i < samples; ++i) out[i] = int16_t(std::clamp(mix_[i], -32768, 32767));
    out += samples;
    frames -= block;
  }
}

// A mixer without sources counts as idle.
bool Mixer::idle() const {
  return std::all_of(sources_.begin(), sources_.end(),
                     [](const SoundSource* source) { return source->idle(); });
}

}  // namespace pc
