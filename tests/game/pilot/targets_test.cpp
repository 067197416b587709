/*
 * Builds a small scene and checks that TouchPlaceOf finds a place only for objects a touch can get
 * to, and throws for the others.
 */
#include "pilot/targets.h"

#include "../game_test.h"

namespace {

using PilotTargets = GameTest;

TEST_F(PilotTargets, OnlyWhatAFingerCouldTouchIsReachable) {
    Play("wait 0");
    // Cover is 200 wide, lies at the same place as the 100 wide Covered and comes after it, so it
    // leaves no part of that button free.
    AddScene(R"(
        <Canvas name="Canvas" order="10000">
          <Image name="Panel" anchor="fill" touchable="true">
            <Button name="Free" size="100"><object name="Caption" size="50"/></Button>
            <Button name="Covered" size="100" at="300 0"/>
            <Image name="Cover" size="200" at="300 0" touchable="true"/>
            <Button name="Outside" size="100" at="5000 0"/>
            <Fade name="Fade" alpha="0"><Button name="Faded" size="100" at="-300 0"/></Fade>
          </Image>
        </Canvas>)");
    for (const char* name : {"Free", "Caption"}) EXPECT_NO_THROW(pilot::TouchPlaceOf(name)) << name;
    for (const char* name : {"Covered", "Outside", "Faded", "Missing"})
        EXPECT_THROW(pilot::TouchPlaceOf(name), std::runtime_error) << name;
}

}  // namespace
