#pragma once
// The round engine: the one component of the game scene that owns the board, the chains and the
// round's rules. Jewels, touch input, the display and the effects talk to it only through its
// public operations and notifications. It is spread over files by concern: board (set-up, colour
// sets, refills, isolated jewels), chain (touches, chains, explosion), scoring (scores, combos,
// specials, experience, mascot skills) and fever (fever gauge, round clock, mascot help).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/GameState.h"
#include "game/JewelGameSetup.h"
#include "game/JewelObject.h"
#include "game/JewelSwipe.h"
#include "game/JewelTypes.h"

namespace hexfeast {

class HexGridLayout;
class Notification;

class JewelController : public engine::Component {
  public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;
    static constexpr int kColorSetCount = 10;

    static constexpr const char* kJewelTemplatePath = "Prefabs/JewelGame/JewelPrefab";
    static constexpr const char* kGridLightComboPath = "Prefabs/JewelGame/GridLightCombo";
    static constexpr const char* kComboCountLabelPath = "Prefabs/JewelGame/JewelComboCountLabel";
    static constexpr const char* kScoreLabelPath = "Prefabs/JewelGame/JewelScoreLabel";
    static constexpr const char* kUiGamePanelTag = "UiGamePanel";

    // Sounds the round plays through the sound controller.
    static constexpr const char* kCrushNormalSfx = "Sound/sfx/fx_crush_normal";
    static constexpr const char* kCrushBombSfx = "Sound/sfx/fx_crush_bomb";
    static constexpr const char* kFeverVoice = "Sound/vo/VO_fever";
    static constexpr const char* kNormalBgm = "Sound/bgm/ingame_normal_2";
    static constexpr const char* kFeverBgm = "Sound/bgm/ingame_fever";
    static constexpr const char* kNormalBgmName = "ingame_normal_2";
    static constexpr const char* kGoVoice = "Sound/vo/VO_go";
    static constexpr const char* kReadyVoice = "Sound/vo/VO_ready";
    static constexpr const char* kTimesUpVoice = "Sound/vo/VO_timesup";
    static constexpr const char* kBonusVoice = "Sound/vo/VO_bonus";
    static constexpr const char* kButtonSfx = "Sound/sfx/btn_all";
    static constexpr const char* kLoadingSceneName = "LoadingScene";
    static constexpr float kFinishDelay = 2.f;

    static constexpr const char* GAME_COMBO_UPDATE_NOTIFICATION = "GAME_COMBO_UPDATE_NOTIFICATION";
    static constexpr const char* GAME_SCORE_UPDATE_NOTIFICATION = "GAME_SCORE_UPDATE_NOTIFICATION";
    static constexpr const char* GAME_COIN_UPDATE_NOTIFICATION = "GAME_COIN_UPDATE_NOTIFICATION";
    static constexpr const char* FEVER_START_NOTIFICATION = "FEVER_START_NOTIFICATION";
    static constexpr const char* FEVER_END_NOTIFICATION = "FEVER_END_NOTIFICATION";
    static constexpr const char* GAME_MASCOT_HELP_NOTIFICATION = "GAME_MASCOT_HELP_NOTIFICATION";
    static constexpr const char* CANCEL_MASCOT_HELP_NOTIFICATION = "CANCEL_MASCOT_HELP_NOTIFICATION";
    static constexpr const char* GAME_TIMEUP_NOTIFICATION = "GAME_TIMEUP_NOTIFICATION";
    static constexpr const char* GAME_PREPARE_NOTIFICATION = "GAME_PREPARE_NOTIFICATION";
    static constexpr const char* GAME_PREPARE_END_NOTIFICATION = "GAME_PREPARE_END_NOTIFICATION";
    static constexpr const char* GAME_TIMEUP_END_NOTIFICATION = "GAME_TIMEUP_END_NOTIFICATION";
    static constexpr const char* GAME_BONUSTIME_NOTIFICATION = "GAME_BONUSTIME_NOTIFICATION";
    static constexpr const char* GAME_FINISH_NOTIFICATION = "GAME_FINISH_NOTIFICATION";
    static constexpr const char* GAME_RESET_NOTIFICATION = "GAME_RESET_NOTIFICATION";
    static constexpr const char* GAME_GIVE_UP_NOTIFICATION = "GAME_GIVE_UP_NOTIFICATION";
    static constexpr const char* PAUSE_START_NOTIFICATION = "PAUSE_START_NOTIFICATION";
    static constexpr const char* PAUSE_END_NOTIFICATION = "PAUSE_END_NOTIFICATION";
    static constexpr const char* NOTIFICATION_MAIN_GAME_PAUSE_POPUP = "NOTIFICATION_MAIN_GAME_PAUSE_POPUP";
    static constexpr const char* NOTIFICATION_TUTORIAL_POPUP_CLOSE = "NOTIFICATION_TUTORIAL_POPUP_CLOSE";
    static constexpr const char* TUTOR_FINGER_STEP_1_START_NOTIFICATION =
        "TUTOR_FINGER_STEP_1_START_NOTIFICATION";
    static constexpr const char* TUTOR_FINGER_STEP_1_END_NOTIFICATION =
        "TUTOR_FINGER_STEP_1_END_NOTIFICATION";
    static constexpr const char* TUTOR_FINGER_STEP_2_START_NOTIFICATION =
        "TUTOR_FINGER_STEP_2_START_NOTIFICATION";
    static constexpr const char* TUTOR_FINGER_STEP_2_END_NOTIFICATION =
        "TUTOR_FINGER_STEP_2_END_NOTIFICATION";
    static constexpr const char* TUTOR_FINGER_STEP_3_START_NOTIFICATION =
        "TUTOR_FINGER_STEP_3_START_NOTIFICATION";
    static constexpr const char* TUTOR_FINGER_STEP_3_END_NOTIFICATION =
        "TUTOR_FINGER_STEP_3_END_NOTIFICATION";

