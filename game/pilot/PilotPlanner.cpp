#include "pilot/PilotPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace engine;

namespace {

constexpr std::array<float, 15> kSideways{-4.f, -3.f, -2.25f, -1.5f, -1.f,  -0.6f, -0.3f, 0.f,
                                          0.3f, 0.6f, 1.f,    1.5f,  2.25f, 3.f,   4.f};
constexpr std::array<float, 4> kUpDown{-1.2f, 0.f, 1.2f, 2.4f};
// A hit costs far more than any distance to the goal; a hit sooner more than one later.
constexpr float kHitCost = 1000.f;
constexpr float kGoalWeightX = 1.f, kGoalWeightY = 0.4f;
constexpr float kMoveWeight = 0.05f;
// The ship's shots spread little: a target is lined up within this much.
constexpr float kLinedUp = 0.25f;

Vector2 Clamp(Vector2 p, const ScreenBorders& b) {
    return {std::clamp(p.x, b.minX, b.maxX), std::clamp(p.y, b.minY, b.maxY)};
}

}  // namespace

Vector2 PilotPlanner::Goal(const PilotView& view, const PilotSettings& s) const {
    const ScreenBorders& b = view.borders;
    const float home = b.minY + s.homeHeight;
    const Vector2 ship = view.ship.position;
    // A pick-up that reaches the ship's height after the ship could get under it.
    const PilotBody* drop = nullptr;
    float dropTime = std::numeric_limits<float>::max();
    for (const PilotBody& p : view.pickups) {
        if (p.position.y > b.maxY + 1.f || p.position.y < b.minY) continue;
        const float fall = p.velocity.y < -0.1f ? (p.position.y - home) / -p.velocity.y : 0.f;
        const float reach = std::abs(p.position.x - ship.x) / s.maxSpeed;
        if (fall + 1.f < reach) continue;
        if (reach < dropTime) {
            dropTime = reach;
            drop = &p;
        }
    }
    if (drop) {
        const float y = std::clamp(drop->position.y, home, home + s.catchHeight);
        return Clamp({drop->position.x, y}, b);
    }
    // The target: the nearest threat on screen within reach; a boss when it is there.
    const PilotBody* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const PilotBody& t : view.targets) {
        if (t.position.y > b.maxY + 1.5f || t.position.y < ship.y + 0.5f) continue;
        if (t.position.x < b.minX - t.half.x || t.position.x > b.maxX + t.half.x) continue;
        const float cost =
            std::abs(t.position.x - ship.x) * 0.5f + (t.position.y - ship.y) * 0.3f - (t.boss ? 2.f : 0.f);
        if (cost < bestCost) {
            bestCost = cost;
            best = &t;
        }
    }
    if (!best) {
        // Something still to shoot but none above the ship (a mine that tails it at its own
        // height): the ship drops to the bottom border, so that what follows it comes from
        // above, into its line of fire.
        const bool below = std::ranges::any_of(view.targets, [&](const PilotBody& t) {
            return t.position.y >= b.minY && t.position.y <= b.maxY && t.position.x >= b.minX - t.half.x &&
                   t.position.x <= b.maxX + t.half.x;
        });
        return Clamp({ship.x * 0.9f, below ? b.minY : home}, b);
    }
    const float flight = std::max(0.f, best->position.y - ship.y) / std::max(view.bulletSpeed, 1.f);
    const float x = best->position.x + best->velocity.x * flight;
    return Clamp({x, home}, b);
}

void PilotPlanner::PredictHazards(const PilotView& view, const PilotSettings& s) {
    steps_ = std::max(1, static_cast<int>(std::lround(s.lookAhead / s.step)));
    near_.clear();
    const Vector2 ship = view.ship.position;
    const float reach = s.maxSpeed * s.lookAhead + 1.5f;
    for (const PilotBody& h : view.hazards) {
        const Vector2 end = h.At(s.lookAhead);
        // Far from every place the ship can be in time, along the whole look ahead.
        const float dx = std::min(std::abs(h.position.x - ship.x), std::abs(end.x - ship.x));
        const bool crosses = (h.position.x - ship.x) * (end.x - ship.x) <= 0;
        const float dy = std::min(std::abs(h.position.y - ship.y), std::abs(end.y - ship.y));
        const bool passes = (h.position.y - ship.y) * (end.y - ship.y) <= 0;
        if ((!crosses && dx > reach + h.half.x) || (!passes && dy > reach + h.half.y)) continue;
        near_.push_back(h);
    }
    predicted_.resize(near_.size() * static_cast<size_t>(steps_));
    for (size_t i = 0; i < near_.size(); ++i)
        for (int k = 0; k < steps_; ++k) predicted_[i * steps_ + k] = near_[i].At(s.step * (k + 1));
}

float PilotPlanner::Danger(const PilotView& view, const PilotSettings& s, Vector2 to) const {
    const Vector2 from = view.ship.position;
    const Vector2 way = to - from;
    const float length = glm::length(way);
    const float arrive = length / s.maxSpeed;
    float danger = 0;
    for (size_t i = 0; i < near_.size(); ++i) {
        const Vector2 room = view.ship.half + near_[i].half + Vector2(s.margin, s.margin);
        for (int k = 0; k < steps_; ++k) {
            const float t = s.step * (k + 1);
            const Vector2 at = t >= arrive || length <= 0 ? to : from + way * (t / arrive);
            const Vector2 d = glm::abs(at - predicted_[i * steps_ + k]);
            if (d.x < room.x && d.y < room.y) {
                danger += kHitCost * (1.f + (s.lookAhead - t));
                break;
            }
        }
    }
    return danger;
}

Vector2 PilotPlanner::Choose(const PilotView& view, const PilotSettings& s) {
    goal_ = Goal(view, s);
    PredictHazards(view, s);
    const Vector2 ship = view.ship.position;
    const float shieldFactor = view.shielded ? 0.2f : 1.f;
    Vector2 best = ship;
    float bestCost = std::numeric_limits<float>::max();
    float bestDanger = 0;
    const auto weigh = [&](Vector2 to) {
        to = Clamp(to, view.borders);
        const float danger = Danger(view, s, to) * shieldFactor;
        const Vector2 off = glm::abs(to - goal_);
        const float aim = std::max(0.f, off.x - kLinedUp) * kGoalWeightX + off.y * kGoalWeightY;
        const float cost = danger + aim + glm::length(to - ship) * kMoveWeight;
        if (cost < bestCost) {
            bestCost = cost;
            best = to;
            bestDanger = danger;
        }
    };
    weigh(goal_);
    for (const float dy : kUpDown)
        for (const float dx : kSideways) weigh(ship + Vector2(dx, dy));
    danger_ = bestDanger;
    return best;
}
