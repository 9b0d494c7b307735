// The leaderboard reports: the summed level scores and the count of completed levels, sent to a host the
// scene names. With no host nothing leaves the game; every value in a query is escaped.
#pragma once

#include <string>
#include <string_view>

namespace mv {

class PreferenceStore;

inline constexpr int kReportedLevels = 34;

// "PScoreGenius", "PScoreBlitz" and "PScoreChromatic" summed over levels 1 .. 34.
int reportedScore(const PreferenceStore& prefs);
// Set completed flags of the three modes over levels 1 .. 34.
int reportedLevels(const PreferenceStore& prefs);

// Empty when there is no host: then nothing is to be sent.
std::string scoreReportUrl(std::string_view host, std::string_view id, int score);
std::string levelReportUrl(std::string_view host, std::string_view id, int levels);

}  // namespace mv
