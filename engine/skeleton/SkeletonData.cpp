/*
 * Turns JSON text into skeleton data and connects that parser to the resource system. Load
 * registers the ".skel" reader, then asks the resources for the asset; the reader takes in the
 * whole file and hands it to Parse. Parse builds a complete object or returns null with a reason,
 * so callers get no half-filled skeleton.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/BoundedJson.h"

namespace engine {

// Returns the first match, as a pointer into the animations vector: it is valid only while this
// object lives and that vector is not changed.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
    return std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

namespace {
// Lenient, unlike the animations below: a value that is not an array gives an empty list, and
// elements without a string name are skipped. [{"name":"body"}, 5, {}] gives just "body".
std::vector<std::string> Names(const nlohmann::ordered_json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const auto& e : list)
        if (e.is_object() && e.contains("name") && e["name"].is_string()) out.push_back(e["name"]);
    return out;
}
}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<SkeletonData>();
    };
    std::string why;
    const auto parsed = BoundedJson::ParseOrdered(json, &why);
    if (!parsed) return fail(why);
    const nlohmann::ordered_json& doc = *parsed;
    if (!doc.is_object()) return fail("not a JSON object");
    auto data = std::make_shared<SkeletonData>();
    try {
        if (doc.contains("skeleton")) {
            const auto& s = doc["skeleton"];
            if (!s.is_object()) return fail("\"skeleton\" is not an object");
            // The default covers a missing key only; a value of the wrong type throws and ends in
            // the catch below, which rejects the whole text.
            data->name = s.value("name", std::string());
            data->image = s.value("image", std::string());
            data->size = {s.value("width", 1.f), s.value("height", 1.f)};
        }
        data->slots = Names(doc.value("slots", nlohmann::ordered_json::array()));
        data->skins = Names(doc.value("skins", nlohmann::ordered_json::array()));
        // Parsed data thus has at least one skin, and HasSkin("default") holds for a file that
        // lists none.
        if (data->skins.empty()) data->skins.push_back("default");
        // Kept in a local because items() only refers to the object it walks, which must outlive
        // the loop.
        const auto animations = doc.value("animations", nlohmann::ordered_json::object());
        if (!animations.is_object()) return fail("\"animations\" is not an object");
        for (const auto& [name, a] : animations.items()) {
            if (!a.is_object()) return fail("animation \"" + name + "\" is not an object");
            SkeletonAnimationData anim;
            anim.name = name;
            anim.duration = a.value("duration", 0.f);
            if (anim.duration < 0.f) return fail("animation \"" + name + "\" has a negative duration");
            anim.image = a.value("image", std::string());
            for (const auto& e : a.value("events", nlohmann::ordered_json::array())) {
                SkeletonEventData ev;
                // The name is the one required field of an event: at() throws when it is missing,
                // while the others fall back to defaults.
                ev.name = e.at("name").get<std::string>();
                ev.time = e.value("time", 0.f);
                ev.intValue = e.value("int", 0);
                ev.floatValue = e.value("float", 0.f);
                ev.stringValue = e.value("string", std::string());
                anim.events.push_back(std::move(ev));
            }
            // Puts events in time order whatever the file's order; events at equal times keep
            // their order in the file.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const auto& l, const auto& r) { return l.time < r.time; });
            data->animations.push_back(std::move(anim));
        }
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("malformed skeleton data: ") + e.what());
    }
    return data;
}

void SkeletonDataAsset::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterLoader(".skel", Kind, [](const std::filesystem::path& file) -> AssetPtr {
        std::ifstream in(file, std::ios::binary);
        if (!in) return nullptr;
        std::ostringstream s;
        s << in.rdbuf();
        std::string error;
        auto data = SkeletonData::Parse(s.str(), &error);
        if (!data) {
            Log::Warning("Skeleton: '", file.string(), "': ", error);
            return nullptr;
        }
        // Parse does not know the file, so the fallback name is set here: "jewel_3.skel" without a
        // name becomes "jewel_3".
        if (data->name.empty()) data->name = file.stem().string();
        return std::make_shared<SkeletonDataAsset>(std::move(data));
    });
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path) {
    SkeletonDataAsset::RegisterLoader();
    auto asset = Resources::Load<SkeletonDataAsset>(path);
    if (!asset) {
        Log::Warning("Skeleton: no skeleton data at '", path, "'");
        return nullptr;
    }
    // The asset and its callers share this one object, so a change made through the pointer is
    // seen by them all.
    return asset->data();
}

}  // namespace engine
