// The board half of the round engine: colour sets, dealing, refills and isolated jewels.
#include "content/ResourceManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/NotificationCenter.h"
#include "frame/Utilities.h"
#include "game/GameRandom.h"
#include "game/HexGridLayout.h"
#include "game/JewelController.h"

namespace hexfeast {

// Deals the round's jewels and later changes their colours. A round uses the four colours of one
// table row, so PickColorSet has to run before jewels are dealt or recoloured. BuildBoard makes
// new jewel objects, while DealBoard reuses the ones already there. Jewels lie in m_board by
// column, then row, and lookups answer null off the board, which lets the neighbour searches treat
// edge cells like all others.
const std::array<std::array<JewelType, 4>, JewelController::kColorSetCount>& JewelController::colorSets() {
    static const auto table = [] {
        const int rows[kColorSetCount][4] = {{3, 6, 1, 2}, {3, 5, 1, 2}, {1, 0, 9, 3}, {2, 8, 1, 3},
                                             {4, 7, 5, 2}, {1, 2, 7, 6}, {7, 1, 2, 8}, {7, 5, 2, 8},
                                             {3, 6, 8, 1}, {1, 0, 3, 2}};
        std::array<std::array<JewelType, 4>, kColorSetCount> t{};
        for (int r = 0; r < kColorSetCount; ++r)
            for (int c = 0; c < 4; ++c) t[r][c] = JewelColor(rows[r][c]);
        return t;
    }();
    return table;
}

bool JewelController::IsOnBoard(engine::Vec3 p) {
    // Compared as floats, before GetJewelAt casts to int: the cast cuts toward zero, so an x of
    // -0.5 would otherwise pass as column 0.
    return p.x >= 0.f && p.x < static_cast<float>(kColumns) && p.y >= 0.f && p.y < static_cast<float>(kRows);
}

JewelObject* JewelController::GetJewel(int column, int row) const {
    // Checks the real sizes, not kColumns and kRows, because the board is empty before the first
    // build and stays short when SpawnBoard stops early.
    if (column < 0 || row < 0 || static_cast<size_t>(column) >= m_board.size()) return nullptr;
    const auto& col = m_board[static_cast<size_t>(column)];
    return static_cast<size_t>(row) < col.size() ? col[static_cast<size_t>(row)].get() : nullptr;
}

JewelObject* JewelController::GetJewelAt(engine::Vec3 p) const {
    if (!IsOnBoard(p)) return nullptr;
    return GetJewel(static_cast<int>(p.x), static_cast<int>(p.y));
}

JewelObject* JewelController::NeighbourAt(const JewelObject* jewel, int direction) const {
    return jewel ? GetJewelAt(jewel->getDirectionGridPosition(direction)) : nullptr;
}

void JewelController::PickColorSet() {
    // Without the clear a second round would append its colours behind the old ones, and the draws
    // from indices 0 to 3 would keep using the old set.
    m_roundColors.clear();
    const int row = GameRandom::Range(0, kColorSetCount);
    for (JewelType t : m_colorSets[static_cast<size_t>(row)]) m_roundColors.push_back(t);
}

engine::PrefabPtr JewelController::LoadTemplate(const char* path) {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) {
        engine::Log::Error("JewelController: no ResourceManager in the scene for '", path, "'");
        return nullptr;
    }
    // The cast also gives null for a resource that is not a prefab, so the error below covers a
    // wrong type as well as a missing path.
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(rm->getResource(path, std::string(), false));
    if (!prefab) engine::Log::Error("JewelController: no template at '", path, "'");
    return prefab;
}

// Each part stands alone: a template that fails to load leaves the jewel without that one part and
// the others are still made.
void JewelController::CreateInterfaceParts(JewelObject* jewel, engine::SceneObject* panel,
                                           engine::Vec3 worldPos) {
    // The interface and the board share one space in the game scene, so a cell's world position is
    // also where its interface parts go.
    if (auto t = LoadTemplate(kGridLightComboPath)) {
        engine::SceneObject* o = engine::Instantiate(t, panel);
        o->transform().setPosition(worldPos);
        jewel->setGridLightCombo(o->GetComponent<engine::UISprite>());
    }
    if (auto t = LoadTemplate(kComboCountLabelPath)) {
        engine::SceneObject* o = engine::Instantiate(t, panel);
        o->transform().setPosition(worldPos);
        // The world position is set first and then read back as a local one, so the lift of 24 is
        // measured in the panel's own units.
        engine::Vec3 p = o->transform().localPosition();
        o->transform().setLocalPosition({p.x, p.y + 24.f, p.z});
        jewel->setComboUILabel(o->GetComponent<engine::UILabel>());
    }
    if (auto t = LoadTemplate(kScoreLabelPath)) {
        engine::SceneObject* o = engine::Instantiate(t, panel);
        o->transform().setPosition(worldPos);
        o->transform().setLocalPosition(o->transform().localPosition());
        jewel->setScoreNumberLabel(o->GetComponent<engine::UILabel>());
    }
}

void JewelController::BuildBoard() {
    PickColorSet();
    // The references go before the objects they point to are destroyed. Both destroy calls must
    // come before SpawnBoard, which fills the same two parents again.
    m_board.clear();
    Utilities::destroyAllChildByGameObject(m_boardRoot.get());
    Utilities::destroyAllChildByGameObject(engine::FindWithTag(kUiGamePanelTag));
    SpawnBoard(true);
    engine::Vec3 gridPos, worldPos;
    // Recolours up to three isolated jewels to match a neighbour, so the opening board has fewer
    // dead cells. The two positions are not used here.
    PickMascotHelpJewels(3, false, gridPos, worldPos);
}

