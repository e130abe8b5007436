// What the avatar controller picks: the loot key asks for the nearest item
// that has settled once, by its kind, and a second press at once asks
// nothing; a release is a click, which picks the world, only after a short drag;
// a click on the ground walks the avatar there and tells the server where to;
// while a combo asks for RP balls, one digit spends them once.
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelDropBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "tests/VyrClient/Client/Main/logic/AvatarControllerFixture.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLProperty.h"
#include "presentation/world/QelPicking.h"
#include "shared/rules/QelCompress.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

using namespace invtest;

class LootKeyTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        AvatarControllerFixture::SetUp();
        CQelSobManager::GetInstance()->SetActive(1);
    }
    // Already lying there: it settles in 1.5 s.
    static void Lying(std::uint32_t serial, bool money, float x)
    {
        const sMONEY_BRIEF kolda{20};
        const sMONEY_DROP_INFO koldaDrop{{x, 0, 0}, 0};
        const sITEM_BRIEF item{2000, 1, 0, 0};
        const sITEM_DROP_INFO itemDrop{{x, 0, 0}, 0, 0};
        void* brief = money ? static_cast<void*>(const_cast<sMONEY_BRIEF*>(&kolda))
                            : static_cast<void*>(const_cast<sITEM_BRIEF*>(&item));
        void* drop = money ? static_cast<void*>(const_cast<sMONEY_DROP_INFO*>(&koldaDrop))
                           : static_cast<void*>(const_cast<sITEM_DROP_INFO*>(&itemDrop));
        ASSERT_NE(CQelSLEventGenerator::SobWorldItemCreate(6, serial, {x, 0, 0}, money ? 5 : 6, brief, drop, nullptr),
                  nullptr);
    }
    void Pass(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            CQelSobManager::GetInstance()->Update(0.05f);
            controller.Update(0.05f);
        }
    }
    // The pick-up requests sent: opcode and handle.
    std::vector<std::pair<int, std::uint32_t>> Picks() const
    {
        std::vector<std::pair<int, std::uint32_t>> picks;
        for (const auto& packet : sender.packets)
            if (packet.size() == 7)
                picks.emplace_back(packet[0] | packet[1] << 8,
                                   std::uint32_t(packet[3]) | std::uint32_t(packet[4]) << 8 |
                                       std::uint32_t(packet[5]) << 16 | std::uint32_t(packet[6]) << 24);
        return picks;
    }
};

// A scene that only counts the picks it is asked for, and finds nothing.
class PickCountScene : public CQelPLVisualManager
{
public:
    int PickWorld(int, int, _SWorldPickInfo&, float, float) override
    {
        ++picks;
        return 0;
    }
    int picks = 0;
};

class ClickTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        AvatarControllerFixture::SetUp();
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    }
    void TearDown() override
    {
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        AvatarControllerFixture::TearDown();
    }
    // Down, a frame, a drag of `dx` pixels, a frame, up: whether the release
    // picked (the frames look under the pointer for the cursor on their own).
    bool Picked(char button, int dx)
    {
        CInputHandler* input = CInputHandler::GetInstance();
        input->MouseDownHandler(0, 300, 300, button, false);
        controller.Update(0.016f);
        input->MouseMoveHandler(0, 300 + dx, 300);
        controller.Update(0.016f);
        const int before = scene.picks;
        input->MouseUpHandler(0, 300 + dx, 300, button, 0);
        return scene.picks > before;
    }

    PickCountScene scene;
};

// The terrain under the pointer: every pick lands on it at one point.
class GroundEntity : public CQelPLEntity
{
public:
    GroundEntity() { SetClassType(PLENTITY_WORLD); }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
};

// A mark that ends by itself after a few frames, as an effect without an eternal part does.
class ShortMark : public CQelPLEntity
{
public:
    ShortMark() { SetClassType(PLENTITY_EFFECT); }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    int IsAutoDelete() override { return 1; }
    int Update(float) override { return --m_iFramesLeft > 0 ? 1 : 0; }

private:
    int m_iFramesLeft = 2;
};

