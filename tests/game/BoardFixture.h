#pragma once
// A game scene on the virtual clock with a scripted board, driven through the touch entry points.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupTemplates.h"
#include "game/BoardCamera.h"
#include "game/GameRandom.h"
#include "game/JewelController.h"
#include "game/JewelGameLoader.h"
#include "game/JewelGameSetup.h"
#include "game/LoadingScene.h"
#include "game/Prototype2Scene.h"
#include "game/SceneSwitcher.h"
#include "tests/EngineFixture.h"

namespace hexfeast::testing {

using Cell = std::pair<int, int>;

// A board of one colour, top row first.
inline const std::vector<std::string> kOneColourBoard = {"1111111", "1111111", "1111111",
                                                         "1111111", "1111111", "1111111"};

// Counts posts of chosen names and keeps the last "value" of each.
class PostLog : public engine::Object {
  public:
    void Watch(const std::string& name) {
        NotificationCenter::defaultCenter().RegisterObserver(
            name, notificationDelegate::Function(this, [this, name](const Notification& n) {
                ++count[name];
                if (n.data)
                    if (auto v = n.data->Get<int32_t>("value")) last[name] = *v;
                if (n.data)
                    if (auto p = n.data->Get<std::shared_ptr<engine::Vec3>>("gridPos")) lastGridPos = **p;
            }));
    }
    std::map<std::string, int> count;
    std::map<std::string, int> last;
    engine::Vec3 lastGridPos;
};

class BoardTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        engine::Input::Clear();
        GameRandom::Seed(7);
        SceneSwitcher::Instance().ClearParams();
        Prototype2Scene::Register();
        // The loading scene's waiting popup.
        PopupTemplates::RegisterAll();
        // What the start-up loader leaves for the whole run; here only the game loader is needed.
        managers = engine::SceneObject::New("Managers");
        engine::DontDestroyOnLoad(managers);
        managers->AddComponent<JewelGameLoader>();
    }
    void TearDown() override {
        GameRandom::SetSource(nullptr);
        SceneSwitcher::Instance().ClearParams();
        engine::Input::Clear();
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
    }

    // Enters the game scene as a game does: the game loader keeps the set-up record (by default
    // one without mascots or event bonuses) and switches through the loading scene. Back once the
    // loading scene has gone, which is when the round is announced (or the tutorial begins).
    void EnterGame(std::shared_ptr<JewelGameSetup> setup = {}, float dt = 1.f / 60.f) {
        if (!setup) setup = std::make_shared<JewelGameSetup>(nullptr, nullptr);
        JewelGameLoader* loader = JewelGameLoader::Instance();
        ASSERT_NE(loader, nullptr);
        loader->doLoadGame(std::move(setup));
        StepUntilUnloaded(LoadingScene::SceneName, dt);
        ASSERT_EQ(E().scenes().GetSceneByName(LoadingScene::SceneName), nullptr)
            << "the loading scene has gone";
        controller = engine::FindObjectOfType<JewelController>();
        camera = engine::FindObjectOfType<BoardCamera>();
        ASSERT_NE(controller, nullptr);
    }
    // Enters the game and plays through Ready/Go (3 s in one long frame), so the round is on.
    void LoadGame(std::shared_ptr<JewelGameSetup> setup = {}) {
        EnterGame(std::move(setup));
        Step(1, 3.05f);
        Step(2);
        ASSERT_NE(controller->GetJewel(6, 5), nullptr);
    }

    // Paints the board: one string per row from the top row (5) down to row 0, one digit (a colour)
    // or B / W / T (bomb, wild, time) per column.
    void Paint(const std::vector<std::string>& rowsTopDown) {
        for (int r = 0; r < JewelController::kRows; ++r) {
            const std::string& line = rowsTopDown[static_cast<size_t>(JewelController::kRows - 1 - r)];
            for (int c = 0; c < JewelController::kColumns; ++c) {
                const char ch = line[static_cast<size_t>(c)];
                JewelType t = ch == 'B'   ? JewelType::Bomb
                              : ch == 'W' ? JewelType::Wild
                              : ch == 'T' ? JewelType::Time
                                          : JewelColor(ch - '0');
                J(c, r)->setJewelType(t);
                J(c, r)->setJewelState(JewelState::Normal);
            }
        }
    }

    JewelObject* J(int x, int y) const { return controller->GetJewel(x, y); }
    JewelObject* J(Cell c) const { return J(c.first, c.second); }
    engine::Vec2 ScreenOf(Cell c) const { return camera->WorldToScreenPoint(J(c)->transform().position()); }

    void Press(Cell c, int finger = 0) {
        engine::Input::QueuePointerDown(ScreenOf(c), finger);
        Step();
    }
    void MoveTo(Cell c, int finger = 0) {
        engine::Input::QueuePointerMove(ScreenOf(c), finger);
        Step();
    }
    void Lift(int finger = 0) {
        engine::Input::QueuePointerUp(
            engine::Input::touchCount() ? engine::Input::GetTouch(0).position : engine::Vec2{}, finger);
        Step();
    }
    // Draws a chain along the cells and lifts the finger; `settle` frames follow.
    void Draw(const std::vector<Cell>& path, int settle = 3) {
        Press(path.front());
        for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
        Lift();
        Step(settle);
    }
    // A chain along the cells through the controller's own calls, without the pointer: the first
    // touch, the drags and the end of the swipe; two frames follow.
    void Chain(const std::vector<Cell>& path) {
        controller->OnJewelIsFirstTouch(J(path[0]));
        for (size_t i = 1; i < path.size(); ++i) controller->OnJewelIsDragTouch(J(path[i]));
        controller->OnPlayerSwipeEnd();
        Step(2);
    }
    // Answers every random draw with the lowest value, so refills are predictable.
    static void ScriptLowestDraws() {
        GameRandom::SetSource([](int lo, int) { return lo; });
    }

    engine::SceneObject* managers = nullptr;
    JewelController* controller = nullptr;
    BoardCamera* camera = nullptr;
};

}  // namespace hexfeast::testing
