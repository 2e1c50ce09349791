/*
 * Escapes and opens ticket links, passes credited rewards on to the top bar and the session, and
 * records redeemed achievements. The functions keep no state of their own and skip the bar,
 * session or recorder when its instance is null.
 */
#include "profile/CollectionLinks.h"

#include <algorithm>
#include <cstdio>

#include "engine/services/Services.h"
#include "frame/UITopPanel.h"
#include "net/NetworkController.h"
#include "shop/AnalyticsRecorder.h"

namespace hexfeast::CollectionLinks {
namespace {

bool KeptInLink(unsigned char c) {
    // Drops control characters, the space, DEL and every byte of a multi-byte UTF-8 character. The
    // percent sign passes, so a link that already holds "%20" is not escaped a second time.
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
    // Read as unsigned, so bytes from 0x80 up stay positive and print as two hex digits: the bytes
    // C3 A9 become "%C3%A9".
    for (unsigned char c : link) {
        if (KeptInLink(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

void OpenTicketLink(const std::string& link) {
    if (!link.empty()) engine::Services::WebBrowser().OpenURL(EscapeLink(link));
}

void ShowCredited(const std::vector<ResourceEntity>& gains) {
    if (UITopPanel* bar = UITopPanel::Instance()) bar->updateValueByResourceEntity(gains, nullptr);
    const bool goods = std::any_of(gains.begin(), gains.end(), [](const ResourceEntity& r) {
        return r.resourceType == ResourceEntity::ResourceType::Mascot ||
               r.resourceType == ResourceEntity::ResourceType::Dessert;
    });
    // The session's own reply handlers replace its cached inventory and album.
    if (NetworkController* session = goods ? NetworkController::Instance() : nullptr) {
        // Coins, hearts or gems alone never get here, which spares two requests.
        session->RetPlayerInventory();
        session->RetPlayerDictionary();
    }
}

void RecordAchievementRedeemed(const std::string& achievementId) {
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance())
        recorder->redeemAchievement(achievementId);
}

}  // namespace hexfeast::CollectionLinks
