// Clicks on another player: a skill waiting for its target takes the one
// clicked and the wait ends; the power-reading device, when on, measures the
// player clicked; a right click opens the player's menu; an icon let go over
// the world leaves its quick slot or asks to throw its item away.
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLProperty.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPicking.h"
#include "tests/VyrClient/Client/Main/logic/AvatarControllerFixture.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/core/RwsTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace invtest;

// The player's serial 0x2C01 is 11265 in decimal, the number found in the expected texts further
// down.
constexpr std::uint32_t kPlayer = 0x2C01, kWaitingSkill = 0x7A01;

// The player's figure under the pointer, wherever it is.
class PlayerFigure : public CQelPLEntity
{
public:
    // Marked as a character, the kind of entity a click on a player meets. The overrides below do
    // nothing but report success, so the figure needs no model or other resources.
    PlayerFigure() { SetClassType(PLENTITY_CHARACTER); }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
};

class PlayerScene : public CQelPLVisualManager
{
public:
    // Answers with the player's figure whatever the screen position, so the tests do not depend on
    // a camera or on where the pointer is.
    int PickWorld(int, int, _SWorldPickInfo& pick, float, float) override
    {
        pick.pPLEntity = &figure;
        pick.vPickPos = {2.0f, 0.0f, 2.0f};
        return 1;
    }
    PlayerFigure figure;
};

class ObjectClickTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        AvatarControllerFixture::SetUp();
        ASSERT_TRUE(clientEvents.Create());
        // The simulation's player stands at (2, 0, 2), the same point the scene reports as picked.
        ASSERT_NE(CQelSLEventGenerator::SobPlayerCreate(2, kPlayer, {2, 0, 2}, {0, 0, 1}, nullptr, nullptr, 0),
                  nullptr);
        // The serial ties the two together: the pick returns the figure, and its serial leads to
        // the player created above.
        scene.figure.SetSerialID(kPlayer);
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    }
    void TearDown() override
    {
        // The waiting mode is global and would carry over into the next test if this one stopped
        // before its click, so it is ended here while the simulation is still up.
        if (CQelSLGlobal::IsSkillSelectMode())
            CQelSLEventGenerator::ActionSkillSelectMode(false, 0xFFFFFFFF);
        // The scene is a member of the fixture, so the factory must stop pointing at it before it
        // is destroyed.
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        clientEvents.Destroy();
        AvatarControllerFixture::TearDown();
    }
    // Presses and releases at the same point with one controller update of 16 ms between, so the
    // controller gets a frame with the button down and no drag takes place. Button 0 is the left
    // one and 2 the right one.
    void Click(char button)
    {
        CInputHandler* input = CInputHandler::GetInstance();
        input->MouseDownHandler(0, 320, 240, button, false);
        controller.Update(0.016f);
        input->MouseUpHandler(0, 320, 240, button, 0);
    }

    CVyrEventHandler clientEvents; // the client's own messages
    PlayerScene scene;
};

TEST_F(ObjectClickTest, ASkillWaitingForItsTargetTakesThePlayerClickedAndTheWaitEnds)
{
    CQelSLEventGenerator::ActionSkillSelectMode(true, kWaitingSkill);
    // Capturing starts before the click, because the report about the missing skill object is made
    // while the click is handled.
    rwstest::ReportCapture reports;
    Click(0);
    EXPECT_FALSE(CQelSLGlobal::IsSkillSelectMode());
    EXPECT_EQ(Logic_GetAvatarTargetHandle(), kPlayer);
    // The skill asked to be used is the waiting one (none exists here, which the use reports).
    EXPECT_NE(reports.Text().find("Not exist sob object of handle : " + std::to_string(kWaitingSkill)),
              std::string::npos)
        << reports.Text();
}

