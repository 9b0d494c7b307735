/*
 * Adds up stored scores, counts completed levels over three modes and builds the addresses that
 * report them. Nothing is sent from here: the caller passes a total in and gets text back.
 */
#include "board/leaderboard_report.h"

#include <string>

#include "core/preference_store.h"
#include "core/saturating.h"
#include "core/url.h"
#include "game/family_key.h"

namespace mv {
namespace {

std::string withPath(std::string_view host, std::string_view path) {
    std::string url(host);
    // Calling back() needs a non-empty string, which both callers ensure by returning early. Hosts
    // "h" and "h/" both become "h/" before the path.
    if (url.back() != '/') url += '/';
    url += path;
    return url;
}

}  // namespace

int reportedScore(const PreferenceStore& prefs) {
    int sum = 0;
    for (int l = 1; l <= kReportedLevels; ++l)
        for (KeyFamily f : {families::PScoreGenius, families::PScoreBlitz, families::PScoreChromatic})
            sum = saturatingAdd(sum, prefs.getInt(familyKey(f, l)));
    return sum;
}

int reportedLevels(const PreferenceStore& prefs) {
    // Each mode counts separately: a level completed in all three adds 3, so the result lies
    // between 0 and 102.
    int count = 0;
    for (int l = 1; l <= kReportedLevels; ++l)
        for (KeyFamily f :
             {families::CompletedLevel, families::ColorCompletedLevel, families::TimeCompletedLevel})
            if (prefs.getInt(familyKey(f, l)) > 0) ++count;
    return count;
}

std::string scoreReportUrl(std::string_view host, std::string_view id, int score) {
    if (host.empty()) return {};
    return withPath(host, "leaderboard/morravel/scoreupdate.php?") + "id=" + escapeUrl(id) +
           "&score=" + escapeUrl(std::to_string(score));
}

std::string levelReportUrl(std::string_view host, std::string_view id, int levels) {
    if (host.empty()) return {};
    // The player's id travels as "uid" here but as "id" in the score report.
    return withPath(host, "leaderboard/morravel/levelupdate.php?") + "uid=" + escapeUrl(id) +
           "&level=" + escapeUrl(std::to_string(levels));
}

}  // namespace mv
