/*
 * Rebuilds the pilot's picture of the scene on each call to Look. Layer names are turned into
 * numbers, the ship's state is read from the player singletons, and a walk over the world sorts
 * objects with a usable collider into hazards, targets and pick-ups. Speeds that follow no known
 * rule come from comparing positions with before_, the record of the previous look, while now_
 * gathers the record for the next one.
 */
#include "pilot/PilotView.h"

#include "enemies/Astroid.h"
#include "enemies/Enemy.h"
#include "enemies/PowerUps.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "pilot/PilotShape.h"
#include "ship/Laser.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"
#include "ship/PlayerFiring.h"

#include <algorithm>

using namespace engine;

namespace {

// A jump larger than this in one frame is a new object in an old slot, or a teleport.
constexpr float kMaxJump = 2.f;

// Names that match no layer are dropped, so a list of unknown names leaves out empty and its group
// finds nothing.
void Resolve(const std::vector<std::string>& names, std::vector<int>& out) {
    out.clear();
    for (const std::string& n : names)
        if (const int layer = Layers::NameToLayer(n); layer >= 0) out.push_back(layer);
}

bool In(const std::vector<int>& layers, int layer) {
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

}  // namespace

// Known rules come first, so lasers, rocks and pick-ups have a velocity on the very first look.
// Other objects need a record from the look before and a positive dt.
Vector2 PilotView::VelocityOf(const GameObject& object, uint64_t id, Vector2 at, float dt) const {
    if (const auto* laser = object.GetComponent<Laser>()) {
        const Vector3 up = object.transform()->up();
        const Vector2 axis = laser->isEnemy ? Vector2(-up.x, -up.y) : Vector2(up.x, up.y);
        return axis * laser->laserSpeed;
    }
    if (const auto* rock = object.GetComponent<Astroid>()) return {0, -rock->speed};
    if (const auto* drop = object.GetComponent<PowerUps>())
        return {0, -static_cast<float>(drop->movingSpeed)};
    // The binary search relies on before_ being sorted by id, which the end of Look sees to.
    const auto it = std::lower_bound(before_.begin(), before_.end(), id,
                                     [](const Seen& s, uint64_t key) { return s.id < key; });
    if (it == before_.end() || it->id != id || dt <= 0) {
        if (const auto* enemy = object.GetComponent<Enemy>(); enemy && enemy->autoDownMove)
            return {0, -Enemy::kDownSpeed};
        return {0, 0};
    }
    const Vector2 moved = at - it->position;
    // With dt 0.02, a move of 0.1 gives a speed of 5, while a move of 2.5 exceeds the limit and
    // counts as standing still.
    if (glm::length(moved) > kMaxJump) return {0, 0};
    return moved / dt;
}

void PilotView::Remember(uint64_t id, Vector2 at) {
    now_.push_back({id, at});
}

void PilotView::Look(const PilotLayers& layers, float dt) {
    Resolve(layers.hazards, hazardLayers_);
    Resolve(layers.targets, targetLayers_);
    Resolve(layers.pickups, pickupLayers_);
    hazards.clear();
    targets.clear();
    pickups.clear();
    now_.clear();

    const Player* player = Player::instance;
    const PlayerController* controller = PlayerController::instance;
    shipFlying = player && player->isPlayerAlive && controller && controller->enabled();
    // Without a controller the borders of the last look stay in place.
    if (controller) borders = controller->borders;
    if (player) {
        const Vector3 p = player->transform()->position();
        ship.position = {p.x, p.y};
        shielded = player->isShielded();
        if (const Collider2D* c = PilotCollider(*player->gameObject())) {
            const PilotExtent e = PilotExtentOf(*c);
            ship.half = e.half;
            // The position becomes the collider's centre, as it does for the other bodies, so
            // distances between them compare like with like.
            ship.position += e.offset;
        }
    }
    if (const PlayerFiring* guns = PlayerFiring::instance; guns && guns->bullet)
        if (const auto* shot = guns->bullet->GetComponent<Laser>()) bulletSpeed = shot->laserSpeed;

    const GameObject* shipObject = player ? player->gameObject() : nullptr;
    World::Get().ForEachObject(
        [&](GameObject* go) {
            if (go == shipObject) return;
            const int layer = go->layer();
            const bool hazard = In(hazardLayers_, layer), target = In(targetLayers_, layer),
                       pickup = In(pickupLayers_, layer);
            if (!hazard && !target && !pickup) return;
            const Collider2D* collider = PilotCollider(*go);
            if (!collider) return;
            const PilotExtent e = PilotExtentOf(*collider);
            const Vector3 p = go->transform()->position();
            PilotBody body;
            body.id = go->GetInstanceID();
            body.position = Vector2(p.x, p.y) + e.offset;
            body.half = e.half;
            // The lookup must come with the same offset centre that Remember stores; mixing it
            // with the bare transform position would show up as false motion.
            body.velocity = VelocityOf(*go, body.id, body.position, dt);
            const Enemy* enemy = go->GetComponent<Enemy>();
            body.boss = enemy && enemy->isBoss;
            Remember(body.id, body.position);
            // The groups may overlap: with the default layers an object on "Enemy" is copied into
            // both hazards and targets.
            if (hazard) hazards.push_back(body);
            if (target) targets.push_back(body);
            if (pickup) pickups.push_back(body);
        },
        false);
    // The walk promises no id order, so the record is sorted before the swap makes it the next
    // look's before_.
    std::ranges::sort(now_, {}, &Seen::id);
    before_.swap(now_);
}
