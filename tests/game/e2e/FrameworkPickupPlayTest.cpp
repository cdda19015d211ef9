// Framework pick-ups in the real Play scene, as the game's ship meets them in level 3:
// the laser charge arms the ship's locking laser (its bar fills, its message shows, its
// kill scores without a floating text), the wrecking ball circles the ship and its bar and
// percentage show its integrity, the nuke clears the framework enemies, and once the
// framework wave is on, the game's bullets' framework kills float their points.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/framework/LaserSpawner.h"
#include "framework/salvex/framework/Messenger.h"
#include "framework/salvex/framework/PickupWreckingBall.h"
#include "framework/salvex/framework/TextEffect.h"
#include "framework/salvex/ui/StructuralIntegrityUI.h"
#include "ship/Player.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace S = Quarnel::Salvex::Framework;
namespace U = Quarnel::Salvex::UI;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class FrameworkPickupPlayTest : public ::testing::Test {
protected:
    FrameworkPickupPlayTest() {
        engine::Prefs::SetInt("highestSavedLevel", 2);  // level 3
        scene = fw.game().LoadScene(2);
    }
    GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    // Drops an item of the game's data on the ship and lets it be caught.
    Ref<GameObject> Catch(const std::string& item) {
        Ref<GameObject> go = fw.game().Spawn(item, Player::instance->transform()->position());
        fw.Step(3);
        return go;
    }
    std::vector<std::string> Queued() {
        std::vector<std::string> out;
        for (const auto& m : S::Messenger::instance()->queue)
            if (m) out.push_back(m->name());
        return out;
    }

    test::FrameworkWorld fw;
    engine::Scene* scene = nullptr;
};

TEST_F(FrameworkPickupPlayTest, TheLaserChargeArmsTheShipsLaserAndFillsItsBar) {
    ASSERT_NE(scene, nullptr);
    fw.Run(0.5f);  // the first wave comes 2.5 s in: the field is empty
    auto* laser = Find("Player/LaserGun")->GetComponent<S::LaserSpawner>();
    GameObject* bar = Find("Main Camera/LaserBar");
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->timer.counter, 0) << "no charge to start with";
    EXPECT_EQ(bar->transform()->localScale().x, 0);

    EXPECT_FALSE(Catch("@templates/framework/pickup_laser")) << "caught";
    EXPECT_EQ(laser->timer.counter, 20);
    EXPECT_NEAR(bar->transform()->localScale().x, 20.f / 60, 1e-5);
    EXPECT_EQ(Queued(), std::vector<std::string>{"Laser Activated At 33%"});

    const int before = F::PlayerData::Get(0)->scoreboard;
    Ref<GameObject> cruiser = fw.game().Spawn("@templates/framework/fw_cruiser", {0, 2, 0});
    fw.Run(0.5f);
    EXPECT_FALSE(cruiser) << "locked on and destroyed by the beam";
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, before + 30);
    EXPECT_EQ(laser->timer.counter, 19);
    for (S::TextEffect* t : engine::FindObjectsOfType<S::TextEffect>(true))
        EXPECT_NE(t->textMesh->text, "30+") << "laser kills float no points";
}

TEST_F(FrameworkPickupPlayTest, TheWreckingBallCirclesTheShipAndItsBarsShowItsIntegrity) {
    fw.Run(0.5f);
    auto* receiver = Player::instance->GetComponent<S::PickupWreckingBall>();
    auto* text = Find("HUD/BallIntegrity")->GetComponent<engine::Text>();
    GameObject* bar = Find("Main Camera/BallBar");
    EXPECT_EQ(text->text, "Ball 0%");
    Catch("@templates/framework/pickup_ball");
    ASSERT_TRUE(receiver->_wreckingBall);
    fw.Step();
    EXPECT_EQ(text->text, "Ball 40%");
    EXPECT_NEAR(bar->transform()->localScale().x, 0.4f, 1e-5);
    Catch("@templates/framework/pickup_ball");
    fw.Step();
    EXPECT_EQ(text->text, "Ball 80%");

    const Vector3 ship = Player::instance->transform()->position();
    Vector3 first = receiver->_wreckingBall->transform()->position() - ship;
    EXPECT_NEAR(glm::length(first), 1.1f, 1e-3) << "at its orbit's radius";
    fw.Run(0.25f);
    Vector3 later = receiver->_wreckingBall->transform()->position() - ship;
    EXPECT_GT(first.x * later.y - first.y * later.x, 0) << "counter-clockwise";
}

TEST_F(FrameworkPickupPlayTest, TheNukeClearsTheFrameworkEnemies) {
    fw.Run(0.5f);
    std::vector<Ref<GameObject>> enemies;
    for (float x : {-2.f, 0.f, 2.f})
        enemies.push_back(fw.game().Spawn("@templates/framework/fw_gunboat", {x, 6, 0}));
    const int before = F::PlayerData::Get(0)->scoreboard;
    EXPECT_FALSE(Catch("@templates/framework/pickup_nuke"));
    for (const auto& e : enemies) EXPECT_FALSE(e);
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, before) << "no points for a nuke";
}

TEST_F(FrameworkPickupPlayTest, FrameworkKillsByTheGamesBulletsFloatTheirPoints) {
    bool floated = false;
    for (int frame = 0; frame < 60 * 25 && !floated; ++frame) {
        fw.Step();
        for (S::TextEffect* t : engine::FindObjectsOfType<S::TextEffect>()) {
            const std::string& s = t->textMesh->text;
            if (!s.empty() && s.back() == '+') floated = true;
        }
    }
    EXPECT_TRUE(floated) << "a framework kill of the first wave showed its points";
    EXPECT_GT(F::PlayerData::Get(0)->scoreboard, 0);
}

}  // namespace
