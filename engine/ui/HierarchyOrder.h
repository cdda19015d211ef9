#pragma once
// Hierarchy order: the order objects appear in when the scene tree is read from the top,
// a parent before its children and earlier siblings before later ones; scenes in the
// order they were loaded.

namespace engine {

class Transform;

// True when `a` comes before `b` (false for the same object).
bool IsBeforeInHierarchy(const Transform* a, const Transform* b);

}  // namespace engine
