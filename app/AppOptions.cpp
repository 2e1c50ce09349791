/*
 * Turns the command-line words into one AppOptions record in a single left-to-right pass, then
 * checks the options against each other. The first malformed word ends the parse with a message in
 * error and no record, so the caller gets a complete set or nothing. A repeated option overwrites
 * its earlier value.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace hexfeast {

const char* AppOptions::Usage() {
    return "usage: hexfeast [--headless] [--frames N] [--scene NAME] [--screenshot FILE.png] [--config "
           "FILE]\n"
           "  --headless        run without a window, on a virtual clock of 60 frames per second\n"
           "  --frames N        run N frames and exit (required with --headless and --screenshot)\n"
           "  --scene NAME      start in the named scene\n"
           "  --screenshot FILE draw offscreen and write the last frame as PNG\n"
           "  --config FILE     read deployment settings from FILE over assets/config/default.json\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    // Takes the word after the flag and moves the caller's i onto it, so the loop does not read
    // the value as an option of its own.
    auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            int n = 0;
            auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // from_chars stops at the first character that does not fit a number, so "12x" leaves
            // p before the x and is refused; an empty value or one too large for int sets ec. Zero
            // is accepted.
            if (ec != std::errc() || p != v->data() + v->size() || n < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--config") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.configFile = *v;
        } else if (a == "--scene") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (a == "--screenshot") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Negative counts were refused above, so frames below 0 can only mean that --frames was not
    // given.
    if ((o.headless || !o.screenshot.empty()) && o.frames < 0) {
        error = "--headless and --screenshot need --frames N";
        return std::nullopt;
    }
    return o;
}

}  // namespace hexfeast
