// The avatar's own steps: what its creation tells the dialogs (the info
// update of everything, the class-change right of a first class), what a
// world change or a direction takes down, and the scene's say over where it
// may stand.
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace avatartest {

constexpr std::uint32_t kAvatar = 70;

struct InfoUpdate {
    std::uint32_t serial;
    std::uint32_t flags;
    std::uint32_t param;
};

class AvatarTest : public sltest::ObjectsFixture
{
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        global.GetAvatarInfo()->uiSerialID = kAvatar;
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSobInfoUpdate, &g_EventChangeClassAuthorityChangedNfy, &g_EventToolTip});
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSobInfoUpdate) {
                const auto* u = static_cast<const std::uint32_t*>(msg.pData);
                updates.push_back({u[0], u[1], u[2]});
            } else if (msg.Id == g_EventChangeClassAuthorityChangedNfy) {
                rights.push_back(static_cast<const SQelEventChangeClassAuthorityChanged*>(msg.pData)->bAllowed);
            } else if (msg.Id == g_EventToolTip) {
                tips.push_back(static_cast<const SQelEventToolTip*>(msg.pData)->bShow);
            }
        };
    }
    // The PC table: id 1 of a first class, id 2 of a second one.
    void TearDown() override
    {
        recorder.reset();
        ObjectsFixture::TearDown();
    }
    void LoadPcTable()
    {
        const std::string at = (tmp.Path() / "").string();
        ASSERT_TRUE(testtables::WriteTable(
            "CPCTable", at + "table_pc_data",
            {{"Tblidx", "Race", "Gender", "Class"}, {{"1", "0", "0", "1"}, {"2", "0", "0", "8"}}}));
        ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_PC, "table_pc_data"}}, at));
    }
    CQelSobAvatar* Create()
    {
        return static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0));
    }

    CQelSLGlobal global;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<InfoUpdate> updates;
    std::vector<int> rights;
    std::vector<int> tips;
    TempFolder tmp{"vyr_sl_avatar_", TempFolder::Stay};
    CTableContainer tables;
};

TEST_F(AvatarTest, ItsCreationRefreshesEverythingAfterItsRecordsAreFilled)
{
    ASSERT_NE(Create(), nullptr);
    ASSERT_GE(updates.size(), 2u);
    EXPECT_EQ(updates.front().flags, 0x10000u) << "the attribute and inventories first";
    bool all = false;
    for (const InfoUpdate& u : updates)
        if (u.flags == 0x141D) {
            all = true;
            EXPECT_EQ(u.serial, kAvatar);
            EXPECT_EQ(u.param, 0u);
        }
    EXPECT_TRUE(all) << "attributes, items, quest items, skills, buffs and money at once";
}

TEST_F(AvatarTest, OnlyAFirstClassAllowedToChangeIsToldItMay)
{
    LoadPcTable();
    const sltest::TablesInUse inUse(tables);
    const struct {
        const char* what;
        std::uint32_t tblidx;
        std::uint8_t canChange;
        bool told;
    } cases[] = {
        {"a first class allowed", 1, 1, true},
        {"a first class not allowed", 1, 0, false},
        {"a first class with another byte", 1, 2, false},
        {"a second class allowed", 2, 1, false},
    };
    for (const auto& c : cases) {
        rights.clear();
        global.GetAvatarInfo()->sCharPf.tblidx = c.tblidx;
        global.GetAvatarInfo()->sCharPf.bCanChangeClass = c.canChange;
        ASSERT_NE(Create(), nullptr) << c.what;
        if (c.told) {
            ASSERT_EQ(rights.size(), 1u) << c.what;
            EXPECT_EQ(rights[0], 1) << c.what;
        } else {
            EXPECT_TRUE(rights.empty()) << c.what;
        }
        CQelSLEventGenerator::SobDelete(kAvatar);
    }
}

TEST_F(AvatarTest, AWorldChangeOrADirectionHidesTheTooltip)
{
    ASSERT_NE(Create(), nullptr);
    SQelEventWorldChange world{};
    SQelEventDirectionNfy direction{};
    for (auto [id, data] : {std::pair<RWS::CEventId*, void*>{&g_EventWorldChange, &world},
                            std::pair<RWS::CEventId*, void*>{&g_EventDirectionNfy, &direction}}) {
        tips.clear();
        RWS::CMsg msg(*id, data);
        RWS::_SendMsg(msg);
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0], 0);
    }
}

// A scene that refuses every place east of x 1000.
class EastWall : public CQelPLVisualManager
{
public:
    EastWall() { CQelPLSceneManagerFactory::ActiveSceneManager(this); }
    ~EastWall() override { CQelPLSceneManagerFactory::Forget(this); }
    int GetAvailablePos(RwV3d& pos) override
    {
        ++asked;
        return pos.x <= 1000.0f ? 1 : 0;
    }
    int asked = 0;
};

TEST_F(AvatarTest, TheSceneDecidesWhereTheAvatarMayStandAndOddValuesAreOnlyReported)
{
    CQelSobAvatar* avatar = Create();
    ASSERT_NE(avatar, nullptr);
    EastWall scene;
    const float huge = std::numeric_limits<float>::max();
    const struct {
        const char* what;
        RwV3d to;
        bool moves;
        const char* line;
    } cases[] = {
        {"a place the scene takes", {10, 2, 30}, true, nullptr},
        {"a place the scene refuses", {2000, 2, 30}, false, "unavailable avatar position. x : 2000 y : 2 z : 30"},
        {"a value at the float's edge, taken", {10, -huge, 30}, true, "[ASSERT]"},
    };
    const RwV3d start{5, 5, 5};
    for (const auto& c : cases) {
        avatar->SetPosition(&start);
        sltest::ReportCapture reports;
        const int asked = scene.asked;
        avatar->SetPosition(&c.to);
        EXPECT_EQ(scene.asked, asked + 1) << c.what;
        const RwV3d now = avatar->GetPosition();
        const RwV3d expected = c.moves ? c.to : start;
        EXPECT_EQ(now.x, expected.x) << c.what;
        EXPECT_EQ(now.y, expected.y) << c.what;
        EXPECT_EQ(now.z, expected.z) << c.what;
        if (c.line) {
            EXPECT_NE(reports.Text().find(c.line), std::string::npos) << c.what << ": " << reports.Text();
        }
    }
    avatar->SetPosition(nullptr);
}

} // namespace avatartest
