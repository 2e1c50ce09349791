/*
 * Plays back a finished game's result: a notification makes OnResultReady fetch the stored reply,
 * OnEndGame resets the counters and builds one tween sequence, and its completion leads to the
 * level-up popup or straight to the offers. Tweens move the counters through their getters and
 * setters, so a tick updates number and label together. The sequence carries an id made from the
 * object's address, and the skip, the back key and OnDestroy find it by that id. The top bar's
 * coin count has to be stored before the bar is lowered, because the count-up and the skip both
 * bring the bar back to it.
 */
#include "game/ScoreController.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIProgressBar.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/UITopPanel.h"
#include "frame/Utilities.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "game/SceneSwitcher.h"
#include "net/NetworkController.h"
#include "net/actGameFinish.h"
#include "net/actGamePostFinish.h"
#include "profile/LevelUpPopup.h"
#include "profile/ProfileManager.h"
#include "shop/AdsController.h"
#include "shop/MovieBonusPopup.h"
#include "social/FacebookController.h"
#include "social/LeadBoardController.h"

namespace hexfeast {

namespace {

// Reply values are 64-bit; the counters on screen keep their low 32 bits.
int32_t Low32(int64_t v) {
    // Values outside the 32-bit range wrap: 4294967301, which is 2^32 + 5, becomes 5.
    return static_cast<int32_t>(v);
}

// The result points into the reply's own list, so it is good only while the reply lives. With
// duplicates the first entry wins; a missing list and a missing type both give nullptr.
const BonusEntity* FirstOfType(const std::optional<std::vector<BonusEntity>>& list, int64_t type) {
    if (list)
        for (const BonusEntity& b : *list)
            if (b.bonusType == type) return &b;
    return nullptr;
}

void SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->setText(text);
}

}  // namespace

// --- Counters ------------------------------------------------------------------------------------

void ScoreController::Write(int32_t& counter, const engine::Ref<engine::UILabel>& label, int32_t v,
                            Shown shown) {
    // The counter is stored whether or not a label is attached, so the getters that tweens and
    // StoreBests read stay right on a screen without that label.
    counter = v;
    const std::string number = Utilities::AddCommaToInt(v);
    // For 5 the three forms are "(5%)", "+5" and "5".
    if (shown == Shown::Percent)
        SetLabel(label, "(" + number + "%)");
    else if (shown == Shown::Added)
        SetLabel(label, "+" + number);
    else
        SetLabel(label, number);
}

// --- Life -----------------------------------------------------------------------------------------

ScoreController::ScoreController() {
    DeclareMessage("OnClickClose", &ScoreController::OnClickClose);
    DeclareMessage("OnCancelAnimation", &ScoreController::OnCancelAnimation);
}

void ScoreController::Awake() {
    Observe(true);
}

void ScoreController::OnDestroy() {
    Observe(false);
    // Besides stopping the ticks, this gives up the id: a later object may be created at the same
    // address and would otherwise find this sequence as its own.
    engine::TweenManager::KillById(SequenceId());
}

void ScoreController::OnDisable() {
    // The key stays dead from here until OnResultReady has taken in another result.
    m_backKeyLocked = true;
}

void ScoreController::Observe(bool on) {
    using Handler = void (ScoreController::*)(const Notification&);
    // One table serves both directions, so what Awake registers is what OnDestroy removes. A new
    // handler needs only a row here.
    static const std::pair<std::string, Handler> kObservers[] = {
        {NetworkController::NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER, &ScoreController::OnResultReady},
        {LevelUpPopup::NOTIFICATION_LEVEL_UP_POPUP, &ScoreController::OnLevelUpPopupClosed},
        {AdsController::ADS_AVAILABLE_NOTIFICATION, &ScoreController::OnAdsAvailable},
        {MovieBonusPopup::NOTIFICATION_MOVIE_BONUS_POPUP, &ScoreController::OnConfirmPopupCallback},
        {AdsController::SHOWN_ADS_NOTIFICATION, &ScoreController::OnAdShown},
        {AdsController::ADS_FAIL_TO_SHOW_NOTIFICATION, &ScoreController::OnAdFailToShow},
        {actGamePostFinishRequest::getNotificationName(), &ScoreController::OnGamePostFinish},
    };
    ObserveTable(this, kObservers, on);
}

