// The front end's screens as a thumb meets them: every control of the start scene, the
// menu, the settings and the tutorial is at least 48 dp (144 units of the 1080x1920 reference screen)
// in both directions, no text is set smaller than 34 units (17 pixels on a 540x960
// screen), and every text fits the box it is laid out in.

#include "MenuSession.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr float kTouchTarget = 144;
constexpr float kSmallestText = 34;
constexpr float kTextSlack = 4;  // units a text may reach past its box (glyph overhang)

std::string PathOf(const GameObject* go) {
    std::string path = go->name();
    for (Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// Shows every screen at once (their layout does not depend on what else is shown).
void ShowEverything(test::GameWorld& gw) {
    std::vector<GameObject*> all;
    World::Get().ForEachObject([&](GameObject* go) { all.push_back(go); }, true);
    for (GameObject* go : all) go->SetActive(true);
    gw.Run(2);  // the hangar's carousel grows its ships to their size
}

// Whether the object is one of the screens checked: all of them when `only` is empty,
// else those under one of the paths in `only`.
bool Checked(const GameObject* go, const std::vector<std::string>& only) {
    if (only.empty()) return true;
    const std::string path = PathOf(go);
    for (const std::string& root : only)
        if (path == root || path.rfind(root + "/", 0) == 0) return true;
    return false;
}

void CheckScene(int scene, const std::vector<std::string>& only = {}) {
    test::GameWorld gw;
    Prefs::SetString("AlreadyWatchedDialogue", "true");
    Prefs::SetString("PrivacyPolicyAccepted", "no");
    gw.LoadSceneAsItIs(scene);  // the gameplay scene with its tutorial
    gw.Step();
    ShowEverything(gw);
    int controls = 0;
    for (Selectable* s : FindObjectsOfType<Selectable>()) {
        // The rewarded video's own screen belongs to the ad services, not to these scenes.
        if (!s->interactable || s->gameObject()->GetComponentInParent<AdsManager>() ||
            !Checked(s->gameObject(), only))
            continue;
        auto* r = s->GetComponent<RectTransform>();
        Vector2 c[4];
        r->GetWorldCorners(c);
        const float scale = r->canvas()->scaleFactor();
        EXPECT_GE((c[2].x - c[0].x) / scale, kTouchTarget - 0.5f)
            << PathOf(s->gameObject()) << " is too narrow";
        EXPECT_GE((c[2].y - c[0].y) / scale, kTouchTarget - 0.5f) << PathOf(s->gameObject()) << " is too low";
        ++controls;
    }
    EXPECT_GE(controls, 3);
    for (Text* t : FindObjectsOfType<Text>()) {
        if (t->text.empty() || t->gameObject()->GetComponentInParent<AdsManager>() ||
            !Checked(t->gameObject(), only))
            continue;
        const float scale = t->transform()->lossyScale().y /
                            t->GetComponent<RectTransform>()->canvas()->transform()->lossyScale().y;
        EXPECT_GE(t->fontSize * scale, kSmallestText) << PathOf(t->gameObject()) << ": \"" << t->text << "\"";
        const Rect box = t->GetComponent<RectTransform>()->rect();
        if (t->horizontalOverflow == HorizontalWrapMode::Overflow) {
            EXPECT_LE(t->preferredWidth(), box.width + kTextSlack)
                << PathOf(t->gameObject()) << ": \"" << t->text << "\" is wider than its box";
        }
        EXPECT_LE(t->preferredHeight(), box.height + kTextSlack)
            << PathOf(t->gameObject()) << ": \"" << t->text << "\" is taller than its box";
    }
}

}  // namespace

TEST(MenuLayoutTest, StartSceneControlsAreThumbSizedAndItsTextReadable) {
    CheckScene(0);
}

TEST(MenuLayoutTest, MenuControlsAreThumbSizedAndItsTextReadable) {
    CheckScene(1);
}

// The front end's parts of the gameplay scene: the tutorial's texts, the settings of the
// pause menu and the loading screen.
TEST(MenuLayoutTest, TheGameplaySceneFrontEndIsThumbSizedAndItsTextReadable) {
    CheckScene(2, {"Tutorial", "SettingsCanvas", "HUD/LoaderUI"});
}

// The tutorial's texts stand under the HUD's canvas, so the pause menu and the end panels
// (in the HUD) cover them instead of showing the drill through.
TEST(MenuLayoutTest, TheTutorialsTextsStandUnderTheHud) {
    test::GameWorld gw;
    gw.LoadSceneAsItIs(2);
    gw.Step();
    const Canvas* tutorial = nullptr;
    const Canvas* hud = nullptr;
    for (Canvas* c : FindObjectsOfType<Canvas>(true)) {
        const std::string path = PathOf(c->gameObject());
        if (path == "Tutorial/Texts") tutorial = c;
        if (path == "HUD") hud = c;
    }
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(hud, nullptr);
    EXPECT_LT(tutorial->sortingOrder, hud->sortingOrder);
}