    // A template of the game scene through the scene's resource manager, uncached; null (logged)
    // when there is no manager or no such template.
    static engine::PrefabPtr LoadTemplate(const char* path);

    // Parent of all jewel objects; set in the scene.
    engine::Ref<engine::SceneObject> m_boardRoot;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // --- Round state -------------------------------------------------------------------------------
    GameState getGameState() const { return m_gameState; }
    // For tests and tools that put a board in a chosen state; the round's flow moves it itself.
    void setGameState(GameState state) { m_gameState = state; }
    // Whether a pause may be requested (false from the request until the popup's answer).
    bool canPause() const { return m_canPause; }

    // The loading scene has gone, so the game scene is alone: the tutorial round or the announced
    // round begins. A game scene started on its own calls it with the loading scene's name.
    void OnSceneUnloaded(const std::string& sceneName);
    // Announces the round; the display's Ready/Go ends in "GAME_PREPARE_END_NOTIFICATION".
    void PrepareRound();
    // Pause from a control, the back key or the app going to the background; only while playing.
    void AddPausePopup();
    // The pause popup's answer: no data resumes, "result" true restarts, false gives up.
    void OnPausePopupCallback(const Notification& n);
    void OnApplicationPause(bool paused) override;

    // --- Tutorial round --------------------------------------------------------------------------------
    void StartTutorialRound();
    void OnTutorialPopupClose(const Notification& n);
    int getTutorialStep() const { return m_tutorialStep; }

    // --- Board ---------------------------------------------------------------------------------------
    void PickColorSet();
    void BuildBoard();
    void DealBoard();
    void RecolorRandom(JewelObject* jewel);
    void RecolorFromNeighbours(JewelObject* jewel);
    bool PickMascotHelpJewels(int count, bool animated, engine::Vec3& gridPos, engine::Vec3& worldPos);
    // The jewel at a grid position, or null off the board.
    JewelObject* GetJewel(int column, int row) const;
    JewelObject* GetJewelAt(engine::Vec3 gridPos) const;
    static bool IsOnBoard(engine::Vec3 gridPos);
    const std::vector<JewelType>& roundColors() const { return m_roundColors; }
    static const std::array<std::array<JewelType, 4>, kColorSetCount>& colorSets();

    // --- Chains --------------------------------------------------------------------------------------
    void OnJewelIsFirstTouch(JewelObject* jewel);
    void OnJewelIsDragTouch(JewelObject* jewel);
    void OnPlayerSwipeEnd();
    // Drops the chain under the finger as a too-short chain is dropped; the round's flow calls it
    // when a pause starts, so no jewel stays selected behind the pause.
    void CancelCurrentSwipe();
    // Explodes every chain still listed, in order (bonus time: suspended chains go on, a chain
    // still under the finger goes off).
    void ExplodeSwipes(GameState roundState);
    JewelSwipe* currentSwipe() const { return m_currentSwipe.get(); }
    const std::vector<std::shared_ptr<JewelSwipe>>& swipes() const { return m_swipes; }

    // --- Scoring ---------------------------------------------------------------------------------------
    int64_t GetChainScore(int n) const;
    int64_t ApplyFeverMultiplier(int64_t value) const;
    static float ComboMultiplier(int combo);
    int64_t getScore() const { return m_score; }
    int64_t getCoin() const { return m_coin; }
    int getExp() const { return m_exp; }
    int getCombo() const { return m_combo; }
    int getMaxCombo() const { return m_maxCombo; }
    JewelObject* getComboJewel() const { return m_comboJewel.get(); }
    int64_t getBaseScore() const { return m_baseScore; }
    int64_t getBaseCoin() const { return m_baseCoin; }
    float getExpMultiplier() const { return m_expMultiplier; }

