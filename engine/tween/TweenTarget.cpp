/*
 * Binds a tween to one property and hides its kind behind Read and Write. The factories record the
 * property and what it belongs to, and both switches then pick the accessor by property_. The two
 * must agree on the packing, because tweens write back values computed from what they read. Only
 * the pointer or functions matching property_ are set, so a factory must be given a property of
 * its own kind.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/Tintable.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

Vector4 FromColor(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Color ToColor(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}
Vector4 FromVector3(const Vector3& v) {
    return {v.x, v.y, v.z, 0.f};
}
Vector4 FromFloat(float f) {
    return {f, 0.f, 0.f, 0.f};
}

}  // namespace

// The transform must not be null, since its handle is taken here. That handle is what alive()
// checks later, so callers can test it before the raw pointer is used.
TweenTarget TweenTarget::ForTransform(Transform* transform, TweenProperty property) {
    TweenTarget t;
    t.property_ = property;
    t.transform_ = transform;
    t.owner_ = transform->handle();
    return t;
}

TweenTarget TweenTarget::ForTintable(Tintable* tintable, TweenProperty property) {
    TweenTarget t;
    t.property_ = property;
    t.tintable_ = tintable;
    // Tintable is not itself an Object, so this casts across to the object's other base. If there
    // is none, owner_ stays at its default and the caller must keep the tintable alive as long as
    // the target is used.
    if (auto* object = dynamic_cast<Object*>(tintable)) t.owner_ = object->handle();
    return t;
}

TweenTarget TweenTarget::ForFloat(std::function<float()> getter, std::function<void(float)> setter) {
    TweenTarget t;
    t.property_ = TweenProperty::Float;
    t.getter_ = std::move(getter);
    t.setter_ = std::move(setter);
    return t;
}

// Also releases the getter and setter, along with whatever they captured, so that a recycled tween
// does not hold on to them.
void TweenTarget::Clear() {
    *this = TweenTarget();
}

Vector4 TweenTarget::Read() const {
    switch (property_) {
        case TweenProperty::Position:
            return FromVector3(transform_->position());
        case TweenProperty::LocalPosition:
            return FromVector3(transform_->localPosition());
        case TweenProperty::PositionX:
            return FromFloat(transform_->position().x);
        case TweenProperty::PositionY:
            return FromFloat(transform_->position().y);
        case TweenProperty::LocalPositionX:
            return FromFloat(transform_->localPosition().x);
        case TweenProperty::LocalPositionY:
            return FromFloat(transform_->localPosition().y);
        case TweenProperty::LocalScale:
            return FromVector3(transform_->localScale());
        case TweenProperty::Rotation:
            return FromVector3(transform_->eulerAngles());
        case TweenProperty::Color:
            return FromColor(tintable_->tint());
        case TweenProperty::Alpha:
            return FromFloat(tintable_->tint().a);
        case TweenProperty::Float:
            // Without a getter the value reads as 0.
            return FromFloat(getter_ ? getter_() : 0.f);
    }
    return {};
}

// Single-number properties arrive in x whatever axis they drive, so PositionY stores v.x in p.y.
// Those cases read the whole vector or colour afresh and replace one component, which lets
// separate tweens drive x and y, or leaves the rgb of a tint as it is during a fade.
void TweenTarget::Write(const Vector4& v) const {
    switch (property_) {
        case TweenProperty::Position:
            return transform_->SetPosition(Vector3(v));
        case TweenProperty::LocalPosition:
            return transform_->SetLocalPosition(Vector3(v));
        case TweenProperty::PositionX: {
            Vector3 p = transform_->position();
            p.x = v.x;
            return transform_->SetPosition(p);
        }
        case TweenProperty::PositionY: {
            Vector3 p = transform_->position();
            p.y = v.x;
            return transform_->SetPosition(p);
        }
        case TweenProperty::LocalPositionX: {
            Vector3 p = transform_->localPosition();
            p.x = v.x;
            return transform_->SetLocalPosition(p);
        }
        case TweenProperty::LocalPositionY: {
            Vector3 p = transform_->localPosition();
            p.y = v.x;
            return transform_->SetLocalPosition(p);
        }
        case TweenProperty::LocalScale:
            return transform_->SetLocalScale(Vector3(v));
        case TweenProperty::Rotation:
            return transform_->SetEulerAngles(Vector3(v));
        case TweenProperty::Color:
            return tintable_->SetTint(ToColor(v));
        case TweenProperty::Alpha: {
            Color c = tintable_->tint();
            c.a = v.x;
            return tintable_->SetTint(c);
        }
        case TweenProperty::Float:
            if (setter_) setter_(v.x);
            return;
    }
}

}  // namespace engine
