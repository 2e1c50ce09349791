#include "engine/ui/UIAtlas.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SvgFile.h"

namespace engine {

namespace {

// A relative path that cannot leave the folder it is read in.
bool IsContainedPath(const std::string& file) {
    std::filesystem::path p(file);
    if (file.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

void RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterLoader(".atlas", UIAtlas::Kind, [](const std::filesystem::path& file) -> AssetPtr {
        std::ifstream in(file, std::ios::binary);
        if (!in) return nullptr;
        std::string text(UIAtlas::kMaxFileBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
        std::string error = "larger than " + std::to_string(UIAtlas::kMaxFileBytes) + " bytes";
        std::optional<SpriteAtlas> atlas;
        if (text.size() <= UIAtlas::kMaxFileBytes) atlas = UIAtlas::Parse(text, Resources::root(), &error);
        if (!atlas) {
            Log::Warning("Atlas: '", file.string(), "': ", error);
            return nullptr;
        }
        return std::make_shared<UIAtlas>(std::move(*atlas));
    });
}

}  // namespace

std::shared_ptr<UIAtlas> UIAtlas::Load(const std::string& path) {
    RegisterLoader();
    auto atlas = Resources::Load<UIAtlas>(path);
    if (!atlas) Log::Warning("Atlas: no atlas at '", path, "'");
    return atlas;
}

std::optional<SpriteAtlas> UIAtlas::Parse(std::string_view json, const std::filesystem::path& root,
                                          std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SpriteAtlas> {
        if (error) *error = why;
        return std::nullopt;
    };
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object()) return fail("no \"sprites\" object");
    if (sprites->size() > kMaxSprites) return fail("more than " + std::to_string(kMaxSprites) + " sprites");
    SpriteAtlas atlas;
    for (const auto& [name, entry] : sprites->items()) {
        const std::string where = "sprite '" + name + "': ";
        if (!entry.is_object()) return fail(where + "not an object");
        auto file = entry.find("file");
        if (file == entry.end() || !file->is_string() || !IsContainedPath(file->get<std::string>()))
            return fail(where + "\"file\" must name a file inside the resource folder");
        SpriteFrame frame;
        frame.file = (root / file->get<std::string>()).string();
        if (auto border = entry.find("border"); border != entry.end()) {
            if (!border->is_array() || border->size() != 4)
                return fail(where + "\"border\" must be [left, top, right, bottom]");
            float sides[4];
            for (int i = 0; i < 4; ++i) {
                const auto& v = (*border)[i];
                if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0.0)
                    return fail(where + "\"border\" holds a negative or non-numeric side");
                sides[i] = v.get<float>();
            }
            frame.border = {sides[0], sides[1], sides[2], sides[3]};
        }
        // The art's size now; a file that cannot be read keeps an empty rect and draws as a
        // placeholder, logged when it is drawn.
        if (SvgFile::IsSvgPath(frame.file)) {
            if (std::optional<SvgFile> svg = SvgFile::Read(frame.file))
                frame.rect = {0, 0, svg->size.x, svg->size.y};
        }
        atlas.frames.emplace(name, std::move(frame));
    }
    return atlas;
}

}  // namespace engine
