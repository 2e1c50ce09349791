// The mascot catalogue (fixed) and the dessert catalogue (read from the content packs).
#include <cstdio>

#include "content/DLCManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/BoundedJson.h"
#include "engine/ui/Localization.h"
#include "net/ReplyReader.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

namespace {

using Field = FieldReader<nlohmann::ordered_json>;

// The low 32 bits, as the table's numbers are read.
int32_t Low32(int64_t v) {
    // Going through unsigned types keeps just the low bits: 4294967297 (2^32 + 1) becomes 1 and
    // 4294967295 becomes -1.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// Both coordinates are read as whole numbers, and z is fixed at 0.
engine::Vec3 Position(const nlohmann::ordered_json& element, const char* key) {
    const auto& at = Field::RequiredObject(element, key);
    return {static_cast<float>(Field::RequiredInt(at, "x")), static_cast<float>(Field::RequiredInt(at, "y")),
            0.f};
}

// A value that is not an object is refused with ReplyFormatError, the exception ReadDessertTable
// catches to log the element's index.
DessertData ReadDessert(const nlohmann::ordered_json& e) {
    if (!e.is_object()) throw ReplyFormatError("not an object");
    std::vector<int32_t> steps;
    // The steps keep the order of the JSON array; nothing here sorts them or drops duplicates.
    for (const auto& step : Field::RequiredArray(e, "step_index"))
        steps.push_back(Low32(Field::AsInt(step, "step_index")));
    return DessertData(Field::RequiredText(e, "dessert_id"), Low32(Field::RequiredInt(e, "dessert_number")),
                       Field::RequiredText(e, "sprite_name"), Field::RequiredText(e, "dessert_name"),
                       Field::RequiredText(e, "dessert_desc"), std::move(steps),
                       Position(e, "galleryLocalPos"), Position(e, "eatLocalPos"));
}

}  // namespace

std::string DessertData::NumberText(int32_t number) {
    char digits[16];
    // Pads to three digits but never cuts: 7 gives "No.007" and 1234 gives "No.1234". The longest
    // 32-bit number takes 11 characters, so it fits the buffer with its terminator.
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string("No.") + digits;
}

void ProfileManager::BuildMascotTable() {
    // The icon is listed for each mascot because it does not follow from the id: mascot_3 goes
    // with ICON_4.
    const struct {
        const char* id;
        const char* icon;
    } mascots[] = {
        {"mascot_1", "ICON_1"}, {"mascot_2", "ICON_2"}, {"mascot_3", "ICON_4"}, {"mascot_4", "ICON_3"}};
    // Emptied first, so building again leaves no old entries. The localized texts are looked up
    // here, during the build, and not when a mascot is asked for.
    mMascotDataTable.clear();
    for (const auto& m : mascots) {
        // The id is also the stem of the text keys: mascot_1 reads mascot_1_desc,
        // mascot_1_desc_detail and mascot_1_function.
        const std::string id = m.id;
        mMascotDataTable[id] = MascotData(id, "bg_5", engine::Localization::Get(id + "_desc"),
                                          engine::Localization::Get(id + "_desc_detail"),
                                          engine::Localization::Get(id + "_function"), m.icon);
    }
}

// Hands out a copy, so the caller's data outlives a rebuild of the table. An unknown id gives
// nullopt.
std::optional<MascotData> ProfileManager::getMascotData(const std::string& id) const {
    auto it = mMascotDataTable.find(id);
    if (it == mMascotDataTable.end()) return std::nullopt;
    return it->second;
}

std::optional<DessertData> ProfileManager::getDessertData(const std::string& id) const {
    auto it = mDessertDataTable.find(id);
    if (it == mDessertDataTable.end()) return std::nullopt;
    return it->second;
}

void ProfileManager::LoadDessertData() {
    auto text = DLCManager::LoadObjectFromBundle<engine::TextAsset>("dessertData", "dessertData");
    // Without the pack the table stays as it was, and getDessertData finds only what was read
    // before.
    if (!text) {
        engine::Log::Error("the dessert table (pack \"dessertData\") is not available");
        return;
    }
    // The result can be dropped because ReadDessertTable logs its own failures.
    static_cast<void>(ReadDessertTable(text->text()));
}

// Elements are stored one by one, and the first bad one ends the reading. If element 2 of five is
// bad, 0 and 1 stay in the table, 3 and 4 are not read, and the result is false.
bool ProfileManager::ReadDessertTable(std::string_view text) {
    std::string error;
    auto table = engine::BoundedJson::ParseOrdered(text, &error);
    if (!table || !table->is_array()) {
        engine::Log::Error("the dessert table is not a JSON array: " + error);
        return false;
    }
    size_t index = 0;
    for (const auto& element : *table) {
        try {
            DessertData dessert = ReadDessert(element);
            // Copied out before the dessert is moved into the table, so the key does not depend on
            // a moved-from object.
            const std::string id = dessert.id();
            // A later element of the same id replaces the earlier one.
            mDessertDataTable.erase(id);
            // emplace leaves an existing key untouched, so without the erase above the earlier
            // dessert would stay.
            mDessertDataTable.emplace(id, std::move(dessert));
        } catch (const ReplyFormatError& e) {
            engine::Log::Error("dessert table element " + std::to_string(index) + ": " + e.what());
            return false;
        }
        ++index;
    }
    return true;
}

}  // namespace hexfeast
