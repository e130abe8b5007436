// Event-id lists: one line per id gives the declaration, the definition and
// the row that registration, unregistration and naming go through.
#include "RwsTestSupport.h"

#include "core/RwsEventTable.h"
#include "core/RwsRegisteredMsgs.h"

#include <cstring>

// Each use passes another macro as X, which turns the same lines into declarations, definitions or
// table rows. A new id therefore needs one line here, and the three cannot get out of step.
#define RWSTEST_EVENT_IDS(X)                                                                                           \
    X(g_EventTestFirst, "g_EventTestFirstStr", "int")                                                                  \
    X(g_EventTestSecond, "g_EventTestSecondStr", nullptr)                                                              \
    /* one line per id, above this one */
RWSTEST_EVENT_IDS(RWS_EVENT_ID_DECLARE)
RWSTEST_EVENT_IDS(RWS_EVENT_ID_DEFINE)

namespace {

using rwstest::FrameworkTest;

const RWS::SEventIdRow kTestEventIds[] = {RWSTEST_EVENT_IDS(RWS_EVENT_ID_ROW)};

using RwsEventTable = FrameworkTest;

TEST_F(RwsEventTable, RegistersEveryRowUnderItsNameAndUnregistersThemAll)
{
    // One row per line of the list; this count has to change together with the list.
    static_assert(std::size(kTestEventIds) == 2);
    EXPECT_EQ(g_EventTestFirst.GetRegisteredMsgs(), nullptr);
    RWS::RegisterMsgs(kTestEventIds);
    ASSERT_NE(g_EventTestFirst.GetRegisteredMsgs(), nullptr);
    ASSERT_NE(g_EventTestSecond.GetRegisteredMsgs(), nullptr);
    EXPECT_STREQ(g_EventTestFirst.GetRegisteredMsgs()->GetName(), "g_EventTestFirstStr");
    EXPECT_STREQ(g_EventTestSecond.GetRegisteredMsgs()->GetName(), "g_EventTestSecondStr");
    EXPECT_EQ(g_EventTestFirst.m_registered_count, 1);

    // Each id was registered once, so a single pass over the table is enough to detach them all.
    RWS::UnRegisterMsgs(kTestEventIds);
    EXPECT_EQ(g_EventTestFirst.GetRegisteredMsgs(), nullptr);
    EXPECT_EQ(g_EventTestSecond.GetRegisteredMsgs(), nullptr);
}

// No framework is open here: the name comes from the table's row and not from a registered record.
// An id outside the list, or an empty list, gives null. The suite has its own name because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(RwsEventTableNames, NamesOnlyTheIdsOfTheList)
{
    EXPECT_STREQ(RWS::MsgName(kTestEventIds, g_EventTestSecond), "g_EventTestSecondStr");
    RWS::CEventId other;
    EXPECT_EQ(RWS::MsgName(kTestEventIds, other), nullptr);
    EXPECT_EQ(RWS::MsgName({}, g_EventTestFirst), nullptr);
}

} // namespace
