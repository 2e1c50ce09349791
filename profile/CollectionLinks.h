#pragma once
// The collection's ways out of the game and into the rest of the menu: ticket links opened in the
// browser, credited resources shown on the top bar, and the redeemed-achievement record.
#include <string>
#include <vector>

#include "net/ResourceEntity.h"

namespace hexfeast::CollectionLinks {

// The link with every character that may not stand in an address percent-escaped (a double
// quote becomes "%22"); characters with a meaning in addresses stay.
std::string EscapeLink(const std::string& link);

// Opens a ticket's link in the phone's browser, once and escaped.
void OpenTicketLink(const std::string& link);

// Shows what a reward credited. The top bar adds the hearts, coins and gems to the cached profile
// and shows them (outside the menu there is no bar, and the next profile reply brings the new
// totals). Mascots and desserts ask the session for the inventory and the album again, so the
// storage, the set-up screen's mascots and the album show them without a new login.
void ShowCredited(const std::vector<ResourceEntity>& gains);

// The analytics record of an achievement reward asked for.
void RecordAchievementRedeemed(const std::string& achievementId);

}  // namespace hexfeast::CollectionLinks
