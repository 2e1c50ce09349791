/*
 * Answers the device language and app version, each from the first source that has a value. An
 * override comes first, then the environment or the configuration, then a fixed default. The
 * overrides live for the whole process, and an empty string means none is set, so setting an empty
 * one removes it.
 */
#include "engine/services/Device.h"

#include <cstdlib>

#include "engine/storage/Config.h"

namespace engine {
namespace {
std::string& LanguageOverride() {
    static std::string s;
    return s;
}
std::string& VersionOverride() {
    static std::string s;
    return s;
}
}  // namespace

std::string Device::LanguageFromLocale(const std::string& locale) {
    auto starts = [&](const char* p) { return locale.rfind(p, 0) == 0; };
    // The traditional forms must be tested before the plain "zh" below, which would match them
    // too; "zh_TW.UTF-8" stops here, "zh_CN" goes on.
    if (starts("zh_TW") || starts("zh_HK") || starts("zh_MO") || starts("zh-Hant") || starts("zh_Hant"))
        return "ChineseTraditional";
    if (starts("zh")) return "ChineseSimplified";
    if (starts("ja")) return "Japanese";
    if (starts("ko")) return "Korean";
    if (starts("fr")) return "French";
    if (starts("de")) return "German";
    if (starts("es")) return "Spanish";
    return "English";
}

std::string Device::Language() {
    if (!LanguageOverride().empty()) return LanguageOverride();
    // This value is returned unchanged, so it must be a language name and not a locale code. A
    // variable that is set but empty counts as unset.
    if (const char* l = std::getenv("HEXFEAST_LANGUAGE"); l && *l) return l;
    if (const char* l = std::getenv("LANG"); l && *l) return LanguageFromLocale(l);
    return "English";
}

std::string Device::AppVersion() {
    if (!VersionOverride().empty()) return VersionOverride();
    return Config::Instance().GetString("app.version", "1.0.0");
}

void Device::SetLanguageOverride(const std::string& language) {
    LanguageOverride() = language;
}
void Device::SetAppVersionOverride(const std::string& version) {
    VersionOverride() = version;
}

}  // namespace engine
