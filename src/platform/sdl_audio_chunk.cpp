#include "platform/sdl_audio_chunk.h"

namespace mv {
namespace {

struct FreeStream {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

}  // namespace

std::shared_ptr<const SoundSamples> convertClip(const AudioClip& clip, const MixerSpec& spec,
                                                std::string& error) {
    // Mono: the mixer sends each sample to every output channel, as a conversion to several would copy it.
    std::unique_ptr<SDL_AudioStream, FreeStream> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate(), AUDIO_S16SYS, 1, spec.frequency));
    const auto samples = clip.samples();
    const int inBytes = static_cast<int>(samples.size_bytes());
    if (!stream || SDL_AudioStreamPut(stream.get(), samples.data(), inBytes) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto out = std::make_shared<SoundSamples>(static_cast<size_t>(SDL_AudioStreamAvailable(stream.get())) /
                                              sizeof(std::int16_t));
    const int got =
        SDL_AudioStreamGet(stream.get(), out->data(), static_cast<int>(out->size() * sizeof(std::int16_t)));
    if (got < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    out->resize(static_cast<size_t>(got) / sizeof(std::int16_t));
    if (out->empty()) out->resize(1);
    return out;
}

}  // namespace mv
