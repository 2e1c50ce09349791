#pragma once
// One social-network user, shared by reference: the picture address is filled in place when it is
// first asked for, so a holder of the same object skips that request next time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hexfeast {

class FacebookUserInfo {
  public:
    // Empty texts stand for none.
    std::string id;
    std::string name;
    std::string pictureUrl;
};
using FacebookUserPtr = std::shared_ptr<FacebookUserInfo>;
using FacebookUserList = std::vector<FacebookUserPtr>;

// A downloaded or cached profile picture: the image's bytes (JPEG or PNG), and the cache file
// holding them when there is one (a picture fetched without saving has none).
class ProfilePicture {
  public:
    std::string bytes;
    std::string file;

    // Whether the bytes start like a JPEG or PNG image; anything else is not a picture.
    static bool LooksLikeImage(const std::string& bytes);
};
using ProfilePicturePtr = std::shared_ptr<ProfilePicture>;

// One row of the app-score list.
class FacebookScoreEntry {
  public:
    std::string scoreText;
    int32_t place = 0;
    FacebookUserPtr user = std::make_shared<FacebookUserInfo>();
};

}  // namespace hexfeast
