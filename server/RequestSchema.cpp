#include "server/RequestSchema.h"

#include <cstdint>
#include <limits>

#include "net/ConstantsDefinition.h"
#include "server/GameService.h"

namespace hexfeast::server {

namespace {

using T = RequestSchema::Type;
using Json = nlohmann::ordered_json;
using C = hexfeast::ConstantsDefinition;

std::string P(std::string_view path) {
    return std::string(path);
}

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

template <class Pred>
bool ArrayOf(const Json& v, Pred element) {
    if (!v.is_array()) return false;
    for (const auto& e : v) {
        if (!element(e)) return false;
    }
    return true;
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
            return ArrayOf(v, [](const Json& e) { return e.is_string(); });
        case T::IntArray:
            return ArrayOf(v, [](const Json& e) { return e.is_number_integer(); });
        case T::MascotArray:
            return ArrayOf(v, IsMascot);
        case T::OneMascotArray:
            return v.size() == 1 && ArrayOf(v, IsMascot);
    }
    return false;
}

RequestSchema::Field F(std::string key, T type) {
    return {std::move(key), type, false};
}
const RequestSchema::Field Token = F("access_token", T::Text);

}  // namespace

std::vector<RequestSchema::Action> RequestSchema::BuildActions() {
    return {
        {P(C::API_PlayerRegister), &GameService::PlayerRegister, {}},
        {P(C::API_PlayerLogin),
         &GameService::PlayerLogin,
         {F("refresh_id", T::Text), F("language_code", T::Text)}},
        {P(C::API_RetPlayerProfile), &GameService::PlayerProfile, {Token}},
        {P(C::API_FacebookUpdate),
         &GameService::FacebookUpdate,
         {Token, F("facebook_id", T::Text), F("firstname", T::Text), F("lastname", T::Text),
          F("nickname", T::Text)}},
        {P(C::API_RetPlayerInventory), &GameService::PlayerInventory, {Token}},
        {P(C::API_RetPlayerDictionary), &GameService::PlayerDictionary, {Token}},
        {P(C::API_DessertEnjoyStart), &GameService::DessertEnjoyStart, {Token, F("dessert_id", T::Text)}},
        {P(C::API_DessertEnjoyFinish),
         &GameService::DessertEnjoyFinish,
         {Token, F("mascot", T::OneMascotArray)}},
        {P(C::API_GameStart),
         &GameService::GameStart,
         {Token, F("mascot", T::MascotArray), F("tutorial", T::Bool)}},
        {P(C::API_GameFinish),
         &GameService::GameFinish,
         {Token, F("score", T::Int), F("gold", T::Int), F("exp", T::Int), F("max_combo", T::Int)}},
        {P(C::API_GamePostFinish),
         &GameService::GamePostFinish,
         {Token, F("record_id", T::Text), F("video_combo", T::Int)}},
        {P(C::API_RetMainGameMascot), &GameService::MainGameMascot, {Token}},
        {P(C::API_RetRewardInbox), &GameService::RewardInbox, {Token}},
        {P(C::API_RewardAccept), &GameService::RewardAccept, {Token, F("reward_id", T::Text)}},
        {P(C::API_RewardAcceptAll), &GameService::RewardAcceptAll, {Token, F("reward_id", T::TextArray)}},
        {P(C::API_RetNotice), &GameService::NoticeList, {Token, F("language_code", T::Text)}},
        {P(C::API_RetEvent), &GameService::EventList, {Token}},
        {P(C::API_RetIAPProduct), &GameService::IapProductList, {Token, F("platform", T::Int32)}},
        {P(C::API_PaymentVerify),
         &GameService::PaymentVerify,
         {Token,
          F("platform", T::Int32),
          F("receipt_data", T::Text),
          F("receipt_token", T::Text),
          {"signature", T::Text, true}}},
        {P(C::API_IAPProductPurchase),
         &GameService::IapProductPurchase,
         {Token, F("platform", T::Int32), F("product_id", T::Text), F("event_bonus", T::Int32)}},
        {P(C::API_IAPPurchaseCancel), &GameService::IapPurchaseCancel, {Token, F("platform", T::Int32)}},
        {P(C::API_GachaDraw),
         &GameService::GachaDraw,
         {Token, F("pool_id", T::Text), F("combo_id", T::Text), F("event_discount", T::Int)}},
        {P(C::API_RetGachaPool), &GameService::GachaPool, {Token}},
        {P(C::API_AppVerify),
         &GameService::AppVerify,
         {F("app_version", T::Text), F("app_build", T::Text), F("platform", T::Int32)}},
        {P(C::API_RetServerStatus), &GameService::ServerStatusQuery, {}},
        {P(C::API_RetLatestLangBuild),
         &GameService::LatestLangBuild,
         {F("lang_build", T::Text), F("lang_code", T::Text), F("optional_build", T::Bool)}},
        {P(C::API_FriendInvite), &GameService::FriendInvite, {Token, F("facebook_id", T::Text)}},
        {P(C::API_FriendInviteAll), &GameService::FriendInviteAll, {Token, F("facebook_id", T::TextArray)}},
        {P(C::API_RetFriendInviteRecord), &GameService::FriendInviteRecord, {Token}},
        {P(C::API_DessertShare), &GameService::DessertShare, {Token}},
        {P(C::API_RetDessertShareEntitle), &GameService::DessertShareEntitle, {Token}},
        {P(C::API_RetPlayerFriend), &GameService::PlayerFriend, {Token, F("facebook_id", T::TextArray)}},
        {P(C::API_HeartGiveAway), &GameService::HeartGiveaway, {Token, F("friend_id", T::Int)}},
        {P(C::API_HeartGiveAwayAll), &GameService::HeartGiveawayAll, {Token, F("friend_id", T::IntArray)}},
        {P(C::API_PlayerRanking), &GameService::PlayerRanking, {Token, F("facebook_id", T::TextArray)}},
        {P(C::API_RetGameProduct), &GameService::GameProductList, {Token, F("product_type", T::Int)}},
        {P(C::API_ProductPurchase),
         &GameService::ProductPurchase,
         {Token, F("product_id", T::Text), F("event_bonus", T::Int32)}},
        {P(C::API_RetStickerNotice),
         &GameService::StickerNotice,
         {F("sticker_type", T::Int32), F("language_code", T::Text)}},
        {P(C::API_RetPlayerAchievement), &GameService::PlayerAchievement, {Token}},
        {P(C::API_ActAcceptAchievementReward),
         &GameService::AcceptAchievementReward,
         {Token, F("progress_id", T::Text)}},
    };
}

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
            return "key \"" + field.key + "\" must be " + TypeName(field.type) + ", found " + it->type_name();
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