engine::TweenId ScoreController::SequenceId() const {
    // An address is unique among live objects and fixed for this one's life, so the id needs no
    // counter or field.
    return engine::TweenId(static_cast<int64_t>(reinterpret_cast<intptr_t>(this)));
}

bool ScoreController::IsCounting() const {
    return engine::TweenManager::IsTweeningId(SequenceId());
}

void ScoreController::ShowTouchBlocker(bool show) {
    if (engine::SceneObject* blocker = m_touchBlocker.get()) blocker->SetActive(show);
}

// --- The result ---------------------------------------------------------------------------------

void ScoreController::OnResultReady(const Notification&) {
    SceneSwitcher& switcher = SceneSwitcher::Instance();
    std::shared_ptr<actGameFinishResponse> reply =
        switcher.GetParam<actGameFinishResponse>(SceneSwitcher::ParamGameResult);
    if (!reply) return;
    // The reply is cleared from the switcher after this call, so a repeated notification finds
    // nothing and returns above. m_result holds its own share of the reply for the popups that
    // come later.
    OnEndGame(reply);
    switcher.SetParam(SceneSwitcher::ParamGameResult, {});
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN);
    if (FacebookController* social = FacebookController::Instance()) social->updateFacebookCacheWhenEndGame();
    // Unlocked last, once the sequence exists: the first back key press then finds something to
    // skip.
    m_backKeyLocked = false;
}

// The target is the absolute end value, not an amount to add; the start is read through the
// getter. The caller decides whether the tween joins a sequence or runs by itself.
engine::TweenPtr ScoreController::Count(int32_t (ScoreController::*get)() const,
                                        void (ScoreController::*set)(int32_t), int32_t target,
                                        float duration) {
    // The tween may outlive the screen, so it holds a Ref instead of the bare pointer. Once the
    // object is gone the getter gives 0 and the setter does nothing.
    engine::Ref<ScoreController> self(this);
    auto tween = engine::Tween::To<int>([self, get] { return self ? (self.get()->*get)() : 0; },
                                        [self, set](int v) {
                                            if (self) (self.get()->*set)(v);
                                        },
                                        target, duration);
    tween->SetEase(engine::Ease::OutSine).SetTarget(this);
    return tween;
}

