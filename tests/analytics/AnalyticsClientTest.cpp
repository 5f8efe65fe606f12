/*
 * Checks both halves of the analytics client against real files in a temporary folder: design
 * events appended to a log, and remote values read from a JSON file that may change while the
 * client runs. Events take their time from the fixture's clock, while the remote file is looked at
 * according to the time passed to Poll. Neither half works before Start. Listeners count or record
 * what is announced, so the tests can also show when nothing should be.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/AnalyticsClient.h"
#include "engine/Log.h"
#include "tests/support/TestSupport.h"

namespace trackside::analytics {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// The newline that ends the text gives no extra empty line, so the count equals the number of
// events written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsClientTest : public testing::Test {
  protected:
    AnalyticsClient MakeClient(fs::path eventsFile, fs::path remoteFile = {}) {
        // The 1.0 is the interval between looks at the remote file, in the same unit as the time
        // given to Poll. The clock reads now through the fixture, so a test sets the time of the
        // next event by assigning to it.
        return AnalyticsClient(
            {std::move(eventsFile), std::move(remoteFile), 1.0, [this] { return now; }});
    }

    TempDir dir;
    double now = 0.0;
};

TEST_F(AnalyticsClientTest, DesignEventsAreAppendedAsJsonLines) {
    // Neither folder exists yet; the client has to create both before it can write.
    const fs::path events = dir / "data/deeper/events.jsonl";
    AnalyticsClient client = MakeClient(events);
    std::vector<std::string> heard;
    client.AddDesignEventListener([&](std::string_view id) { heard.emplace_back(id); });
    std::string error;
    EXPECT_FALSE(client.SendDesignEvent("Menu_S", error));  // not started yet
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(events));

    client.Start();
    now = 1.5;
    ASSERT_TRUE(client.SendDesignEvent("S_L_0", error)) << error;
    EXPECT_EQ(ReadFile(events), "{\"t\":1.5,\"id\":\"S_L_0\"}\n");  // on disk at once
    now = 2.25;
    // The quotes in the id must be escaped to keep the line valid JSON, which is why this line is
    // parsed and not compared as text.
    ASSERT_TRUE(client.SendDesignEvent("C_L_\"4\"", error)) << error;

    const auto lines = Lines(ReadFile(events));
    ASSERT_EQ(lines.size(), 2u);
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second.at("t"), 2.25);
    EXPECT_EQ(second.at("id"), "C_L_\"4\"");
    // The event refused before Start is missing here: listeners hear of an event only when it was
    // written.
    EXPECT_EQ(heard, (std::vector<std::string>{"S_L_0", "C_L_\"4\""}));
}

TEST_F(AnalyticsClientTest, UnwritableEventsFileFailsWithTheReason) {
    fs::create_directories(dir / "events.jsonl");  // a folder where the file should be
    AnalyticsClient client = MakeClient(dir / "events.jsonl");
    int heard = 0;
    client.AddDesignEventListener([&](std::string_view) { ++heard; });
    client.Start();
    std::string error;
    EXPECT_FALSE(client.SendDesignEvent("S_L_0", error));
    // The message has to carry both the path and the system's reason, since the caller gets
    // nothing else to go by.
    EXPECT_NE(error.find((dir / "events.jsonl").string()), std::string::npos) << error;
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
    EXPECT_EQ(heard, 0);
}

TEST_F(AnalyticsClientTest, RemoteValuesNotifyOnlyWhenTheContentsChange) {
    const fs::path remote = dir / "remote.json";
    AnalyticsClient client = MakeClient(dir / "events.jsonl", remote);
    int updates = 0;
    client.AddRemoteUpdatedListener([&] { ++updates; });
    WriteFile(remote, R"({"Mode2Threshold": "12", "PriceMultiple": 1.5, "TestAds": true,
                          "Ads_InGame": false, "Count": -3})");
    client.Poll(0.0);
    EXPECT_EQ(updates, 0) << "nothing is read before the client starts";

    client.Start();
    client.Poll(0.0);
    ASSERT_EQ(updates, 1) << "the first read counts as a change";
    // Values come back as text whatever their JSON type: strings without their quotes, numbers and
    // booleans as they are written in the file.
    EXPECT_EQ(client.GetRemoteString("Mode2Threshold", "x"), "12");
    EXPECT_EQ(client.GetRemoteString("PriceMultiple", "x"), "1.5");
    EXPECT_EQ(client.GetRemoteString("TestAds", "x"), "true");
    EXPECT_EQ(client.GetRemoteString("Ads_InGame", "x"), "false");
    EXPECT_EQ(client.GetRemoteString("Count", "x"), "-3");
    EXPECT_EQ(client.GetRemoteString("Absent", "fallback"), "fallback");

    // The same contents written again: no news.
    WriteFile(remote, ReadFile(remote));
    // Lifts the wait for the interval, so the next Poll looks at the file at once even though just
    // 0.1 has passed.
    client.CheckSoon();
    client.Poll(0.1);
    EXPECT_EQ(updates, 1);

    // Different contents of the same size: not looked at before the interval...
    const std::string changed = R"({"Mode2Threshold": "13", "PriceMultiple": 1.5, "TestAds": true,
                          "Ads_InGame": false, "Count": -3})";
    ASSERT_EQ(changed.size(), ReadFile(remote).size());
    WriteFile(remote, changed);
    client.Poll(0.5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(client.GetRemoteString("Mode2Threshold", "x"), "12");
    // ...and noticed once it is due.
    client.Poll(1.1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(client.GetRemoteString("Mode2Threshold", "x"), "13");

    // A key dropped from the file is absent afterwards.
    WriteFile(remote, R"({"TestAds": "false"})");
    client.CheckSoon();
    client.Poll(1.2);
    EXPECT_EQ(updates, 3);
    // The new contents replace the old set as a whole; they are not merged into it.
    EXPECT_EQ(client.GetRemoteString("Mode2Threshold", "x"), "x");
    EXPECT_EQ(client.GetRemoteString("TestAds", "x"), "false");
}

TEST_F(AnalyticsClientTest, MissingRemoteFileIsQuietUntilItAppears) {
    const fs::path remote = dir / "remote.json";
    AnalyticsClient client = MakeClient(dir / "events.jsonl", remote);
    int updates = 0;
    client.AddRemoteUpdatedListener([&] { ++updates; });
    client.Start();
    LogCapture log;
    // Ten polls from 0.0 to 4.5, spanning several intervals, so the missing file is looked for
    // more than once and still leaves no log line. The poll at 5.0 needs no CheckSoon, as it comes
    // a full interval after a look at 4.0.
    for (double t = 0.0; t < 5.0; t += 0.5) client.Poll(t);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(log.Lines().empty());

    WriteFile(remote, R"({"A": "1"})");
    client.Poll(5.0);
    EXPECT_EQ(updates, 1);
}

struct BadRemoteCase {
    const char* name;
    const char* contents;
    const char* place;  // where the log line must point
};

class AnalyticsBadRemoteTest : public AnalyticsClientTest,
                               public testing::WithParamInterface<BadRemoteCase> {};

TEST_P(AnalyticsBadRemoteTest, IsReportedOnceAndKeepsThePreviousValues) {
    const fs::path remote = dir / "remote.json";
    AnalyticsClient client = MakeClient(dir / "events.jsonl", remote);
    int updates = 0;
    client.AddRemoteUpdatedListener([&] { ++updates; });
    client.Start();
    WriteFile(remote, R"({"Mode2Threshold": "12"})");
    client.Poll(0.0);
    ASSERT_EQ(updates, 1);

    // Starts after the good file was read, so the single line expected below belongs to the bad
    // one.
    LogCapture log;
    WriteFile(remote, GetParam().contents);
    client.CheckSoon();
    client.Poll(0.1);
    client.CheckSoon();
    client.Poll(0.2);  // unchanged since: not reported again
    EXPECT_EQ(updates, 1);
    // A bad file is turned down as a whole. The ArrayValue case holds a valid "13" for this key
    // beside the broken entry, and the value must still be "12".
    EXPECT_EQ(client.GetRemoteString("Mode2Threshold", "x"), "12");
    ASSERT_EQ(log.Lines().size(), 1u);
    const auto& line = log.Lines()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.line.find(remote.string()), std::string::npos) << line.line;
    EXPECT_NE(line.line.find(GetParam().place), std::string::npos) << line.line;

    // Fixed again: read and announced.
    WriteFile(remote, R"({"Mode2Threshold": "14"})");
    client.CheckSoon();
    client.Poll(0.3);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(client.GetRemoteString("Mode2Threshold", "x"), "14");
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, AnalyticsBadRemoteTest,
    testing::Values(BadRemoteCase{"Truncated", "{\"Mode2Threshold\": \"13\",\n \"B\": ", "line 2"},
                    BadRemoteCase{"Empty", "", "line 1"},
                    BadRemoteCase{"NotAnObject", "[\"13\"]", "top level"},
                    BadRemoteCase{"ArrayValue", R"({"Mode2Threshold": "13", "A~B": [1]})", "/A~0B"},
                    BadRemoteCase{"NullValue", R"({"Mode2Threshold": null})", "/Mode2Threshold"},
                    BadRemoteCase{"ObjectValue", R"({"Nested": {"x": "1"}})", "/Nested"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsClientTest, ListenersMayRemoveThemselvesWhileNotified) {
    const fs::path remote = dir / "remote.json";
    AnalyticsClient client = MakeClient(dir / "events.jsonl", remote);
    client.Start();
    std::vector<std::string> calls;
    int once = 0;
    // The listener needs its own id, which is known only after the call returns, so it captures
    // the variable by reference and reads it when notified.
    once = client.AddRemoteUpdatedListener([&] {
        calls.push_back("once");
        client.RemoveRemoteUpdatedListener(once);
    });
    client.AddRemoteUpdatedListener([&] { calls.push_back("always"); });

    WriteFile(remote, R"({"A": "1"})");
    client.Poll(0.0);
    WriteFile(remote, R"({"A": "2"})");
    client.CheckSoon();
    client.Poll(0.1);
    // Removing the first listener during the first notice must not make the second one miss it.
    // The second change then reaches only the listener that stayed.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
}

}  // namespace
}  // namespace trackside::analytics
