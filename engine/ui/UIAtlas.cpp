/*
 * Loads atlas files through the resource system and turns their JSON into a SpriteAtlas. Load
 * makes sure the ".atlas" loader is registered; that loader reads the file with a size limit and
 * passes the text to Parse. Both Parse overloads share one reader and differ only in the resolver
 * that maps a named file to a path or refuses it. Parsing is all or nothing: the first bad entry
 * drops the whole atlas and reports one reason.
 */
#include "engine/ui/UIAtlas.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SvgFile.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/RelativePath.h"

namespace engine {

namespace {

void RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterLoader(".atlas", UIAtlas::Kind, [](const std::filesystem::path& file) -> AssetPtr {
        std::ifstream in(file, std::ios::binary);
        if (!in) return nullptr;
        // One byte more than the limit is asked for, so an oversized file shows itself without
        // being read whole: 1048576 bytes pass, while a larger file fills all 1048577 and is
        // refused before parsing.
        std::string text(UIAtlas::kMaxFileBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
        // The size message is the default; Parse replaces it when it is the one that fails.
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
    // The loader has already logged why a file was rejected; this line adds the resource path the
    // caller asked for, and also covers a file that was not found.
    if (!atlas) Log::Warning("Atlas: no atlas at '", path, "'");
    return atlas;
}

namespace {

std::optional<Rect> ReadRect(const nlohmann::json& r) {
    if (!r.is_array() || r.size() != 4) return std::nullopt;
    float v[4];
    for (int i = 0; i < 4; ++i) {
        if (!r[i].is_number() || !std::isfinite(r[i].get<double>())) return std::nullopt;
        v[i] = r[i].get<float>();
    }
    // Only the last two numbers must not be negative here; x and y may be, and the border check
    // adds its own test for them.
    if (v[2] < 0.f || v[3] < 0.f) return std::nullopt;
    return Rect{v[0], v[1], v[2], v[3]};
}

// The file a document names, through the resolver; empty, with the reason, when refused.
std::string Resolve(const nlohmann::json& name, const UIAtlas::FileResolver& resolve, std::string& why) {
    if (!name.is_string() || name.get<std::string>().empty()) {
        why = "a file must be named by its path";
        return {};
    }
    return resolve(name.get<std::string>(), why);
}

}  // namespace

std::optional<SpriteAtlas> UIAtlas::Parse(std::string_view json, const FileResolver& resolve,
                                          std::string* error) {
    std::string why;
    // Lets each check report and leave in one statement; error is written only on failure.
    auto fail = [&](const std::string& what) -> std::optional<SpriteAtlas> {
        if (error) *error = what;
        return std::nullopt;
    };
    JsonBounds bounds;
    bounds.maxBytes = kMaxFileBytes;
    const auto parsed = BoundedJson::Parse(json, &why, bounds);
    if (!parsed) return fail(why);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) return fail("not a JSON object");
    const auto sprites = doc.find("sprites");
    const auto frames = doc.find("frames");
    // One section is enough, and it may be empty: {"sprites": {}} gives an atlas without sprites.
    if (sprites == doc.end() && frames == doc.end()) return fail("no \"sprites\" and no \"frames\"");
    if ((sprites != doc.end() && !sprites->is_object()) || (frames != doc.end() && !frames->is_object()))
        return fail("\"sprites\" and \"frames\" must be objects");
    const size_t count =
        (sprites != doc.end() ? sprites->size() : 0) + (frames != doc.end() ? frames->size() : 0);
    // Counts both sections together, before any file is resolved or any SVG is read.
    if (count > kMaxSprites) return fail("more than " + std::to_string(kMaxSprites) + " sprites");

    SpriteAtlas atlas;
    // Rects of one shared texture.
    if (frames != doc.end()) {
        const auto texture = doc.find("texture");
        if (texture == doc.end()) return fail("\"frames\" need the \"texture\" they are cut from");
        atlas.texture = Resolve(*texture, resolve, why);
        if (atlas.texture.empty()) return fail("\"texture\": " + why);
        for (const auto& [name, r] : frames->items()) {
            std::optional<Rect> rect = ReadRect(r);
            if (!rect) return fail("frame \"" + name + "\" is not [x, y, width, height]");
            atlas.frames.emplace(name, SpriteFrame(*rect));
        }
    }
    // Sprites with their own picture, optionally sliced.
    if (sprites != doc.end()) {
        for (const auto& [name, entry] : sprites->items()) {
            const std::string where = "sprite '" + name + "': ";
            if (!entry.is_object()) return fail(where + "not an object");
            auto file = entry.find("file");
            SpriteFrame frame;
            frame.file = file == entry.end() ? std::string() : Resolve(*file, resolve, why);
            if (frame.file.empty())
                return fail(where + "\"file\": " + (file == entry.end() ? "missing" : why));
            if (auto border = entry.find("border"); border != entry.end()) {
                // Borrows the rect reader for four numbers, so x, y, width and height here mean
                // left, top, right and bottom.
                std::optional<Rect> sides = ReadRect(*border);
                if (!sides || sides->x < 0.f || sides->y < 0.f)
                    return fail(where + "\"border\" must be [left, top, right, bottom], none negative");
                frame.border = {sides->x, sides->y, sides->width, sides->height};
            }
            // The art's size now; a file that cannot be read keeps an empty rect and draws as a
            // placeholder, logged when it is drawn.
            if (SvgFile::IsSvgPath(frame.file)) {
                if (std::optional<SvgFile> svg = SvgFile::Read(frame.file))
                    frame.rect = {0, 0, svg->size.x, svg->size.y};
            }
            // Frames went in first, so a failed insert means the name is in both sections. The
            // frame is moved away here, so its fields must be filled in before this.
            if (!atlas.frames.emplace(name, std::move(frame)).second)
                return fail(where + "named both in \"frames\" and in \"sprites\"");
        }
    }
    return atlas;
}

std::optional<SpriteAtlas> UIAtlas::Parse(std::string_view json, const std::filesystem::path& root,
                                          std::string* error) {
    return Parse(
        json,
        [&root](const std::string& file, std::string& why) -> std::string {
            if (IsContainedRelativePath(file)) return (root / file).string();
            why = "\"" + file + "\" must name a file inside the resource folder";
            return {};
        },
        error);
}

}  // namespace engine
