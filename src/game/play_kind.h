// The kind of play a scene is built for, given by its recipe: one player, the split-screen race, two players
// taking turns on one board, or a series of rounds.
#pragma once

namespace mv {

enum class PlayKind { single, race, hotSeat, series };

// Two players share the screen: their rounds end a race round, and no popup pauses their game.
constexpr bool twoPlayers(PlayKind kind) {
    return kind != PlayKind::single;
}

}  // namespace mv
