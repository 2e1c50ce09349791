#include "server/RequestSchema.h"

#include <cstdint>
#include <limits>

namespace hexfeast::server {

namespace {

using T = RequestSchema::Type;
using Json = nlohmann::ordered_json;

const char* TypeName(T type) {
    switch (type) {
        case T::Text:
            return "text";
        case T::Int:
            return "integer";
        case T::Int32:
            return "32-bit integer";
        case T::Bool:
            return "boolean";
        case T::TextArray:
            return "array of text";
        case T::IntArray:
            return "array of integers";
        case T::MascotArray:
            return "array of mascot objects";
        case T::OneMascotArray:
            return "array of one mascot object";
    }
    return "?";
}

bool IsInt32(const Json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

bool IsMascot(const Json& v) {
    if (!v.is_object() || v.size() != 2) return false;
    auto it = v.begin();
    if (it.key() != "res_id" || !(it->is_string() || it->is_null())) return false;
    ++it;
    return it.key() == "res_qty" && it->is_number_integer();
}

bool Matches(T type, const Json& v) {
    switch (type) {
        case T::Text:
            return v.is_string() || v.is_null();
        case T::Int:
            return v.is_number_integer();
        case T::Int32:
            return IsInt32(v);
        case T::Bool:
            return v.is_boolean();
        case T::TextArray:
            if (!v.is_array()) return false;
            for (const auto& e : v) {
                if (!e.is_string()) return false;
            }
            return true;
        case T::IntArray:
            if (!v.is_array()) return false;
            for (const auto& e : v) {
                if (!e.is_number_integer()) return false;
            }
            return true;
        case T::MascotArray:
        case T::OneMascotArray:
            if (!v.is_array() || (type == T::OneMascotArray && v.size() != 1)) return false;
            for (const auto& e : v) {
                if (!IsMascot(e)) return false;
            }
            return true;
    }
    return false;
}

RequestSchema::Field F(std::string key, T type) {
    return {std::move(key), type, false};
}
const RequestSchema::Field Token = F("access_token", T::Text);

std::vector<RequestSchema::Action> BuildActions() {
    return {
        {"/player/actPlayerRegister", {}},
        {"/player/actPlayerLogin", {F("refresh_id", T::Text), F("language_code", T::Text)}},
        {"/player/retPlayerProfile", {Token}},
        {"/player/actFacebookUpdate",
         {Token, F("facebook_id", T::Text), F("firstname", T::Text), F("lastname", T::Text),
          F("nickname", T::Text)}},
        {"/inventory/retPlayerInventory", {Token}},
        {"/inventory/retPlayerDictionary", {Token}},
        {"/game/actDessertEnjoyStart", {Token, F("dessert_id", T::Text)}},
        {"/game/actDessertEnjoyFinish", {Token, F("mascot", T::OneMascotArray)}},
        {"/game/actGameStart", {Token, F("mascot", T::MascotArray), F("tutorial", T::Bool)}},
        {"/game/actGameFinish",
         {Token, F("score", T::Int), F("gold", T::Int), F("exp", T::Int), F("max_combo", T::Int)}},
        {"/game/actGamePostFinish", {Token, F("record_id", T::Text), F("video_combo", T::Int)}},
        {"/game/retMainGameMascot", {Token}},
        {"/reward/retRewardInbox", {Token}},
        {"/reward/actRewardAccept", {Token, F("reward_id", T::Text)}},
        {"/reward/actRewardAcceptAll", {Token, F("reward_id", T::TextArray)}},
        {"/event/retNotice", {Token, F("language_code", T::Text)}},
        {"/event/retEvent", {Token}},
        {"/iap/retIAPProduct", {Token, F("platform", T::Int32)}},
        {"/iap/actPaymentVerify",
         {Token,
          F("platform", T::Int32),
          F("receipt_data", T::Text),
          F("receipt_token", T::Text),
          {"signature", T::Text, true}}},
        {"/iap/actIAPProductPurchase",
         {Token, F("platform", T::Int32), F("product_id", T::Text), F("event_bonus", T::Int32)}},
        {"/iap/actIAPPurchaseCancel", {Token, F("platform", T::Int32)}},
        {"/gacha/actGachaDraw",
         {Token, F("pool_id", T::Text), F("combo_id", T::Text), F("event_discount", T::Int)}},
        {"/gacha/retGachaPool", {Token}},
        {"/control/actAppVerify",
         {F("app_version", T::Text), F("app_build", T::Text), F("platform", T::Int32)}},
        {"/control/retServerStatus", {}},
        {"/control/retLatestLangBuild",
         {F("lang_build", T::Text), F("lang_code", T::Text), F("optional_build", T::Bool)}},
        {"/social/actFriendInvite", {Token, F("facebook_id", T::Text)}},
        {"/social/actFriendInviteAll", {Token, F("facebook_id", T::TextArray)}},
        {"/social/retFriendInviteRecord", {Token}},
        {"/social/actDessertShare", {Token}},
        {"/social/retDessertShareEntitle", {Token}},
        {"/social/retPlayerFriend", {Token, F("facebook_id", T::TextArray)}},
        {"/social/actHeartGiveaway", {Token, F("friend_id", T::Int)}},
        {"/social/actHeartGiveawayAll", {Token, F("friend_id", T::IntArray)}},
        {"/social/actPlayerRanking", {Token, F("facebook_id", T::TextArray)}},
        {"/shop/retGameProduct", {Token, F("product_type", T::Int)}},
        {"/shop/actProductPurchase", {Token, F("product_id", T::Text), F("event_bonus", T::Int32)}},
        {"/notice/retStickerNotice", {F("sticker_type", T::Int32), F("language_code", T::Text)}},
        {"/achieve/retPlayerAchievement", {Token}},
        {"/achieve/actAcceptAchievementReward", {Token, F("progress_id", T::Text)}},
    };
}

}  // namespace

const std::vector<RequestSchema::Action>& RequestSchema::Actions() {
    static const std::vector<Action> actions = BuildActions();
    return actions;
}

const RequestSchema::Action* RequestSchema::Find(std::string_view path) {
    for (const auto& a : Actions()) {
        if (a.path == path) return &a;
    }
    return nullptr;
}

std::optional<std::string> RequestSchema::Check(const Action& action, const Json& body) {
    if (!body.is_object()) return std::string("request body is not a JSON object");
    auto it = body.begin();
    std::size_t position = 0;
    for (const Field& field : action.fields) {
        if (it == body.end() || it.key() != field.key) {
            if (field.omittedWhenEmpty) continue;
            if (it == body.end()) return "missing key \"" + field.key + "\"";
            return "expected key \"" + field.key + "\" at position " + std::to_string(position) +
                   ", found \"" + it.key() + "\"";
        }
        if (!Matches(field.type, *it)) {
            return "key \"" + field.key + "\" must be " + TypeName(field.type) + ", found " + it->dump();
        }
        if (field.omittedWhenEmpty && (it->is_null() || it->get<std::string>().empty())) {
            return "key \"" + field.key + "\" is written only with a non-empty text";
        }
        ++it;
        ++position;
    }
    if (it != body.end())
        return "unexpected key \"" + it.key() + "\" at position " + std::to_string(position);
    return std::nullopt;
}

}  // namespace hexfeast::server
