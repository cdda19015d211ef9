// The ship's guns on the real Play scene: the volleys as real bullets, the sweep, the
// booster, the ship changer's draw, ship switches and the selected ship.

#include "game/ship/PlayScene.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "ship/FighterJet.h"
#include "ship/Laser.h"
#include "ship/Volley.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;
using shiptest::Named;
using shiptest::PlayScene;

namespace {

// One-letter names keep the volley tables below readable: each shot is a gun, a shift in x and an
// angle in degrees.
constexpr Gun L = Gun::Left, M = Gun::Middle, R = Gun::Right;

// z angle in degrees, in (-180, 180].
float ZAngle(const GameObject* go) {
    // Turns 353 into -7, so a reading can be compared directly with the signed angles in the
    // tables.
    const float z = engine::EulerFromQuaternion(go->transform()->rotation()).z;
    return z > 180 ? z - 360 : z;
}

// The list is sorted by serial number, oldest first, which is what lets bullet i be compared with
// shot i.
std::vector<GameObject*> Bullets() {
    return Named("PlayerBullet(Clone)");
}

// The scene with the ship moved to (1, -2) and its guns silenced, so that only the
// volleys a test fires exist. The guns are then at L (0.55, -1.75), M (1, -1.25) and
// R (1.45, -1.75).
class GunRange : public PlayScene {
public:
    // The guns are silenced before a test begins, since an automatic volley would add bullets to
    // the ones being counted.
    GunRange() {
        Load();
        StopGuns();
        player().transform()->SetPosition({1, -2, 0});
    }
    // Read from the live gun transforms, so expected positions follow the ship and the model it is
    // flying.
    Vector3 GunAt(Gun g) const {
        const PlayerFiring& f = *PlayerFiring::instance;
        const auto& gun = g == L ? f.leftGun : g == M ? f.middleGun : f.rightGun;
        return gun->transform()->position();
    }
    // Fires one volley and returns its bullets in the order they were made.
    std::vector<GameObject*> Volley(int type, int power) {
        // Old bullets go first, so the returned list holds this volley alone. Firebullet() is
        // called directly, which works although the component is disabled, and no frame runs
        // afterwards, so the bullets are still at their guns when their positions are checked.
        ClearBullets();
        guns().fireType = type;
        guns().firePower = power;
        guns().Firebullet();
        return Bullets();
    }
    void ExpectVolley(const std::vector<GameObject*>& bullets, const std::vector<Shot>& shots,
                      const std::string& what) const {
        // Comes first because the loop indexes both lists by shot number. A mismatch leaves this
        // helper, not the test that called it.
        ASSERT_EQ(bullets.size(), shots.size()) << what;
        for (size_t i = 0; i < shots.size(); ++i) {
            // The shift is along world x and isn't turned with the shot's angle.
            const Vector3 expected = GunAt(shots[i].gun) + Vector3(shots[i].dx, 0, 0);
            const Vector3 p = bullets[i]->transform()->position();
            EXPECT_NEAR(p.x, expected.x, 1e-5f) << what << " shot " << i;
            EXPECT_NEAR(p.y, expected.y, 1e-5f) << what << " shot " << i;
            EXPECT_FLOAT_EQ(p.z, 0) << what << " shot " << i;
            EXPECT_NEAR(ZAngle(bullets[i]), shots[i].angle, 1e-3f) << what << " shot " << i;
        }
    }
};

int BulletsMadeDuring(test::GameWorld& gw, float seconds) {
    return shiptest::MadeDuring(gw, "PlayerBullet(Clone)", seconds);
}

}  // namespace

