#pragma once
// The real main-menu scene (or the start scene), as a player meets it: by default a
// returning player (the story dialogue already seen), so the menu is there at once.

#include "game/session/PlaySession.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenue.h"

#include <functional>
#include <string>

namespace test {

class MenuSession {
public:
    // `beforeLoad` runs before the scene loads (saved keys, say).
    explicit MenuSession(const std::function<void()>& beforeLoad = {}, bool dialogueSeen = true) {
        if (dialogueSeen) engine::Prefs::SetString("AlreadyWatchedDialogue", "true");
        if (beforeLoad) beforeLoad();
        scene_ = gw_.LoadScene(1);
        gw_.Step();
    }

    static MainMenue& menu() { return *MainMenue::instance; }
    // An object of the loaded scenes by its path from a root, active or not.
    static engine::GameObject* At(const std::string& path) {
        const size_t slash = path.find('/');
        engine::GameObject* root = FindNamed(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = At(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    // Presses a button the way a click would, wherever it is on the screen.
    static void Press(const std::string& path) {
        engine::GameObject* go = At(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path << " is hidden";
        go->GetComponent<engine::Button>()->Press();
    }

    GameWorld& gw() { return gw_; }
    engine::Scene* scene() const { return scene_; }

private:
    GameWorld gw_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace test
