/*
 * Tells whether instances overlap, cover a point, meet a circle or lie outside an area. Placed
 * stretches a part of the sprite and pairs it with a turned frame, and HitShape does this for the
 * hit box, giving nothing when it is too thin. The queries then work on that shape or its corners,
 * from the instance's present position, scale and angle.
 */
#include "runtime/collision.h"

#include <algorithm>
#include <optional>

#include "runtime/assets/assets.h"

namespace mossgloom {
namespace {

/// Overlaps thinner than this are rounding errors.
constexpr double kSkin = 1e-7;

/// A box in a frame that is turned and moved, but not scaled.
struct Shape {
  Rect box;
  Transform frame;

  std::array<Vec2, 4> Corners() const {
    std::array<Vec2, 4> corners = box.Corners();
    for (Vec2& corner : corners) corner = frame(corner);
    return corners;
  }
  Vec2 ToOwnFrame(Vec2 point) const {
    // The axes are perpendicular and of length 1, so two dot products undo the turn.
    return {Dot(point - frame.origin, frame.x_axis), Dot(point - frame.origin, frame.y_axis)};
  }
  /// Whether the other shape reaches into this one along both of this one's axes.
  bool IsReachedBy(const Shape& other) const {
    std::array<Vec2, 4> corners = other.Corners();
    for (Vec2& corner : corners) corner = ToOwnFrame(corner);
    const Rect shared = box.Intersection(Rect::Around(corners));
    return shared.Width() > kSkin && shared.Height() > kSkin;
  }
};

Shape Placed(const Instance& instance, const Rect& part, Vec2 offset = {}) {
  const InstanceImage& image = instance.image;
  const Rect box = Sprite_Get(image.sprite).Stretch(part, {image.scale_x, image.scale_y});
  // A negative scale swaps the edges: 2 to 10 mirrored about 0 runs from -2 to -10, and Around
  // puts it back in order as -10 to -2.
  return {Rect::Around(box.Corners()), Transform::Place(instance.Position() + offset, image.angle)};
}

std::optional<Shape> HitShape(const Instance& instance, Vec2 offset = {}) {
  const Shape shape = Placed(instance, Sprite_Get(instance.image.sprite).hit, offset);
  if (shape.box.Width() <= kSkin || shape.box.Height() <= kSkin) return std::nullopt;
  return shape;
}

/// A distance from its position that the hit shape stays within, however it is turned or sliced.
double Reach(const Instance& instance) {
  const Sprite& sprite = Sprite_Get(instance.image.sprite);
  // A sliced stretch can shift the hit box within the frame, so the whole frame is counted in.
  const Rect box = sprite.hit.Union(Rect::Of(sprite.size));
  const auto [x, y] = sprite.origin;
  // Adding the two distances gives at least the diagonal: a 16 by 16 sprite with its origin in the
  // middle gets 16, while its corners are about 11.3 away.
  return std::max(x - box.left, box.right - x) * std::abs(instance.image.scale_x) +
         std::max(y - box.top, box.bottom - y) * std::abs(instance.image.scale_y);
}

}  // namespace

bool Collision_Overlap(const Instance& a, const Instance& b, Vec2 offset) {
  // Most pairs are far apart, and are told so without any trigonometry.
  const Vec2 between = a.Position() + offset - b.Position();
  const double reach = Reach(a) + Reach(b);
  if (Dot(between, between) > reach * reach) return false;

  const auto first = HitShape(a, offset);
  const auto second = HitShape(b);
  // One direction is not enough. With an upright square of side 10 centred on (0, 0) and another
  // turned by 45 degrees on (9, 9), each axis of the first shows an overlap, but an axis of the
  // second shows a gap.
  return first && second && first->IsReachedBy(*second) && second->IsReachedBy(*first);
}

bool Collision_Contains(const Instance& instance, Vec2 point) {
  const auto shape = HitShape(instance);
  if (!shape) return false;
  const auto [x, y] = shape->ToOwnFrame(point);
  const Rect& box = shape->box;
  return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

Rect Collision_Bounds(const Instance& instance) {
  const auto shape = HitShape(instance);
  return shape ? Rect::Around(shape->Corners()) : Rect{};
}

bool Collision_BoundsMeetCircle(const Instance& instance, Vec2 centre, double radius) {
  const Rect box = Collision_Bounds(instance);
  // Without this, an instance with no shape would act as a point at (0, 0).
  if (box.IsEmpty()) return false;
  // For a box from 0 to 10 both ways and a centre at (13, 14) this is (10, 10), at distance 5; a
  // centre inside the box is its own nearest point.
  const Vec2 nearest{std::clamp(centre.x, box.left, box.right),
                     std::clamp(centre.y, box.top, box.bottom)};
  return Distance(nearest, centre) <= radius;
}

bool Collision_IsOutside(const Instance& instance, const Rect& area) {
  const auto is_outside = [&](const Rect& box) {
    return box.right < area.left || box.left > area.right || box.bottom < area.top ||
           box.top > area.bottom;
  };
  // A position inside the area, or on its edge, settles the answer before any corners are worked
  // out.
  if (!is_outside(Rect::At(instance.x, instance.y, 0, 0))) return false;
  const Rect whole = Rect::Of(Sprite_Get(instance.image.sprite).size);
  return is_outside(Rect::Around(Placed(instance, whole).Corners()));
}

}  // namespace mossgloom