// The gun positions are confirmed before the table runs, since each expected position is built
// from them.
TEST(PlayerFiringTest, EachVolleyMakesItsBulletsAtTheGunsWithTheirShiftsAndAngles) {
    GunRange range;
    ASSERT_LT(glm::length(range.GunAt(L) - Vector3(0.55f, -1.75f, 0)), 1e-5f);
    ASSERT_LT(glm::length(range.GunAt(M) - Vector3(1, -1.25f, 0)), 1e-5f);
    ASSERT_LT(glm::length(range.GunAt(R) - Vector3(1.45f, -1.75f, 0)), 1e-5f);
    struct Case {
        int type, power;
        std::vector<Shot> shots;
    };
    // Positive angles turn counterclockwise, so {L, 0, 7} with {R, 0, -7} fans outwards, while
    // type 0's {L, 0, -7} with {R, 0, 7} crosses inwards. Shots are listed in the order they are
    // made. An empty list means that this combination of type and power makes no bullet, as with
    // type 0 at power 5, one above that ship's limit of 4.
    const std::vector<Case> cases = {
        {0, 1, {{M, 0, 0}}},
        {0, 2, {{L, 0, 0}, {R, 0, 0}}},
        {0, 3, {{L, 0, -7}, {M, 0, 0}, {R, 0, 7}}},
        {0, 4, {{L, 0, -7}, {M, 0, -1}, {M, 0, 1}, {R, 0, 7}}},
        {0, 5, {}},
        {1, 2, {{M, 0.5f, 0}, {M, -0.5f, 0}}},
        {1, 4, {{L, 0, 5}, {M, 0.5f, 1}, {M, -0.5f, -1}, {R, 0, -5}}},
        {1, 5, {{L, 0, 5}, {L, 0, 3}, {M, 0, 0}, {R, 0, -3}, {R, 0, -5}}},
        {2, 3, {{L, 0, 7}, {M, 0, 0}, {R, 0, -7}}},
        {2, 5, {{L, 0, 7}, {L, 0, 3}, {M, 0, 0}, {R, 0, -3}, {R, 0, -7}}},
        {4, 4, {{L, 0, 0}, {M, 1, 0}, {M, -1, 0}, {R, 0, 0}}},
        {5, 5, {{L, 0, 0}, {M, 0, 0}, {M, 1, 0}, {M, -1, 0}, {R, 0, 0}}},
        {6, 2, {}},
        {7, 4, {}},
    };
    for (const Case& c : cases) {
        const std::string what = "type " + std::to_string(c.type) + " power " + std::to_string(c.power);
        range.ExpectVolley(range.Volley(c.type, c.power), c.shots, what);
    }
}

// The angle grows by 2 at each volley and jumps from 14 to -10, a cycle of 13 values. The right
// gun mirrors the left.
TEST(PlayerFiringTest, TypesThreeAndEightSweepTheirSideGunsOneStepAtEveryVolleyAtAnyPower) {
    for (int type : {3, 8}) {
        // Built anew for each type, so each sweep starts from its beginning.
        GunRange range;
        const std::vector<float> sweep = {2, 4, 6, 8, 10, 12, 14, -10, -8, -6, -4, -2, 0, 2, 4, 6};
        for (size_t i = 0; i < sweep.size(); ++i) {
            const float a = sweep[i];
            range.ExpectVolley(range.Volley(type, 3), {{L, 0, a}, {M, 0, 0}, {R, 0, -a}},
                               "type " + std::to_string(type) + " volley " + std::to_string(i + 1));
        }
        // The sixteen volleys above ended at 6. These three fire just the middle gun, yet they
        // move the hidden angle on to 8, 10 and 12.
        for (int i = 0; i < 3; ++i)
            range.ExpectVolley(range.Volley(type, 1), {{M, 0, 0}}, "power 1 still sweeps");
        for (int i = 0; i < 2; ++i) range.Volley(0, 3);  // other types leave the sweep alone
        // The next step after 12 is 14, which shows that the power-1 volleys counted and the two
        // of type 0 did not. Only the side guns sweep; the middle pair keeps its fixed shifts and
        // angles.
        range.ExpectVolley(range.Volley(type, 4), {{L, 0, 14}, {M, 0.5f, 1}, {M, -0.5f, -1}, {R, 0, -14}},
                           "type " + std::to_string(type) + " after the power-1 volleys");
        range.ExpectVolley(range.Volley(type, 3), {{L, 0, -10}, {M, 0, 0}, {R, 0, 10}}, "and round again");
    }
}

TEST(PlayerFiringTest, EveryPlayerBulletDealsOne) {
    GunRange range;
    Laser* tmpl = range.guns().bullet->GetComponent<Laser>();
    ASSERT_NE(tmpl, nullptr);
    // A value other than 1, so the check below can tell that firing overwrote it.
    tmpl->laserPower = 4;
    const auto bullets = range.Volley(0, 3);
    ASSERT_EQ(bullets.size(), 3u);
    EXPECT_FLOAT_EQ(tmpl->laserPower, 1) << "the template itself is set to 1";
    for (GameObject* b : bullets) EXPECT_FLOAT_EQ(b->GetComponent<Laser>()->laserPower, 1);
}

