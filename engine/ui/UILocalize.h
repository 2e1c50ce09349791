#pragma once
// Keeps the label on its object in the current language: when it starts, each time it is enabled
// again after it started, and on every language change. A refresh takes the label's text as the
// key when `key` is empty; the label then shows the dictionary entry followed by `extendText`, or
// `keyNotFoundText` when the dictionary has no such key. Setting the fields refreshes nothing.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class UILocalize : public Copyable<UILocalize> {
  public:
    std::string key;
    std::string keyNotFoundText;
    std::string extendText;

    void Refresh();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Listen(bool on);
};

}  // namespace engine
