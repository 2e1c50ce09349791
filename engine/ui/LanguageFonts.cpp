#include "engine/ui/LanguageFonts.h"

#include <map>

#include "engine/ui/Localization.h"

namespace engine {

namespace {

// A face of a Noto Sans CJK collection, by its family name: "TC", "SC", "JP".
std::string CjkFace(const char* file, const char* form) {
    return std::string(file) + "#Noto Sans CJK " + form;
}

LanguageFontSet CjkSet(const char* form) {
    return {CjkFace(LanguageFonts::kCjkRegular, form), LanguageFonts::kRounded,
            CjkFace(LanguageFonts::kCjkRegular, form), CjkFace(LanguageFonts::kCjkBold, form)};
}

// Latin languages; their stray CJK text takes the Traditional forms.
const LanguageFontSet& Latin() {
    static const LanguageFontSet set{LanguageFonts::kDejaVu, LanguageFonts::kRounded,
                                     CjkFace(LanguageFonts::kCjkRegular, "TC"),
                                     CjkFace(LanguageFonts::kCjkBold, "TC")};
    return set;
}

const std::map<std::string, LanguageFontSet>& Sets() {
    static const std::map<std::string, LanguageFontSet> sets{
        {"zh_Hant", CjkSet("TC")}, {"zh_Hans", CjkSet("SC")}, {"jp", CjkSet("JP")}};
    return sets;
}

}  // namespace

const LanguageFontSet& LanguageFonts::For(const std::string& language) {
    auto it = Sets().find(language);
    return it == Sets().end() ? Latin() : it->second;
}

const LanguageFontSet& LanguageFonts::Current() {
    return For(Localization::language());
}

}  // namespace engine
