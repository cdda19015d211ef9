/*
 * Gives physics tests a world, a system and short ways to place colliders in it. A test builds its
 * objects through the fixture, steps the world and then reads transforms, queries or the events a
 * TriggerLog has gathered. The log belongs to the object it is added to and keeps its events in
 * the order they were told.
 */
#pragma once
// A world with a physics system, one fixed step per frame and no gravity, and a
// behaviour that records the trigger callbacks it gets.

#include "support/TestWorld.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

struct TriggerEvent {
    bool enter = false;
    std::string other;  // the other collider's object
    float x = 0;        // this object's x when told
    bool duringStep = false;
};

class TriggerLog : public Behaviour {
    SL_COMPONENT(TriggerLog, Behaviour)
public:
    std::vector<TriggerEvent> events;
    std::function<void(Collider2D& other)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        // Recorded before the hook runs, so onEnter already finds this event in the list.
        Record(true, other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Record(false, other); }

    int Count(bool enter) const;
    std::vector<std::string> Names() const;  // "+Other" for enters, "-Other" for exits

private:
    void Record(bool enter, Collider2D& other);
};

class PhysicsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the world must stay above the system
    // that takes it. Destruction runs the other way and ends the system first.
    PhysicsTest() : physics(tw.world(), Weightless()) {}

    static PhysicsSettings Weightless() {
        PhysicsSettings s;
        s.gravity = {0, 0};
        return s;
    }

    GameObject* Make(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        return go;
    }
    // A trigger by default. Tests that need a solid surface must pass false for the last argument.
    BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size = {1, 1}, bool trigger = true) {
        auto* b = Make(name, at)->AddComponent<BoxCollider2D>();
        b->size = size;
        b->isTrigger = trigger;
        return b;
    }
    CircleCollider2D* Circle(const std::string& name, Vector2 at, float radius = 0.5f, bool trigger = true) {
        auto* c = Make(name, at)->AddComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    static void MoveTo(Component* c, Vector2 at) { c->transform()->SetPosition({at.x, at.y, 0}); }

    // A step of 0.02 seconds makes 50 steps one second.
    test::TestWorld tw{0.02f};
    PhysicsSystem physics;
};

}  // namespace physics_test
