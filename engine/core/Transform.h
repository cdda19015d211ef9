#pragma once
// Transform: position, rotation and scale, local to the parent; the world values are
// derived and cached. Moving a parent moves its children.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

class Transform final : public Component {
    SL_COMPONENT(Transform, Component)
public:
    // Local --------------------------------------------------------------------------
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    // Several angle triples describe the same rotation, so this need not return the triple that
    // was last set.
    Vector3 localEulerAngles() const { return EulerFromQuaternion(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(QuaternionFromEuler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    // World --------------------------------------------------------------------------
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(QuaternionFromEuler(e)); }
    Vector3 lossyScale() const;
    const Matrix4& localToWorldMatrix() const;
    // Inverted anew on each call; keep the result when converting many points.
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);

    // Hierarchy ----------------------------------------------------------------------
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // This is the live list, not a copy. Copy it before a loop that reparents or destroys
    // children.
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // The huge index is clamped to the end of the list by SetSiblingIndex.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    // A child by name or by path "A/B/C" below this transform (inactive ones included).
    Transform* Find(const std::string& path) const;

    // Bumped whenever this transform's world matrix may have changed.
    uint32_t version() const { return version_; }
    // Bumped whenever any transform's world matrix may have changed: a caller that
    // measured transforms can tell cheaply that none has moved since.
    static uint64_t changes() { return changes_; }

private:
    // World edits parent_ and children_ directly when it places or deletes objects, so it has to
    // keep both sides of the link consistent and call MarkDirty itself where the pose matters.
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void RemoveChild(Transform* c);

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = IdentityQuaternion();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 world_{1.f};
    mutable bool dirty_ = true;
    uint32_t version_ = 0;
    static inline uint64_t changes_ = 0;
};

}  // namespace engine
