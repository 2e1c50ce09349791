/*
 * Draws a console for trying out notifications: a list of objects, a list of actions, a form for
 * the chosen action and a log. OnGUI redraws all four boxes from the fields on each pass, and a
 * button in a form calls the matching method, such as Register or Post. That method acts on the
 * object given by selectedObject and clears the fields it has used. The boxes are tied together by
 * currentSelectedObject and currentSelectedAction, so a click in one box decides what the boxes
 * drawn after it show.
 */
#include "frame/ui/NotificationCenterDemo.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ImmediateGui.h"

namespace hexfeast {

engine::Ref<NotificationCenterDemo> NotificationCenterDemo::m_n;

namespace {

constexpr ImGuiWindowFlags kBoxFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;

// An empty box at `rect` whose content sits `inset` pixels in from every side. End() follows always.
void BeginBox(const char* id, const engine::Rect& rect, float inset) {
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    // Begin takes the padding over for this window, so popping it right afterwards keeps it from
    // the child lists drawn inside.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {inset, inset});
    ImGui::Begin(id, nullptr, kBoxFlags);
    ImGui::PopStyleVar();
}

// Middle-centred white text; wrapped when it is wider than the box.
void CenterLabel(const std::string& text) {
    const float avail = ImGui::GetContentRegionAvail().x;
    const float width = ImGui::CalcTextSize(text.c_str()).x;
    if (width > avail) {
        ImGui::TextWrapped("%s", text.c_str());
        return;
    }
    // With 300 pixels free and a text 100 wide, the cursor moves 100 to the right.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - width) * 0.5f);
    ImGui::TextUnformatted(text.c_str());
}

// A toggle that reports only being turned on (turning the chosen one off changes nothing).
bool ToggleOn(const std::string& label, bool on) {
    bool value = on;
    // The checkbox changes only the local copy. The caller's selection decides what is ticked on
    // the next pass, so clicking the chosen entry leaves it ticked.
    return ImGui::Checkbox(label.c_str(), &value) && value;
}

// A labelled text field across the box.
void Field(const char* label, const char* id, std::string& text) {
    ImGui::TextUnformatted(label);
    ImGui::SetNextItemWidth(-1.f);
    ImGui::InputText(id, &text);
}

bool WideButton(const char* label) {
    return ImGui::Button(label, {-1.f, 0.f});
}

// Height left for a scroll list that has `rowsBelow` buttons under it.
float ListHeight(int rowsBelow) {
    const float below = static_cast<float>(rowsBelow) * ImGui::GetFrameHeightWithSpacing();
    // The lower bound of one row keeps the height positive; ImGui would read zero or a negative
    // child height as a size relative to the space left.
    return std::max(ImGui::GetContentRegionAvail().y - below, ImGui::GetFrameHeight());
}

// A text of nothing but whitespace gives an empty string. The casts are needed because isspace
// must not be given a negative value.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over: "+5"
    // gives 5.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be a number that fits T: "12abc" and, for int32_t, "3000000000" both
    // give nothing.
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(const std::string& text) {
    float value = 0.f;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // As with whole numbers, left-over characters such as the x in "1.5x" or a value out of range
    // give nothing.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

NotificationCenterDemo* NotificationCenterDemo::Instance() {
    return m_n.get();
}

void NotificationCenterDemo::Awake() {
    // The instance that came first stays in m_n; a later one has its object destroyed.
    if (m_n && m_n.get() != this) {
        engine::Log::Warning("There is more than one NotificationCenterDemo in the scene, destroying ",
                             gameObject()->name());
        engine::Destroy(gameObject());
    } else {
        m_n = this;
    }
    objects.clear();
    notifData = engine::Table::Make();
    for (int i = 0; i < startingObjects; ++i) AddObject();
    // The order must follow the values of Actions, because DrawActionList casts the position in
    // this list to an action.
    actionNames = {"AddObserver", "AddObserverOnce", "PostNotification", "RemoveObserver", "Destroy"};
}

void NotificationCenterDemo::OnEnable() {
    engine::ImmediateGui::AddPass({this, &NotificationCenterDemo::OnGUI});
}

void NotificationCenterDemo::OnDisable() {
    engine::ImmediateGui::RemovePass({this, &NotificationCenterDemo::OnGUI});
}

void NotificationCenterDemo::OnDestroy() {
    // Only the registered instance clears the pointer, so the end of a duplicate leaves the first
    // one reachable.
    if (m_n.get() == this) m_n = nullptr;
}

void NotificationCenterDemo::AddLog(const std::string& text) {
    logString += "\n" + text;
    if (addDebugLogs) engine::Log::Info(text);
    // DrawLog uses this flag up to scroll to the new line.
    added = true;
}

void NotificationCenterDemo::AddObject() {
    auto object = engine::SceneObject::Create("Object" + std::to_string(objectNameCount));
    // The component pointer is fetched first because the move below gives the object away to the
    // scene.
    auto* observer = object->AddComponent<NotificationCenterObject>();
    engine::Engine::Get().scenes().creationScene()->AddRoot(std::move(object));
    objects.emplace_back(observer);
    // The number goes on rising when objects are destroyed, so a new object does not take over an
    // old name.
    ++objectNameCount;
}

void NotificationCenterDemo::ClearData() {
    // Puts a new table in place and does not empty the old one, which Post has just handed on.
    notifData = engine::Table::Make();
}

NotificationCenterObject* NotificationCenterDemo::selectedObject() const {
    // Covers an empty list too, where even index 0 is out of range. Callers must test for null.
    if (currentSelectedObject < 0 || currentSelectedObject >= static_cast<int>(objects.size()))
        return nullptr;
    return objects[static_cast<size_t>(currentSelectedObject)].get();
}

void NotificationCenterDemo::SelectObject(int index) {
    currentSelectedObject = index;
}

bool NotificationCenterDemo::RequireName(const std::string& name) {
    if (!name.empty()) return true;
    AddLog("No Notification name specified.");
    return false;
}

void NotificationCenterDemo::Register() {
    NotificationCenterObject* object = selectedObject();
    // The object is tested first, so nothing is logged about a missing name while no object is
    // selected.
    if (!object || !RequireName(newNotifName)) return;
    object->AddObserver(newNotifName);
    newNotifName.clear();
}

void NotificationCenterDemo::RegisterOnce() {
    NotificationCenterObject* object = selectedObject();
    if (!object || !RequireName(newNotifName)) return;
    object->AddObserverOnce(newNotifName);
    newNotifName.clear();
}

void NotificationCenterDemo::AddData() {
    if (!selectedObject()) return;
    // An existing entry is kept, and both input fields keep their text so that the name can be
    // changed.
    if (notifData->Has(addDataName)) {
        AddLog("Data hashtable already contains an entry for \"" + addDataName + "\".");
        return;
    }
    notifData->Set(addDataName, ParseDataValue(addDataValue));
    addDataName.clear();
    addDataValue.clear();
}

void NotificationCenterDemo::Post() {
    NotificationCenterObject* object = selectedObject();
    if (!object || !RequireName(newNotifName)) return;
    // The data goes out before it is cleared, so each post starts the next one with an empty
    // table.
    object->PostNotification(newNotifName, notifData);
    newNotifName.clear();
    ClearData();
}

void NotificationCenterDemo::Remove() {
    NotificationCenterObject* object = selectedObject();
    if (!object || !RequireName(currentSelectedNotif)) return;
    object->RemoveObserver(currentSelectedNotif);
    // An empty choice makes DrawSelectedAction pick the first remaining name on its next pass.
    currentSelectedNotif.clear();
}

void NotificationCenterDemo::DestroyObject() {
    NotificationCenterObject* object = selectedObject();
    if (!object) return;
    engine::Destroy(object->gameObject());
    // The index is within the list here, since selectedObject returned an object. Selection then
    // falls back to the first entry; if the list is now empty, index 0 simply selects nothing.
    objects.erase(objects.begin() + currentSelectedObject);
    currentSelectedObject = 0;
}

// Tries float, whole number, truth value and text in that order: "1.5" becomes a float, "42" an
// int32, " TRUE " a truth value. "v1.5" matches the pattern but does not parse as a number, so it
// stays text, as does ".5", which lacks the leading digit. Text is returned untrimmed.
engine::Value NotificationCenterDemo::ParseDataValue(const std::string& text) {
    static const std::regex kDecimal(R"(-?\d+\.\d+)");
    const std::string trimmed = Trim(text);
    if (std::regex_search(text, kDecimal))
        if (std::optional<float> f = ParseFloat(trimmed)) return engine::Value(*f);
    if (std::optional<int32_t> i = ParseWhole<int32_t>(trimmed)) return engine::Value(*i);
    std::string lower = trimmed;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "false") return engine::Value(lower == "true");
    return engine::Value(text);
}

NotificationCenterDemo::Layout NotificationCenterDemo::LayoutFor(engine::Vec2 screen, int buffer) {
    const int W = static_cast<int>(screen.x), H = static_cast<int>(screen.y), b = buffer;
    // For 1280 x 720 and a buffer of 10, the width is 1240 / 3 = 413 in whole numbers and the
    // height about 460. The columns start at 10, 433 and 856; the log starts at about 480 and is
    // 230 high, which leaves 10 at the bottom.
    const float w = static_cast<float>((W - 4 * b) / 3);
    const float h = static_cast<float>(H - 3 * b) * 0.6666666f;
    const float fb = static_cast<float>(b);
    Layout layout;
    layout.boxes[0] = {fb, fb, w, h};
    layout.boxes[1] = {2 * fb + w, fb, w, h};
    layout.boxes[2] = {3 * fb + 2 * w, fb, w, h};
    layout.log = {fb, h + 2 * fb, static_cast<float>(W - 2 * b), static_cast<float>(H - 3 * b) * 0.333333f};
    return layout;
}

// --- The immediate-mode pass ----------------------------------------------------------------------

void NotificationCenterDemo::OnGUI() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const Layout layout = LayoutFor({screen.x, screen.y}, buffer);
    const float inset = static_cast<float>(buffer);
    BeginBox("##objects", layout.boxes[0], inset);
    DrawObjectList();
    ImGui::End();
    BeginBox("##actions", layout.boxes[1], inset);
    DrawActionList();
    ImGui::End();
    BeginBox("##selected", layout.boxes[2], inset);
    DrawSelectedAction();
    ImGui::End();
    BeginBox("##log", layout.log, inset);
    DrawLog();
    ImGui::End();
}

void NotificationCenterDemo::DrawObjectList() {
    CenterLabel("Select an Object");
    ImGui::BeginChild("##objectList", {0.f, ListHeight(1)}, true);
    for (size_t i = 0; i < objects.size(); ++i) {
        const NotificationCenterObject* o = objects[i].get();
        // The index keeps rows with the same text apart, such as several shown as "?".
        ImGui::PushID(static_cast<int>(i));
        if (ToggleOn(o ? o->gameObject()->name() : "?", static_cast<int>(i) == currentSelectedObject))
            SelectObject(static_cast<int>(i));
        ImGui::PopID();
    }
    ImGui::EndChild();
    // Adding after the loop keeps the list unchanged while it is being walked.
    if (WideButton("Add Object")) AddObject();
}

void NotificationCenterDemo::DrawActionList() {
    const NotificationCenterObject* object = selectedObject();
    if (!object) return;
    CenterLabel(object->gameObject()->name() + " - Select an Action.");
    ImGui::BeginChild("##actionList", {0.f, ListHeight(0)}, true);
    for (size_t i = 0; i < actionNames.size(); ++i) {
        const auto action = static_cast<Actions>(i);
        if (ToggleOn(actionNames[i], action == currentSelectedAction)) SelectAction(action);
    }
    ImGui::EndChild();
}

void NotificationCenterDemo::DrawSelectedAction() {
    NotificationCenterObject* object = selectedObject();
    if (!object) return;
    const std::string& name = object->gameObject()->name();
    switch (currentSelectedAction) {
        case Actions::AddObserver:
            CenterLabel(name + " - Add Observer.");
            // The first three forms share this field, so a name typed in one is still there after
            // switching to another.
            Field("Notif Name:", "##notifName", newNotifName);
            if (WideButton("Register")) Register();
            break;
        case Actions::AddObserverOnce:
            CenterLabel(name + " - Add Observer Once.");
            Field("Notif Name:", "##notifName", newNotifName);
            if (WideButton("Register Once")) RegisterOnce();
            break;
        case Actions::PostNotification: {
            CenterLabel(name + " - Post Notification.");
            Field("Notif Name:", "##notifName", newNotifName);
            Field("Data Name:", "##dataName", addDataName);
            Field("Data Val: ", "##dataValue", addDataValue);
            if (WideButton("Add")) AddData();
            ImGui::BeginChild("##data", {0.f, ListHeight(1)}, true);
            for (const auto& [key, value] : notifData->entries()) {
                const std::string line = key + "(" + NotificationCenterObject::TypeText(value) +
                                         ") = " + NotificationCenterObject::ValueText(value);
                ImGui::TextUnformatted(line.c_str());
            }
            ImGui::EndChild();
            // Post replaces notifData, so it must not run before the loop over its entries has
            // ended.
            if (WideButton("Post Notification")) Post();
            break;
        }
        case Actions::RemoveObserver: {
            CenterLabel(name + " - Remove Observer.");
            ImGui::TextWrapped("Notification observer to remove:");
            // Preselects the first observed name, so that Remove has something to act on without a
            // click.
            if (currentSelectedNotif.empty() && !object->waitingForNotifications.empty())
                currentSelectedNotif = object->waitingForNotifications.begin()->first;
            ImGui::BeginChild("##observed", {0.f, ListHeight(1)}, true);
            for (const auto& entry : object->waitingForNotifications)
                if (ToggleOn(entry.first, entry.first == currentSelectedNotif))
                    currentSelectedNotif = entry.first;
            ImGui::EndChild();
            // Placed after the loop, so that a removal cannot disturb the walk over the observed
            // names.
            if (WideButton("Remove")) Remove();
            break;
        }
        case Actions::Destroy:
            CenterLabel(name + " - Destroy.");
            if (WideButton("Destroy")) DestroyObject();
            break;
    }
}

void NotificationCenterDemo::DrawLog() {
    ImGui::BeginChild("##logText", {0.f, 0.f}, false, ImGuiWindowFlags_HorizontalScrollbar);
    // Drawn unformatted, so a percent sign in a logged name is shown as it is.
    ImGui::TextUnformatted(logString.c_str(), logString.c_str() + logString.size());
    // The newest line comes into view once, when it arrives; after that the reader scrolls.
    if (added) {
        // Must come after the text: it scrolls to the current drawing position, which is then the
        // end of the log, and 1 puts that at the bottom edge.
        ImGui::SetScrollHereY(1.f);
        added = false;
    }
    ImGui::EndChild();
}

}  // namespace hexfeast
