// Every key the game shows must be in every language pack, translated. The keys are gathered
// from the game's sources (literal keys handed to the localisation calls, and every "txt_" key),
// the local server's error codes, the catalogues' ids, and the keys that screens still to be built
// rely on; a language that lacks one, or shows the English text for it, fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "content/LanguageDictionary.h"
#include "engine/storage/BoundedJson.h"

using namespace hexfeast;
namespace fs = std::filesystem;

namespace {

// Builds the set of keys the game needs by running regular expressions over its source files and
// reading the catalogues, then looks each key up in the dictionary of every language. Other tests
// compare the dictionaries with one another and with the copies built into the game, and try the
// parser on small tables. The files are read from the source tree named by HEXFEAST_SOURCE_DIR. A
// failed look-up is reported and the loop goes on, so one run lists all the keys that are lacking.
const fs::path kSource = HEXFEAST_SOURCE_DIR;
const char* const kLanguages[] = {"en", "zh_Hant", "zh_Hans", "jp"};

// A file that cannot be opened reads as an empty text, without an error; callers notice through
// what is then lacking. Binary mode keeps the bytes as they are, which the comparison of the
// built-in tables rests on.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, std::string> Dictionary(const std::string& language) {
    const fs::path file = kSource / "assets/packs" / ("ui_localization_" + language) / "dictionary.json";
    std::string error;
    auto entries = LanguageDictionary::Parse(ReadFile(file), &error);
    EXPECT_TRUE(entries) << file << ": " << error;
    return entries ? *entries : std::map<std::string, std::string>{};
}

// Takes the first capture group of each match, so a pattern must have one. The set swallows
// repeats. The iterator keeps pointing into text and pattern, which therefore have to live for the
// whole loop.
void Collect(const std::string& text, const std::regex& pattern, std::set<std::string>& into,
             const std::string& suffix = {}) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        into.insert((*it)[1].str() + suffix);
}

