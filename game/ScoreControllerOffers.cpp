// The offers after the count-up: the coin bonus popup, the rewarded-video offer and the event
// reward notice, queued one behind the other; then the video and the post-finish request.
#include "engine/tween/Tweener.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "frame/UITopPanel.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "game/ScoreController.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actGamePostFinish.h"
#include "profile/CoinBonusPopup.h"
#include "profile/ProfileManager.h"
#include "shop/AdsController.h"
#include "shop/AnalyticsRecorder.h"
#include "shop/MovieBonusPopup.h"

namespace hexfeast {

namespace {
void AddButtonEffects() {
    if (ButtonEffectSetter* effects = ButtonEffectSetter::Instance()) effects->AddButtonEffectToAllPopup();
}
}  // namespace

// The popup gets bonus and base coins apart; together they make up the gold of the result.
void ScoreController::QueueCoinBonusPopup() {
    if (CoinBonusPopup* popup = PopupManager::Instance()->Queue<CoinBonusPopup>())
        popup->SetContent(m_maxCombo, m_coinBonus, m_baseCoins);
}

// Reached from the finished sequence or from the closed level-up popup. There are three ways out:
// the tutorial resumes without offers, a result without a video shows only the coin bonus and the
// notice, and otherwise the video offer queues behind the coin bonus. In that last case the touch
// blocker stays until the offer is answered, unless an event reward notice is due.
void ScoreController::OnCreateMovieBonusPopup() {
    if (m_isTutorial) {
        ShowTouchBlocker(false);
        NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_TUTORIAL_RESUME);
        return;
    }
    if (!m_adAvailable) {
        QueueCoinBonusPopup();
        ShowTouchBlocker(false);
        if (m_hasEventReward) ShowEventRewardNotice();
        return;
    }
    QueueCoinBonusPopup();
    // One offer per result; the stored counter falls back to the smallest multiplier until a
    // video is watched.
    m_adAvailable = false;
    ProfileManager* profile = ProfileManager::instance();
    // Read before the next line overwrites the stored value. Without a profile it is 0, which the
    // range check turns into 2.
    m_movieBonusMultiplier = profile ? static_cast<int32_t>(profile->getMovieBonusTimes()) : 0;
    if (profile) profile->setMovieBonusTimes(MinMovieBonusMultiplier, true);
    // Watching a video at 5 stores 6; that is out of range here, so the next offer starts again at
    // 2.
    if (m_movieBonusMultiplier < MinMovieBonusMultiplier || m_movieBonusMultiplier > MaxMovieBonusMultiplier)
        m_movieBonusMultiplier = MinMovieBonusMultiplier;
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance()) recorder->OnAdIsPrompt();
    if (MovieBonusPopup* offer = PopupManager::Instance()->Queue<MovieBonusPopup>())
        offer->SetContent(CurrencyType::Coin, m_movieBonusCoins, m_movieBonusMultiplier);
    if (m_hasEventReward) {
        ShowTouchBlocker(false);
        ShowEventRewardNotice();
    }
    AddButtonEffects();
}

void ScoreController::ShowEventRewardNotice() {
    // A queued popup has not woken yet: its text label is named, not taken from the popup.
    if (ConfirmPopup* notice = PopupManager::Instance()->Queue<ConfirmPopup>())
        notice->SetLocalize(EventRewardNoticeKey, "", notice->gameObject()->Find("Board/Content"));
}

void ScoreController::OnAdsAvailable(const Notification&) {
    // Only noted here. The flag stays set until an offer uses it up, so it does not matter at
    // which point of the count-up it arrives.
    m_adAvailable = true;
}