class GroundScene : public CQelPLVisualManager
{
public:
    int PickWorld(int, int, _SWorldPickInfo& pick, float, float) override
    {
        pick.pPLEntity = &ground;
        pick.vPickPos = point;
        return 1;
    }
    // The move mark is short-lived when `shortMarks` is set.
    CQelPLEntity* CreateEntity(EQelPLEntityType type, const char* name, const _SPLEntityCreateParam* param) override
    {
        if (!shortMarks || type != PLENTITY_EFFECT)
            return CQelPLVisualManager::CreateEntity(type, name, param);
        auto* mark = new ShortMark;
        AddPLEntity(mark);
        marks.push_back(mark);
        return mark;
    }
    // A frame: the marks whose time is up end and are freed, as the scene does with finished entities.
    void UpdateMarks()
    {
        for (auto it = marks.begin(); it != marks.end();)
            if ((*it)->Update(0.016f) == 0) {
                (*it)->Destroy();
                RemovePLEntity(*it);
                CQelPLEntityFactory::DeleteEntity(*it);
                it = marks.erase(it);
                ++ended;
            } else {
                ++it;
            }
    }
    ~GroundScene() override
    {
        for (CQelPLEntity* mark : marks)
            DeleteEntity(mark);
    }
    GroundEntity ground;
    RwV3d point{6.5f, 0.0f, -4.25f};
    bool shortMarks = false;
    std::vector<CQelPLEntity*> marks;
    int ended = 0;
};

class GroundClickTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        AvatarControllerFixture::SetUp();
        CQelSobManager::GetInstance()->SetActive(1);
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &simulation;
    }
    void TearDown() override
    {
        g_pSLPacketGenerator = kept;
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        AvatarControllerFixture::TearDown();
    }
    void Click(int x, int y)
    {
        CInputHandler* input = CInputHandler::GetInstance();
        input->MouseDownHandler(0, x, y, 0, false);
        controller.Update(0.016f);
        input->MouseUpHandler(0, x, y, 0, 0);
    }
    static std::array<float, 3> At(const std::vector<std::uint8_t>& body, std::size_t offset)
    {
        _compressedLocation packed{};
        std::memcpy(&packed, body.data() + offset, sizeof packed);
        std::array<float, 3> at{};
        QelLocationDecompress(&packed, &at[0], &at[1], &at[2]);
        return at;
    }

    GroundScene scene;
    sltest::RecordingSender simSender;
    CQelSLPacketGenerator simulation{&simSender};
    CQelSLPacketGenerator* kept = nullptr;
};

} // namespace

TEST_F(GroundClickTest, AClickOnTheGroundSendsTheWalkToTheClickedPoint)
{
    for (int i = 0; i < 3; ++i)
        CQelSobManager::GetInstance()->Update(0.05f);
    simSender.packets.clear();
    Click(400, 300);
    for (int i = 0; i < 2; ++i)
        CQelSobManager::GetInstance()->Update(0.05f);
    ASSERT_NE(avatar->GetCurrentState(), nullptr);
    EXPECT_EQ(avatar->GetCurrentState()->GetStateId(), CHARACT_STATE_MOVE) << "the avatar walks";
    std::vector<std::vector<std::uint8_t>> walks;
    for (const auto& packet : simSender.packets)
        if ((packet[0] | packet[1] << 8) == 4027)
            walks.push_back(packet);
    ASSERT_EQ(walks.size(), 1u) << "one destination move";
    ASSERT_EQ(walks[0].size(), 31u);
    const std::array<float, 3> start = At(walks[0], 3), destination = At(walks[0], 3 + sizeof(_compressedLocation));
    EXPECT_NEAR(start[0], 0.0f, 0.05f) << "from where it stood";
    EXPECT_NEAR(start[2], 0.0f, 0.05f);
    EXPECT_NEAR(destination[0], scene.point.x, 0.05f) << "to the clicked point";
    EXPECT_NEAR(destination[1], scene.point.y, 0.05f);
    EXPECT_NEAR(destination[2], scene.point.z, 0.05f);
}

