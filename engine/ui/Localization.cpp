/*
 * Keeps one process-wide table of texts, language first and then key, and answers lookups for
 * whichever language is current. Set and LoadCsv both merge into the same dictionaries, and Get
 * and Exists read them through Current. A language can be made current before its texts arrive;
 * until then Get hands back the keys. Only setLanguage raises the change event, so texts loaded
 * later for the current language show up at the next Get.
 */
#include "engine/ui/Localization.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct State {
    std::string language;
    std::map<std::string, std::map<std::string, std::string>> dictionaries;
    Event<> changed;
};

State& S() {
    static State s;
    return s;
}

const std::map<std::string, std::string>* Current() {
    auto it = S().dictionaries.find(S().language);
    return it == S().dictionaries.end() ? nullptr : &it->second;
}

// Splits one line in a single pass with a quoted flag: a,"b, ""c""" gives two fields, a and b,
// "c". Inside quotes a comma is plain text and a doubled quote stands for one.
std::vector<std::string> SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here; "a," therefore gives two fields,
    // the second empty.
    fields.push_back(field);
    // GCC 12 sees an overlapping copy inside std::string::replace here that cannot happen (its
    // -Wrestrict false positive for short replacements once inlined); the warning stays on elsewhere.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    for (auto& f : fields) {
        for (size_t pos; (pos = f.find("\\n")) != std::string::npos;) f.replace(pos, 2, "\n");
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    return fields;
}

}  // namespace

const std::string& Localization::language() {
    return S().language;
}

void Localization::setLanguage(const std::string& language) {
    if (S().language == language) return;
    // Stored before the event runs, so listeners that call Get already see the new language.
    S().language = language;
    S().changed.Invoke();
}

std::vector<std::string> Localization::knownLanguages() {
    std::vector<std::string> out;
    for (const auto& [lang, _] : S().dictionaries) out.push_back(lang);
    return out;
}

std::string Localization::Get(const std::string& key) {
    if (const auto* d = Current()) {
        auto it = d->find(key);
        if (it != d->end()) return it->second;
    }
    return key;
}

bool Localization::Exists(const std::string& key) {
    const auto* d = Current();
    return d && d->count(key) > 0;
}

void Localization::Set(const std::string& language, const std::map<std::string, std::string>& entries) {
    auto& d = S().dictionaries[language];
    for (const auto& [k, v] : entries) d[k] = v;
}

bool Localization::LoadCsv(std::string_view csv) {
    std::vector<std::vector<std::string>> rows;
    size_t start = 0;
    while (start <= csv.size()) {
        size_t end = csv.find('\n', start);
        if (end == std::string_view::npos) end = csv.size();
        std::string_view line = csv.substr(start, end - start);
        if (!line.empty() && line != "\r") rows.push_back(SplitCsvLine(line));
        // Steps past the newline; at the end of the text this makes start size + 1, which ends the
        // loop.
        start = end + 1;
    }
    if (rows.empty() || rows[0].size() < 2 || rows[0][0] != "KEY") return false;
    const auto& header = rows[0];
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        // A short row leaves the remaining languages without this key, while an empty cell is
        // stored as empty text, which Get returns instead of the key.
        for (size_t c = 1; c < header.size() && c < row.size(); ++c)
            S().dictionaries[header[c]][row[0]] = row[c];
    }
    return true;
}

void Localization::Clear() {
    // Listeners stay subscribed, and no change event runs.
    S().dictionaries.clear();
    S().language.clear();
}

Event<>& Localization::onLocalize() {
    return S().changed;
}

}  // namespace engine
