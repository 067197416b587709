/*
 * Checks the JSON text that game types are written to and read from. Writing is compared character
 * by character, because member order and number format are part of the result. Reading is lenient
 * about missing and unknown members but refuses a value that does not fit its type.
 */
#include "game/state/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/state/lootbox.h"
#include "game/state/ship_setup_data.h"

namespace game {
namespace {

TEST(Json, WritesMembersInOrderWithoutBlanks) {
    Lootbox box;
    box.items.emplace_back().hpFromNominal = 0.95f;
    // A quote, a backslash and a line break need escaping; the colon and the accented letter must
    // pass through unchanged.
    box.name = "a\"b\\\n:é";
    const std::string text = ToJson(box);
    EXPECT_EQ(text,
              R"({"randItemsCount":0,"items":[{"tier":-1,"lvl":0,"hpFromNominal":0.95,"isNew":true,"fuzePoints":0,)"
              R"("rarityBonus":-1.0,"rarityType":-1,"hullData":{"id":-1,"activeSlots":[false,false,false,false],)"
              R"("selected":false,"shield":false,"hasAbility":false},"catData":{"id":-1,"installedSlotIdx":-1,)"
              R"("dmgFromNominal":1.0,"extraDmgFromNominal":1.0,"critChanceFromNominal":1.0}}],"openingStartTime":"",)"
              R"("secToOpen":0,"secLeftToOpen":0,"name":"a\"b\\\u000a:é","piastres":0,"ruby":0,"mana":0,"battery":0,)"
              R"("imgIdx":0,"leagueNum":1,"lvl":0})");
    EXPECT_EQ(FromJson<Lootbox>(text), box);
}

TEST(Json, FloatsComeBackExactly) {
    // Includes two neighbouring floats, which would become equal if too few digits were written.
    for (float value : {1.15f, std::nextafter(1.15f, 2.0f), 1e-20f, 3e30f, 16777216.0f})
        EXPECT_EQ(FromJson<float>(ToJson(value)), value);
    // JSON has no way to write NaN.
    EXPECT_EQ(ToJson(std::nanf("")), "0.0");
}

TEST(Json, MissingMembersAreZeroAndUnknownOnesIgnored) {
    // The first value is the largest 32-bit unsigned number. A null leaves the name at its
    // default, and the short array is filled up with zeros.
    const auto ship = FromJson<ShipSetupData>(R"({"Strenth":4294967295,"x":[1],"NickName":null,"ItemsTypeBonus":[7]})");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->Strenth, 4294967295u);
    EXPECT_EQ(ship->Lvl, 0);
    EXPECT_EQ(ship->RarityBonus, 0);
    EXPECT_EQ(ship->ItemsTypeBonus, (PerSlot<int>{7, 0, 0, 0}));
}

TEST(Json, RefusesWhatDoesNotFit) {
    // 2147483648 is one more than an int holds, and 1e39 is beyond the largest float. Nor is there
    // any conversion between types: "1" is no number and 1 is no bool.
    for (const char* text : {"", "null", "[]", "{", "{}x", R"({"Lvl":"1"})", R"({"Lvl":1.5})", R"({"Lvl":2147483648})",
                             R"({"Strenth":-1})", R"({"Shield":1})", R"({"RarityBonus":1e39})", R"({"ItemsHP":{}})"})
        EXPECT_FALSE(FromJson<ShipSetupData>(text)) << text;
}

}  // namespace
}  // namespace game