void ScoreController::OnEndGame(const std::shared_ptr<actGameFinishResponse>& reply) {
    UITopPanel* topBar = UITopPanel::Instance();
    m_result = reply;
    // Read before the bar is lowered further down. Despite the name it is the count with this
    // game's coins in it, the value the bar has to end on.
    m_coinsBefore = topBar ? topBar->Coin() : 0;
    // A failed reply stops here with m_result already set: no panel, no blocker and no sequence.
    if (reply->hasException()) return;
    const actGameFinishResponse& r = *reply;
    if (engine::UIPanel* panel = m_resultPanel.get()) panel->gameObject()->SetActive(true);
    m_hasEventReward = r.eventRewardList && !r.eventRewardList->empty();
    ShowTouchBlocker(true);

    // The plain chain score: the total less every score bonus, in the counters' 32 bits.
    uint32_t raw = static_cast<uint32_t>(r.score);
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. A score
    // of 1000 with bonuses of 200 and 50 leaves 750.
    if (r.bonusScoreList)
        for (const BonusEntity& b : *r.bonusScoreList) raw -= static_cast<uint32_t>(b.bonus);
    const int32_t plain = static_cast<int32_t>(raw);
    m_resultId = r.resultID.value_or("");

    const std::optional<GameProfileEntity> bests =
        ProfileManager::instance() ? ProfileManager::instance()->getGameProfileEntity() : std::nullopt;
    // The counters need their starting values before the sequence is built, since joinBests
    // compares against them during the build.
    setScore(0);
    setWeeklyScore(bests ? Low32(bests->weeklyHighscore) : 0);
    setMaxScore(bests ? Low32(bests->lifeTimeHighscore) : 0);
    setLvBonus(0);
    setLvBonusScore(0);
    setMascotBonus(0);
    setMascotBonusScore(0);
    setCoin(0);
    SetLabel(m_coinBonusLabel, "");
    setExp(0);

    // One sequence: each step counts over a second; "join" runs beside the step appended last.
    auto sequence = engine::Sequence::Create();
    // Without the id, IsCounting would report false and neither the skip nor OnDestroy could reach
    // the sequence.
    sequence->SetId(SequenceId()).SetTarget(this);
    int32_t total = plain;
    // Call it right after the step it should accompany. The comparison happens while building,
    // when the counters still show the stored bests. With a best of 900, a plain score of 800
    // joins nothing; a level bonus of 300 makes 1100, so the best counts up to 1100 beside that
    // step.
    auto joinBests = [&](int32_t to) {
        if (WeeklyScore() < to)
            sequence->Join(
                Count(&ScoreController::WeeklyScore, &ScoreController::setWeeklyScore, to, CountSeconds));
        if (MaxScore() < to)
            sequence->Join(
                Count(&ScoreController::MaxScore, &ScoreController::setMaxScore, to, CountSeconds));
    };
    // A plain score of zero or less gets no step, which saves a second of counting to nothing.
    if (plain >= 1) {
        sequence->Append(Count(&ScoreController::Score, &ScoreController::setScore, plain, CountSeconds));
        joinBests(plain);
    }
    // Ties a bonus type of the reply to the counter and the percentage it drives.
    struct BonusStep {
        int64_t type;
        int32_t (ScoreController::*get)() const;
        void (ScoreController::*set)(int32_t);
        void (ScoreController::*setPercent)(int32_t);
    };
    for (const BonusStep& step :
         {BonusStep{1, &ScoreController::LvBonusScore, &ScoreController::setLvBonusScore,
                    &ScoreController::setLvBonus},
          BonusStep{0, &ScoreController::MascotBonusScore, &ScoreController::setMascotBonusScore,
                    &ScoreController::setMascotBonus}}) {
        const BonusEntity* bonus = FirstOfType(r.bonusScoreList, step.type);
        // A missing or non-positive bonus takes no time in the sequence, and its score and
        // percentage stay at the 0 set above.
        if (!bonus || Low32(bonus->bonus) < 1) continue;
        sequence->Append(Count(step.get, step.set, Low32(bonus->bonus), CountSeconds));
        // Traced with a plain score of 750, a level bonus of 200 and a mascot bonus of 50: the
        // score goes to 950 beside the first bonus and to 1000 beside the second. The percentage
        // is written at once, not when its step plays.
        total += Low32(bonus->bonus);
        sequence->Join(Count(&ScoreController::Score, &ScoreController::setScore, total, CountSeconds));
        joinBests(total);
        (this->*step.setPercent)(Low32(bonus->amplitude));
    }

    // The coins count here and on the top bar together, from what the bar held before the game.
    if (topBar) topBar->setCoin(topBar->Coin() - Low32(r.gold));
    engine::Ref<ScoreController> self(this);
    // The bar has just been lowered by the gold. If it held 5000 and the gold is 120, it shows
    // 4880 and climbs back to 5000 while the result counts from 0 to 120. The bar is looked up
    // again when the callback fires, as it may be gone by then.
    sequence->AppendCallback([self] {
        if (!self) return;
        if (UITopPanel* bar = UITopPanel::Instance()) bar->updateCoin(self->m_coinsBefore, CountSeconds);
    });
    // Coins and experience are appended even when they are 0, so the sequence is not empty and its
    // completion still brings the popups. With the score and both bonuses present it lasts five
    // seconds, without them two.
    sequence->Append(Count(&ScoreController::Coin, &ScoreController::setCoin, Low32(r.gold), CountSeconds));
    if (r.goldBonusAmplitude > 0) setCoinBonus(Low32(r.goldBonusAmplitude));
    sequence->Append(
        Count(&ScoreController::Exp, &ScoreController::setExp, Low32(r.currentGameExp), CountSeconds));
    // Copied by value, because r is only a reference and must not be used after this method
    // returns.
    const bool levelUp = r.levelUp;
    sequence->OnComplete([self, levelUp] {
        if (!self) return;
        if (levelUp)
            self->OnCreateLevelUpPopup();
        else
            self->OnCreateMovieBonusPopup();
    });

    m_movieBonusCoins = Low32(r.gold);
    // Without a coin bonus entry the bonus is 0 and all the coins are base coins.
    const BonusEntity* coinBonus = FirstOfType(r.bonusGoldList, 3);
    m_coinBonus = coinBonus ? coinBonus->bonus : 0;
    // Gold of 120 with a coin bonus of 20 gives 100 base coins, the split the coin bonus popup
    // receives.
    m_baseCoins = r.gold - m_coinBonus;
    m_maxCombo = r.maxCombo;
    StoreBests(r);
    // Asked while the count-up runs. An answer sets m_adAvailable, and it has to be there when
    // OnCreateMovieBonusPopup reads the flag.
    NotificationCenter::defaultCenter().PostNotification(this, AdsController::CHECK_ADS_NOTIFICATION);
    if (NetworkController* session = NetworkController::Instance())
        session->needAchievementRefreshGame = true;
}