// Appends columns without clearing, so the caller has to empty m_board first. With `deal` set,
// m_roundColors must already hold its four colours.
void JewelController::SpawnBoard(bool deal) {
    engine::SceneObject* panel = engine::FindWithTag(kUiGamePanelTag);
    if (!m_jewelTemplate) return;
    for (int x = 0; x < kColumns; ++x) {
        m_board.emplace_back();
        for (int y = 0; y < kRows; ++y) {
            const engine::Vec3 gridPos{static_cast<float>(x), static_cast<float>(y), 0.f};
            // Without a layout the grid coordinates themselves serve as the world position.
            const engine::Vec3 worldPos = m_hexGrid ? m_hexGrid->HerringboneUpToWorld(gridPos) : gridPos;
            engine::SceneObject* o = engine::Instantiate(m_jewelTemplate);
            o->transform().setPosition(worldPos);
            o->transform().setRotationZ(0.f);
            JewelObject* jewel = o->GetComponent<JewelObject>();
            if (!jewel) {
                engine::Log::Error("JewelController: the jewel template has no JewelObject");
                engine::DestroyImmediate(o);
                return;
            }
            jewel->m_gridPos = gridPos;
            if (deal) {
                jewel->setJewelType(m_roundColors[static_cast<size_t>(GameRandom::Range(0, 4))]);
            } else {
                // Tutorial cells stay empty until a step prepares them, and once chained stay empty.
                jewel->setJewelState(JewelState::Hidden);
                jewel->setShouldRegen(false);
            }
            // Rows are added in rising order to the newest column, so the jewel at grid (2, 5) is
            // m_board[2][5], which is what GetJewel relies on.
            m_board.back().emplace_back(jewel);
            if (m_boardRoot) o->SetParent(m_boardRoot.get(), true);
            CreateInterfaceParts(jewel, panel, worldPos);
        }
    }
}

// Keeps the jewel objects and their interface parts, and brings each jewel back to Normal whatever
// state it was in. Unlike BuildBoard it does not look for isolated jewels afterwards.
void JewelController::DealBoard() {
    PickColorSet();
    for (auto& column : m_board)
        for (auto& ref : column)
            if (JewelObject* jewel = ref.get()) {
                jewel->setJewelType(m_roundColors[static_cast<size_t>(GameRandom::Range(0, 4))]);
                jewel->setJewelState(JewelState::Normal);
            }
}

void JewelController::RecolorRandom(JewelObject* jewel) {
    // The empty check protects the index below before a colour set has been picked. The draw does
    // not exclude the present colour, so a jewel may come out unchanged.
    if (!jewel || m_roundColors.empty()) return;
    jewel->setJewelType(m_roundColors[static_cast<size_t>(GameRandom::Range(0, 4))]);
}

// Neighbours are listed one by one, not by colour, so frequent colours win more often: with three
// of one colour and one of another, the first has three chances in four. With no usable neighbour
// the colour comes from the whole round set.
void JewelController::RecolorFromNeighbours(JewelObject* jewel) {
    if (!jewel) return;
    std::vector<JewelObject*> idle;
    for (int d = 0; d < kHexDirectionCount; ++d) {
        JewelObject* n = NeighbourAt(jewel, d);
        if (n && n->getState() == JewelState::Normal && !n->isSpecial()) idle.push_back(n);
    }
    if (!idle.empty())
        jewel->setJewelType(
            idle[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(idle.size())))]->getJewelType());
    else
        RecolorRandom(jewel);
}

// A jewel is isolated when no neighbour has its type, whatever that neighbour's state. The
// positions returned are those of the last pick, and stay zero when the result is false.
bool JewelController::PickMascotHelpJewels(int count, bool animated, engine::Vec3& gridPos,
                                           engine::Vec3& worldPos) {
    gridPos = worldPos = engine::Vec3{};
    std::vector<JewelObject*> candidates;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            JewelObject* jewel = GetJewel(x, y);
            if (!jewel || jewel->getState() != JewelState::Normal || jewel->isSpecial()) continue;
            bool isolated = true;
            for (int d = 0; d < kHexDirectionCount && isolated; ++d)
                if (JewelObject* n = NeighbourAt(jewel, d); n && n->getJewelType() == jewel->getJewelType())
                    isolated = false;
            if (isolated) candidates.push_back(jewel);
        }
    // Must come before the draw, which needs at least one candidate to index.
    if (candidates.empty() || count < 1) return false;
    // The list is not refreshed between picks: a jewel may be picked again, and one recoloured
    // may have ended another's isolation.
    for (int i = 0; i < count; ++i) {
        JewelObject* jewel =
            candidates[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(candidates.size())))];
        gridPos = jewel->m_gridPos;
        worldPos = jewel->transform().position();
        if (animated) {
            jewel->setMascotHelp(1.3f);
        } else {
            RecolorFromNeighbours(jewel);
            jewel->setJewelState(JewelState::Normal);
        }
    }
    return true;
}

void JewelController::OnJewelRequestRandomFromAll(const Notification& n) {
    // A sender that is not a jewel casts to null, which RecolorRandom ignores.
    RecolorRandom(dynamic_cast<JewelObject*>(n.sender.get()));
}

void JewelController::OnJewelRequestRandomFromNear(const Notification& n) {
    RecolorFromNeighbours(dynamic_cast<JewelObject*>(n.sender.get()));
}

}  // namespace hexfeast
