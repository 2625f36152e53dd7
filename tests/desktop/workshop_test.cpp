// The workshop outfit files and editor: names become one checked path
// component, only whole PNGs within the limits are copied, and the editor's
// cards, removal and publishing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/files.h"
#include "engine/world.h"
#include "platform/file_dialog.h"
#include "engine/backend.h"
#include "support/harness.h"
#include "support/ui_press.h"
#include "support/png_file.h"
#include "support/scripted_platform.h"
#include "ui/outfit_cells.h"
#include "ui/ui.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;

// Appends v most significant byte first, the order PNG uses for its numbers: 256 becomes the bytes
// 00 00 01 00.
void Be32(std::string& s, uint32_t v) {
    for (int sh = 24; sh >= 0; sh -= 8) s += char((v >> sh) & 0xFF);
}

// The bitwise CRC-32 that PNG chunks carry: start from all ones, take each byte low bit first, and
// invert at the end. Reading the bytes as unsigned char matters, because a negative char would be
// sign-extended and disturb the upper bits of c.
uint32_t Crc(const std::string& s) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : s) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// The length field counts the data alone, while the checksum covers type and data but not the
// length. badCrc flips the lowest checksum bit, so the chunk keeps its shape and only its checksum
// is wrong.
void Chunk(std::string& png, const std::string& type, const std::string& data, bool badCrc = false) {
    Be32(png, uint32_t(data.size()));
    png += type + data;
    Be32(png, Crc(type + data) ^ (badCrc ? 1u : 0u));
}

// A PNG's bytes as the checks read them: signature, IHDR, an IDAT of
// `padding` bytes and IEND.
std::string Png(uint32_t w, uint32_t h, size_t padding = 16, bool badCrc = false, bool withEnd = true) {
    std::string png = "\x89PNG\r\n\x1A\n";
    std::string ihdr;
    Be32(ihdr, w);
    Be32(ihdr, h);
    // The explicit length 5 keeps the zero bytes; built from the bare literal, the string would
    // stop at the first of them. With the two sizes this makes the 13 bytes an IHDR must hold: 4 +
    // 4 + 5.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(png, "IHDR", ihdr, badCrc);
    // The data is plain filler and no compressed picture. Cases built on it test the file's
    // structure and sizes; the test that looks at drawn pixels uses test::PngFile instead.
    Chunk(png, "IDAT", std::string(padding, 'x'));
    if (withEnd) Chunk(png, "IEND", "");
    return png;
}

