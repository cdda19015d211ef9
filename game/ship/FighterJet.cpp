/*
 * Exposes a ship's settings to data and checks that they fit together: firing bullets needs a
 * positive rate and a Bullet template, a beam needs a Laser template. Validate goes on after an
 * error, so one pass reports each rule that is broken.
 */
#include "ship/FighterJet.h"

#include "ship/Laser.h"

SL_REFLECT(FighterJet) {
    t.Field("ID", &FighterJet::ID)
        .Field("maxPowerUpLimit", &FighterJet::maxPowerUpLimit)
        .Field("price", &FighterJet::price)
        .Field("speed", &FighterJet::speed)
        .Field("fireRate", &FighterJet::fireRate)
        .Field("canFireBullet", &FighterJet::canFireBullet)
        .Field("canFireLaser", &FighterJet::canFireLaser)
        .Field("Bullet", &FighterJet::Bullet)
        .Field("Laser", &FighterJet::Laser);
}

void FighterJet::Validate(engine::DataChecker& check) const {
    if (ID < 0 || ID > 8) check.Error("a ship's ID is its fire type, 0 to 8");
    if (fireRate <= 0 && canFireBullet) check.Error("a ship that fires bullets needs a fireRate above 0");
    if (canFireBullet && !Bullet) check.Error("a ship that fires bullets needs a Bullet template");
    // ::Laser names the bullet component class; plain Laser would be this class's own member.
    if (Bullet && !Bullet->GetComponent<::Laser>()) check.Error("the Bullet template has no Laser component");
    if (canFireLaser && !Laser) check.Error("a ship that fires a beam needs a Laser (beam) template");
}
