// The desktop's stand-ins for the platform services: answers come on the frame loop (never inside
// the call), every call is recorded, the script is outside input read within bounds, analytics
// land as JSON lines in the data folder and the browser opens nothing unless allowed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ServiceScript.h"
#include "engine/services/Services.h"
#include "engine/services/WebView.h"
#include "engine/storage/Config.h"
#include "tests/EngineFixture.h"
#include "tests/TestDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class StandInTest : public hexfeast::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = hexfeast::testing::UseTestDataFolder("standins");
        fs::create_directories(folder);
    }
    void TearDown() override {
        ServiceScript::Set(json::object());
        Services::ResetStandIns();
        Config::Instance().Clear();
        hexfeast::testing::DropTestDataFolder(folder);
        EngineTest::TearDown();
    }
    // Wraps the given object as the script's "social" section. The folder goes along as the place
    // where relative picture names such as ann.jpg are found. The service is asked for after the
    // reset, so the caller gets the one that has the new script.
    LocalSocialNetwork& Scripted(json social) {
        ServiceScript::Set(json{{"social", std::move(social)}}, folder);
        Services::ResetStandIns();
        return Services::LocalSocial();
    }
    // Reads a JSON-lines file, one value per line. A line that is not JSON throws and so fails the
    // test; a file that does not exist gives an empty vector, which the callers' size checks
    // catch.
    static std::vector<json> Lines(const fs::path& file) {
        std::vector<json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
    fs::path folder;
};

TEST_F(StandInTest, SocialNetworkAnswersOnTheNextFrameAndRecordsEveryCall) {
    std::ofstream(folder / "ann.jpg") << "\xFF\xD8\xFF picture";
    LocalSocialNetwork& kit =
        Scripted({{"loggedIn", true},
                  {"me", {{"id", "1001"}, {"name", "Me"}}},
                  {"friends", {{{"id", "1002"}, {"name", "Ann"}, {"picture", "ann.jpg"}}}},
                  {"totalFriends", 7}});
    std::vector<std::string> answered;
    // Makes a callback that stores its tag, a colon and the raw answer in one string. The checks
    // below cut the prefix off by length: 3 for "me:", 8 for "friends:" and "address:", 7 for
    // "dialog:".
    auto graph = [&](const char* tag) {
        return [&answered, tag](const SocialNetwork::Result& r) { answered.push_back(tag + (":" + r.raw)); };
    };
    // Six requests are made before any frame runs. One Step must then answer them all, in the
    // order of the calls.
    kit.Init([&] { answered.push_back("init"); }, {});
    kit.GraphGet("me", graph("me"));
    kit.GraphGet("me/friends", graph("friends"));
    kit.GraphGet("/1002/picture?g&width=256&height=256&redirect=false", graph("address"));
    kit.AppRequestDialog({"msg", "title", {}, {}}, graph("dialog"));
    kit.LoadPicture(LocalSocialNetwork::PictureUrl("1002"), [&](std::optional<std::string> bytes) {
        answered.push_back("picture:" + bytes.value_or("none"));
    });
    EXPECT_TRUE(answered.empty()) << "no answer inside the call";
    EXPECT_FALSE(kit.IsInitialized());
    Step();
    EXPECT_TRUE(kit.IsInitialized());
    // This has to be an ASSERT, because the lines below index answered and would read past its end
    // if an answer were missing.
    ASSERT_EQ(answered.size(), 6u);
    EXPECT_EQ(answered[0], "init");
    EXPECT_EQ(json::parse(answered[1].substr(3)), (json{{"id", "1001"}, {"name", "Me"}}));
    const json friends = json::parse(answered[2].substr(8));
    // The scripted friend has a picture entry, but the answer carries just id and name.
    EXPECT_EQ(friends["data"], (json::array({{{"id", "1002"}, {"name", "Ann"}}})));
    // The total comes from totalFriends and not from the length of the list: 7, although one
    // friend is listed.
    EXPECT_EQ(friends["summary"]["total_count"], 7);
    EXPECT_EQ(json::parse(answered[3].substr(8))["data"]["url"], LocalSocialNetwork::PictureUrl("1002"));
    // The request left its last two fields empty, and the answer names the one scripted friend as
    // the receiver.
    EXPECT_EQ(json::parse(answered[4].substr(7))["to"], "1002");
    EXPECT_EQ(answered[5], "picture:\xFF\xD8\xFF picture");
    // Queries are recorded as well, so the two IsInitialized checks above, before and after the
    // Step, close the list.
    EXPECT_EQ(kit.calls.Names(),
              (std::vector<std::string>{"Init", "GraphGet", "GraphGet", "GraphGet", "AppRequestDialog",
                                        "LoadPicture", "IsInitialized", "IsInitialized"}));
    // Index 4 is the dialog, after Init and three GraphGet calls. Fields left empty are recorded
    // as empty strings and not dropped.
    EXPECT_EQ(kit.calls.all()[4].args, (std::vector<std::string>{"msg", "title", "", ""}));
}

