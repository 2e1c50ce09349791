#pragma once
// Reads the fixture files of the protocol tests.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace hexfeast::test {

inline std::string FixturePath(const std::string& name) {
    return std::string(HEXFEAST_SOURCE_DIR) + "/tests/net_protocol/fixtures/" + name;
}

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lines of "left TAB right"; empty lines are skipped.
inline std::vector<std::pair<std::string, std::string>> ReadTsv(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::istringstream in(ReadFixture(name));
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return rows;
}

}  // namespace hexfeast::test
