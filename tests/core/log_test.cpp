// The engine log keeps every line with its level and hands both to its sink, which decides what to show;
// a service's lines written before its world existed keep their level when handed over.
#include "core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/service_log.h"

namespace mv {
namespace {

TEST(Log, EveryLineKeepsItsLevelInTheRecordAndAtTheSink) {
    const std::vector<LogLine> written = {{LogLevel::notice, "audio: no audio device"},
                                          {LogLevel::debug, "audio: mixer on \"dummy\""},
                                          {LogLevel::debug, "ind1 2"},
                                          {LogLevel::notice, "no scene named \"Nowhere\" in the build"}};
    ServiceLog early;  // written to before there is a log to attach
    early.write(written[0].level, written[0].text);
    early.debug(written[1].text);

    Log log;
    std::vector<LogLine> sunk;
    log.setSink([&sunk](LogLevel level, std::string_view line) {
        sunk.push_back({level, std::string(line)});
    });
    early.attach(log);
    early.attach(log);  // once only
    log.debug(written[2].text);
    log.print(written[3].text);

    EXPECT_EQ(log.lines(), written);
    EXPECT_EQ(sunk, written);
    EXPECT_TRUE(log.contains("mixer on"));
    EXPECT_TRUE(early.contains("mixer on"));
    EXPECT_FALSE(early.contains("ind1"));
}

}  // namespace
}  // namespace mv
