#include "engine/ui/ImmediateGui.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/FontSet.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

static_assert(sizeof(ImDrawIdx) == sizeof(uint16_t), "meshes take 16-bit indices");

// Text at least 22 logical pixels high, as everywhere in the game's interface.
constexpr float kFontSize = 22.f;

// The keys ImGui's text fields and navigation read; ImGui indexes its key table by our key codes.
constexpr std::pair<ImGuiKey_, KeyCode> kKeyMap[] = {
    {ImGuiKey_Tab, KeyCode::Tab},          {ImGuiKey_LeftArrow, KeyCode::Left},
    {ImGuiKey_RightArrow, KeyCode::Right}, {ImGuiKey_UpArrow, KeyCode::Up},
    {ImGuiKey_DownArrow, KeyCode::Down},   {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Space, KeyCode::Space},      {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
};

struct State {
    bool hooked = false;
    std::vector<Callback<>> passes;
    int overlayId = 0;
    ImGuiContext* context = nullptr;
    Renderer* fontOwner = nullptr;
    int fontTexture = 0;
    std::vector<MeshVertex> vertices;  // one draw list's, reused
};

State& S() {
    static State s;
    return s;
}

void CreateContext() {
    State& s = S();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // developer scenes lay themselves out; nothing is stored
    io.LogFilename = nullptr;
    if (!io.Fonts->AddFontFromFileTTF(FontSet::kDefaultFont, kFontSize)) {
        ImFontConfig config;
        config.SizePixels = kFontSize;
        io.Fonts->AddFontDefault(&config);
    }
    for (const auto& [imguiKey, key] : kKeyMap) io.KeyMap[imguiKey] = static_cast<int>(key);
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(1.25f);
}

// The font atlas lives in the renderer it was made for; false when that renderer has no pixels.
bool EnsureFontTexture(Renderer& renderer) {
    State& s = S();
    if (s.fontOwner == &renderer) return s.fontTexture != 0;
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    s.fontOwner = &renderer;
    s.fontTexture = renderer.CreateMeshTexture(width, height, pixels);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(s.fontTexture)));
    return s.fontTexture != 0;
}

void FeedInput(ImGuiIO& io, Vec2 screen) {
    io.DisplaySize = {screen.x, screen.y};
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    const Vec2 mouse = Input::mousePosition();
    io.MousePos = {mouse.x, mouse.y};
    // A press and lift within one frame still reads as down for this frame.
    io.MouseDown[0] = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
    for (const auto& [imguiKey, key] : kKeyMap)
        io.KeysDown[static_cast<int>(key)] = Input::GetKey(key) || Input::GetKeyDown(key);
    if (!Input::inputString().empty()) io.AddInputCharactersUTF8(Input::inputString().c_str());
}

void Submit(Renderer& renderer, const ImDrawData& data) {
    std::vector<MeshVertex>& vertices = S().vertices;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        vertices.resize(static_cast<size_t>(list.VtxBuffer.Size));
        for (size_t i = 0; i < vertices.size(); ++i) {
            const ImDrawVert& v = list.VtxBuffer.Data[i];
            vertices[i] = {{v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, v.col};
        }
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            const Vec2 origin{data.DisplayPos.x, data.DisplayPos.y};
            const Rect clip = Rect::FromMinMax(Vec2{cmd.ClipRect.x, cmd.ClipRect.y} - origin,
                                               Vec2{cmd.ClipRect.z, cmd.ClipRect.w} - origin);
            if (clip.width <= 0.f || clip.height <= 0.f) continue;
            MeshBatch batch;
            batch.vertices = std::span<const MeshVertex>(vertices).subspan(cmd.VtxOffset);
            batch.indices = std::span<const uint16_t>(list.IdxBuffer.Data + cmd.IdxOffset, cmd.ElemCount);
            batch.texture = static_cast<int>(reinterpret_cast<intptr_t>(cmd.TextureId));
            batch.clip = clip;
            renderer.DrawMesh(batch);
        }
    }
}

void Unhook() {
    State& s = S();
    if (s.overlayId) FrameDrawer::RemoveOverlayDrawer(s.overlayId);
    s.overlayId = 0;
}

}  // namespace

void ImmediateGui::AddPass(const Callback<>& pass) {
    State& s = S();
    if (!s.hooked) {
        s.hooked = true;
        Engine::Get().AddResetListener([] {
            S().passes.clear();
            Unhook();
        });
    }
    s.passes.push_back(pass);
    // The overlay is there only while a pass is, so other scenes' frames pay nothing for it.
    if (!s.overlayId) s.overlayId = FrameDrawer::AddOverlayDrawer([](Renderer& r) { DrawFrame(r); });
}

void ImmediateGui::RemovePass(const Callback<>& pass) {
    State& s = S();
    std::erase(s.passes, pass);
    if (s.passes.empty()) Unhook();
}

size_t ImmediateGui::passCount() {
    return S().passes.size();
}

void ImmediateGui::DrawFrame(Renderer& renderer) {
    State& s = S();
    std::erase_if(s.passes, [](const Callback<>& p) { return !p.IsOwnerAlive(); });
    if (s.passes.empty()) {
        Unhook();
        return;
    }
    if (!s.context) CreateContext();
    ImGui::SetCurrentContext(s.context);
    if (!EnsureFontTexture(renderer)) return;
    FeedInput(ImGui::GetIO(), renderer.LogicalSize());
    ImGui::NewFrame();
    // A pass may add or remove passes (a button that loads a scene): run this frame's list.
    const std::vector<Callback<>> passes = s.passes;
    for (const Callback<>& pass : passes) pass();
    ImGui::Render();
    Submit(renderer, *ImGui::GetDrawData());
}

}  // namespace engine
