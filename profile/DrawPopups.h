#pragma once
// The prize draw's own dialogs (the draw confirmation, the skip question, the storage notice and
// the caught mascot) and "Prefabs/Dessert/MascotCatchEffect", registered once at start-up; and
// what the draw screens ask of the popups beyond the collection's shared replies.
#include <cstdint>

namespace hexfeast {

class DrawPopups {
  public:
    static void RegisterAll();

    // The retry popup with the dictionary text of the code: Yes sends the failed request again.
    static void ShowRetry(int64_t code);
    static bool AnyPopupOpen();
};

}  // namespace hexfeast
