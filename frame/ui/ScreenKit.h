#pragma once
// The look every menu screen shares: a cream board with its title ribbon and the way back, a
// clipped list that scrolls, the cream cards of its rows and the rows' small buttons.
#include <string>

#include "engine/core/Callback.h"
#include "engine/geometry/Color.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace engine {
class SceneObject;
}

namespace hexfeast::ScreenKit {

// The board every screen sits on, below the top bar.
constexpr int kBoardWidth = 680;
constexpr int kBoardHeight = 1040;
constexpr float kBoardY = -60.f;
// The screens' panel: above the menu's, below every popup; the lists one above.
constexpr int kScreenDepth = 12;

inline const engine::Color kSoftInk = engine::Color::FromBytes(138, 96, 66);
inline const engine::Color kTitleEdge = engine::Color::FromBytes(127, 55, 0);
inline const engine::Color kCard = engine::Color::FromBytes(255, 236, 210);

engine::UILabel* Text(engine::SceneObject* parent, const std::string& name, const std::string& text, int size,
                      int width, int height, int depth, engine::Color color, float x, float y,
                      engine::HorizontalAlign align = engine::HorizontalAlign::Left);
engine::UISprite* Picture(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                          int w, int h, int depth, float x, float y);
// The screen's panel, backdrop, board, title ribbon (localised by titleKey) and "BackButton",
// whose action the scene that places the screen gives it.
void Board(engine::SceneObject* root, const std::string& titleKey, const std::string& title);
// A clipped, vertically scrolling list with its grid of rows, the given height, its top at topY.
engine::UIScrollView* List(engine::SceneObject* root, float topY, int height, float cellHeight,
                           engine::UIGrid** gridOut);
// A row's card: a cream board that drags the list it is in, with the row's object container.
engine::SceneObject* RowCard(const std::string& name, int width, int height);
// A small button on a row, wired to the row's handler.
engine::SceneObject* RowButton(engine::SceneObject* row, const std::string& name, float x, float y,
                               const std::string& text, const std::string& key, engine::Callback<> click);

}  // namespace hexfeast::ScreenKit
