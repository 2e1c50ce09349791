#pragma once
// The static facts of one mascot: its id, background, three texts resolved from the dictionary
// when the catalogue was built (not renewed on a language change) and its icon's sprite name.
#include <string>

namespace hexfeast {

class MascotData {
  public:
    MascotData() = default;
    MascotData(std::string id, std::string background, std::string description, std::string descriptionDetail,
               std::string functionText, std::string iconName)
        : id_(std::move(id)),
          background_(std::move(background)),
          description_(std::move(description)),
          descriptionDetail_(std::move(descriptionDetail)),
          functionText_(std::move(functionText)),
          iconName_(std::move(iconName)) {}

    const std::string& id() const { return id_; }
    void setId(std::string v) { id_ = std::move(v); }
    const std::string& background() const { return background_; }
    void setBackground(std::string v) { background_ = std::move(v); }
    const std::string& description() const { return description_; }
    void setDescription(std::string v) { description_ = std::move(v); }
    const std::string& descriptionDetail() const { return descriptionDetail_; }
    void setDescriptionDetail(std::string v) { descriptionDetail_ = std::move(v); }
    const std::string& functionText() const { return functionText_; }
    void setFunctionText(std::string v) { functionText_ = std::move(v); }
    const std::string& iconName() const { return iconName_; }
    void setIconName(std::string v) { iconName_ = std::move(v); }

  private:
    std::string id_, background_, description_, descriptionDetail_, functionText_, iconName_;
};

}  // namespace hexfeast
