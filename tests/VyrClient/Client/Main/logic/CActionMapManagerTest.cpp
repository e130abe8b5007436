// Key bindings: the default table and its two unbound actions, rebinding by
// key press with every refusal, key names, the difference list for the game
// server and the mode that looks keys up in the defaults.
#include "VyrClient/Client/Main/logic/CActionMapManager.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Composes the first modifier on every key, as a platform with a held
// modifier would.
class ActionMapWithModifier : public CActionMapManager
{
public:
    // Only adds bits to the key, so with the initial modifier of 0 the class behaves like its
    // base. Tests build the default table first and set the modifier afterwards.
    void MakeComposition(_uQelKey& key) override { key.key |= modifier; }
    std::uint16_t modifier = 0;
};

// The counts fit together: 93 actions less the two without a key leave 91 keys, so no two default
// actions share one.
TEST(CActionMapManager, DefaultsBind93ActionsTo91KeysAndLeaveTwoUnbound)
{
    CActionMapManager m;
    m.InitDefaultActionMap();
    const CActionMap& map = *m.GetActionMap();
    EXPECT_EQ(map.GetActionTable().size(), 93u);
    EXPECT_EQ(map.GetKeyTable().size(), 91u);
    EXPECT_EQ(m.FindKey(25), QEL_KEY_NONE);
    EXPECT_EQ(m.FindKey(74), QEL_KEY_NONE);
    EXPECT_EQ(m.FindKey(39), 0x209);
    EXPECT_EQ(m.FindKey(181), 44);
    // Building the defaults also records the two unbound actions as released, so the list is not
    // empty on a fresh map.
    EXPECT_EQ(map.GetReleaseActions(), (std::vector<std::uint16_t>{25, 74}));
    EXPECT_EQ(m.GetDefaultMap()->GetActionTable(), map.GetActionTable());
    // Checks that both tables mirror each other: the key of an action has to lead back to that
    // same action. Unbound entries are skipped, since they have no key to look up.
    for (const auto& [action, key] : map.GetActionTable()) {
        if (key != QEL_KEY_NONE) {
            EXPECT_EQ(map.FindAction(key), action) << action;
        }
    }
}

