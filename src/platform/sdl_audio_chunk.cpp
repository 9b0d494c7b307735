/*
 * Runs a clip's mono float samples through an SDL audio stream into the mixer's format and wraps
 * the resulting bytes as a chunk that borrows them.
 */
#include "platform/sdl_audio_chunk.h"

namespace mv {
namespace {

struct FreeStream {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

}  // namespace

std::unique_ptr<MixChunk> MixChunk::fromClip(const AudioClip& clip, const MixerSpec& spec,
                                             std::string& error) {
    std::unique_ptr<SDL_AudioStream, FreeStream> stream(SDL_NewAudioStream(
        AUDIO_F32SYS, 1, clip.sampleRate(), spec.format, static_cast<Uint8>(spec.channels), spec.frequency));
    const auto samples = clip.samples();
    const int inBytes = static_cast<int>(samples.size_bytes());
    // The flush releases samples the stream still holds back for resampling; without it the end of
    // the sound would be missing below.
    if (!stream || SDL_AudioStreamPut(stream.get(), samples.data(), inBytes) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto out = std::unique_ptr<MixChunk>(new MixChunk());
    out->bytes_.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int got =
        SDL_AudioStreamGet(stream.get(), out->bytes_.data(), static_cast<int>(out->bytes_.size()));
    if (got < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    out->bytes_.resize(static_cast<size_t>(got));
    // With no output, one zeroed frame gives the chunk something to point at: 16-bit stereo needs
    // 16 / 8 * 2 = 4 bytes.
    if (out->bytes_.empty())
        out->bytes_.resize(static_cast<size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels));
    // The chunk does not copy the samples, so bytes_ must not be resized after this.
    out->chunk_.reset(Mix_QuickLoad_RAW(out->bytes_.data(), static_cast<Uint32>(out->bytes_.size())));
    if (!out->chunk_) {
        error = Mix_GetError();
        return nullptr;
    }
    return out;
}

}  // namespace mv