TEST_F(StandInTest, SampleScriptServesItsFriendsPictures) {
    Config::Instance().Set("services.script",
                           std::string(HEXFEAST_SOURCE_DIR) + "/assets/services/sample.json");
    ServiceScript::Reload();
    Services::ResetStandIns();
    LocalSocialNetwork& kit = Services::LocalSocial();
    EXPECT_TRUE(kit.IsLoggedIn());
    // Stops the test here if the sample has another number of friends, since the loop below
    // indexes three of them.
    ASSERT_EQ(kit.friends().size(), 3u);
    int pictures = 0;
    for (const auto* p : {&kit.me(), &kit.friends()[0], &kit.friends()[1], &kit.friends()[2]})
        kit.LoadPicture(LocalSocialNetwork::PictureUrl(p->id), [&](std::optional<std::string> bytes) {
            // Adds 1 for a picture that arrived with the right first bytes and 0 otherwise; a
            // missing picture never reaches starts_with. The player and three friends make the 4
            // expected below.
            pictures += bytes && bytes->starts_with("\xFF\xD8\xFF");
        });
    Step();
    EXPECT_EQ(pictures, 4) << "every picture is a JPEG file beside the script";
}

TEST_F(StandInTest, SocialNetworkScriptsFailuresCancelsAndLogin) {
    // Each entry scripts one kind of trouble: an error for the "me" query, a cancelled dialog, an
    // Init that fails and one picture load that fails.
    LocalSocialNetwork& kit = Scripted({{"errors", {{"me", "graph down"}}},
                                        {"cancel", {"dialog"}},
                                        {"initFails", true},
                                        {"pictureFailures", 1}});
    std::vector<SocialNetwork::Result> results;
    std::vector<bool> pictures;
    auto keep = [&](const SocialNetwork::Result& r) { results.push_back(r); };
    kit.Init({}, {});
    // The login is requested in the same frame but after this query, so the query is still
    // refused; the answers keep the order of the calls.
    kit.GraphGet("me/friends", keep);  // not logged in yet
    kit.LogInWithReadPermissions({"public_profile"}, keep);
    Step();
    // A failed Init leaves the kit uninitialised, yet the login works and its permissions are
    // kept.
    EXPECT_FALSE(kit.IsInitialized());
    EXPECT_TRUE(kit.IsLoggedIn());
    EXPECT_EQ(kit.Permissions(), (std::vector<std::string>{"public_profile"}));
    kit.GraphGet("me", keep);
    kit.GraphGet("/424242/picture?g", keep);
    kit.AppRequestDialog({}, keep);
    kit.LoadPicture(LocalSocialNetwork::PictureUrl(kit.me().id), [&](auto b) { pictures.push_back(!!b); });
    Step();
    // Two answers come from the first Step, the early query and the login, and three from the
    // second. The picture's answer goes to its own vector.
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].error, "not logged in");
    EXPECT_TRUE(results[1].error.empty() && !results[1].cancelled) << "the login";
    EXPECT_EQ(results[2].error, "graph down");
    EXPECT_EQ(results[3].error, "unknown user 424242");
    EXPECT_TRUE(results[4].cancelled);
    EXPECT_EQ(pictures, std::vector<bool>{false}) << "the scripted failure, and no picture file anyway";
}

TEST_F(StandInTest, ScriptFileOutsideItsBoundsCountsAsEmpty) {
    // The last three texts are valid JSON, so a parser without limits would accept them. The too
    // large one even says loggedIn true: with MaxBytes of padding plus the text around it, it is
    // over the limit by that text alone, and a login showing below would mean it had been read.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"social\": "},
        {"not an object", "[1, 2]"},
        {"too deep", "{\"social\": " + std::string(40, '[') + std::string(40, ']') + "}"},
        {"too large", "{\"social\": {\"loggedIn\": true}, \"pad\": \"" +
                          std::string(ServiceScript::MaxBytes, 'x') + "\"}"},
    };
    for (const auto& c : cases) {
        const fs::path file = folder / "script.json";
        std::ofstream(file, std::ios::trunc) << c.text;
        Config::Instance().Set("services.script", file.string());
        ServiceScript::Reload();
        Services::ResetStandIns();
        EXPECT_TRUE(ServiceScript::Section("social").empty()) << c.name;
        EXPECT_FALSE(Services::LocalSocial().IsLoggedIn()) << c.name;
    }
    // A good script after four bad ones shows that a refused file leaves nothing behind that would
    // block the next Reload.
    std::ofstream(folder / "script.json", std::ios::trunc)
        << R"({"social": {"loggedIn": true}, "device": {"language": "Japanese"}})";
    ServiceScript::Reload();
    Services::ResetStandIns();
    EXPECT_TRUE(Services::LocalSocial().IsLoggedIn());
    EXPECT_EQ(Device::Language(), "Japanese");
    Device::SetLanguageOverride("");
}

