#pragma once
// The operator's web pages the server hosts under "/static/": the notice page of each game
// language and the sticker page. "/static/" itself is the page host's entry: its script turns a
// route after "#" ("#/notice/en?id=42") into that page ("/static/notice/en?id=42"), so the address
// the game builds opens in any browser.
#include <optional>
#include <string>

namespace hexfeast::server {

class StaticPages {
  public:
    struct Page {
        std::string html;
    };
    // The page of a request path and its "id" parameter (a player id; shown only when it is all
    // digits); nothing for a path no page has.
    static std::optional<Page> Find(const std::string& path, const std::string& id);
};

}  // namespace hexfeast::server
