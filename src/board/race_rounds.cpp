#include "board/race_rounds.h"

#include "board/character_walker.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/handle_actions.h"
#include "core/object.h"
#include "core/preference_store.h"
#include "core/saturating.h"
#include "core/ui_image.h"
#include "core/world.h"
#include "game/family_key.h"
#include "game/keys.h"

namespace mv {
namespace {

constexpr std::string_view kPlayer1 = "Player 1";
constexpr std::string_view kPlayer2 = "Player 2";

KeyFamily winFamily(RacePlayer player) {
    return player == RacePlayer::one ? families::Player1Win : families::Player2Win;
}

}  // namespace

RoundFlags roundFlags(const PreferenceStore& prefs, RacePlayer player) {
    RoundFlags flags{};
    for (int r = 1; r <= kRaceRounds; ++r)
        flags[static_cast<size_t>(r - 1)] = prefs.getInt(familyKey(winFamily(player), r));
    return flags;
}

int countRound(PreferenceStore& prefs, RacePlayer winner) {
    const int round = saturatingAdd(prefs.getInt(keys::PlayedFrames), 1);
    prefs.setInt(keys::PlayedFrames, round);
    prefs.setInt(familyKey(winFamily(winner), round), 1);
    return round;
}

void colourCups(const std::vector<Handle<Image>>& cups, const RoundFlags& won) {
    for (size_t r = 0; r < won.size() && r < cups.size(); ++r)
        if (won[r] > 0)
            if (Image* cup = cups[r].get()) cup->color = Vec4(1.0f);
}

std::string_view raceWinnerName(const PreferenceStore& prefs) {
    const RacePlayer winner =
        raceWinner(roundFlags(prefs, RacePlayer::one), roundFlags(prefs, RacePlayer::two));
    return winner == RacePlayer::one ? kPlayer1 : kPlayer2;
}

void stopCharacter(CharacterWalker& walker) {
    walker.setEnabled(false);
    if (AudioSource* steps = walker.object().getComponent<AudioSource>()) steps->setEnabled(false);
}

bool announceRound(const PreferenceStore& prefs, int round, const Handle<Object>& notice,
                   const Handle<Text>& winText, const Handle<Object>& gameOver) {
    if (!raceOver(round)) {
        setShown(notice, true);
        return true;
    }
    setText(winText, raceWinnerName(prefs));
    setShown(gameOver, true);
    return false;
}

void leaveRound(World& world, const std::vector<Handle<Object>>& panels, const std::string& state) {
    for (const Handle<Object>& panel : panels)
        if (Object* o = panel.get())
            if (Animator* leave = o->getComponent<Animator>()) leave->Play(state);
    world.reloadScene();
}

}  // namespace mv
