#pragma once
// The phone's browser: open an address. On the desktop the stand-in records the address and opens
// the real browser only when the setting "browser.openReal" (configuration) is true, and then
// only for an http or https address without spaces or control characters, handed to xdg-open as
// one argument (no shell ever sees it).
#include <string>

#include "engine/services/ServiceCalls.h"

namespace engine {

class Browser {
  public:
    virtual ~Browser() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

class LocalBrowser : public Browser {
  public:
    static constexpr std::size_t MaxUrlBytes = 2048;
    void OpenURL(const std::string& url) override;
    // Whether the address may be passed on to the real browser.
    static bool IsOpenable(const std::string& url);

    ServiceCalls calls;
};

}  // namespace engine