TEST_F(StandInTest, AnalyticsAppendJsonLinesInTheDataFolder) {
    EngineAnalytics& engineService = Services::Analytics();
    TextAnalytics& second = Services::EventAnalytics();
    // Set before the event, because the line written for it carries the user. The call itself
    // writes no line: two lines are expected for the event and the transaction.
    engineService.SetUserId("42");
    // The parameter types are spelled out to choose the kind of value stored. 5'000'000'000 is
    // above the 32-bit maximum of 2'147'483'647, so a narrowing on the way to the file would
    // change it.
    engineService.CustomEvent("GachaDraw", {{"currency", std::string("coin")},
                                            {"cost", int32_t{300}},
                                            {"big", int64_t{5'000'000'000}},
                                            {"weeklyHighScore", true}});
    engineService.Transaction("gem_1", "0.99", "USD", "secret-receipt", "sig");
    second.StartSession("ABCDEFGHIJKLMNOPQRST", "ZYXWVUTSRQPONMLKJIHG", true);
    second.LogEvent("GameStart", {{"jewelGamePlayedInOneSession", "1"}}, false);
    // The last argument makes this a timed event: it is recorded as LogTimedEvent and written with
    // "timed" as "start", and EndTimedEvent writes the matching "end".
    second.LogEvent("GameStartTimer", {}, true);
    second.EndTimedEvent("GameStartTimer");

    const std::vector<json> engineLines = Lines(folder / "analytics" / "engine.jsonl");
    ASSERT_EQ(engineLines.size(), 2u);
    EXPECT_EQ(engineLines[0]["event"], "GachaDraw");
    EXPECT_EQ(engineLines[0]["user"], "42");
    EXPECT_EQ(engineLines[0]["params"],
              (json{{"currency", "coin"}, {"cost", 300}, {"big", 5'000'000'000}, {"weeklyHighScore", true}}));
    EXPECT_EQ(engineLines[1]["transaction"], "gem_1");
    EXPECT_EQ(engineLines[1].dump().find("secret-receipt"), std::string::npos) << "no receipt in the clear";

    const std::vector<json> lines = Lines(folder / "analytics" / "events.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    // Looks for the first eight characters instead of the whole text, so a shortened key in the
    // file would be found too.
    EXPECT_EQ(lines[0].dump().find("ABCDEFGH"), std::string::npos) << "no key in the clear";
    EXPECT_EQ(lines[1]["params"], (json{{"jewelGamePlayedInOneSession", "1"}}));
    EXPECT_EQ(lines[2]["timed"], "start");
    EXPECT_EQ(lines[3]["timed"], "end");
    EXPECT_EQ(Services::LocalEventAnalytics().calls.Names(),
              (std::vector<std::string>{"StartSession", "LogEvent", "LogTimedEvent", "EndTimedEvent"}));
}

TEST_F(StandInTest, FullAnalyticsFileMovesAsideSoTheFolderStaysBounded) {
    const fs::path file = Services::LocalAnalytics().file.Path();
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "old\n";
    // Extends the file to exactly the limit. The next event must then move it to the same name
    // with ".1" added and begin a new file, rather than add to the full one.
    fs::resize_file(file, JsonLinesFile::MaxFileBytes);
    Services::Analytics().CustomEvent("playerLogin", {});
    EXPECT_EQ(fs::file_size(fs::path(file.string() + ".1")), JsonLinesFile::MaxFileBytes);
    // The new file holds just the event that caused the move; the old content went to the other
    // file whole, as its unchanged size shows.
    ASSERT_EQ(Lines(file).size(), 1u);
    EXPECT_EQ(Lines(file)[0]["event"], "playerLogin");
    Services::Analytics().CustomEvent("long", {{"text", std::string(10'000, 'y')}});
    // The file now has two lines, and the bound covers both, with room for the JSON around the
    // texts.
    EXPECT_LT(fs::file_size(file), 2u * JsonLinesFile::MaxTextBytes + 200) << "a long text is cut";
}

TEST_F(StandInTest, BrowserRecordsAndOpensOnlyPlainWebAddresses) {
    Services::WebBrowser().OpenURL("https://example.org/page");
    EXPECT_EQ(Services::LocalWebBrowser().calls.Count("OpenURL"), 1u);
    EXPECT_EQ(Services::LocalWebBrowser().calls.Last("OpenURL")->args[0], "https://example.org/page");
    // Pairs an address with the expected verdict. Web addresses pass, also with &, $ or
    // parentheses in them; a space, a line break, another scheme or an empty address is refused.
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.org/a?b=c&d=e", true}, {"http://127.0.0.1:8080/notice/", true},
        {"https://x.org/;rm -rf ~", false},  // a space: refused whole
        {"https://x.org/$(reboot)", true},   // no shell ever reads it, so it stays a harmless path
        {"file:///etc/passwd", false},           {"javascript:alert(1)", false},
        {"https://x.org/\nSecond", false},       {"", false},
    };
    // IsOpenable is asked directly, so these addresses are judged without a call to OpenURL.
    for (const auto& c : cases) EXPECT_EQ(LocalBrowser::IsOpenable(c.url), c.openable) << c.url;
}

TEST_F(StandInTest, PushKeepsItsTagsAndAnswersQueueBehindTheCall) {
    Services::Push().SetDebugMode(false);
    Services::Push().Init("JPushController", "");
    // The tags travel as one comma-separated string and are kept as given, not split.
    Services::Push().SetTags("42,zh_Hant,production");
    EXPECT_EQ(Services::LocalPush().tags(), "42,zh_Hant,production");
    EXPECT_EQ(Services::LocalPush().calls.Names(),
              (std::vector<std::string>{"SetDebugMode", "Init", "SetTags"}));

    // An answer queued while the queue runs waits for the frame after.
    std::vector<int> order;
    // The inner callback is posted while the queue is being run. Keeping it for the next frame
    // means that a callback which posts itself again cannot hold one frame for ever.
    ServiceQueue::Post([&] {
        order.push_back(1);
        // Both lambdas capture by reference, so this one refers to the test's own order and not to
        // the outer closure, which may be gone by the time it runs.
        ServiceQueue::Post([&] { order.push_back(2); });
    });
    Step();
    EXPECT_EQ(order, std::vector<int>{1});
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// A shared picture never replaces one already there: the thousandth of a second's names taken, the
// share fails and says so.
TEST_F(StandInTest, ShareSheetNeverOverwritesASharedPicture) {
    // A fixed time and a zero offset make the file name predictable: 16:15:00 on 30 December 2026
    // gives shared-20261230-161500.
    Clock::SetUtcSource([] { return DateTime::FromCivil(2026, 12, 30, 16, 15, 0); });
    Clock::SetLocalOffset(0);
    std::ofstream(folder / "shot.png") << "picture";
    const fs::path shared = LocalShareSheet::Folder();
    fs::create_directories(shared);
    std::ofstream(shared / "shared-20261230-161500.png") << "first";
    // The first name has no number and the others run from 2 to 1000, so all 1000 names for this
    // second are taken. Each numbered file holds its own number, which shows later whether it was
    // replaced.
    for (int n = 2; n <= 1000; ++n)
        std::ofstream(shared / ("shared-20261230-161500-" + std::to_string(n) + ".png")) << n;
    LocalShareSheet& sheet = Services::LocalSharing();
    sheet.Share("text", (folder / "shot.png").string(), "");
    Step(2);
    // The outcome is recorded among the calls, as "Saved" or "Failed". The toast must also tell
    // the player that nothing was shared.
    EXPECT_EQ(sheet.calls.Count("Saved"), 0u);
    ASSERT_NE(sheet.calls.Last("Failed"), nullptr);
    EXPECT_NE(sheet.ToastText().find("Nothing was shared"), std::string::npos);
    std::ifstream first(shared / "shared-20261230-161500.png");
    // Compares the content and not just the presence of the file, since an overwritten file would
    // also exist.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first");
    std::ifstream last(shared / "shared-20261230-161500-1000.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(last), {}), "1000");
    // The fixed clock belongs to the whole process, so it is put back for the tests that follow.
    Clock::UseSystemClock();
}

// A page's paragraphs are its <p> elements; elements whose names begin alike are not paragraphs.
TEST_F(StandInTest, WebViewReadsOnlyThePagesOwnParagraphs) {
    // <pre> and <param> begin with the same letter as <p> and must not count, while <p class=a>
    // must, in spite of its attribute. The entity &amp; comes back as a plain &.
    const LocalWebView::Page page = LocalWebView::Read(
        "<html><title>News</title><body><pre>code</pre><p class=a>One &amp; two</p><param name=x>"
        "<p>Three</p></body></html>");
    EXPECT_EQ(page.title, "News");
    EXPECT_EQ(page.paragraphs, (std::vector<std::string>{"One & two", "Three"}));
}

}  // namespace
}  // namespace engine
