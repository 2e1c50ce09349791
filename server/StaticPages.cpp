/*
 * Builds complete HTML pages in memory for a small fixed set of request paths. Find compares the
 * path, picks the texts and passes them to Document, which escapes title and paragraphs and wraps
 * them in one shared layout. Notice texts come from a table built on first use and then only read,
 * and a path that matches no page gives nullopt.
 */
#include "server/StaticPages.h"

#include <algorithm>
#include <map>
#include <vector>

namespace hexfeast::server {
namespace {

struct Notice {
    const char* lang;
    const char* title;
    std::vector<const char*> paragraphs;
    const char* playerLabel;
};

// The sample notices of the local server, one per game language.
const std::vector<Notice>& Notices() {
    static const std::vector<Notice> notices = {
        {"en",
         "News from the dessert shop",
         {"The friends ranking starts again every Monday. Beat your best score of the week and climb past "
          "your friends!",
          "Our mascots are now chat stickers: look for the sticker set in the menu's daily offer.",
          "Share a picture of the dessert you are eating and collect 10,000 coins once a day.",
          "Thank you for playing Hexfeast!"},
         "Player ID"},
        {"zh_Hant",
         "甜點店最新消息",
         {"好友排行榜每週一重新開始。刷新你本週的最高分，超越你的好友吧！",
          "吉祥物貼圖上架了：請在選單的每日活動中找到它們。",
          "分享你正在享用的甜點照片，每天可獲得 10,000 金幣。", "感謝你遊玩 Hexfeast！"},
         "玩家 ID"},
        {"zh_Hans",
         "甜点店最新消息",
         {"好友排行榜每周一重新开始。刷新你本周的最高分，超越你的好友吧！",
          "吉祥物贴图上架了：请在菜单的每日活动中找到它们。",
          "分享你正在享用的甜点照片，每天可获得 10,000 金币。", "感谢你游玩 Hexfeast！"},
         "玩家 ID"},
        {"jp",
         "スイーツショップからのお知らせ",
         {"フレンドランキングは毎週月曜日にリセットされます。今週のベストスコアを更新して、フレンドを追い抜こ"
          "う！",
          "マスコットのスタンプが登場しました。メニューの毎日のお知らせをチェックしてね。",
          "食べているスイーツの写真をシェアすると、1日1回 10,000 コインがもらえます。",
          "Hexfeast を遊んでくれてありがとう！"},
         "プレイヤー ID"},
    };
    return notices;
}

// Works in one pass over the source, so an ampersand it writes is not escaped again. The bytes of
// multi-byte UTF-8 characters fall to the default case and pass through unchanged.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Only title and paragraphs are escaped; lang and head go in as they stand, so callers must pass
// fixed text there, as Find does with its table language and its script.
std::string Document(const std::string& lang, const std::string& title,
                     const std::vector<std::string>& paragraphs, const std::string& head = "") {
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + lang + "\">\n<head>\n<meta charset=\"utf-8\">\n" +
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                       Escaped(title) + "</title>\n" + head +
                       "<style>body{font-family:sans-serif;background:#fff6e6;color:#4d2e1a;margin:24px}"
                       "h1{color:#7a4526}p{font-size:18px;line-height:1.5}</style>\n</head>\n<body>\n<h1>" +
                       Escaped(title) + "</h1>\n";
    for (const std::string& p : paragraphs) html += "<p>" + Escaped(p) + "</p>\n";
    return html + "</body>\n</html>\n";
}

// Nineteen digits is the length of the largest signed 64-bit number, 9223372036854775807. An empty
// id, or one with a sign or a space, is refused.
bool AllDigits(const std::string& s) {
    return !s.empty() && s.size() <= 19 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<StaticPages::Page> StaticPages::Find(const std::string& path, const std::string& id) {
    // A browser does not send the part of an address after "#", so the choice of page is left to
    // the script; with no route it does nothing and the loading text stays.
    if (path == "/static/" || path == "/static" || path == "/static/index.html") {
        // The entry page: the route after "#" names the page.
        return Page{Document("en", "Hexfeast", {"Loading the page..."},
                             "<script>var r=location.hash.slice(1);"
                             "if(r.charAt(0)=='/')location.replace('/static'+r);</script>\n")};
    }
    const std::string noticePrefix = "/static/notice/";
    if (path.starts_with(noticePrefix)) {
        const std::string lang = path.substr(noticePrefix.size());
        for (const Notice& n : Notices()) {
            // The whole rest of the path must match: "/static/notice/en" finds the English notice,
            // while "/static/notice/en/" leaves "en/" and ends in nullopt.
            if (lang != n.lang) continue;
            // The table is shared between calls, so the player line is added to a copy.
            std::vector<std::string> paragraphs(n.paragraphs.begin(), n.paragraphs.end());
            // An id that fails the check drops only this line; the page is still served.
            if (AllDigits(id)) paragraphs.push_back(std::string(n.playerLabel) + ": " + id);
            return Page{Document(n.lang, n.title, paragraphs)};
        }
        return std::nullopt;
    }
    if (path == "/static/stickers") {
        return Page{Document("en", "Hexfeast mascot stickers",
                             {"Forty stickers of the four mascots, for every mood of a chat.",
                              "Add them to your chat app and send a sweet hello to your friends."})};
    }
    return std::nullopt;
}

}  // namespace hexfeast::server
