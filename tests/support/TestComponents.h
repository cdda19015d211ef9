/*
 * Declares two behaviours for data tests, one minimal and one with a field of many different
 * kinds, from plain numbers to references, assets, lists, a nested struct and a method binding.
 * Its methods leave a trace in plain members, so a test can see that a bound call arrived and with
 * which argument.
 */
#pragma once
// Small reflected components that cover every kind of field, for data tests.

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace test {

enum class Mode { Cruiser = 0, HomingMissile = 1, Magnet = 2, Tailer = 3 };

struct CruiserSettings {
    float speed = 1;
    std::vector<int> steps;
};

class Marker : public engine::Behaviour {
    SL_COMPONENT(Marker, engine::Behaviour)
public:
    int id = 0;
};

class Everything : public engine::Behaviour {
    SL_COMPONENT(Everything, engine::Behaviour)
public:
    // Several defaults are not zero or empty, so a test can tell a field the data left out from
    // one that was set to zero.
    int count = 3;
    float speed = 2.5f;
    bool armed = false;
    std::string label = "none";
    engine::Vector2 offset{0, 0};
    engine::Vector3 target{0, 0, 0};
    engine::Color tint = engine::Color::White();
    Mode mode = Mode::Cruiser;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Marker> marker;
    engine::Ref<engine::GameObject> prefab;
    engine::Asset<engine::TextAsset> text;
    std::vector<int> numbers;
    std::vector<engine::Ref<engine::GameObject>> targets;
    CruiserSettings cruiser;
    engine::MethodBinding onClick;

    int hits = 0;
    std::string lastArg;
    void Hit() { ++hits; }
    void HitBy(int n) { hits += n; }
    void Say(const std::string& s) { lastArg = s; }
};

}  // namespace test

// The numbers here repeat the enumerators of Mode and must change together with them.
SL_ENUM(test::Mode, {"Cruiser", 0}, {"HomingMissile", 1}, {"Magnet", 2}, {"Tailer", 3})

SL_STRUCT(test::CruiserSettings) {
    t.Field("speed", &test::CruiserSettings::speed);
    t.Field("steps", &test::CruiserSettings::steps);
}
