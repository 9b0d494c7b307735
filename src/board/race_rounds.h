// The rounds of a race as the store keeps them, for every character that ends one: "PlayedFrames" counts the
// rounds played, "Player1Win" + r and "Player2Win" + r mark who won round r. Also the cups that show them,
// the final panel's name and the reload into the next round.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/level_result.h"
#include "core/handle.h"
#include "core/routine.h"

namespace mv {

class CharacterWalker;
class Image;
class Text;
class Object;
class PreferenceStore;
class World;

// The player's round keys of rounds 1..3.
RoundFlags roundFlags(const PreferenceStore& prefs, RacePlayer player);
// Counts a round won by `winner`: "PlayedFrames" grows by 1 and the winner's key of that round is set.
// Returns the round's number.
int countRound(PreferenceStore& prefs, RacePlayer winner);
// Cup r turns white when the player won round r.
void colourCups(const std::vector<Handle<Image>>& cups, const RoundFlags& won);
// "Player 1" when player 1 won more rounds than player 2, else "Player 2".
std::string_view raceWinnerName(const PreferenceStore& prefs);
// The losing character walks no more and its footsteps end.
void stopCharacter(CharacterWalker& walker);
// After round `round` is counted: a round before the last shows its notice and asks for the reload (true);
// the last writes the race's winner and shows the final panel.
bool announceRound(const PreferenceStore& prefs, int round, const Handle<Object>& notice,
                   const Handle<Text>& winText, const Handle<Object>& gameOver);
// Two seconds after a round that is not the last the round panels play `state` as they leave, and the scene
// loads again.
inline constexpr float kRoundReloadSeconds = 2.0f;
void leaveRound(World& world, const std::vector<Handle<Object>>& panels, const std::string& state);

}  // namespace mv
