/*
 * Records each address a caller asks to open and, when the configuration allows it, starts
 * xdg-open on it. OpenURL passes through the setting check, then IsOpenable, then Collect, and
 * ends by storing the new process id in the list Running holds.
 */
#include "engine/services/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Config.h"

extern char** environ;

namespace engine {
namespace {

// xdg-open hands the address on and ends; its earlier runs are collected here so none lingers.
std::vector<pid_t>& Running() {
    static std::vector<pid_t> pids;
    return pids;
}

void Collect() {
    // With WNOHANG, waitpid answers 0 while a child still runs, so that id stays; an ended child
    // or an error gives a nonzero answer and the id is dropped.
    std::erase_if(Running(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool LocalBrowser::IsOpenable(const std::string& url) {
    if (url.size() > MaxUrlBytes) return false;
    if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
    // The bytes are read unsigned, so UTF-8 bytes of 0x80 and above pass instead of turning
    // negative and falling under 0x20.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void LocalBrowser::OpenURL(const std::string& url) {
    calls.Add("OpenURL", {url.substr(0, MaxUrlBytes)});
    if (!Config::Instance().GetBool("browser.openReal", false)) {
        Log::Info("browser (not opened; set browser.openReal to open it): ", url.substr(0, MaxUrlBytes));
        return;
    }
    if (!IsOpenable(url)) {
        Log::Warning("browser: refused to open an address that is not a plain http or https address");
        return;
    }
    Collect();
    std::string program = "xdg-open";
    // The argument array needs writable char pointers, so the address is copied to a local string.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("browser: xdg-open could not be started");
        return;
    }
    Running().push_back(pid);
}

}  // namespace engine
