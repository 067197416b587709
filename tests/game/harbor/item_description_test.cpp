/*
 * Opens the description of an item from the shipyard and feeds it items straight from the
 * inventory's drop functions. One test compares the facts shown, one checks that the stories fit
 * in each language, and the last covers closing and reopening. The fixture has the menu open
 * before a test begins, so the tests can start with its labels at once.
 */
#include <algorithm>
#include <set>

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "game/game_test.h"
#include "game/harbor/item_description_menu.h"
#include "game/shell/icon_tags.h"
#include "game/state/inventory_script.h"

namespace game {
namespace {

class ItemDescription : public GameTest {
protected:
    ItemDescription() { Play("include veteran\ninclude open_shipyard\ntap ItemInfo\nuntil menu item_description"); }

    static engine::Object& Part(std::string_view name) { return *Named("ItemDescription").Find(name); }
    static std::string Markup(std::string_view label) { return Part(label).Get<engine::Label>()->Markup(); }
    // Replaces the item on show while the menu stays open, so a loop can go through many items
    // without tapping.
    static void Describe(const InventoryItem& item) {
        Named("ItemDescription").Get<ItemDescriptionMenu>()->UpdateView(item);
    }
    // Characters in one row share the top of their caret, so the number of different tops is the
    // number of rows. Tops of 0, 0 and 20 make two rows.
    static int Rows(const engine::Label& label) {
        std::set<float> tops;
        for (int i = 0; i < label.CharacterCount(); ++i) tops.insert(label.Caret(i).min.y);
        return static_cast<int>(tops.size());
    }
};

// A missing text or picture is an error, which fails the test.
TEST_F(ItemDescription, TellsOfEveryItem) {
    const struct {
        int firstId, lastId, tier, stars, quality;
        // Lets the three kinds share one loop. DropHull takes one argument more than the others,
        // so a lambda without captures fills it in and converts to this pointer.
        InventoryItem (*drop)(int tier, int id, bool rare);
        std::string facts;
    } kinds[] = {
        {0, 2, 4, 5, 0, [](int tier, int id, bool rare) { return InventoryScript::DropHull(tier, id, 1, rare); },
         "Type: Hull, Rarity: Common"},
        {1000, 1003, 5, 1, 1, InventoryScript::DropCat, "Type: Cat, Rarity: Rare"},
        {10000, 10006, 14, 5, 2, InventoryScript::DropGadget, "Type: Gadget, Rarity: Common"},
    };
    for (const auto& kind : kinds) {
        std::string quality = "Quality: ";
        // A quality spans five tiers, counted from 0. Tier 4 shows five stars of quality 0, tier 5
        // one star of quality 1 and tier 14 five stars of quality 2.
        for (int i = 0; i < kind.stars; ++i) quality += IconTag(Icon::QualityStar, kind.quality);
        for (int id = kind.firstId; id <= kind.lastId; ++id) {
            SCOPED_TRACE(id);
            // The expected text also decides whether a rare item is dropped, so the two can't
            // drift apart.
            Describe(kind.drop(kind.tier, id, kind.facts.ends_with("Rare")));
            EXPECT_EQ(Markup("Quality"), quality);
            EXPECT_EQ(engine::PlainText(Markup("Kind") + ", " + Markup("Rarity")), kind.facts);
            EXPECT_FALSE(Part("Story").Get<engine::Label>()->Overflows());
        }
    }
}

// A translation runs longer than the English, and where words have no spaces between them its lines are broken by hand.
TEST_F(ItemDescription, EveryStoryFitsInEveryLanguageAndKeepsItsHandSetLines) {
    const struct {
        int firstId, lastId;
        InventoryItem (*drop)(int tier, int id, bool rare);
    } kinds[] = {
        {0, 2, [](int tier, int id, bool rare) { return InventoryScript::DropHull(tier, id, 1, rare); }},
        {1000, 1003, InventoryScript::DropCat},
        {10000, 10006, InventoryScript::DropGadget},
    };
    for (const std::string& language : engine::Localization::Languages()) {
        engine::Localization::SetLanguage(language);
        for (const auto& kind : kinds)
            for (int id = kind.firstId; id <= kind.lastId; ++id) {
                Describe(kind.drop(5, id, false));
                const engine::Label& story = *Part("Story").Get<engine::Label>();
                EXPECT_FALSE(story.Overflows()) << language << ", item " << id;
                // Stories without a break may wrap as they like. With two breaks there must be
                // three rows; a fourth would mean that a line set by hand was too long and
                // wrapped.
                if (const auto breaks = std::ranges::count(story.Markup(), '\n'); breaks > 0) {
                    EXPECT_EQ(Rows(story), breaks + 1) << language << ", item " << id;
                }
            }
    }
    // The language is global and outlasts this test, so it is put back for whatever runs next.
    engine::Localization::SetLanguage(engine::Localization::kDefaultLanguage);
}

TEST_F(ItemDescription, ClosingForgetsAnOpenHintAndBringsTheBarBack) {
    Play("tap HpHint\nwait 0.4");
    EXPECT_TRUE(Part("HpHint/Hint").Active());
    Play("back\nwait 0.6");
    // The picture of the item is removed on closing, so that the next opening doesn't add a second
    // one.
    EXPECT_TRUE(Part("Picture").Children().empty());

    Play("tap ItemInfo\nuntil menu item_description");
    EXPECT_FALSE(Part("HpHint/Hint").Active());
    // One tap must open the hint. Had the menu still believed it open from before, this tap would
    // close it instead.
    Play("tap HpHint\nwait 0.4");
    EXPECT_TRUE(Part("HpHint/Hint").Active());
    // The last tap needs the shipyard's Back button, so it also shows that the bar has returned.
    Play("back\nwait 0.6\ntap Back\nuntil menu harbor 2");
}

}  // namespace
}  // namespace game