// Literal keys in the game's own sources.
std::set<std::string> KeysInSources() {
    // Finds keys written as literals: the first argument of a localisation call, a value given to
    // key or to a name ending in Key, and a quoted txt_ text. One literal may match twice, as
    // titleKey = "txt_ok" does, and is kept once. A key put together at run time escapes these
    // patterns and has to come from another of the key sets.
    const std::regex patterns[] = {
        std::regex(R"re((?:SetLocalize|SetKey|Localization::Get|Localization::Exists)\(\s*"([^"]+)")re"),
        std::regex(R"re(\bkey\s*=\s*"([^"]+)")re"),
        std::regex(R"re(\w*Key\s*=\s*"([^"]+)")re"),
        std::regex(R"re("(txt_[A-Za-z0-9_]+)")re"),
    };
    std::set<std::string> keys;
    for (const char* folder : {"app", "frame", "game", "net", "profile", "content", "social", "shop"}) {
        // The directory iterator throws on a missing folder, so one that does not exist is passed
        // over.
        if (!fs::exists(kSource / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = ReadFile(entry.path());
            for (const auto& p : patterns) Collect(text, p, keys);
        }
    }
    keys.erase("game_language");  // the stored setting's key, not a text
    keys.erase("MoveDirection");  // a move notification's data key, not a text
    return keys;
}

// The failure codes the server answers with, shown by their decimal value.
std::set<std::string> ServerCodes() {
    std::set<std::string> codes;
    // Reads the numbers after an equals sign: = 10003 gives "10003". Asking for a first digit of 1
    // to 9 leaves out = 0.
    Collect(ReadFile(kSource / "server/ServerStatus.h"), std::regex(R"(=\s*([1-9][0-9]*)\b)"), codes);
    return codes;
}

// The catalogues: desserts (name and description keys), mascots (one pack each) and the server's
// achievements (title and description).
std::set<std::string> CatalogueKeys() {
    std::set<std::string> keys;
    auto table = engine::BoundedJson::Parse(ReadFile(kSource / "assets/packs/dessertData/dessertData.json"));
    EXPECT_TRUE(table && table->is_array());
    // EXPECT does not stop the function, so the loop needs its own guard against a table that is
    // not an array.
    if (table && table->is_array())
        for (const auto& d : *table) {
            // dessert_id is a stem, dessert_12 giving dessert_12_name, while dessert_desc holds a
            // whole key. A missing field does not throw but yields "_name" or an empty key, which
            // is then looked up like the others.
            keys.insert(d.value("dessert_id", std::string()) + "_name");
            keys.insert(d.value("dessert_desc", std::string()));
        }
    for (const auto& entry : fs::directory_iterator(kSource / "assets/packs")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("dessert_mascot_", 0) != 0) continue;
        // Cuts off the eight characters of "dessert_", so the folder dessert_mascot_4 gives
        // mascot_4 and with it the key mascot_4_function.
        const std::string id = name.substr(std::string("dessert_").size());
        for (const char* suffix : {"_name", "_desc", "_desc_detail", "_function"}) keys.insert(id + suffix);
    }
    std::set<std::string> achievements;
    Collect(ReadFile(kSource / "server/GameServiceCatalog.cpp"), std::regex(R"re("(achieve_[a-z0-9_]+)")re"),
            achievements);
    for (const auto& a : achievements) {
        keys.insert(a);
        keys.insert(a + "_desc");
    }
    return keys;
}

// Keys of screens not built yet, named where their texts are described.
const std::set<std::string> kScreensToCome = {
    "txt_tutorial_title_1",
    "txt_tutorial_title_2",
    "txt_tutorial_title_3",
    "23003",
    "27005",
    "11000",
    "20004",
    "receive_custom_event_reward",
    "NoConnection",
    "ServerError",
    "HttpError",
    "OnAppVerifyResponseForceUpdate",
    "OnDessertShareSuccess",
    "OnRewardAcceptResponseSuccess",
    "OnRewardAcceptAllResponseSuccess",
    "txt_achievement_not_completed",
    "txt_achievement_reward_accepted",
    "txt_achievement_reward_not_accepted",
    "txt_ranking_time_calculating",
    "txt_ranking_time_logout",
    "txt_ranking_time_remain",
    "OnShowRankResultEntity",
    "OnShowRankResultEntityGetReward",
    "OnShowRankResultEntityNotEnoughScore",
    "OnShowRankResultEntityNotEnoughFriend",
    "reward_heart",
    "reward_coin",
    "reward_gem",
    "OnHeartGiveawaySuccess",
    "OnHeartGiveawayAllSuccess",
    "FB_Invite_Friend_Message",
    "FB_Invite_Friend_Title",
    "OnInviteResponseSuccess",
    "OnInviteResponseSuccessWithoutBonus",
    "OnInviteResponseSuccessOld",
    "native_share_text",
    "OnProductPurchaseSuccess",
    "OnPaymentVerifySuccessful",
    "purchaseFailureReason_usercancelled",
    "txt_en",
    "txt_zh_Hant",
    "txt_zh_Hans",
    "txt_jp",
};

// Texts that read the same in every language: the languages' own names and the album number.
const std::set<std::string> kSameEverywhere = {"txt_en", "txt_zh_Hant", "txt_zh_Hans", "txt_jp",
                                               "txt_dessert_number"};

// Collects the numbers alone: {0} and {0:N0} both give "0". Order and repeats do not count, so a
// translation may move its placeholders but not leave one out or bring in a new one.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    Collect(text, std::regex(R"(\{([0-9]+)(?::[^}]*)?\})"), found);
    return found;
}

TEST(LocalizationKeysTest, EveryKeyTheGameShowsIsInEveryLanguage) {
    std::set<std::string> required = KeysInSources();
    for (const auto& set : {ServerCodes(), CatalogueKeys(), kScreensToCome})
        required.insert(set.begin(), set.end());
    // The gathering itself works: keys of each source are among them.
    for (const char* sample : {"txt_tutorial_game_title_1", "txt_language_setting", "10003",
                               "dessert_12_name", "mascot_4_function", "achieve_first_game_desc"})
        EXPECT_TRUE(required.count(sample)) << sample;

    for (const char* language : kLanguages) {
        const auto dictionary = Dictionary(language);
        for (const auto& key : required) {
            // A key that is there with an empty text counts as lacking.
            auto it = dictionary.find(key);
            EXPECT_TRUE(it != dictionary.end() && !it->second.empty())
                << language << " lacks \"" << key << "\"";
        }
    }
}

TEST(LocalizationKeysTest, TheLanguagesHoldTheSameKeysTranslatedWithTheSamePlaceholders) {
    const auto english = Dictionary("en");
    // With an empty English table the loop over it would check nothing, so the test stops here.
    ASSERT_FALSE(english.empty());
    for (const char* language : {"zh_Hant", "zh_Hans", "jp"}) {
        const auto dictionary = Dictionary(language);
        // This loop finds keys that English lacks, the next one keys that the other language
        // lacks; it takes both to prove the sets equal.
        for (const auto& [key, text] : dictionary)
            EXPECT_TRUE(english.count(key)) << language << " has \"" << key << "\", English has not";
        for (const auto& [key, text] : english) {
            auto it = dictionary.find(key);
            if (it == dictionary.end()) {
                ADD_FAILURE() << language << " lacks \"" << key << "\"";
                continue;
            }
            if (!kSameEverywhere.count(key) && !(key == "txt_ok" && std::string(language) == "jp")) {
                EXPECT_NE(it->second, text) << language << " \"" << key << "\" is the English text";
            }
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << language << " \"" << key << "\"";
        }
    }
}

TEST(LocalizationKeysTest, TheGameCarriesEveryLanguagesTableBuiltIn) {
    for (const char* language : kLanguages) {
        const fs::path builtIn = kSource / "assets/Resources" / LanguageDictionary::BuiltInFolder /
                                 (std::string(language) + ".json");
        // Whitespace and order count too: a pack edited without its built-in copy fails here.
        EXPECT_EQ(ReadFile(builtIn),
                  ReadFile(kSource / "assets/packs" / ("ui_localization_" + std::string(language)) /
                           "dictionary.json"))
            << language;
    }
}

TEST(LocalizationKeysTest, ATableIsAnObjectOfTexts) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {R"({"a": "A", "b": "B"})", true}, {R"([])", false},    {R"({"a": 1})", false},
        {R"({"a": {"b": "c"}})", false},   {"not json", false}, {R"({})", true},
    };
    // An empty object passes, while an array, a number or an object as a value, and broken text
    // give no table.
    for (const auto& c : cases) EXPECT_EQ(LanguageDictionary::Parse(c.text).has_value(), c.ok) << c.text;
}

}  // namespace