// The stream is a temporary, so it is flushed and closed at the end of its statement and the file
// is complete before the path is returned. Binary mode keeps the line-end bytes of the PNG
// signature unchanged on every platform. The directory must already exist, and a failed write is
// not reported here.
std::string WriteFile(const std::string& dir, const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The length limit is inclusive: 48 characters pass and 49 do not. A dot is refused anywhere,
// which covers ".", ".." and "a.png" alike, and a space is accepted inside a name but not at
// either end.
TEST(WorkshopNames, EachNameIsOneSafePathComponent) {
    const struct {
        std::string name;
        bool ok;
    } cases[] = {
        {"Outfit 1", true}, {"x-y_z", true},  {std::string(48, 'a'), true}, {"", false},
        {".", false},       {"..", false},    {"a/b", false},               {"a\\b", false},
        {" lead", false},   {"trail ", false}, {std::string(49, 'a'), false}, {"\xC3\xA9t\xC3\xA9", false},
        {"a:b", false},     {"a\nb", false},  {"~", false},                 {"a.png", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::WorkshopNameValid(c.name), c.ok) << c.name;
        // An empty path is how a refused name is reported, so both functions have to agree on each
        // case.
        EXPECT_EQ(game::OutfitDirPath(c.name).empty(), !c.ok) << c.name;
    }
}

TEST(WorkshopNames, PathsStayInTheOutfitsFolder) {
    EXPECT_EQ(game::OutfitDirPath("Outfit 1"), "workshop/outfits/Outfit 1/");
    EXPECT_EQ(game::OutfitPath("Outfit 1", "slotHead"), "workshop/outfits/Outfit 1/head.png");
    EXPECT_EQ(game::OutfitPath("Outfit 1", "slotGlasses"), "workshop/outfits/Outfit 1/glasses.png");
    EXPECT_EQ(game::OutfitInfoPath("Outfit 1"), "workshop/outfits/Outfit 1/info.txt");
    // A slot that has no outfit image yields an empty path, just as a refused folder name does on
    // the next line.
    EXPECT_EQ(game::OutfitPath("Outfit 1", "slotWeapon"), "");
    EXPECT_EQ(game::OutfitPath("../../etc", "slotHead"), "");
    // Folder name and slot joined by a dash form the item id. The editor's cards, the catalogue
    // and the hero's slots are all checked against this form further down.
    EXPECT_EQ(game::OutfitId("Outfit 1", "slotNeck"), "Outfit 1-slotNeck");
}

TEST(WorkshopImport, OnlyWholePngsWithinTheLimitsAreCopied) {
    test::Harness h;
    const std::string src = test::TempDir("images");
    // A directory whose name ends in .png, for the case where the name looks right but there is no
    // file to read.
    fs::create_directories(src + "/folder.png");
    // The source files are written while this table is being built, so they exist before the loop
    // starts. An empty refusal means the copy must succeed. The byte limit case passes the whole
    // limit as padding; signature, chunk headers, IHDR data and checksums add 57 bytes, so it goes
    // over by that much while its 64 x 64 size stays acceptable.
    const struct {
        const char* what;
        std::string path;
        const char* refusal;
    } cases[] = {
        {"256 x 256", WriteFile(src, "a.png", Png(256, 256)), ""},
        {"1 x 1", WriteFile(src, "b.png", Png(1, 1)), ""},
        {"257 x 10", WriteFile(src, "c.png", Png(257, 10)), "info_image_too_large_x"},
        {"10 x 257", WriteFile(src, "d.png", Png(10, 257)), "info_image_too_large_x"},
        {"text named .png", WriteFile(src, "e.png", "hello, not an image at all, long enough to read"), "info_image_not_png"},
        {"damaged header", WriteFile(src, "f.png", Png(64, 64, 16, true)), "info_image_not_png"},
        {"cut short", WriteFile(src, "g.png", Png(64, 64, 16, false, false)), "info_image_not_png"},
        {"zero width", WriteFile(src, "h.png", Png(0, 64)), "info_image_not_png"},
        {"over the byte limit", WriteFile(src, "i.png", Png(64, 64, game::kOutfitImageMaxBytes)), "info_image_file_too_big_x"},
        {"a folder", src + "/folder.png", "info_image_not_png"},
        {"missing", src + "/none.png", "info_image_not_png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string to = game::OutfitPath("Checks", "slotHead");
        // All cases share one destination. Without this removal, the copy left by an accepted case
        // would make a later refused case look as if it had been copied.
        eng::files::Remove(to);
        EXPECT_EQ(game::OutfitImageImport(c.path, to), c.refusal);
        const bool copied = std::string(c.refusal).empty();
        ASSERT_EQ(eng::files::Exists(to), copied);
        if (copied) {
            std::ifstream in(c.path, std::ios::binary);
            // The braces make the end-of-stream iterator, so the whole source is read, zero bytes
            // included, and the copy is compared byte for byte.
            const std::string want((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(eng::files::ReadText(to).value_or(""), want);
        }
    }
    // Nothing is written outside the outfit folders, whatever the caller asks.
    EXPECT_EQ(game::OutfitImageImport(cases[0].path, "survivor.json"), "info_image_not_png");
    EXPECT_FALSE(eng::files::Exists("survivor.json.png"));
    // No temporary file is left beside the copy.
    for (const std::string& f : eng::files::List("workshop/outfits/Checks")) EXPECT_EQ(f.find(".tmp"), std::string::npos);
}

// Returns the text of the last visible pop visited, or an empty string when none shows. Hidden
// pops are passed over, but an older one that is still visible can be picked up, so callers that
// reuse a scene clear the pops first.
std::string CenterPopText() {
    std::string text;
    eng::W().each<game::PopDmgText>([&](game::PopDmgText& p) {
        if (!p.life.hide) text = p.txt;
    });
    return text;
}

TEST(WorkshopImport, DialogAnswersAndTheirMessages) {
    // Declared before the harness, so it is in place when the game boots and is destroyed after
    // it.
    test::ScriptedPlatform p;
    test::Harness h;
    // Pops live in the run's scene: let the boot's scene change pass first.
    ASSERT_GE(h.stepUntil([] { return eng::W().sceneName() == "RoomGame"; }), 0);
    const std::string src = test::TempDir("images");
    const std::string to = game::OutfitPath("Mine", "slotNeck");
    // The accepted case has to stay last: the destination is not cleared between cases, and the
    // three before it expect no file there. An empty message means that no text is checked.
    const struct {
        const char* what;
        std::string answer;
        bool copied;
        std::string message;
    } cases[] = {
        {"cancelled", "", false, "No file selected..."},
        {"too large", WriteFile(src, "big.png", Png(300, 20)), false, "Your image is too large! At most 256x256 pixels; try 128x128."},
        {"not an image", WriteFile(src, "note.png", std::string(100, 'n')), false, "That file is not a PNG image."},
        {"fits", WriteFile(src, "ok.png", Png(128, 128)), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the pops of the case before, so that CenterPopText can only find a message from
        // this one.
        eng::W().each<game::PopDmgText>([](game::PopDmgText& t) { eng::W().destroy(&t); });
        int answered = 0;
        // Starts as the opposite of the expected result, so a callback that never runs cannot pass
        // for a right answer.
        bool result = !c.copied;
        game::ImageCopyToPath(to, [&](bool copied) {
            ++answered;
            result = copied;
        });
        ASSERT_EQ(p.fileDialog.calls.last("openPng")->args.at(0).str(), "Select an image:");
        ASSERT_TRUE(p.fileDialog.answer(c.answer));
        h.step(1);
        // Exactly one call is expected, also when the dialog is cancelled or the image refused:
        // the caller hears about a failure through the same callback.
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(result, c.copied);
        EXPECT_EQ(eng::files::Exists(to), c.copied);
        if (!c.message.empty()) EXPECT_EQ(CenterPopText(), c.message);
    }
}

TEST(WorkshopImport, WithoutADesktopDialogTheGamesPickerAnswers) {
    test::ScriptedPlatform p;
    test::Harness h;
    const std::string png = Png(32, 32);
    // The game's own picker takes its images from this folder, so the file must be there before
    // the picker opens.
    eng::files::WriteText("workshop/import/hat.png", png);
    bool copied = false;
    game::ImageCopyToPath(game::OutfitPath("Mine", "slotHead"), [&](bool ok) { copied = ok; });
    const int id = p.fileDialog.waiting().front();
    // Reports that no dialog could be shown, which is not the same as a cancelled one: the request
    // stays open and passes to the picker, and the callback fires once an image is chosen there.
    platform::PostDialogUnavailable(id);
    h.step(1);
    // The picker lists the import folder's image first, then its close item.
    game::MenuItem* pick = nullptr;
    eng::W().each<game::MenuItem>([&](game::MenuItem& m) {
        if (!pick && m.ID == "btnPickImage") pick = &m;
    });
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->text, "hat.png");
    // Runs the item's action directly, in place of a mouse click on it.
    pick->callback(*pick);
    h.step(1);
    EXPECT_TRUE(copied);
    EXPECT_EQ(eng::files::ReadText(game::OutfitPath("Mine", "slotHead")).value_or(""), png);
}

TEST(DesktopDialog, ToolsGetAnArgumentVector) {
    // The title travels as one argument, so nothing in it is ever run.
    const std::string title = "Pick; rm -rf ~ $(x) `y`";
    // This tool takes its options joined by "=". The start folder gains a closing slash,
    // "/home/me" becoming "/home/me/".
    const std::vector<std::string> z = platform::DialogArguments("/usr/bin/zenity", title, "/home/me");
    const std::vector<std::string> wantZ = {"/usr/bin/zenity", "--file-selection", "--title=" + title,
                                            "--filename=/home/me/", "--file-filter=Images | *.png *.PNG"};
    EXPECT_EQ(z, wantZ);
    // This tool takes the title as a separate argument after its option. The start folder "/" must
    // stay a single slash.
    const std::vector<std::string> k = platform::DialogArguments("/usr/bin/kdialog", title, "/");
    const std::vector<std::string> wantK = {"/usr/bin/kdialog", "--title", title, "--getopenfilename", "/",
                                            "Images (*.png)"};
    EXPECT_EQ(k, wantK);
    // Only a bare program name is looked up; one with a path in it finds nothing, like an empty
    // one. The last check needs a machine that has sh.
    EXPECT_EQ(platform::FindProgram("../sh"), "");
    EXPECT_EQ(platform::FindProgram(""), "");
    EXPECT_NE(platform::FindProgram("sh"), "");
}

// Gives each test a running game with the editor open on the folder "Two", which holds a head and
// a neck image and an empty info file, so it has no published id yet. The files are written before
// the menu opens, because the editor reads the folder then.
class WorkshopEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // The editor dresses the run's hero.
        ASSERT_GE(h.stepUntil([] { return eng::W().first<game::Player>() != nullptr; }), 0);
        for (const char* slot : {"slotHead", "slotNeck"}) eng::files::WriteText(game::OutfitPath("Two", slot), Png(8, 8));
        eng::files::WriteText(game::OutfitInfoPath("Two"), "");
        // A folder whose name we would never make is not listed.
        eng::files::WriteText("workshop/outfits/bad.name/info.txt", "");
        game::MenuShowOutfitWorkshop("Two");
    }
    // A filled slot has two entries with the same outfitSlot, the card and its remove button, and
    // only the ID tells them apart. Returns null when there is no match. Look entries up again
    // after a removal, since the reload may replace them.
    game::OutfitItem* Card(const std::string& slot, const char* id = "outfitItem") {
        game::OutfitItem* found = nullptr;
        eng::W().each<game::OutfitItem>([&](game::OutfitItem& c) {
            if (!found && c.ID == id && c.outfitSlot == slot) found = &c;
        });
        return found;
    }
    test::ScriptedPlatform p;
    test::Harness h;
};

TEST_F(WorkshopEditor, CardsFollowTheFolder) {
    EXPECT_EQ(game::workshop().outfitDirs, std::vector<std::string>{"Two"});
    EXPECT_EQ(game::workshop().outfitItemCount, 2);
    int cards = 0, removes = 0;
    // The conditional picks which counter to increment, so every entry that is not a card counts
    // as a remove button.
    eng::W().each<game::OutfitItem>([&](game::OutfitItem& c) { ++(c.ID == "outfitItem" ? cards : removes); });
    // Empty slots get a card too, hence four cards, while only the two slots with an image get a
    // remove button.
    EXPECT_EQ(cards, 4);
    EXPECT_EQ(removes, 2);
    // A sprite below zero marks a card without an image.
    EXPECT_TRUE(Card("slotHead")->sprite >= 0);
    EXPECT_TRUE(Card("slotPants")->sprite < 0);
    EXPECT_EQ(Card("slotNeck")->value, "Two-slotNeck");

    // Removing a slot reloads the folder; a slot whose file is gone does nothing.
    game::OutfitItem* remove = Card("slotHead", "removeItem");
    ASSERT_NE(remove, nullptr);
    game::WorkshopItemClicked(*remove);
    EXPECT_FALSE(eng::files::Exists(game::OutfitPath("Two", "slotHead")));
    EXPECT_EQ(game::workshop().outfitItemCount, 1);
    game::OutfitItem* neckRemove = Card("slotNeck", "removeItem");
    eng::files::Remove(game::OutfitPath("Two", "slotNeck"));
    game::WorkshopItemClicked(*neckRemove);
    // The count went from 2 to 1 with the head. It stays 1 although the neck file is gone from
    // disk, which shows that this click did not reload the folder.
    EXPECT_EQ(game::workshop().outfitItemCount, 1);
}

TEST_F(WorkshopEditor, PublishingKeepsTheItemIdForItsPage) {
    game::MenuItem* view = nullptr;
    game::MenuItem* publish = nullptr;
    // The menu keeps handles rather than pointers, and a handle may no longer lead to a menu item,
    // so each result is tested before use.
    for (eng::Handle hd : game::workshop().items) {
        auto* m = eng::W().get<game::MenuItem>(hd);
        if (m && m->ID == "viewSteam") view = m;
        if (m && m->ID == "publish") publish = m;
    }
    ASSERT_TRUE(view && publish);
    EXPECT_EQ(publish->text, "PUBLISH");
    game::WorkshopItemClicked(*view);
    // With no published id there is no page to show, so the click must not reach the overlay.
    EXPECT_EQ(p.steam.calls.count("openOverlayPage"), 0);

    // An answer of 0 stands for a failed submission; any other value is the id of the new item.
    // The game is not stepped in this test, so each click has to produce its message at once.
    p.steam.submitAnswer = 0;
    game::WorkshopItemClicked(*publish);
    EXPECT_EQ(CenterPopText(), "Failed to create workshop item");
    p.steam.submitAnswer = 4242;
    game::WorkshopItemClicked(*publish);
    EXPECT_EQ(CenterPopText(), "Workshop item created");
    EXPECT_EQ(game::workshop().workingSteamId, 4242u);
    // The id is stored as decimal text with a line end, which is what lets a later opening of the
    // folder recover it.
    EXPECT_EQ(eng::files::ReadText(game::OutfitInfoPath("Two")).value_or(""), "4242\n");
    game::WorkshopItemClicked(*view);
    ASSERT_EQ(p.steam.calls.count("openOverlayPage"), 1);
    EXPECT_NE(p.steam.calls.last("openOverlayPage")->args.at(0).str().find("?id=4242"), std::string::npos);

    // Opening the folder again finds the published id.
    game::MenuShowEditOutfit("Two", true);
    EXPECT_EQ(game::workshop().workingSteamId, 4242u);
}

TEST_F(WorkshopEditor, SwitchesStoredOffLeaveTheHeroStill) {
    int switches = 0;
    eng::W().each<game::WidgetCheckbox>([&](game::WidgetCheckbox& c) {
        if (c.ID == "21" || c.ID == "22") {
            ++switches;
            EXPECT_FALSE(c.checked);
        }
    });
    // The count proves that both boxes exist; without it the check inside the loop would pass when
    // neither was found. The hero count below serves the same purpose.
    EXPECT_EQ(switches, 2);
    int heroes = 0;
    eng::W().each<game::Player>([&](game::Player& pl) {
        ++heroes;
        EXPECT_EQ(pl.traits().bodyWiggleMax, 0);
        // A hero without a weapon entity is accepted; one that has it must not show it.
        if (eng::Entity* wpn = eng::W().find(pl.weapon)) EXPECT_FALSE(wpn->visible);
    });
    EXPECT_GT(heroes, 0);
}

}  // namespace

namespace {

TEST(WorkshopMenu, CreateOutfitsOpensTheEditorAndNewOutfitMakesAFolder) {
    test::ScriptedPlatform p;
    test::Harness h;
    ASSERT_GE(h.stepUntil([] { return eng::W().first<game::Player>() != nullptr; }), 0);
    game::Menu& m = game::MenuCreate();
    game::ShowWorkshopButtons(m);
    game::MenuItem* create = nullptr;
    eng::W().each<game::MenuItem>([&](game::MenuItem& b) {
        if (b.ID == "outfitWorkshop") create = &b;
    });
    // The button exists on desktop only. Elsewhere the editor is opened directly, so the rest of
    // the test runs on either kind of build.
    if (!game::IsDesktop()) {
        EXPECT_EQ(create, nullptr);
        game::MenuShowOutfitWorkshop();
    } else {
        ASSERT_NE(create, nullptr);
        EXPECT_EQ(create->text, "Create outfits");
        game::WorkshopItemClicked(*create);
    }
    ASSERT_NE(eng::W().first<game::WidgetOutfitShop>(), nullptr);
    EXPECT_TRUE(game::workshop().outfitDirs.empty());

    game::MenuItem* fresh = nullptr;
    eng::W().each<game::MenuItem>([&](game::MenuItem& b) {
        // Items already on their way out are skipped, so the click goes to a button that is still
        // in use.
        if (b.ID == "newOutfit" && b.alive()) fresh = &b;
    });
    ASSERT_NE(fresh, nullptr);
    game::WorkshopItemClicked(*fresh);
    // With no folders present the first name made is "Outfit 1", and the editor moves straight
    // into it with no images yet.
    EXPECT_EQ(game::workshop().outfitDirs, std::vector<std::string>{"Outfit 1"});
    EXPECT_EQ(game::workshop().workingDir, "Outfit 1");
    EXPECT_EQ(game::workshop().outfitItemCount, 0);
}

}  // namespace

namespace {

// The element of the dump's UI list with the id and text; null when none shows.
const eng::Value* UiElementOf(const eng::Value& dump, const std::string& id, const std::string& text) {
    // A reference into the dump, not a copy: the pointer returned below is valid only while the
    // caller keeps that dump.
    const eng::Value& els = dump.get("ui").get("elements");
    for (size_t i = 0; i < els.size(); ++i)
        if (els.at(i).get("ID").str() == id && els.at(i).get("text").str() == text) return &els.at(i);
    return nullptr;
}

// Takes x and y as the element's top left corner: x 100 with width 40 is clicked at 120. Move,
// press and release each get a step of their own, so the game sees the pointer arrive before the
// button goes down and sees it held before it comes up.
void ClickCentre(test::Harness& h, const eng::Value& e) {
    eng::input_feed::MouseMove(e.get("x").num() + e.get("w").num() / 2, e.get("y").num() + e.get("h").num() / 2);
    h.step();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
}

// Opening a folder with head and neck images in the editor dresses the hero in
// exactly those two: catalogue items that the equip finds, drawn by the rig
// with each slot image's own sprite, yet no part of the wardrobe's lists, the
// item counts, the unseen marks or the next launch's inventory.
TEST(WorkshopOutfits, AFolderWithHeadAndNeckImagesDressesTheHeroInExactlyThoseTwo) {
    // Shared by both launches. The inner block ends the first game completely before the second
    // one starts on the same data.
    const std::string dir = test::TempDir("workshop-outfits");
    {
        test::ScriptedPlatform p;
        test::HarnessOptions o;
        o.dataDir = dir;
        test::Harness h(o);
        ASSERT_GE(h.stepUntil([] { return eng::W().first<game::PlayerFighter>() != nullptr; }), 0);
        h.step(3);
        // The two images differ in size, so the sprite sizes checked below also tell whether head
        // and neck were mixed up.
        eng::files::WriteText(game::OutfitPath("Two", "slotHead"), Png(40, 24));
        eng::files::WriteText(game::OutfitPath("Two", "slotNeck"), Png(16, 32));
        eng::files::WriteText(game::OutfitInfoPath("Two"), "");
        // Taken before the outfit is worn, as the baselines that the total and the list length
        // must still match afterwards.
        const double outfitsTotal = game::config().itemInfo.get("outfitsTotal").num();
        const size_t heads = game::ItemArrayBySlot("slotHead").size();

        game::MenuShowOutfitWorkshop();
        h.step(60);  // the panel slides in
        const eng::Value shown = h.dump();  // the element below points into it
        const eng::Value* folder = UiElementOf(shown, "editItem", "Two");
        ASSERT_NE(folder, nullptr) << "the folder is listed";
        ClickCentre(h, *folder);
        EXPECT_EQ(game::workshop().outfitItemCount, 2);

        const eng::Value d = h.dump();
        const eng::Value& hero = d.get("players").at(0);
        const eng::Value& slots = hero.get("slots");
        EXPECT_EQ(slots.get("slotHead").str(), "Two-slotHead");
        EXPECT_EQ(slots.get("slotNeck").str(), "Two-slotNeck");
        EXPECT_EQ(slots.get("slotPants").str(), "itemNone");
        EXPECT_EQ(slots.get("slotGlasses").str(), "itemNone");
        EXPECT_TRUE(hero.get("hasHat").truthy());
        EXPECT_TRUE(hero.get("hasNeck").truthy());
        EXPECT_FALSE(hero.get("hasPants").truthy());
        EXPECT_FALSE(hero.get("hasGlasses").truthy());

        // The rig draws the slot images: sprites of their size (no texture headless).
        const game::PlayerFighter& pig = *eng::W().first<game::PlayerFighter>();
        const eng::SpriteId hat = pig.parts().hatSprite, neck = pig.parts().neckSprite;
        EXPECT_EQ(eng::SpriteName(hat), "sprite_workshop_Two-slotHead");
        EXPECT_EQ(eng::SpriteName(neck), "sprite_workshop_Two-slotNeck");
        EXPECT_EQ(eng::SpriteWidth(hat), 40);
        EXPECT_EQ(eng::SpriteHeight(hat), 24);
        EXPECT_EQ(eng::SpriteWidth(neck), 16);
        EXPECT_EQ(pig.parts().hatDepth, 0);
        EXPECT_EQ(pig.parts().neckDepth, 0);

        const eng::Value item = game::ItemGetById("Two-slotHead");
        ASSERT_TRUE(item.isRecord());
        EXPECT_EQ(item.get("itemSLot").str(), "slotHead");
        EXPECT_EQ(item.get("itemSprite").str(), "sprite_workshop_Two-slotHead");
        EXPECT_EQ(item.get("source").str(), "workshop");
        EXPECT_EQ(game::ItemArrayBySlot("slotHead").size(), heads);
        // The counts are worked out again first; otherwise the comparison would only read the old
        // total.
        game::ItemInfoCountItems();
        EXPECT_EQ(game::config().itemInfo.get("outfitsTotal").num(), outfitsTotal);
        game::ItemsAcknowledge();
        EXPECT_FALSE(game::ItemIsUnseen("Two-slotHead"));
        for (const eng::Value& id : game::config().itemInfo.get("items").arr()) EXPECT_NE(id.str(), "Two-slotHead");

        // Taking the image out takes the item with it.
        game::OutfitItem* remove = nullptr;
        eng::W().each<game::OutfitItem>([&](game::OutfitItem& c) {
            if (c.ID == "removeItem" && c.outfitSlot == "slotNeck") remove = &c;
        });
        ASSERT_NE(remove, nullptr);
        game::WorkshopItemClicked(*remove);
        EXPECT_TRUE(game::ItemGetById("Two-slotNeck").isUndefined());
        // Removing the image must also undress the hero: the neck falls back to the empty item
        // while the head, whose file is still there, stays on.
        EXPECT_EQ(game::ItemIdInSlotOfChar(pig, "slotNeck"), "itemNone");
        EXPECT_EQ(game::ItemIdInSlotOfChar(pig, "slotHead"), "Two-slotHead");
        h.step(3);  // the coalesced save
    }
    // The next launch does not put the outfit on again from the save.
    test::ScriptedPlatform p;
    test::HarnessOptions o;
    o.dataDir = dir;
    test::Harness h(o);
    ASSERT_GE(h.stepUntil([] { return eng::W().first<game::PlayerFighter>() != nullptr; }), 0);
    h.step(3);
    EXPECT_EQ(h.dump().get("players").at(0).get("slots").get("slotHead").str(), "itemNone");
    // The save still names the head item, but at launch the catalogue does not know it. The slot
    // therefore falls back to empty and the log records why. The neck was taken off before the
    // save.
    EXPECT_TRUE(h.logHas("holds the unknown item Two-slotHead"));
}

// A drawn frame of the editor: the hero wears the folder's two pictures, the
// hat above its crown and the collar under its chin.
TEST(WorkshopOutfits, TheHeroIsDrawnWearingTheFoldersPictures) {
    // The frame whose picture is taken. The check below requires more than 100 frames to be left,
    // so the editor can open and settle before it.
    constexpr int64_t kShot = 700;
    test::ScriptedPlatform p;
    test::HarnessOptions o;
    o.screenshots = {{kShot, test::TempDir("workshop-look") + "/editor.png"}};
    test::Harness h(o);
    ASSERT_GE(h.stepUntil([] { return eng::W().first<game::PlayerFighter>() != nullptr; }), 0);
    ASSERT_LT(h.frames(), kShot - 100);
    // Written as red, green, blue, alpha; the first three bytes return in the spot colours below.
    const uint32_t magenta = 0xC81EA0FF, cyan = 0x14C8E6FF;
    // The inner function copies the colour, since c is gone by the time the image writer calls it.
    auto solid = [](uint32_t c) { return [c](int, int) { return c; }; };
    eng::files::WriteText(game::OutfitPath("Look", "slotHead"), test::PngFile(24, 12, solid(magenta)));
    eng::files::WriteText(game::OutfitPath("Look", "slotNeck"), test::PngFile(20, 8, solid(cyan)));
    game::MenuShowOutfitWorkshop("Look");
    while (h.frames() <= kShot) h.step();  // through the rendered frame

    const game::PlayerFighter& pig = *eng::W().first<game::PlayerFighter>();
    const double xs = pig.imageXscale, ys = pig.imageYscale;
    // The spots are placed by scale alone, without any rotation, so they only meet the pictures
    // when the body is upright.
    ASSERT_NEAR(std::fmod(pig.imageAngle + 360, 360), 0, 0.5) << "the pig stands upright";
    // The pictures' middles in body pixels: the hat (24 x 12) on the crown, the collar at (16, 12).
    struct Spot {
        double bx, by;
        int colour;
    };
    const Spot spots[] = {{16, -36, eng::MakeColor(0xC8, 0x1E, 0xA0)}, {16, 12, eng::MakeColor(0x14, 0xC8, 0xE6)}};
    for (const Spot& s : spots) {
        double wx = 0, wy = 0;
        // Body pixels are scaled and added to the rig's origin, then turned into window
        // coordinates. At a scale of 0.5 the hat's spot (16, -36) would lie 8 right of that origin
        // and 18 above it.
        test::WindowFromWorld(pig.parts().hx + s.bx * xs, pig.parts().hy + s.by * ys, wx, wy);
        int c = -1;
        ASSERT_TRUE(eng::backend::ReadPixel(int(wx), int(wy), c));
        // The differences of the three channels are added up: 4 off in each still passes, 5 in
        // each does not. The two test colours are 420 apart, so one can never be taken for the
        // other.
        EXPECT_LE(std::abs(eng::ColorR(c) - eng::ColorR(s.colour)) + std::abs(eng::ColorG(c) - eng::ColorG(s.colour)) +
                      std::abs(eng::ColorB(c) - eng::ColorB(s.colour)),
                  12)
            << std::hex << c << " at " << std::dec << wx << ", " << wy;
    }
}

}  // namespace
