/*
 * Finds the pixel size an SVG has when nothing scales it, by scanning the text of its root tag
 * instead of parsing the XML. Read loads the file within a byte limit and passes the text to
 * NaturalSize, which cuts out the root tag, looks up its attributes and turns them into pixels.
 * The helpers hand on views into the caller's document, so the text must stay alive and unmoved
 * until the size is known. A missing or unusable value travels up as nullopt, and Read turns it
 * into a message.
 */
#include "engine/render/SvgFile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// Only s is lowered, so suffix must be given in lower case.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Leading number of the text (after spaces), and what follows it.
std::optional<float> ParseNumber(std::string_view& s) {
    while (!s.empty() && (IsSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
    float value = 0.f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars also accepts "inf" and "nan", which must not become a size.
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    // Consuming the number lets ParseLength see the unit behind it and lets NaturalSize read the
    // viewBox by repeated calls.
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return value;
}

// A length in pixels; relative units (%, em) read as absent so the viewBox decides.
std::optional<float> ParseLength(std::string_view s) {
    std::optional<float> n = ParseNumber(s);
    if (!n) return std::nullopt;
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    struct Unit {
        std::string_view name;
        float pixels;
    };
    // The unit must match exactly: "72pt" gives 72 * 96 / 72 = 96 pixels, while "2em" leaves "em",
    // which matches no entry.
    static constexpr Unit kUnits[] = {{"", 1.f},    {"px", 1.f},          {"pt", 96.f / 72.f},
                                      {"pc", 16.f}, {"mm", 96.f / 25.4f}, {"cm", 96.f / 2.54f},
                                      {"in", 96.f}};
    for (const Unit& u : kUnits)
        if (s == u.name) return *n * u.pixels;
    return std::nullopt;
}

// The attributes of the root <svg> element, after any declaration, comment or doctype.
std::optional<std::string_view> RootTag(std::string_view doc) {
    size_t i = 0;
    while (true) {
        i = doc.find('<', i);
        if (i == std::string_view::npos) return std::nullopt;
        std::string_view rest = doc.substr(i);
        std::string_view close;
        if (rest.starts_with("<!--"))
            close = "-->";
        else if (rest.starts_with("<?"))
            close = "?>";
        else if (rest.starts_with("<!"))
            close = ">";
        if (close.empty()) break;
        size_t end = doc.find(close, i + 2);
        if (end == std::string_view::npos) return std::nullopt;
        i = end + close.size();
    }
    std::string_view tag = doc.substr(i + 1);
    // The character after the name is checked so that a longer name such as "svgfoo" is refused.
    if (!tag.starts_with("svg") || tag.size() < 4 || !(IsSpace(tag[3]) || tag[3] == '>' || tag[3] == '/'))
        return std::nullopt;
    size_t end = tag.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    // The view starts right after "svg", which keeps the space Attribute demands before the first
    // name.
    return tag.substr(3, end - 3);
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t i = 0;
    while ((i = tag.find(name, i)) != std::string_view::npos) {
        // Without this test "width" would be found inside "stroke-width".
        bool startsWord = i > 0 && IsSpace(tag[i - 1]);
        size_t j = i + name.size();
        i = j;
        if (!startsWord) continue;
        while (j < tag.size() && IsSpace(tag[j])) ++j;
        if (j >= tag.size() || tag[j] != '=') continue;
        ++j;
        while (j < tag.size() && IsSpace(tag[j])) ++j;
        if (j >= tag.size() || (tag[j] != '"' && tag[j] != '\'')) continue;
        size_t end = tag.find(tag[j], j + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(j + 1, end - j - 1);
    }
    return std::nullopt;
}

}  // namespace

bool SvgFile::IsSvgPath(std::string_view path) {
    return EndsWithNoCase(path, ".svg");
}

std::optional<Vec2> SvgFile::NaturalSize(std::string_view document) {
    std::optional<std::string_view> tag = RootTag(document);
    if (!tag) return std::nullopt;
    std::optional<float> width, height;
    if (auto w = Attribute(*tag, "width")) width = ParseLength(*w);
    if (auto h = Attribute(*tag, "height")) height = ParseLength(*h);
    if (auto box = Attribute(*tag, "viewBox"); box && (!width || !height)) {
        std::string_view s = *box;
        // The four calls run left to right on the same view, each taking up where the last one
        // stopped.
        std::optional<float> x = ParseNumber(s), y = ParseNumber(s), w = ParseNumber(s), h = ParseNumber(s);
        if (x && y && w && h && *w > 0.f && *h > 0.f) {
            // One given side keeps the viewBox's proportions.
            if (width && !height) height = *width * *h / *w;
            // With viewBox "0 0 200 100" a lone height of 50 gives 50 * 200 / 100 = 100 for the
            // width.
            if (height && !width) width = *height * *w / *h;
            if (!width) width = *w;
            if (!height) height = *h;
        }
    }
    if (!width || !height || *width <= 0.f || *height <= 0.f || *width > kMaxSide || *height > kMaxSide)
        return std::nullopt;
    return Vec2{*width, *height};
}

std::optional<SvgFile> SvgFile::Read(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SvgFile> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be opened");
    // Read in pieces up to one byte past the bound, so a file costs what it holds, not the bound.
    std::string document;
    char piece[16384];
    while (in && document.size() <= kMaxBytes) {
        in.read(piece, sizeof piece);
        // The last read usually comes up short and puts the stream in a failed state, yet gcount
        // still counts the bytes it delivered.
        document.append(piece, static_cast<size_t>(in.gcount()));
    }
    document.shrink_to_fit();
    if (document.size() > kMaxBytes) return fail("is larger than " + std::to_string(kMaxBytes) + " bytes");
    std::optional<Vec2> size = NaturalSize(document);
    if (!size) return fail("has no <svg> root with a size");
    // The text can be moved now because the size holds plain numbers and no view into it.
    return SvgFile{std::move(document), *size};
}

}  // namespace engine
