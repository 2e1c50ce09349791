/*
 * Shows one leaderboard entry and lets the player give that friend a heart. Init copies the entry
 * from the object container, fills the widgets and names the object by rank for the grid's
 * sorting. The picture is requested separately and comes back as a notification, with Update
 * repeating the request if none arrives. A heart goes out on a click; its reply marks the entry as
 * given, writes it back to the container and announces it. The row must be awake before it asks
 * for a picture, or it would miss the answer.
 */
#include "social/UILeadBoardItem.h"

#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIButton.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actHeartGiveaway.h"
#include "profile/CollectionReplies.h"
#include "social/FacebookManager.h"
#include "social/SocialTexts.h"

namespace hexfeast {
namespace {

// The time for one direction; a rank change fades out and back in, one second in all.
constexpr float kRankFade = 0.5f;

std::shared_ptr<engine::Tween> Fade(engine::UIWidget* widget, float to) {
    // The tween may outlive the widget, so both callbacks go through the reference and do nothing
    // once it is empty.
    engine::Ref<engine::UIWidget> ref(widget);
    auto t = engine::Tween::To<float>([ref] { return ref ? ref->alpha() : 0.f; },
                                      [ref](float a) {
                                          if (ref) ref->setAlpha(a);
                                      },
                                      to, kRankFade);
    t->SetTarget(widget);
    return t;
}

}  // namespace

void UILeadBoardItem::Awake() {
    NotificationCenter::defaultCenter().RegisterObserver(
        FacebookManager::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION,
        notificationDelegate(this, &UILeadBoardItem::OnProfilePicFetched));
    // Set only after the observer is in place. Init reads it to hold back the picture request
    // until then.
    awake_ = true;
    // A row filled while its list was hidden asks for its picture now that it can hear the answer
    // (a cached picture answers at once).
    if (hasEntry_ && !pictureReceived_ && pictureRequests_ == 0) RequestPicture();
}

void UILeadBoardItem::OnDestroy() {
    auto& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(FacebookManager::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION,
                          notificationDelegate(this, &UILeadBoardItem::OnProfilePicFetched));
    // The heart observer is registered only on a click, but the row may go before the reply comes,
    // so it is removed here as well.
    center.RemoveObserver(actHeartGiveawayRequest::getNotificationName(),
                          notificationDelegate(this, &UILeadBoardItem::OnHeartGiveawayResponse));
    waitingPopup_.Close();
}

std::string UILeadBoardItem::RankText(int64_t rank) {
    // Ranks 1 to 3 are written as "&1;" to "&3;", others as plain digits, so 4 gives "4".
    return rank >= 1 && rank <= 3 ? "&" + std::to_string(rank) + ";" : std::to_string(rank);
}

std::string UILeadBoardItem::SetRankLabel(int64_t rank, bool apply) {
    static const char* medals[] = {"star_first", "star_second", "star_third"};
    // The range check guards the array index: rank 2 takes medals[1], "star_second", while 0,
    // negative ranks and 4 upwards take "star_others".
    const char* sprite = rank >= 1 && rank <= 3 ? medals[rank - 1] : "star_others";
    std::string text = RankText(rank);
    if (apply) {
        if (engine::UISprite* medal = medalSprite.get()) medal->spriteName = sprite;
        if (engine::UILabel* label = rankLabel.get()) {
            label->setText(text);
            engine::Color ink = rankInk;
            // The leading '&' marks a medal rank, whose text is set with zero alpha. The text
            // itself has to stay in the label, because IsRankChanged compares against it.
            if (text.front() == '&') ink.a = 0.f;
            label->setColor(ink);
        }
    }
    return text;
}

bool UILeadBoardItem::IsRankChanged(int64_t rank) const {
    const engine::UILabel* label = rankLabel.get();
    // The label's text is the only record of the rank last shown.
    return !label || label->text() != RankText(rank);
}

void UILeadBoardItem::Init() {
    if (!hasEntry_) {
        auto* container = GetComponent<ObjectContainer>();
        const FriendEntity* stored = container ? container->Get<FriendEntity>() : nullptr;
        // Without an entry nothing is filled in, and a later Init can still start from the
        // beginning.
        if (!stored) return;
        entry_ = *stored;
        hasEntry_ = true;
    } else if (auto* container = GetComponent<ObjectContainer>()) {
        // A refresh carries the entry's new rank, score and heart date.
        if (const FriendEntity* stored = container->Get<FriendEntity>()) entry_ = *stored;
    }

    engine::UILabel* label = rankLabel.get();
    // An empty text or "-1" means no rank has been shown yet, so there is nothing to fade from.
    if (label && (label->text().empty() || label->text() == "-1")) {
        SetRankLabel(entry_.rank, true);
    } else if (label && IsRankChanged(entry_.rank)) {
        // The swap runs after the fade-out, half a second later. By then the row may be gone or
        // entry_ refreshed, so the callback holds a checked reference and its own copy of the
        // rank.
        engine::Ref<UILeadBoardItem> self(this);
        const int64_t rank = entry_.rank;
        auto text = engine::Sequence::Create();
        text->Append(Fade(label, 0.f));
        text->AppendCallback([self, rank] {
            if (self) self->SetRankLabel(rank, true);
        });
        text->Append(Fade(label, 1.f));
        text->SetTarget(label);
        if (engine::UISprite* medal = medalSprite.get()) {
            // Runs beside the label's sequence with the same timing, so SetRankLabel changes the
            // medal's sprite at the point where the medal has faded out.
            auto look = engine::Sequence::Create();
            look->Append(Fade(medal, 0.f));
            look->Append(Fade(medal, 1.f));
            look->SetTarget(medal);
        }
    }

    const std::string name =
        entry_.socialProfile ? entry_.socialProfile->facebookName.value_or("") : std::string();
    if (engine::UILabel* n = nameLabel.get()) n->setText(name);
    if (engine::UILabel* s = scoreLabel.get())
        s->setText(Utilities::AddCommaToLong(entry_.gameProfile.weeklyHighscore));
    // Six digits with leading zeros make the grid's alphabetic sorting follow the rank.
    gameObject()->setName(SocialTexts::RowName(entry_.rank));

    if (entry_.self) {
        if (heartButton) heartButton->SetActive(false);
        ColourHeart(engine::Color{0.f, 0.f, 0.f, 0.f});
    } else {
        if (heartButton) heartButton->SetActive(true);
        ColourHeart(CanGiveHeart() ? activeColour : givenColour);
    }
    if (awake_ && !pictureReceived_ && pictureRequests_ == 0) RequestPicture();
}

bool UILeadBoardItem::CanGiveHeart() const {
    // Any date at all counts as given; it is not compared with today. The heart becomes available
    // again only when a refreshed entry comes without a date.
    return hasEntry_ && !entry_.self && entry_.heartGiveawayDate.value_or("").empty();
}

void UILeadBoardItem::ColourHeart(engine::Color colour) {
    if (engine::UISprite* s = heartIcon.get()) s->setColor(colour);
    if (engine::UISprite* s = heartFrame.get()) s->setColor(colour);
    // The button's press look comes back to this colour, not to the one it first saw.
    if (heartButton)
        if (auto* button = heartButton->GetComponent<engine::UIButton>()) button->setDefaultColor(colour);
}

void UILeadBoardItem::RequestPicture() {
    if (!entry_.socialProfile) return;
    FacebookManager* manager = FacebookManager::Instance();
    if (!manager) return;
    auto user = std::make_shared<FacebookUserInfo>();
    user->id = entry_.socialProfile->facebookId.value_or("");
    user->name = entry_.socialProfile->facebookName.value_or("");
    // Leaving here does not count as a request, so Update does not retry a row without an id,
    // while a later Init may still ask once the entry has one.
    if (user->id.empty()) return;
    ++pictureRequests_;
    sincePictureRequest_ = 0.f;
    manager->doLoadProfilePic(user, true);
}

void UILeadBoardItem::Update() {
    // A picture that never came (no address, failed downloads) is asked for again a while later.
    if (pictureReceived_ || pictureRequests_ == 0 || pictureRequests_ >= MaxPictureRequests) return;
    // Unscaled time keeps the retry running at normal speed when game time is slowed or stopped.
    sincePictureRequest_ += engine::Time::unscaledDeltaTime();
    if (sincePictureRequest_ >= PictureRetrySeconds) RequestPicture();
}

void UILeadBoardItem::OnProfilePicFetched(const Notification& n) {
    if (!n.data || !hasEntry_ || !entry_.socialProfile) return;
    const std::string fbid = n.data->GetOr<std::string>("fbid", "");
    // All rows hear about every picture; only the one whose friend has this id goes on.
    if (fbid.empty() || fbid != entry_.socialProfile->facebookId.value_or("")) return;
    const engine::Value* texture = n.data->Find("texture");
    const ProfilePicturePtr picture =
        texture ? texture->TryAs<ProfilePicturePtr>().value_or(nullptr) : nullptr;
    if (!picture || picture->file.empty()) return;
    // Set only for a picture that has a file, so an empty answer leaves the retries in Update
    // running.
    pictureReceived_ = true;
    if (engine::UITexture* t = pictureTexture.get()) {
        t->mainTexture = picture->file;
        t->gameObject()->SetActive(true);
    }
}

void UILeadBoardItem::OnClickHeartGiveaway() {
    if (!CanGiveHeart() || awaitingHeart_) return;
    NetworkController* session = NetworkController::Instance();
    if (!session) return;
    // The flag and the observer are both in place before the request is sent, so a reply that
    // comes at once is handled and a second press is ignored.
    awaitingHeart_ = true;
    waitingPopup_.Open();
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        actHeartGiveawayRequest::getNotificationName(),
        notificationDelegate(this, &UILeadBoardItem::OnHeartGiveawayResponse));
    session->ActHeartGiveaway(entry_.playerId);
}