TEST_F(ObjectClickTest, TheDeviceMeasuresAPlayerClickedAndARightClickOpensItsMenu)
{
    struct Row {
        const char* name;
        bool deviceOn;
        char button;
        std::vector<std::string> heard;
    };
    // The order of the texts counts: with the device on, a right click measures first and opens
    // the menu second. The menu is expected at (0, 0), not at the clicked point.
    const Row rows[] = {
        {"a left click, the device off", false, 0, {}},
        {"a left click, the device on", true, 0, {"measure 11265"}},
        {"a right click, the device off", false, 2, {"menu of 11265 at 25 (0, 0)"}},
        {"a right click, the device on", true, 2, {"measure 11265", "menu of 11265 at 25 (0, 0)"}},
    };
    for (const Row& row : rows) {
        // Moves the target off the player before each row; otherwise the target check at the end
        // could pass on what the previous row left.
        Logic_SobTarget(0xFFFFFFFF, 255);
        avatar->GetOtherParam()->SetGaugelOn(row.deviceOn);
        std::vector<std::string> heard;
        // Declared after the list it fills through a reference, so the recorder is gone before the
        // list is.
        sltest::Recorder recorder({&g_EventGaugel, &g_EventIconPopupShow});
        recorder.onMessage = [&heard](RWS::CMsg& msg) {
            // Only two events are recorded, so whatever is not the device's event can be cast to
            // the popup's data. Adding a third event to the recorder would need a branch of its
            // own.
            if (msg.Id == g_EventGaugel) {
                const auto& e = *static_cast<const SQelEventGaugel*>(msg.pData);
                // Only type 1 counts as a measurement; the device's event with another type is
                // passed over.
                if (e.iType == 1)
                    heard.push_back("measure " + std::to_string(e.hSerialId));
            } else {
                const auto& e = *static_cast<const SVyrEventIconPopupShow*>(msg.pData);
                heard.push_back("menu of " + std::to_string(e.uiSerial) + " at " + std::to_string(e.nSrcPlace) + " (" +
                                std::to_string(e.nXPos) + ", " + std::to_string(e.nYPos) + ")");
            }
        };
        Click(row.button);
        EXPECT_EQ(heard, row.heard) << row.name;
        EXPECT_EQ(Logic_GetAvatarTargetHandle(), kPlayer) << row.name;
    }
    avatar->GetOtherParam()->SetGaugelOn(false);
}

// Plays the icon under the pointer. The values are static because Get is handed over as a plain
// function without an object, and it returns true each time, so an icon is being dragged whenever
// the code asks.
struct DraggedIcon {
    static inline std::uint32_t serial = 0, place = 0, slot = 0;
    static bool Get(std::uint32_t* s, std::uint32_t* p, std::uint32_t* i)
    {
        *s = serial;
        *p = place;
        *i = slot;
        return true;
    }
};

TEST_F(ObjectClickTest, AnIconLetGoOverTheWorldLeavesItsQuickSlotOrAsksToThrowItsItemAway)
{
    // Static, so that the callbacks can reach it without capturing anything. It outlives each row
    // for that reason and is cleared at the start of every one.
    static std::vector<std::string> heard;
    CVyrItemMoveLink::SHooks hooks;
    hooks.pDraggedIcon = &DraggedIcon::Get;
    CVyrItemMoveLink::Link(hooks);
    CVyrAlarmLink::SHooks alarms;
    alarms.pKeyAlarm = [](const std::string& key, int) { heard.push_back("alarm " + key); };
    CVyrAlarmLink::Link(alarms);
    struct Row {
        const char* name;
        std::uint32_t place, slot;
        std::vector<std::string> heard;
    };
    // The bag item's serial names nothing, so the question ends in its refusal.
    const Row rows[] = {
        {"a quick slot's icon", 6, 3, {"quick slot 3 let go (1)"}},
        {"a bag item's icon", 2, 4, {"alarm DST_ITEM_CAN_NOT_DISCARD_NOT_PICKUP"}},
        {"a warehouse item's icon", 13, 4, {}},
    };
    sltest::Recorder recorder({&g_EventQuickSlotDelNfy});
    recorder.onMessage = [](RWS::CMsg& msg) {
        const auto& e = *static_cast<const SVyrEventQuickSlotDelNfy*>(msg.pData);
        heard.push_back("quick slot " + std::to_string(e.bySlotIdx) + " let go (" + std::to_string(e.nOrigin) + ")");
    };
    for (const Row& row : rows) {
        heard.clear();
        // The icon is set before the click, since the hook is asked for it while the click is
        // handled.
        DraggedIcon::serial = 0x999;
        DraggedIcon::place = row.place;
        DraggedIcon::slot = row.slot;
        Click(0);
        EXPECT_EQ(heard, row.heard) << row.name;
    }
    // Both links are global, so they are removed here to keep this test's icon and alarm callback
    // out of later tests.
    CVyrAlarmLink::UnLink();
    CVyrItemMoveLink::UnLink();
}

} // namespace
