// The rules a single-player cube level runs by, without an engine: earning gems with time, the gem hint,
// the Blitz clock's warning and time-out, where the level's gem may land, and the draws of the blue cubes
// and of Chromatic's colours. Draws take the world's random source, so a seeded run repeats exactly.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mv {

class Random;

// ---- gems earned with time ----

inline constexpr float kGemPeriod = 300.0f;  // scaled seconds per earned gem
inline constexpr int kGemCap = 4;            // a gem is earned only while at most this many are held

struct GemCountdown {
    float left = kGemPeriod;  // seconds to the next earned gem
    bool ranOut = false;      // this frame ended the period; the countdown starts again
};
// Every period of scaled time earns a gem; the countdown then starts again at the full period.
GemCountdown countDownGem(float left, float frameTime, float period = kGemPeriod);
bool earnsGem(int gemsHeld);

// The gem hint: shown to a player who never spent a gem, once the moves reach twice the level's reference
// count, on the scene's early levels only.
bool showsGemHint(int gemUsed, int moves, int referenceMoves, int levels, int hintMaxLevel);

// ---- the Blitz clock ----

inline constexpr float kWarningLead = 10.0f;  // the warning starts this long before the time record

struct BlitzClock {
    int seconds = 0;        // whole seconds shown and stored as "Time"
    bool warning = false;   // the last seconds under the time record R
    bool timedOut = false;  // the level's limit is reached
};
BlitzClock blitzClock(float elapsed, int record, float limit);

// The two-player series' Blitz clock counts down from the level's limit.
inline constexpr float kCountdownWarning = 10.0f;  // seconds left when its warning starts

struct BlitzCountdown {
    int shown = 0;         // the seconds left, to the nearest whole second
    int elapsed = 0;       // whole seconds gone, stored as "Time"
    bool warning = false;  // the last seconds of the limit
    bool timeUp = false;   // nothing is left
};
BlitzCountdown blitzCountdown(float left, float limit);

// "07s": at least two digits, as the clock shows them.
std::string clockText(int seconds);
// "7s": best times, records and the time-out results.
std::string secondsText(int seconds);

// ---- the level's gem ----

inline constexpr float kGemDelayMin = 5.0f;  // scaled seconds after the level start
inline constexpr float kGemDelayMax = 20.0f;
float drawGemDelay(Random& random);

struct GemPlacement {
    std::vector<bool> hasTile;    // top tile a + 1 at index a: the tiles the scene holds that may take it
    int goalTile = 0;             // the goal, skipped; 0 when the goal may take the gem
    int characterTile = 0;        // where the character stands when the gem is placed
    int secondCharacterTile = 0;  // where a second character on the board stands; 0 for none
};
bool gemCandidate(const GemPlacement& placement, int index);
// The index of the tile the gem lands on, drawn over all tiles and again until one is a candidate; none
// without drawing when no tile is.
std::optional<int> drawGemTile(const GemPlacement& placement, Random& random);

// ---- blue cubes and Chromatic's colours ----

// `count` distinct members of 0..range-1 in the order drawn; a member drawn before is drawn again. Nothing
// is drawn when count exceeds the range, as that draw could never end.
std::vector<int> drawDistinct(Random& random, int count, int range);

inline constexpr int kChromaticColours = 6;
int drawLevelColour(Random& random);
// A colour below `colours` (at most six count) that is not the level colour, drawn over all six and again
// until one fits; none without drawing when no colour fits.
std::optional<int> drawSurfaceColour(Random& random, int levelColour, int colours);

}  // namespace mv
