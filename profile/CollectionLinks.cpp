#include "profile/CollectionLinks.h"

#include <cstdio>

#include "net/NetworkController.h"

namespace hexfeast::CollectionLinks {
namespace {

std::function<void(const std::string&)>& opener() {
    static std::function<void(const std::string&)> f;
    return f;
}

std::function<void(const std::string&)>& recorder() {
    static std::function<void(const std::string&)> f;
    return f;
}

bool KeptInLink(unsigned char c) {
    if (c <= 0x20 || c >= 0x7f) return false;
    switch (c) {
        case '"':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
            return false;
        default:
            return true;
    }
}

}  // namespace

std::string EscapeLink(const std::string& link) {
    std::string out;
    out.reserve(link.size());
    for (unsigned char c : link) {
        if (KeptInLink(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

void OpenTicketLink(const std::string& link) {
    if (link.empty() || !opener()) return;
    opener()(EscapeLink(link));
}

void SetLinkOpener(std::function<void(const std::string&)> f) {
    opener() = std::move(f);
}

// INTERIM: the top bar's updateValueByResourceEntity replaces this; until the menu's top bar
// lands the credit goes straight into the cached profile, which the bar reads when it shows.
void CreditTopBar(const std::vector<ResourceEntity>& gains) {
    NetworkController* session = NetworkController::Instance();
    if (!session || !session->playerProfileResponse || !session->playerProfileResponse->playerEntity) return;
    PlayerEntity& player = *session->playerProfileResponse->playerEntity;
    using Type = ResourceEntity::ResourceType;
    for (const ResourceEntity& r : gains) {
        if (r.resourceType == Type::Heart) player.heart += r.resourceQuantity;
        if (r.resourceType == Type::Coin) player.gold += r.resourceQuantity;
        if (r.resourceType == Type::Gem) player.gem += r.resourceQuantity;
    }
}

void RecordAchievementRedeemed(const std::string& achievementId) {
    if (recorder()) recorder()(achievementId);
}

void SetAchievementRecorder(std::function<void(const std::string&)> f) {
    recorder() = std::move(f);
}

}  // namespace hexfeast::CollectionLinks
