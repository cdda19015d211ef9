#pragma once
// The property a tween reads and writes: a part of a Transform, the colour of a
// Tintable, or a float behind a getter and setter. Values travel as Vector4: positions,
// scales and Euler angles in xyz, colours in rgba (xyzw), single numbers in x.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>

namespace engine {

class Tintable;
class Transform;

enum class TweenProperty {
    Position,
    LocalPosition,
    PositionX,
    PositionY,
    LocalPositionX,
    LocalPositionY,
    LocalScale,
    Rotation,  // world rotation as Euler angles in degrees
    Color,
    Alpha,
    Float,
};

class TweenTarget {
public:
    TweenTarget() = default;
    static TweenTarget ForTransform(Transform* transform, TweenProperty property);
    static TweenTarget ForTintable(Tintable* tintable, TweenProperty property);
    static TweenTarget ForFloat(std::function<float()> getter, std::function<void(float)> setter);

    TweenProperty property() const { return property_; }
    // The engine object behind the property (none for a getter and setter, or for a
    // Tintable that is not an engine object).
    Object* owner() const { return ObjectTable::Get(owner_); }
    // False once the object behind the property is destroyed.
    bool alive() const { return owner_.generation == 0 || ObjectTable::Get(owner_) != nullptr; }

    Vector4 Read() const;
    void Write(const Vector4& value) const;
    void Clear();

private:
    TweenProperty property_ = TweenProperty::Float;
    ObjectHandle owner_;
    Transform* transform_ = nullptr;
    Tintable* tintable_ = nullptr;
    std::function<float()> getter_;
    std::function<void(float)> setter_;
};

}  // namespace engine
