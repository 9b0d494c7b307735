// A clip converted once into the mixer's output format, as a chunk the mixer can play.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio_clip.h"

namespace mv {

struct MixerSpec {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
};

class MixChunk {
public:
    // Null with `error` set when SDL cannot convert the samples.
    static std::unique_ptr<MixChunk> fromClip(const AudioClip& clip, const MixerSpec& spec,
                                              std::string& error);

    Mix_Chunk* get() const { return chunk_.get(); }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };

    // The chunk points into bytes_ without owning them, so it is declared after them and freed first.
    std::vector<Uint8> bytes_;
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk_;
};

}  // namespace mv