void ScoreController::StoreBests(const actGameFinishResponse& r) {
    if (!r.highScore && !r.weeklyHighScore) return;
    // The bests as shown now: the stored ones, since no tween has run yet.
    GameProfileEntity record{MaxScore(), WeeklyScore()};
    // Only the beaten best is replaced; the other goes back as it was. With bests of 900 overall
    // and 500 for the week, a score of 700 flagged as weekly stores 900 and 700.
    if (r.highScore) record.lifeTimeHighscore = r.score;
    if (r.weeklyHighScore) {
        record.weeklyHighscore = r.score;
        // The menu's friends leaderboard lifts the player's row when it is next shown.
        if (LeadBoardController* board = engine::FindObjectOfType<LeadBoardController>(true))
            board->updateScore(r.score);
    }
    if (ProfileManager* profile = ProfileManager::instance()) profile->setGameProfileEntity(record, true);
}

void ScoreController::OnCreateLevelUpPopup() {
    const actGameFinishResponse* r = m_result.get();
    if (!r) return;
    LevelUpPopup* popup = PopupManager::Instance()->Queue<LevelUpPopup>();
    if (!popup) return;
    // The first gem entry counts; a list without one, or no list, shows 0.
    int64_t gems = 0;
    if (r->lvUpRewardList)
        for (const ResourceEntity& e : *r->lvUpRewardList)
            if (e.resourceType == ResourceEntity::ResourceType::Gem) {
                gems = e.resourceQuantity;
                break;
            }
    popup->SetContent(Low32(r->newLv), Low32(r->newLevelBonusAmplitude), Low32(gems));
    popup->HiddenButtonYes();
    if (ButtonEffectSetter* effects = ButtonEffectSetter::Instance()) effects->AddButtonEffectToAllPopup();
    if (m_isTutorial)
        if (engine::UIPanel* result = m_resultPanel.get()) {
            // Lifts the popup just over the result panel, whose depth of 30 gives the popup 31.
            popup->Panel()->sortingOrder = result->sortingOrder + 1;
            popup->Panel()->depth = result->depth + 1;
        }
}

void ScoreController::OnLevelUpPopupClosed(const Notification&) {
    // The same step that follows directly when there is no level-up, so the offers wait for that
    // popup to close.
    OnCreateMovieBonusPopup();
}

// --- The back key and skipping ------------------------------------------------------------------

void ScoreController::Update() {
    if (engine::Input::backKeyPressed() && !m_isTutorial && !m_backKeyLocked) OnClickBackButton();
}