TEST_F(GroundClickTest, AShortLivedMoveMarkThatEndedIsNeitherMovedNorDeletedAgain)
{
    scene.shortMarks = true;
    _SWorldPickInfo pick;
    pick.pPLEntity = &scene.ground;
    pick.vPickPos = scene.point;
    controller.PickPLWorld(pick);
    ASSERT_EQ(scene.marks.size(), 1u) << "the click made its mark";
    for (int frame = 0; frame < 3; ++frame)
        scene.UpdateMarks();
    ASSERT_EQ(scene.ended, 1) << "the mark ended on its own";
    // A second click places a new mark; the frames past the mark's time remove nothing twice.
    controller.PickPLWorld(pick);
    EXPECT_EQ(scene.marks.size(), 1u);
    for (int frame = 0; frame < 3; ++frame)
        scene.UpdateMarks();
    for (int frame = 0; frame < 250; ++frame)
        controller.Update(0.016f);
    EXPECT_EQ(scene.ended, 2);
}

TEST_F(ClickTest, AReleaseAfterALongerDragThanTheButtonsSlackPicksNothing)
{
    constexpr char kLeft = 0, kRight = 2;
    const struct {
        char button;
        int drag;
        bool picks;
    } rows[] = {{kLeft, 0, true},  {kLeft, 19, true},   {kLeft, 20, false}, {kLeft, -20, false},
                {kRight, 9, true}, {kRight, 10, false}, {kRight, -9, true}, {kRight, 0, true}};
    for (const auto& row : rows)
        EXPECT_EQ(Picked(row.button, row.drag), row.picks) << int(row.button) << " " << row.drag;
}

TEST_F(LootKeyTest, TwoPressesAtOnceLootTheNearestSettledItemOnceByItsKind)
{
    Lying(400, false, 2.0f);
    Lying(401, true, 1.0f);
    controller.ActionMapLooting();
    EXPECT_TRUE(Picks().empty()) << "nothing has settled yet";
    Pass(1.6f);
    controller.ActionMapLooting();
    Pass(0.05f);
    controller.ActionMapLooting();
    ASSERT_EQ(Picks().size(), 1u) << "the second press 0.05 s later asks nothing";
    EXPECT_EQ(Picks()[0], (std::pair<int, std::uint32_t>{4063, 401})) << "the nearer money, as money";
    Pass(0.1f);
    controller.ActionMapLooting();
    ASSERT_EQ(Picks().size(), 2u);
    EXPECT_EQ(Picks()[1], (std::pair<int, std::uint32_t>{4058, 400})) << "then the item, as an item";
}

namespace {

using namespace invtest;

class BallKeyTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        AvatarControllerFixture::SetUp();
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &simulation;
        CQelSLGlobal::GetInstance()->SetRpStock(3);
    }
    void TearDown() override
    {
        g_pSLPacketGenerator = kept;
        AvatarControllerFixture::TearDown();
    }
    // The ball counts the RP ball requests carried, in order.
    std::vector<int> Balls() const
    {
        std::vector<int> balls;
        for (const auto& packet : simSender.packets)
            if (packet.size() == 3 && (packet[0] | packet[1] << 8) == 4052)
                balls.push_back(packet[2]);
        return balls;
    }
    static void Press(unsigned key)
    {
        CInputHandler* input = CInputHandler::GetInstance();
        input->KeyDownHandler(key, 1);
        input->KeyUpHandler(key, 1);
    }

    sltest::RecordingSender simSender;
    CQelSLPacketGenerator simulation{&simSender};
    CQelSLPacketGenerator* kept = nullptr;
};

// Alone, the controller spends the digit's balls. When the ball window took
// the key (it keeps it from the action map), the window's request is the one
// choice: the controller sends nothing and asks no more.
TEST_F(BallKeyTest, ADigitSpendsTheBallsOnceWhoeverTakesIt)
{
    CQelSLEventGenerator::QZBRPStock();
    Press('4');
    EXPECT_TRUE(Balls().empty()) << "more than the avatar holds";
    Press('2');
    Press('1');
    EXPECT_EQ(Balls(), (std::vector<int>{2})) << "one choice per ask";

    simSender.packets.clear();
    CQelSLEventGenerator::QZBRPStock();
    map.RegisterIgnoreKey('3', 1);
    Press('3');
    Press('1');
    EXPECT_TRUE(Balls().empty()) << "the window already sent its choice";
}

} // namespace
