/*
 * Keeps one shared list of colliders and answers point and ray queries by walking it in order. Add
 * and Remove change the list, and each query puts a collider through Passes before testing its
 * shape. List order settles ties, so changes must preserve it. The pointers are not owned: a
 * collider has to be removed before it is destroyed.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> all;
    return all;
}
// A very long ray stands for an endless one, so the segment maths stays finite.
constexpr float kLongest = 1e6f;
}  // namespace

const std::vector<Collider2D*>& Physics2D::colliders() {
    return Registry();
}

void Physics2D::Add(Collider2D* c) {
    auto& all = Registry();
    // A repeated add keeps the first place; a second entry would make RaycastAll and
    // OverlapPointAll report the collider twice.
    if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
}

void Physics2D::Remove(Collider2D* c) {
    std::erase(Registry(), c);
}

bool Physics2D::Passes(const Collider2D* c, uint32_t layerMask, const std::string& tag) {
    const SceneObject* o = c->gameObject();
    if (!o || !c->isActiveAndEnabled()) return false;
    const int layer = o->layer();
    // The range test comes before the shift, because shifting by a negative or too large count is
    // undefined. Layer 3 passes when the mask contains 8.
    if (layer < 0 || layer >= Layers::kCount || !(layerMask & (1u << layer))) return false;
    return tag.empty() || o->CompareTag(tag);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask, const std::string& tag) {
    std::vector<RaycastHit2D> hits;
    const float length = direction.Length();
    // A zero length would divide by zero below; the negated test also turns away a NaN distance.
    if (length <= 0.f || !(distance >= 0.f)) return hits;
    const Vec2 dir = direction / length;
    const float reach = std::min(distance, kLongest);
    const Vec2 end = origin + dir * reach;
    for (Collider2D* c : Registry()) {
        if (!Passes(c, layerMask, tag)) continue;
        if (auto t = c->IntersectSegment(origin, end)) {
            RaycastHit2D h;
            h.collider = c;
            h.fraction = *t;
            // The fraction is of the capped reach: distance 8 with a hit at 0.25 gives 2.
            h.distance = *t * reach;
            h.point = origin + dir * h.distance;
            hits.push_back(h);
        }
    }
    // Stable, so equal distances stay in list order and Raycast can take the front.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                const std::string& tag) {
    auto hits = RaycastAll(origin, direction, distance, layerMask, tag);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask, const std::string& tag) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Registry())
        if (Passes(c, layerMask, tag) && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask, const std::string& tag) {
    for (Collider2D* c : Registry())
        if (Passes(c, layerMask, tag) && c->OverlapPoint(point)) return c;
    return nullptr;
}

}  // namespace engine