void ScoreController::OnClickBackButton() {
    // While a popup is open the key neither skips nor closes the screen underneath.
    if (PopupManager::Instance()->GetToppestPopup()) return;
    if (IsCounting()) {
        OnCancelAnimation();
        return;
    }
    // Locked before the click is sent, so pressing again cannot send a second one.
    m_backKeyLocked = true;
    if (engine::UIEventTrigger* close = m_closeButton.get())
        Utilities::sendOnClickToTarget(close->gameObject());
}

void ScoreController::OnCancelAnimation() {
    if (!IsCounting()) return;
    // Passing true asks for the tweens to be completed first, unlike the plain kill in OnDestroy.
    engine::TweenManager::KillById(SequenceId(), true);
    UITopPanel* topBar = UITopPanel::Instance();
    // TestExpTween runs under the same id, so there may be a sequence to skip and still no result.
    if (!topBar || !m_result) return;
    if (engine::UILabel* level = topBar->levelLabel.get()) level->setText(std::to_string(m_result->newLv));
    // Experience of 30 out of 120 fills the bar to 0.25; a total of 0 would divide by zero, so it
    // shows an empty bar.
    if (engine::UIProgressBar* bar = topBar->expBar.get())
        bar->setValue(m_result->newExpTotal != 0
                          ? static_cast<float>(m_result->newExp) / static_cast<float>(m_result->newExpTotal)
                          : 0.f);
    // Sets the final count whether the sequence had reached its coin callback or not.
    topBar->updateCoin(m_coinsBefore);
}

void ScoreController::OnClickClose() {
    ShowTouchBlocker(false);
    // Only the panel is hidden. The holder stays active and goes on listening for the next result.
    if (engine::UIPanel* panel = m_resultPanel.get()) panel->gameObject()->SetActive(false);
}

void ScoreController::TestExpTween() {
    UITopPanel* topBar = UITopPanel::Instance();
    engine::UIProgressBar* bar = topBar ? topBar->expBar.get() : nullptr;
    if (!bar) return;
    ShowTouchBlocker(true);
    engine::Ref<engine::UIProgressBar> barRef(bar);
    auto barTo = [barRef](float to, float duration) {
        auto t = engine::Tween::To<float>([barRef] { return barRef ? barRef->value() : 0.f; },
                                          [barRef](float v) {
                                              if (barRef) barRef->setValue(v);
                                          },
                                          to, duration);
        return t;
    };
    auto inner = engine::Sequence::Create();
    const float v = bar->value();
    float total = 0.f;
    // Nine rounds of filling the bar, dropping it back and raising the level label, which runs
    // from 2 to 10.
    for (int i = 0; i < 9; ++i) {
        auto fill = barTo(1.f, 1.f - v);
        fill->SetEase(engine::Ease::OutSine);
        inner->Append(fill);
        inner->Append(barTo(0.001f, 0.001f));
        engine::Ref<engine::UILabel> level(topBar->levelLabel.get());
        inner->AppendCallback([level, i] {
            if (level) level->setText(std::to_string(i + 2));
        });
        // Keeps the length of the inner sequence, so the experience count ends together with the
        // last fill. From a bar at 0.4 a round takes 0.601 seconds, nine take 5.409, and the last
        // fill adds 1.
        total += (1.f - v) + 0.001f;
    }
    auto last = barTo(0.7f, 1.f);
    last->SetEase(engine::Ease::OutSine);
    inner->Append(last);
    auto outer = engine::Sequence::Create();
    // The id sits on the outer sequence, so IsCounting and the skip cover the bar and the
    // experience together.
    outer->SetId(SequenceId()).SetTarget(this);
    outer->Append(Count(&ScoreController::Exp, &ScoreController::setExp, 1000000, total + 1.f));
    outer->Join(inner);
    engine::Ref<ScoreController> self(this);
    outer->OnComplete([self] {
        if (self) self->OnCreateMovieBonusPopup();
    });
}

}  // namespace hexfeast
