// The asset bank: read from a list of paths, looked up by exact name and kind.

#include "support/FrameworkWorld.h"
#include "support/TempDataDir.h"

#include "framework/tindral/framework/AssetBank.h"

#include "engine/data/JsonFile.h"
#include "engine/data/ObjectReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace F = Quarnel::Tindral::Framework;

namespace fwtest {
// What holds a bank in data (the scroll box does, for its pages).
class BankHolder : public engine::Behaviour {
    SL_COMPONENT(BankHolder, engine::Behaviour)
public:
    F::AssetBank assetBank;
};
}  // namespace fwtest

// This ties the JSON key to the member, so the object reader can fill the bank from scene text.
SL_REFLECT(fwtest::BankHolder) {
    t.Field("assetBank", &fwtest::BankHolder::assetBank);
}

namespace {
// Builds a bank the way a level does, by reading scene text into a scene, so that errors carry
// real JSON paths. The text is read in the constructor, and the tests then look at the report and
// the bank.
struct ReadBank {
    ReadBank(const test::TempDataDir& dir, const std::string& assets)
        : reader("scenes/pages.json", report, nullptr) {
        // The root must be set before the read, since the listed paths are resolved against it.
        engine::AssetCache::SetRoot(dir.root().string());
        scene = fw.game().world().CreateScene("Pages", 5, false);
        // The asset list is pasted in as raw JSON, which lets a test include entries that are not
        // strings.
        const std::string text =
            R"({"objects": [{"name": "Pages", "components": [{"type": "BankHolder", "assetBank": {"assets": )" +
            assets + "}}]}]}";
        if (auto doc = engine::ParseJsonText(text, "scenes/pages.json", report))
            reader.ReadScene(*doc, scene);
    }
    // Needs a successful read: it takes the first root object and its holder without checking that
    // they exist.
    const F::AssetBank& bank() const {
        return scene->GetRootGameObjects()[0]->GetComponent<fwtest::BankHolder>()->assetBank;
    }
    test::FrameworkWorld fw;
    engine::DataReport report;
    // Must stay below the report, which is passed to its constructor; members are built in the
    // order they are declared.
    engine::ObjectReader reader;
    engine::Scene* scene = nullptr;
};

// The font and one text are both named Body, in different folders, so that a lookup by name alone
// meets two candidates.
void WriteAssets(const test::TempDataDir& dir) {
    const std::string fixture = std::string(STARLANCE_SOURCE_DIR) + "/tests/framework/fixtures/foundation";
    std::filesystem::copy_file(fixture + "/sprites/rock.svg", dir.root() / "rock.svg");
    std::filesystem::create_directories(dir.root() / "fonts");
    std::filesystem::copy_file(engine::Font::kDefaultPath, dir.root() / "fonts/Body.ttf");
    dir.Write("pages/intro.txt", "Welcome");
    dir.Write("pages/Body.txt", "a text that shares the font's name");
}
}  // namespace

TEST(AssetBankTest, LooksUpByExactNameAndKind) {
    test::TempDataDir dir;
    WriteAssets(dir);
    // The order matters: the font Body precedes the text Body. A lookup stops at the first
    // matching name and only then checks the kind, so asking for the text gives null although one
    // is listed.
    ReadBank r(dir, R"(["fonts/Body.ttf", "rock.svg", "pages/intro.txt", "pages/Body.txt"])");
    ASSERT_TRUE(r.report.ok()) << r.report.issues().front().ToString();
    const F::AssetBank& bank = r.bank();
    ASSERT_EQ(bank.assets.size(), 4u);

    engine::LogCapture log;
    ASSERT_NE(bank.Get("Body"), nullptr);
    EXPECT_EQ(bank.Get("Body")->kind, F::AssetBank::Kind::Font) << "the first of that name";
    EXPECT_NE(bank.GetFont("Body"), nullptr);
    EXPECT_EQ(bank.GetTextAsset("Body"), nullptr) << "the first 'Body' is a font";
    EXPECT_TRUE(log.Contains("'Body' is a font, not a text asset", engine::LogLevel::Warning));
    ASSERT_NE(bank.GetSprite("rock"), nullptr);
    EXPECT_EQ(bank.GetSprite("rock")->name, "rock");
    EXPECT_EQ(bank.GetFont("rock"), nullptr);
    ASSERT_NE(bank.GetTextAsset("intro"), nullptr);
    EXPECT_EQ(bank.GetTextAsset("intro")->text, "Welcome");
    EXPECT_EQ(bank.GetSprite("Intro"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(bank.Get("missing"), nullptr);
    EXPECT_EQ(bank.GetSprite("missing"), nullptr);
    // The name was asked for twice above, through Get and through GetSprite, yet it is logged
    // once.
    EXPECT_EQ(log.Count("The asset bank has no asset named 'missing'"), 1) << "logged once per name";
}

TEST(AssetBankTest, BadPathsAreErrorsAtTheirJsonPath) {
    test::TempDataDir dir;
    WriteAssets(dir);
    ReadBank r(dir, R"(["rock.svg", "sound.mid", "pages/gone.txt", 3])");
    // The number added to this path is the entry's position in the list: 1 for the sound, 2 for
    // the absent text, 3 for the number. Entry 0 is good and still loads.
    const std::string at = "/objects/0/components/0/assetBank/assets/";
    EXPECT_TRUE(r.report.Has("scenes/pages.json", at + "1", "cannot tell what kind of asset 'sound.mid' is"));
    EXPECT_TRUE(r.report.Has("scenes/pages.json", at + "2", "pages/gone.txt"));
    EXPECT_TRUE(r.report.Has("scenes/pages.json", at + "3", "expected an asset path"));
    EXPECT_NE(r.bank().GetSprite("rock"), nullptr) << "the good entries are still there";
    EXPECT_EQ(r.bank().GetTextAsset("gone"), nullptr);
}
