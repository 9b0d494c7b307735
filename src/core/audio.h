// Sound for the game: clips, sources on objects, and the engine service behind them (world().audio()).
#pragma once

#include "core/audio_clip.h"
#include "core/audio_engine.h"
#include "core/audio_source.h"
#include "core/clip_names.h"
