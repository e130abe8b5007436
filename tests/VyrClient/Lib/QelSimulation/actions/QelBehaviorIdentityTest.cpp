// Every behaviour says who it is: its id and the type name its dump writes.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorBusMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharAirMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurt.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJump.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharKnockDown.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharNormalAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPush.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPushFollow.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharShock.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSliding.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSpawn.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSwimmingMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorSmoothHeading.h"
#include "core/QelDumpTarget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Builds one behaviour of each listed kind and checks the three places where it names itself: its
// numeric id, its name and its dump. The table pairs a factory with the expected id and text, and
// the loop creates, checks and destroys one object at a time. A new behaviour is covered by adding
// a row.
TEST(BehaviorIdentity, EachBehaviourCarriesItsIdAndTypeName)
{
    struct Case {
        // A factory rather than an object, so that construction happens inside the loop and the
        // unique_ptr there becomes the sole owner.
        std::function<CQelBehaviorBase*()> make;
        std::uint32_t id;
        const char* name;
    };
    // Names are compared letter for letter and ids by value. The ids are not consecutive, so they
    // are written out instead of being counted from the row.
    const Case cases[] = {
        {[] { return new CQelBehaviorCharSpawn; }, 1000, "Behavior_Spawn"},
        {[] { return new CQelBehaviorCharGroundMove; }, 1001, "Behavior_GroundMove"},
        {[] { return new CQelBehaviorCharSwimmingMove; }, 1003, "Behavior_SwimmingMove"},
        {[] { return new CQelBehaviorCharJump; }, 1004, "Behavior_Jump"},
        {[] { return new CQelBehaviorSmoothHeading; }, 1005, "Behavior_SmoothHeading"},
        {[] { return new CQelBehaviorCharNormalAttack; }, 1006, "Behavior_NormalAttack"},
        {[] { return new CQelBehaviorCharPushFollow; }, 1008, "Behavior_PushFollow"},
        {[] { return new CQelBehaviorCharPush; }, 1009, "Behavior_Push"},
        {[] { return new CQelBehaviorCharSliding; }, 1010, "Behavior_Sliding"},
        {[] { return new CQelBehaviorCharShock; }, 1011, "Behavior_Shock"},
        {[] { return new CQelBehaviorCharKnockDown; }, 1012, "Behavior_KnownDown"},
        {[] { return new CQelBehaviorCharHurt; }, 1013, "Behavior_Hurt"},
        {[] { return new CQelBehaviorBusMove; }, 1020, "Behavior_BusMove"},
        {[] { return new CQelBehaviorCharAirMove; }, 1021, "Behavior_Air_Move"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CQelBehaviorBase> behavior(c.make());
        EXPECT_EQ(behavior->GetBehaviorId(), c.id) << c.name;
        EXPECT_STREQ(behavior->GetBehaviorName(), c.name);
        // A fresh target for each behaviour keeps earlier dumps out of the comparison. The longest
        // expected text, for Behavior_SmoothHeading, takes 16 + 22 + 1 = 39 characters.
        CQelDumpTarget dump(256);
        behavior->Dump(dump);
        // The whole buffer must match, so a behaviour whose dump adds a further field or omits the
        // line end fails here.
        EXPECT_EQ(std::string(dump.GetBuffer()), std::string("behavior name : ") + c.name + "\n");
    }
}

} // namespace