// At power 1 this ship makes one bullet a volley, so bullets can be counted as volleys. Three
// seconds at 5 a second allow 15 at most; the lower bound of 13 leaves room for rounding to whole
// frames.
TEST(PlayerFiringTest, TheGunsFireAtTheShipsRateOnlyWhileItIsAlive) {
    PlayScene s;
    s.Load();
    ASSERT_FLOAT_EQ(s.guns().fireRate(), 5) << "ship 0 fires 5 volleys a second";
    const int made = BulletsMadeDuring(s.gw, 3);
    EXPECT_GE(made, 13);
    EXPECT_LE(made, 15);
    s.player().isPlayerAlive = false;
    EXPECT_EQ(BulletsMadeDuring(s.gw, 2), 0);
}

// A booster is spent when the stored count is above zero. It then raises the power to the ship's
// limit, hides the button, rebuilds the model and lowers the count by one. Otherwise nothing
// changes, and an absent key isn't created.
TEST(PlayerFiringTest, TheBoosterPutsTheGunsAtTheShipsLimitAndSpendsOne) {
    struct Case {
        int ship;
        std::optional<int> stored;
        int power;
        std::optional<int> left;
    };
    // The powers reached are the limits of the ships: 4 for ship 0, 5 for ship 1 and 3 for ship 6.
    // Where nothing is spent, the power stays at its starting 1.
    const std::vector<Case> cases = {
        {0, std::nullopt, 1, std::nullopt},
        {0, 0, 1, 0},
        {0, -1, 1, -1},
        {0, 2, 4, 1},
        {1, 1, 5, 0},
        {6, 3, 3, 2},
    };
    for (const Case& c : cases) {
        PlayScene s;
        s.Load();
        s.guns().SwitchPlane(c.ship);
        s.gw.Step();
        // Written after the scene has loaded, so the count has to be read when the booster is
        // used, not at start-up.
        if (c.stored) engine::Prefs::SetInt("EnergyBooster", *c.stored);
        GameObject* button = s.ui().boosterBtn->gameObject();
        // Switched on by hand, so that its being hidden afterwards can be put down to MaxPower().
        button->SetActive(true);
        // Kept just for comparing addresses, because the model it points to may be replaced by the
        // call below.
        const GameObject* model = s.guns().currentJet.get();

        s.guns().MaxPower();
        const std::string what =
            "ship " + std::to_string(c.ship) + " with " + std::to_string(c.stored.value_or(-99));
        // Worked out from the table: 2 to 1 is spent, while 0 to 0, -1 to -1 and absent to absent
        // are not.
        const bool spent = c.left.has_value() && c.stored != c.left;
        EXPECT_EQ(s.guns().firePower, c.power) << what;
        EXPECT_EQ(s.guns().fireType, c.ship) << what;
        EXPECT_EQ(button->activeSelf(), !spent) << what;
        EXPECT_EQ(s.guns().currentJet.get() != model, spent) << "the model is rebuilt: " << what;
        EXPECT_EQ(engine::Prefs::HasKey("EnergyBooster"), c.left.has_value()) << what;
        if (c.left) {
            EXPECT_EQ(engine::Prefs::GetInt("EnergyBooster"), *c.left) << what;
        }
    }
}

TEST(PlayerFiringTest, TheShipChangerNeverOffersTheShipFlown) {
    // A draw of the ship flown moves on to the next ship, or to ship 0 past ship 4, so
    // that one comes up twice as often as each of the others.
    PlayScene s;
    s.Load();
    constexpr int kDraws = 1800;  // 200 for each of the nine draws
    for (int current = 0; current <= 8; ++current) {
        s.guns().SwitchPlane(current);
        s.gw.Step();
        ASSERT_EQ(s.guns().fireType, current);
        std::vector<int> offered(9, 0);
        for (int i = 0; i < kDraws; ++i) {
            const int r = s.guns().changeWeaponType();
            ASSERT_GE(r, 0);
            ASSERT_LE(r, 8);
            ++offered[r];
        }
        // Flying 3 sends its own draw to 4. Flying 4 sends it to 0, and so does flying 6, although
        // ship 7 exists.
        const int twice = current + 1 > 4 ? 0 : current + 1;
        EXPECT_EQ(offered[current], 0) << "flying " << current;
        for (int r = 0; r <= 8; ++r) {
            if (r == current) continue;
            const bool doubled = r == twice;
            // With 1800 draws the standard deviation is about 13 for a single share and 18 for a
            // double one, so both tolerances are about four and a half deviations wide. That keeps
            // chance failures rare while 200 and 400 stay clearly apart.
            EXPECT_NEAR(offered[r], doubled ? 400 : 200, doubled ? 80 : 60)
                << "flying " << current << ", offered " << r;
        }
    }
}

