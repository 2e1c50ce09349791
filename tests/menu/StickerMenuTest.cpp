// The daily sticker promotion over loopback: while the server's sticker notice is on, the menu
// shows the sticker popup first and the event popup behind it; the player's tick keeps it away
// at the next start of the same day, and its link is the server's own sticker page.
#include "engine/services/Services.h"
#include "profile/EventPopup.h"
#include "social/LineStickerPopup.h"
#include "tests/menu/MenuFixture.h"

namespace hexfeast::testing {
namespace {

class StickerMenuTest : public MenuTest {
  protected:
    // The same server state, now with its sticker notice on.
    void ServeStickers() {
        server::GameServerOptions options = LoopbackServerOptions();
        options.dataDir = (folder / "server").string();
        options.assetDir = (std::filesystem::path(HEXFEAST_BINARY_DIR) / "packs").string();
        options.stickerLink = "/static/stickers";
        game->Stop();
        game = std::make_unique<server::GameServer>(options);
        ASSERT_GT(game->Start(), 0) << game->LastError();
    }
    static bool PopupOpen() { return TopPopup() != nullptr; }
};

TEST_F(StickerMenuTest, TheStickerPopupComesFirstAndATickKeepsItAwayForTheDay) {
    ServeStickers();
    FreshProcess();
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    ASSERT_TRUE(Pump(PopupOpen));
    Step(40);
    auto* sticker = dynamic_cast<LineStickerPopup*>(TopPopup());
    ASSERT_NE(sticker, nullptr) << "the sticker popup shows first";
    ASSERT_NE(sticker->GetQueuePopup(), nullptr);
    EXPECT_NE(dynamic_cast<EventPopup*>(sticker->GetQueuePopup()), nullptr) << "the events wait behind it";

    // Its banner opens the server's own sticker page.
    engine::SceneObject* banner = sticker->gameObject()->Find("Board/StickerButton");
    ASSERT_NE(banner, nullptr);
    banner->SendMessage("OnClick");
    ASSERT_EQ(engine::Services::LocalWebBrowser().calls.Count("OpenURL"), 1u);
    EXPECT_EQ(engine::Services::LocalWebBrowser().calls.Last("OpenURL")->args[0],
              game->BaseUrl() + "/static/stickers");

    sticker->dontShowToggle->setValue(true);
    sticker->OnClickButton();
    Step(60);
    EXPECT_NE(dynamic_cast<EventPopup*>(TopPopup()), nullptr) << "the event popup follows";

    FreshProcess();
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    Settle();
    EXPECT_EQ(dynamic_cast<LineStickerPopup*>(TopPopup()), nullptr) << "ticked today: not again today";
}

TEST_F(StickerMenuTest, WithTheNoticeOffNoStickerPopupIsQueued) {
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    Settle();
    EXPECT_EQ(dynamic_cast<LineStickerPopup*>(TopPopup()), nullptr);
    EXPECT_NE(dynamic_cast<EventPopup*>(TopPopup()), nullptr);
}

}  // namespace
}  // namespace hexfeast::testing
