#pragma once
// The localisation of one label: the label shows the dictionary entry of `key` followed by
// `extendText`, or `keyNotFoundText` when the dictionary has no such key. An empty key takes the
// label's text as the key. It refreshes when it starts and each time it is enabled again.
//
// Stand-in until the localisation dictionary of the interface toolkit exists: the dictionary is
// a look-up function that the language code installs (none installed: every key is missing).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace hexfeast {

class LabelLocalize : public engine::Copyable<LabelLocalize> {
  public:
    using Dictionary = std::function<std::optional<std::string>(const std::string& key)>;
    static void SetDictionary(Dictionary dictionary);

    std::string key;
    std::string keyNotFoundText;
    std::string extendText;

    void Refresh();

    void OnEnable() override;
    void Start() override;
};

}  // namespace hexfeast
