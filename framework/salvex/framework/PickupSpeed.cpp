/*
 * Raises the speed of a PlayerControls on contact with a matching item and, with autoDecrease on,
 * lowers it again over time. OnCollision and Update share the _sustain timer: an item sets it back
 * to 0, and Update counts it up to the next step down. Both use the controls settled in Awake and
 * do nothing without them.
 */
#include "framework/salvex/framework/PickupSpeed.h"

#include "framework/salvex/framework/PickupContact.h"

#include "engine/core/Time.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::PickupSpeed) {
    using C = Quarnel::Salvex::Framework::PickupSpeed;
    t.Field("id", &C::id).Field("mode", &C::mode).Field("increase", &C::increase).Field("max", &C::max);
    t.Field("text", &C::text).Field("additionalSettings", &C::additionalSettings);
    t.Field("messengerSettings", &C::messengerSettings).Field("_playerControls", &C::_playerControls);
    t.Field("_sustain", &C::_sustain);
}

namespace Quarnel::Salvex::Framework {

void PickupSpeed::Awake() {
    CollisionBase2D::Awake();
    if (!_playerControls) _playerControls = GetComponent<PlayerControls>();
}

void PickupSpeed::OnCollision(CollisionBase2D& collision) {
    PlayerControls* controls = _playerControls.get();
    if (!controls) return;
    Pickup* item = PickupContact::Match(collision, id);
    if (!item) return;
    const float limit = static_cast<float>(max);
    if (mode == Mode::straightToMax) {
        controls->speed = limit;
    } else {
        controls->speed += increase;
        // With speed 2.8, increase 0.5 and max 3, the sum 3.3 is cut to 3.
        if (max > 0 && controls->speed > limit) controls->speed = limit;
    }
    PickupContact::Show(messengerSettings.genericId, PickupContact::Percent(text, limit, controls->speed),
                        item->transform()->position());
    _sustain = 0;
    PickupContact::Consume(*item);
}

void PickupSpeed::Update() {
    PlayerControls* controls = _playerControls.get();
    if (!controls || !additionalSettings.autoDecrease) return;
    _UpdateDrecrease(*controls);
}

void PickupSpeed::_UpdateDrecrease(PlayerControls& controls) {
    const AdditionalSettings& s = additionalSettings;
    const float floor = static_cast<float>(s.min);
    // A speed under the floor is lifted at once, without waiting for the timer or showing a
    // message.
    if (controls.speed < floor) {
        controls.speed = floor;
        return;
    }
    // At the floor the timer stands still. A sustain of 0 or less turns the steps off, but the
    // floor above still holds.
    if (controls.speed == floor || s.sustain <= 0) return;
    _sustain += Time::deltaTime();
    if (_sustain <= s.sustain) return;
    // The last step stops at the floor: with min 1, a speed of 1.3 less 0.5 gives 1, not 0.8.
    controls.speed = std::max(floor, controls.speed - s.decrease);
    _sustain = 0;
    PickupContact::Show(messengerSettings.genericId,
                        PickupContact::Percent(s.text, static_cast<float>(max), controls.speed),
                        transform()->position());
}

void PickupSpeed::Validate(DataChecker& check) const {
    if (!_playerControls && !GetComponent<PlayerControls>())
        check.Warning("no PlayerControls on the ship: speed items are never taken");
}

}  // namespace Quarnel::Salvex::Framework