void ScoreController::OnConfirmPopupCallback(const Notification& n) {
    ShowTouchBlocker(false);
    AnalyticsRecorder* recorder = AnalyticsRecorder::Instance();
    // A notification without data, or without a "result" entry, counts as a refusal. The stored
    // multiplier then stays at the smallest, as set when the offer was made.
    if (!n.data || !n.data->GetOr<bool>("result", false)) {
        if (recorder) recorder->OnPlayAdReject(m_movieBonusMultiplier);
        return;
    }
    // The music stops before the video is requested; both OnAdShown and OnAdFailToShow resume it.
    if (SoundController* sound = SoundController::Instance()) sound->stopBgm();
    if (recorder) recorder->OnPlayAd(m_movieBonusMultiplier);
    NotificationCenter::defaultCenter().PostNotification(this, AdsController::PLAY_ADS_NOTIFICATION);
}

namespace {
std::string ZoneOf(const Notification& n) {
    return n.data ? n.data->GetOr<std::string>("zone", "") : "";
}
}  // namespace

void ScoreController::OnAdShown(const Notification& n) {
    PopupManager* popups = PopupManager::Instance();
    // The offer has stayed open behind the video and goes only now, since a failed video needs it
    // again.
    if (MovieBonusPopup* offer = popups->GetToppestPopup<MovieBonusPopup>()) popups->Destroy(offer);
    if (SoundController* sound = SoundController::Instance()) sound->resumeBgm();
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance())
        recorder->OnPlayAdFinish(m_movieBonusMultiplier, ZoneOf(n));
    // Raises the multiplier for the next offer: a video watched at 3 stores 4. This one's request
    // still uses the current value.
    if (ProfileManager* profile = ProfileManager::instance())
        profile->setMovieBonusTimes(m_movieBonusMultiplier + 1, true);
    // The steps above belong to the watched video and happen anyway; the request needs a result id
    // to refer to.
    if (m_resultId.empty()) return;
    popups->Add<MascotLoadingPopup>();
    if (NetworkController* session = NetworkController::Instance())
        session->ActGamePostFinish(m_resultId, m_movieBonusMultiplier);
}

// The offer stays and is resumed, no request goes out, and the multiplier is not raised.
void ScoreController::OnAdFailToShow(const Notification& n) {
    if (SoundController* sound = SoundController::Instance()) sound->resumeBgm();
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance()) recorder->OnPlayAdFail(ZoneOf(n));
    if (MovieBonusPopup* offer = PopupManager::Instance()->GetToppestPopup<MovieBonusPopup>())
        offer->ResumeWhenAdsFail();
}

void ScoreController::OnGamePostFinish(const Notification& n) {
    PopupManager* popups = PopupManager::Instance();
    // Removed before the reply is looked at, so that none of the early returns below leaves the
    // player waiting.
    if (LoadingPopup* waiting = popups->GetToppestPopup<LoadingPopup>()) popups->Destroy(waiting);
    auto reply = NetworkManager::ReplyAs<actGamePostFinishResponse>(n);
    if (!reply) return;
    if (const auto& failure = reply->getException()) {
        if (ConfirmPopup* popup = popups->Add<ConfirmPopup>())
            popup->SetLocalize(std::to_string(failure->errorCode), "", nullptr, "");
        AddButtonEffects();
        return;
    }
    bool videoBonus = false;
    // Type 2 marks the video's coins. Without such an entry the counters and the bar stay as they
    // are.
    if (reply->bonusGoldList)
        for (const BonusEntity& b : *reply->bonusGoldList) videoBonus = videoBonus || b.bonusType == 2;
    if (!videoBonus) return;
    // Taken before the tween starts moving the counter, because the bar is raised by the
    // difference. The reply's gold is the new total: with 120 shown and 360 in the reply, a bar at
    // 5000 goes to 5240.
    const int32_t old = Coin();
    const auto gold = static_cast<int32_t>(reply->gold);
    // This tween gets no id from Count, so it runs apart from the sequence that IsCounting looks
    // up.
    Count(&ScoreController::Coin, &ScoreController::setCoin, gold, CountSeconds);
    if (UITopPanel* topBar = UITopPanel::Instance())
        topBar->updateCoin(topBar->Coin() + gold - old, CountSeconds);
    if (reply->goldBonusAmplitude > 0) setCoinBonus(static_cast<int32_t>(reply->goldBonusAmplitude));
}

}  // namespace hexfeast