// The new power is the smaller of the old power and the new ship's limit: 5 becomes 4 on ship 0
// and 3 on ship 6, while 2 stays 2 on ship 1 although that ship allows 5.
TEST(PlayerFiringTest, ASwitchKeepsThePowerLevelLoweredToTheNewShipsLimit) {
    struct Case {
        int from, power, to, expected;
    };
    const std::vector<Case> cases = {
        {1, 5, 0, 4}, {1, 5, 6, 3}, {0, 2, 1, 2}, {6, 3, 2, 3}, {4, 5, 5, 5},
    };
    for (const Case& c : cases) {
        PlayScene s;
        s.Load();
        s.guns().SwitchPlane(c.from);
        // Set after the first switch, so the second switch is the one whose effect on the power is
        // measured.
        s.guns().firePower = c.power;
        s.guns().SwitchPlane(c.to);
        s.gw.Step();
        const std::string what = std::to_string(c.from) + " → " + std::to_string(c.to);
        EXPECT_EQ(s.guns().firePower, c.expected) << what;
        EXPECT_EQ(s.guns().fireType, c.to) << what;
        // Counted after a frame has run, once the replaced model has left the ship. The remaining
        // one must be the model the guns refer to, and its speed and power limit must have reached
        // the controller and the guns.
        const auto models = s.player().gameObject()->GetComponentsInChildren<FighterJet>();
        ASSERT_EQ(models.size(), 1u) << "the old model is gone: " << what;
        EXPECT_EQ(models[0]->ID, c.to) << what;
        EXPECT_EQ(models[0]->gameObject(), s.guns().currentJet.get()) << what;
        EXPECT_FLOAT_EQ(PlayerController::instance->playerSpeed, models[0]->speed) << what;
        EXPECT_EQ(s.guns().maxPowerUpLimit, models[0]->maxPowerUpLimit) << what;
    }
}

// A valid value is "Player" followed by an index from 0 to 8. The list breaks this in different
// ways: another prefix, no index, letters for digits, a negative index, and indices past the end.
TEST(PlayerFiringTest, AnInvalidSelectedShipBuildsNoShipAndNeverFires) {
    for (const char* selected : {"Plane2", "Player", "Player12", "Playerx", "Player-1", "Player9"}) {
        PlayScene s;
        engine::Prefs::SetString("SelectedPlayer", selected);
        // Starts before Load(), because the error is logged while the scene starts up.
        engine::LogCapture log;
        s.Load();
        EXPECT_TRUE(
            log.Contains("SelectedPlayer key does not match any known player or index is out of range",
                         engine::LogLevel::Error))
            << selected;
        EXPECT_FALSE(s.guns().currentJet) << selected;
        // The argument true includes inactive children, so a model that was built but hidden would
        // be found too.
        EXPECT_TRUE(s.player().gameObject()->GetComponentsInChildren<FighterJet>(true).empty()) << selected;
        EXPECT_EQ(BulletsMadeDuring(s.gw, 1), 0) << selected;
        // Some ships may fire beams instead of bullets, so a bullet count of zero wouldn't be
        // enough to show silence.
        EXPECT_TRUE(Named("Beam(Clone)").empty() && Named("TargetingBeam(Clone)").empty()) << selected;
    }
}

TEST(PlayerFiringTest, TheSelectedShipIsBuiltAndNamedInTheLog) {
    struct Case {
        std::optional<std::string> selected;
        int ship;
    };
    // "Player0" and an absent key both give ship 0, but they differ in the log: the message naming
    // the jet appears just when a value was saved.
    for (const Case& c :
         std::vector<Case>{{"Player3", 3}, {"Player0", 0}, {"Player8", 8}, {std::nullopt, 0}}) {
        PlayScene s;
        if (c.selected) engine::Prefs::SetString("SelectedPlayer", *c.selected);
        engine::LogCapture log;
        s.Load();
        // Stops here if no model was built, since the lines below dereference it.
        ASSERT_TRUE(s.guns().currentJet);
        const FighterJet* jet = s.guns().currentJet->GetComponent<FighterJet>();
        ASSERT_NE(jet, nullptr);
        EXPECT_EQ(jet->ID, c.ship);
        EXPECT_EQ(s.guns().fireType, c.ship);
        EXPECT_EQ(log.Contains("Current jet set to: " + s.guns().currentJet->name()), c.selected.has_value());
        if (c.selected) {
            EXPECT_TRUE(log.Contains(*c.selected)) << "the saved value is logged";
        }
    }
}
