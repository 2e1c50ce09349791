// The game executable as a user starts it: what it refuses is refused at once, with a message
// that says what to do, and nothing starts (no local server, no frame loop).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Launch {
    const char* name;
    const char* command;  // run under env -i, so no display and no driver is set unless given
    int exitCode;
    std::vector<std::string> says;
};

void PrintTo(const Launch& l, std::ostream* os) {
    *os << l.name;
}

struct Outcome {
    int exitCode = -1;
    std::string output;
};

Outcome RunGame(const std::string& arguments) {
    const std::string binary = std::string(HEXFEAST_BINARY_DIR) + "/app/hexfeast";
    // The time-out turns a hang into a failure (exit code 124) instead of a stuck suite.
    const std::string command =
        "env -i HOME=\"$HOME\" PATH=\"$PATH\" timeout 20 " + binary + " " + arguments + " 2>&1";
    Outcome out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) out.output += buffer.data();
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class LaunchTest : public ::testing::TestWithParam<Launch> {};

TEST_P(LaunchTest, RefusesAtOnceAndSaysWhatToDo) {
    const Launch& c = GetParam();
    const Outcome out = RunGame(c.command);
    EXPECT_EQ(out.exitCode, c.exitCode) << out.output;
    for (const std::string& text : c.says)
        EXPECT_NE(out.output.find(text), std::string::npos) << text << "\n" << out.output;
    EXPECT_EQ(out.output.find("local game server"), std::string::npos) << "nothing starts\n" << out.output;
}

const Launch kLaunches[] = {
    {"NoDisplay", "", 1, {"no display found", "--headless --frames N", "--screenshot FILE.png", "xvfb-run"}},
    {"UnknownScene",
     "--scene Nope",
     2,
     {"no scene named 'Nope'", "\n  PanelDemo\n", "\n  PopupManagerTester\n", "\n  Prototype2\n"}},
    {"UnknownSceneHeadless", "--headless --frames 5 --scene Nope", 2, {"no scene named 'Nope'"}},
};
INSTANTIATE_TEST_SUITE_P(Launches, LaunchTest, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
