#pragma once
// Skeleton data: a named skeleton with its slots, skins and named animations (each with a duration,
// timed events and an optional placeholder image). Read from JSON:
//   { "skeleton": { "name": "jewel_3", "image": "JewelGame/jewel_3.png", "width": 1, "height": 1 },
//     "slots": [ { "name": "body" } ], "skins": [ { "name": "default" } ],
//     "animations": { "ani": { "duration": 0.5, "image": "...",
//                              "events": [ { "name": "hit", "time": 0.2, "int": 1, "float": 0.5,
//                                            "string": "x" } ] } } }
// Files of this form live under the resource folder with the extension ".skel".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/geometry/Vector.h"

namespace engine {

struct SkeletonEventData {
    std::string name;
    float time = 0.f;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.f;
    std::string image;                      // placeholder image of this animation; the skeleton's when empty
    std::vector<SkeletonEventData> events;  // by time
};

class SkeletonData {
  public:
    std::string name;
    std::string image;
    Vec2 size{1.f, 1.f};  // world size of the placeholder
    std::vector<std::string> slots;
    std::vector<std::string> skins;
    std::vector<SkeletonAnimationData> animations;

    // Null when there is no animation of that name.
    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;

    // Absent (and a reason in error) when the text is not skeleton data.
    [[nodiscard]] static std::shared_ptr<SkeletonData> Parse(std::string_view json,
                                                             std::string* error = nullptr);
    // From the resources: built-in data or a ".skel" file. Null, logged, when missing or unreadable.
    static std::shared_ptr<SkeletonData> Load(const std::string& path);
};

// Skeleton data as a resource.
class SkeletonDataAsset : public Asset {
  public:
    static constexpr const char* Kind = "SkeletonData";
    explicit SkeletonDataAsset(std::shared_ptr<SkeletonData> data) : Asset(Kind), data_(std::move(data)) {}
    const std::shared_ptr<SkeletonData>& data() const { return data_; }

    // Teaches the resources to read ".skel" files; done once, by Load as well.
    static void RegisterLoader();

  private:
    std::shared_ptr<SkeletonData> data_;
};

}  // namespace engine
