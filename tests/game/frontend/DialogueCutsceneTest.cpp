// The story dialogue of the first menu visit: seven lines in order, one every 4
// seconds, the menu hidden until it ends after 28 seconds; seen once.

#include "MenuSession.h"

#include "frontend/DialogueCutscene.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using test::MenuSession;
using test::PlaySession;

namespace {
const std::string kBox = "DialogueCanvas/Container";

// The line on show: "P: ..." or "A: ...".
std::string Line() {
    // The prefix names the speaker, so a right text in the wrong box fails too. With neither box
    // on show the result is empty, and with both the player's line wins.
    if (MenuSession::Shown(kBox + "/PlayerBox"))
        return "P: " + MenuSession::TextOf(kBox + "/PlayerBox/Box/PlayerText");
    if (MenuSession::Shown(kBox + "/AlienBox"))
        return "A: " + MenuSession::TextOf(kBox + "/AlienBox/Box/AlienText");
    return "";
}
}  // namespace

TEST(DialogueCutsceneTest, TheFirstVisitPlaysSevenLinesFourSecondsApartThenShowsTheMenu) {
    MenuSession s({}, /*dialogueSeen=*/false);
    EXPECT_FALSE(MenuSession::Shown("Canvas")) << "the menu is hidden meanwhile";
    EXPECT_FALSE(MenuSession::Shown("MenuManager"));
    // Matched by position with the order of the lines. The opening words are enough to tell them
    // apart; the full ending is checked for the last line alone.
    const char* starts[] = {
        "P: What is that thing?",        "A: Foolish human.",        "P: Not if I have",
        "A: You are but a single speck", "P: I've faced worse odds", "A: Your courage will be",
        "P: We'll see about that.",
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The first look comes at 0.1 s and the others 4 seconds apart, at 4.1, 8.1 and so on to
        // 24.1, so each falls just after its line has appeared. The two runs after the loop end at
        // 27.9 and 28.2, around the end at 28.
        s.gw().Run(i == 0 ? 0.1f : 4.f);
        EXPECT_TRUE(Line().starts_with(starts[i])) << Line();
        // The key must stay absent while lines are running, or a dialogue broken off half-way
        // would count as seen.
        EXPECT_FALSE(Prefs::HasKey("AlreadyWatchedDialogue"));
    }
    EXPECT_TRUE(Line().ends_with("Your reign of terror ends here!"));
    s.gw().Run(3.8f);  // 27.9 s in
    EXPECT_FALSE(MenuSession::Shown("Canvas"));
    s.gw().Run(0.3f);
    EXPECT_TRUE(MenuSession::Shown("Canvas/MainPanel"));
    EXPECT_EQ(Prefs::GetString("AlreadyWatchedDialogue"), "true");
    EXPECT_EQ(MenuSession::At("DialogueCanvas"), nullptr) << "the dialogue is gone";
    EXPECT_TRUE(PlaySession::Playing("mainBack")) << "the menu's music";
}

TEST(DialogueCutsceneTest, LaterVisitsShowTheMenuAtOnce) {
    MenuSession s;
    EXPECT_TRUE(MenuSession::Shown("Canvas/MainPanel"));
    EXPECT_EQ(MenuSession::At("DialogueCanvas"), nullptr);
}

TEST(DialogueCutsceneTest, SkippingCountsAsSeen) {
    MenuSession s({}, /*dialogueSeen=*/false);
    // Five seconds in, the second of the seven lines is on show, so the skip cuts off a dialogue
    // that is still running.
    s.gw().Run(5);
    MenuSession::Press(kBox + "/Skip");
    s.gw().Step();
    EXPECT_EQ(Prefs::GetString("AlreadyWatchedDialogue"), "true");
    EXPECT_TRUE(MenuSession::Shown("Canvas/MainPanel"));
}

TEST(DialogueCutsceneTest, EveryLineFitsItsSpeechBox) {
    MenuSession s({}, /*dialogueSeen=*/false);
    int lines = 0;
    for (int i = 0; i < 7; ++i) {
        s.gw().Run(i == 0 ? 0.1f : 4.f);
        // Lines alternate between two boxes, so the text to measure depends on who is speaking.
        // Without the player's box the alien's is taken.
        const bool player = MenuSession::Shown(kBox + "/PlayerBox");
        GameObject* go =
            MenuSession::At(kBox + (player ? "/PlayerBox/Box/PlayerText" : "/AlienBox/Box/AlienText"));
        ASSERT_NE(go, nullptr);
        auto* text = go->GetComponent<Text>();
        const Rect box = go->GetComponent<RectTransform>()->rect();
        // Compares the height the text needs at its present width with the height of its own
        // rectangle; a longer line or a larger font that spills over fails here and is printed.
        EXPECT_LE(text->preferredHeight(), box.height) << text->text;
        ++lines;
    }
    EXPECT_EQ(lines, 7);
}