// Modifiers show as the prefixes ^ and @. Action 25 is in the table without a key and reads as an
// empty name, while action 200 is not in the table at all and reads as unknown with both prefixes.
TEST(CActionMapManager, KeyNames)
{
    CActionMapManager m;
    m.InitDefaultActionMap();
    const struct {
        std::uint16_t action;
        const wchar_t* name;
    } cases[] = {
        {0, L"W"},  {49, L"0"},  {25, L""},    {39, L"^TAB"}, {21, L"@NUM 1"},     {2, L"A"}, {182, L"ENTER"},
        {20, L"~"}, {80, L"F1"}, {91, L"F12"}, {6, L"PRINT"}, {200, L"@^UNKNOWN"}, // no entry at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.GetKeyName(c.action), c.name) << c.action;
    // Key 38 is the up arrow, which is shown as a triangle and not as a word.
    m.SetCombineKey(38, 7);
    EXPECT_EQ(m.GetKeyName(7), L"\u25B2");
}

TEST(CActionMapManager, RebindingTakesTheKeyFromItsHolder)
{
    CActionMapManager m;
    m.InitDefaultActionMap();
    // Drops the two entries left by the defaults, so that the list holds only what the rebinding
    // below releases.
    m.GetActionMap()->ClearReleaseAction();
    // W belongs to action 0 and action 7 holds T. Afterwards 7 has W, 0 has no key and T leads to
    // no action; the result tells the caller that another action lost its key.
    EXPECT_EQ(m.SetCombineKey('W', 7), ACTIONMAP_RELEASE_ACTION);
    EXPECT_EQ(m.FindKey(0), QEL_KEY_NONE);
    EXPECT_EQ(m.FindKey(7), 'W');
    EXPECT_EQ(m.GetActionMap()->FindAction('T'), QEL_ACTION_NONE);
    EXPECT_EQ(m.GetActionMap()->GetLastReleaseAction(), 0);
    EXPECT_EQ(m.SetCombineKey('W', 7), ACTIONMAP_SAMEKEY);
    // T became free when action 7 moved to W, so nobody is displaced and the result is a plain OK.
    EXPECT_EQ(m.SetCombineKey('T', 0), ACTIONMAP_OK);   // an unbound action takes a free key
    EXPECT_EQ(m.SetCombineKey('Y', 300), ACTIONMAP_OK); // an action not in the table
    EXPECT_EQ(m.GetActionMap()->FindAction('Y'), 300);
}

TEST(CActionMapManager, ReleaseAndResultListsHoldAtMostEleven)
{
    CActionMap map(nullptr);
    for (std::uint16_t a = 0; a < 11; ++a)
        map.SetLastReleaseAction(a);
    EXPECT_EQ(map.GetReleaseActions().size(), 11u);
    // The twelfth entry does not push out the oldest one: the full list is emptied first, and 99
    // is left alone in it.
    map.SetLastReleaseAction(99);
    EXPECT_EQ(map.GetReleaseActions(), (std::vector<std::uint16_t>{99}));
    // Reading takes the entry out of the list, which is why the same call finds nothing the second
    // time.
    EXPECT_EQ(map.GetLastReleaseAction(), 99);
    EXPECT_EQ(map.GetLastReleaseAction(), QEL_ACTION_NONE);

    CActionMapManager m;
    // Each refusal queues one result. The default table is not needed for this, as the action is
    // refused before any key is involved.
    for (int i = 0; i < 12; ++i)
        m.SetInputAction(180);
    EXPECT_EQ(m.GetLastResult(), ACTIONMAP_FIXEDACTION);
    EXPECT_EQ(m.GetLastResult(), ACTIONMAP_NO_RESULT); // the twelfth push emptied the eleven first
}

TEST(CActionMapManager, AssigningByKeyPressRefusesFixedKeysAndActions)
{
    CActionMapManager m;
    m.InitDefaultActionMap();
    // A fixed action is refused at once: the call returns 0, the reason waits in the result list
    // and no key is awaited afterwards.
    EXPECT_EQ(m.SetInputAction(180), 0);
    EXPECT_EQ(m.GetLastResult(), ACTIONMAP_FIXEDACTION);
    EXPECT_EQ(m.GetInputAction(), QEL_ACTION_NONE);

    const auto before = m.GetActionMap()->GetActionTable();
    // From here the manager waits for a key. The press is swallowed without firing or counting,
    // and it is the release that supplies the key to bind.
    EXPECT_EQ(m.SetInputAction(7), 1);
    EXPECT_EQ(m.InputHandlerDown('T'), QEL_ACTION_NONE) << "no action fires while a key is awaited";
    EXPECT_EQ(m.GetHeldCount(7), 0);
    // 27 is Escape, a fixed key. The refusal leaves the table as it was but still ends the wait,
    // so the action has to be selected again before U can be bound.
    EXPECT_EQ(m.InputHandlerUp(27), QEL_ACTION_NONE);
    EXPECT_EQ(m.GetLastResult(), ACTIONMAP_FIXEDKEY);
    EXPECT_EQ(m.GetActionMap()->GetActionTable(), before);
    EXPECT_EQ(m.GetInputAction(), QEL_ACTION_NONE);

    EXPECT_EQ(m.SetInputAction(7), 1);
    EXPECT_EQ(m.InputHandlerUp('U'), QEL_ACTION_NONE);
    EXPECT_EQ(m.GetLastResult(), ACTIONMAP_OK);
    EXPECT_EQ(m.FindKey(7), 'U');
}

TEST(CActionMapManager, MovementActionsIgnoreModifiersAndRefuseThemWhenBound)
{
    ActionMapWithModifier m;
    m.InitDefaultActionMap();
    m.modifier = QEL_KEY_MODIFIER_1;
    // Action 0 is found by the plain W although the modifier is composed onto it. Other actions
    // need the composed key: number pad 1 with the modifier gives 21, while T with it gives
    // nothing.
    EXPECT_EQ(m.InputHandlerDown('W'), 0) << "movement on the plain key";
    EXPECT_EQ(m.InputHandlerDown(97), 21) << "m1+NUM 1";
    EXPECT_EQ(m.InputHandlerDown('T'), QEL_ACTION_NONE) << "nothing is bound to m1+T";
    EXPECT_EQ(m.GetHeldCount(0), 1);
    EXPECT_EQ(m.InputHandlerUp('W'), 0);
    EXPECT_EQ(m.GetHeldCount(0), 0);

    // The composed key is refused for movement action 1, which keeps S. The same key is then
    // accepted for action 7, so the refusal comes from the action and not from the key.
    EXPECT_EQ(m.SetInputAction(1), 1);
    m.InputHandlerUp('K');
    EXPECT_EQ(m.GetLastResult(), ACTIONMAP_NOT_COMBINE);
    EXPECT_EQ(m.FindKey(1), 'S');
    EXPECT_EQ(m.SetInputAction(7), 1);
    m.InputHandlerUp('K');
    EXPECT_EQ(m.GetLastResult(), ACTIONMAP_OK);
    EXPECT_EQ(m.FindKey(7), QEL_KEY_MODIFIER_1 | 'K');
}

TEST(CActionMapManager, HeldCountsRiseOnDownAndFallOnUp)
{
    CActionMapManager m;
    m.InitDefaultActionMap();
    m.InputHandlerDown('R');
    // A second press without a release raises the count again, so two releases are needed to bring
    // it to zero. A third release leaves it at zero instead of going below.
    m.InputHandlerDown('R');
    EXPECT_EQ(m.GetHeldCount(10), 2);
    EXPECT_EQ(m.InputHandlerUp('R'), 10);
    EXPECT_EQ(m.InputHandlerUp('R'), 10);
    EXPECT_EQ(m.InputHandlerUp('R'), 10) << "an action without a count is still returned";
    EXPECT_EQ(m.GetHeldCount(10), 0);
    EXPECT_EQ(m.InputHandlerUp(0xE0), QEL_ACTION_NONE);
}

TEST(CActionMapManager, UpdateDataListsAddedChangedAndRemovedActions)
{
    CActionMapManager m;
    sSHORTCUT_UPDATE_DATA out[QEL_MAX_SHORTCUT_RECORDS] = {};
    // Starts at an arbitrary value to show when the call writes it: with no differences the
    // function returns 0 and leaves the count alone.
    std::uint8_t count = 77;
    m.InitDefaultActionMap();
    EXPECT_EQ(m.GetUpdateData(out, count), 1) << "against an empty baseline";
    EXPECT_EQ(count, 93);
    // The unary plus passes the field as a plain promoted value, so no reference is bound to the
    // struct's member and a byte is printed as a number.
    EXPECT_EQ(+out[0].byType, SHORTCUT_CHANGE_TYPE_ADD);
    EXPECT_EQ(+out[0].wActionID, 0);
    EXPECT_EQ(+out[0].wKey, 'W');

    // Makes the current map the baseline, after which the same map yields no differences.
    m.CaptureActionMap();
    count = 77;
    EXPECT_EQ(m.GetUpdateData(out, count), 0);
    EXPECT_EQ(count, 77);

    m.SetCombineKey('W', 7); // 7 changes, 0 loses its key
    count = 0;
    ASSERT_EQ(m.GetUpdateData(out, count), 1);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(+out[0].byType, SHORTCUT_CHANGE_TYPE_UPDATE);
    EXPECT_EQ(+out[0].wActionID, 0);
    // Action 0 lost its key but is still in the table, so it is reported as an update to no key
    // and not as a removal. The records come in action order, 0 before 7.
    EXPECT_EQ(+out[0].wKey, QEL_KEY_NONE);
    EXPECT_EQ(+out[1].wActionID, 7);
    EXPECT_EQ(+out[1].wKey, 'W');

    m.RestoreActionMap();
    EXPECT_EQ(m.FindKey(7), 'T');
    m.ClearActionMap();
    m.SetCombineKey('W', 0);
    m.CaptureActionMap();
    // Clearing has to empty the captured baseline too; if it stayed, action 0 would now be listed
    // as removed.
    m.ClearActionMap();
    EXPECT_EQ(m.GetUpdateData(out, count), 0) << "both maps emptied";
}

TEST(CActionMapManager, DifferencesBeyondOneHundredRecordsAreNotWrittenPastTheEnd)
{
    CActionMapManager m;
    // Binds 150 actions against an empty baseline, which makes 150 differences. Only 100 fit, so
    // the last record is action 1000 + 99 = 1099 and the rest are left out.
    for (std::uint16_t a = 1000; a < 1150; ++a)
        m.SetCombineKey(static_cast<std::uint16_t>(a), a);
    sSHORTCUT_UPDATE_DATA out[QEL_MAX_SHORTCUT_RECORDS] = {};
    std::uint8_t count = 0;
    ASSERT_EQ(m.GetUpdateData(out, count), 1);
    EXPECT_EQ(count, QEL_MAX_SHORTCUT_RECORDS);
    EXPECT_EQ(+out[99].wActionID, 1099);
}

class ActionMapModeTest : public sltest::SLFixture
{};

TEST_F(ActionMapModeTest, ModeOneLooksUpTheDefaultsAndNotifiesOnChangeOnly)
{
    sltest::Recorder recorder({&g_EventActionMapClientNotify});
    std::vector<SQelEventActionMapClientNotify> got;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        got.push_back(*static_cast<SQelEventActionMapClientNotify*>(msg.pData));
    };
    CActionMapManager m;
    m.InitDefaultActionMap();
    // Gives action 0 different keys in the two maps, U in the player's own and W in the defaults,
    // so each lookup below shows which map answered.
    m.SetCombineKey('U', 0);
    m.SetActionMapMode(1);
    // Setting the mode it already has sends nothing, hence one message after two calls. Going back
    // to mode 0 is a change and brings the second.
    m.SetActionMapMode(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].byType, 0);
    EXPECT_EQ(got[0].wParam1, 0xffff);
    EXPECT_EQ(got[0].wParam2, 0xffff);
    EXPECT_EQ(m.InputHandlerDown('W'), 0);
    EXPECT_EQ(m.GetKeyName(0), L"W");
    m.SetActionMapMode(0);
    EXPECT_EQ(m.GetKeyName(0), L"U");
    EXPECT_EQ(got.size(), 2u);
}

} // namespace