void UILeadBoardItem::OnHeartGiveawayResponse(const Notification& n) {
    if (!awaitingHeart_) return;
    // Cleared before the reply is examined, so an unreadable or failed one leaves the heart free
    // for another try.
    awaitingHeart_ = false;
    // The waiting popup this row opened, whatever has opened above it since.
    waitingPopup_.Close();
    auto reply = NetworkManager::ReplyAs<actHeartGiveawayResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        return;
    }
    const NetworkController* session = NetworkController::Instance();
    // From here on CanGiveHeart is false for this entry. The server's clock is preferred, with the
    // device's UTC time only when there is no session.
    entry_.heartGiveawayDate =
        SocialTexts::ShortDate(session ? session->getServerTime() : ServerDate::UtcNow());
    // entry_ is a copy, and the next Init reads the container again; without this write it would
    // bring back the entry without its date.
    if (auto* container = GetComponent<ObjectContainer>()) container->Set(entry_, false);
    ColourHeart(givenColour);
    CollectionReplies::ShowMessage("OnHeartGiveawaySuccess");
    // Posted once the row and container are up to date. Listeners get their own copy of the entry,
    // which does not depend on this row staying alive.
    NotificationCenter::defaultCenter().PostNotification(
        this, NOTIFICATION_HEART_GIVEAWAY,
        engine::Table::Make({{"FriendEntity", engine::Value::Of(std::make_shared<FriendEntity>(entry_))}}));
}

}  // namespace hexfeast
