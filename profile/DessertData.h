#pragma once
// The static facts of one dessert, from the dessert table of the content packs: its id (which
// also names its pack, "dessert_" + id, and its name key, id + "_name"), album number, texts, the
// eating step of each mascot slot, and where its picture sits in the album and on the eating
// screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry/Vector.h"

namespace hexfeast {

class DessertData {
  public:
    DessertData() = default;
    DessertData(std::string id, int32_t number, std::string spriteName, std::string name,
                std::string description, std::vector<int32_t> stepIndices, engine::Vec3 galleryLocalPos,
                engine::Vec3 eatLocalPos)
        : id_(std::move(id)),
          number_(number),
          spriteName_(std::move(spriteName)),
          name_(std::move(name)),
          description_(std::move(description)),
          stepIndices_(std::move(stepIndices)),
          galleryLocalPos_(galleryLocalPos),
          eatLocalPos_(eatLocalPos) {}

    // "No." and the album number with at least three digits: No.007, No.123, No.1234.
    static std::string NumberText(int32_t number);

    const std::string& id() const { return id_; }
    void setId(std::string v) { id_ = std::move(v); }
    int32_t number() const { return number_; }
    void setNumber(int32_t v) { number_ = v; }
    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string v) { spriteName_ = std::move(v); }
    const std::string& name() const { return name_; }
    void setName(std::string v) { name_ = std::move(v); }
    const std::string& description() const { return description_; }
    void setDescription(std::string v) { description_ = std::move(v); }
    // Entry i: the eating step (counted from 0 over the whole sequence) of mascot slot i.
    const std::vector<int32_t>& stepIndices() const { return stepIndices_; }
    void setStepIndices(std::vector<int32_t> v) { stepIndices_ = std::move(v); }
    engine::Vec3 galleryLocalPos() const { return galleryLocalPos_; }
    void setGalleryLocalPos(engine::Vec3 v) { galleryLocalPos_ = v; }
    engine::Vec3 eatLocalPos() const { return eatLocalPos_; }
    void setEatLocalPos(engine::Vec3 v) { eatLocalPos_ = v; }

  private:
    std::string id_;
    int32_t number_ = 0;
    std::string spriteName_, name_, description_;
    std::vector<int32_t> stepIndices_;
    engine::Vec3 galleryLocalPos_{}, eatLocalPos_{};
};

}  // namespace hexfeast