    // --- Fever, round clock and mascot help ------------------------------------------------------------
    float getMaxGameTime() const { return m_gameTime; }
    float getRemainTime() const;
    float getFeverEnergyPercent() const;
    int getFeverEnergy() const { return m_feverEnergy; }
    bool isFever() const { return m_isFever; }
    void AddFeverEnergy(int n);
    void OnFeverEnd();

  private:
    // Board.
    void OnJewelRequestRandomFromAll(const Notification& n);
    void OnJewelRequestRandomFromNear(const Notification& n);
    JewelObject* NeighbourAt(const JewelObject* jewel, int direction) const;
    void CreateInterfaceParts(JewelObject* jewel, engine::SceneObject* panel, engine::Vec3 worldPos);

    // Chains.
    bool IsTouchAllowed() const;
    void DropSwipe(const std::shared_ptr<JewelSwipe>& swipe);
    void RemoveSwipe(const JewelSwipe* swipe);

    // Scoring.
    void UpdateCombo(JewelSwipe& swipe);
    void OnSpecialJewelRequest(const Notification& n);
    void OnSwipeExplodeFinish(const Notification& n);
    void OnBombExplode(const Notification& n);
    void OnTimeJewelExplode(const Notification& n);
    void OnTurnOnNearbyPrompt(const Notification& n);
    void OnTurnOffNearbyPrompt(const Notification& n);
    void ApplyMascotSkills(const JewelGameSetup& setup);
    void PostTotals(bool withCombo);

    // Fever and clocks.
    void ApplyRoundTime(const JewelGameSetup& setup);
    void UpdateMascotHelp();
    void CheckTimeUp();
    void OnTimeUp();

    // Round flow.
    void StartRound(const Notification& n);
    void StartBonusTime(const Notification& n);
    void FinishRound();
    void RestartRound();
    void GiveUpRound();
    void EndFeverAndChains();
    void RegisterSounds(bool add);
    // Builds the 7 x 6 jewels; `deal` draws their types, else each keeps its own and stays hidden.
    void SpawnBoard(bool deal);

    // Tutorial round.
    bool TutorialAllowsSwipe(const JewelSwipe& swipe) const;
    void AdvanceTutorial(int count);
    void PrepareTutorialCells(std::initializer_list<std::pair<int, int>> cells, JewelType type);
    void PrepareTutorialStep1();
    void PrepareTutorialStep3();
    void OpenTutorialPopup(const char* templateName, bool picture);
    void AfterDelay(float seconds, std::function<void()> action);

    void RegisterObservers(bool add);

    GameState m_gameState = GameState::Idle;
    bool m_canPause = true;
    int m_tutorialStep = 0;

    // Board.
    engine::Ref<HexGridLayout> m_hexGrid;
    std::vector<std::vector<engine::Ref<JewelObject>>> m_board;
    engine::PrefabPtr m_jewelTemplate;
    std::array<std::array<JewelType, 4>, kColorSetCount> m_colorSets{};
    std::vector<JewelType> m_roundColors;

    // Chains.
    std::shared_ptr<JewelSwipe> m_currentSwipe;
    std::vector<std::shared_ptr<JewelSwipe>> m_swipes;

    // Scoring.
    int m_combo = 0;
    int m_maxCombo = 0;
    engine::Ref<JewelObject> m_comboJewel;
    int64_t m_score = 0;
    int64_t m_coin = 0;
    int m_exp = 0;
    int64_t m_baseScore = 500;
    int64_t m_bombBonusScore = 2000;
    int64_t m_baseCoin = 24;
    int m_expPerChain = 5;
    int m_expComboBonus = 15;
    float m_expMultiplier = 0.f;

    // Fever and clocks.
    float m_gameTime = 60.f;
    float m_startTime = 0.f;
    float m_pauseTime = 0.f;
    float m_mascotHelpInterval = 5.f;
    float m_lastMascotHelpTime = 0.f;
    bool m_mascotHelpEnabled = true;
    int m_feverEnergy = 0;
    int m_feverEnergyMax = 100;
    int m_feverDuration = 10;
    float m_feverTimeBonus = 4.f;
    float m_feverMultiplier = 1.5f;
    bool m_isFever = false;
    engine::TweenPtr m_feverTween;
    float m_normalBgmTime = 0.f;
};

}  // namespace hexfeast
