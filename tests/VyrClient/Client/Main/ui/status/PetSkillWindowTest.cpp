// The pet skill bar: the summoned pet's first skills with their cool-downs and
// tooltips, the attack order against an enemy only, the dismissal that only
// asks the server, and the transformation's cancel button beside the pet.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/status/CPetSkillWindowGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelPetSkillContainer.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/BgraPng.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <filesystem>
#include <vector>

// Runs the pet skill bar between simulated events on one side and recorded packets on the other.
// The fixture provides what the bar draws on: a skill table, an icon picture, the tooltip and
// dialog managers, and a world with the avatar, its pet, a monster and another player. SetPetID
// shows the summon part and a transformation shows the cancel button; each sets a bit of the info
// flag, 1 and 4, and the dialog is open while either part is shown. Clicks merely send requests,
// and the server's answer is played by calling the event generators.
extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

constexpr std::uint32_t kPsPet = 0x3C10, kPsMonster = 0x3C20, kPsOtherPlayer = 0x3C30;
constexpr std::uint32_t kPsStrike = 960, kPsGuard = 961;
// Not zero, so that the index stands out in the packets from the zero bytes around it.
constexpr std::uint8_t kPsPetIndex = 2;

// The pointer members bar and pet are not owned here: the bar is released through DeleteInstance
// and the pet belongs to the world. The packet generators, the sender and the tables are members,
// so that they outlast the shared pointers set to them.
class PetSkillWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePetBars("."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf"));
        // The PNG reader has to be registered before a picture in that format can be loaded.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        std::filesystem::create_directories("texture/gui/icon");
        // Sixteen by sixteen pixels of four bytes, all 255, make an opaque white picture.
        ASSERT_TRUE(
            writeBgraPng("texture/gui/icon/DEF_QEL_ICO.png", std::vector<std::uint8_t>(16 * 16 * 4, 255), 16, 16));
        ASSERT_TRUE(dlgtest::WriteTable(
            "CSkillTable", "table_skill_data",
            {{"Tblidx", "Validity_Able", "Skill_Class", "Icon_Name", "Cool_Time", "Next_Skill_Tblidx"},
             {{std::to_string(kPsStrike), "1", "1", "s.png", "10", "4294967295"},
              {std::to_string(kPsGuard), "1", "1", "g.png", "20", "4294967295"}}}));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_SKILL, "table_skill_data"}}));
        g_pTableContainer = &tables;
        // The previous simulation generator is remembered and put back in the teardown, while the
        // game generator and the table pointer are simply cleared there.
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &simulation;
        global->SetGamePacketGenerator(&game);
        CInfoWndManager::CreateInstance();
        world = std::make_unique<dlgtest::AvatarWorld>();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The pet the avatar owns (its profile names the owner) and its index among the avatar's pets.
        world->slGlobal.SetPetIndex(kPsPetIndex);
        std::uint8_t profile[306] = {};
        const std::uint32_t owner = 70;
        std::memcpy(profile + 9, &owner, 4);
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        pet = dynamic_cast<CQelSobPet*>(
            CQelSLEventGenerator::SobPetCreate(5, kPsPet, {0, 0, 0}, {0, 0, 1}, 1, profile, &state));
        ASSERT_NE(pet, nullptr);
        CQelSLEventGenerator::SobMonsterCreate(4, kPsMonster, {0, 0, 3}, {0, 0, 1}, nullptr, nullptr, 0);
        CQelSLEventGenerator::SobPlayerCreate(2, kPsOtherPlayer, {0, 0, 4}, {0, 0, 1}, nullptr, nullptr, 0);
        // The rule is linked globally and makes the monster the one enemy, whoever asks. The
        // teardown unlinks it so that it does not reach later tests.
        Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial == kPsMonster; });
        bar = CPetSkillWindowGui::GetInstance();
        ASSERT_NE(bar, nullptr);
        // The bar is registered under dialog number 46 together with its switch function, which
        // lets the dialog manager open and close it and lets Open() ask for its state.
        CDialogManager::GetInstance()->RegistDialog(46, bar, &CPetSkillWindowGui::SwitchDialog);
    }
    void TearDown() override
    {
        Logic_LinkEnemyTargetRule(nullptr);
        // The setup may have stopped at an assertion before the manager was created, and the
        // teardown runs even then. The bar is taken off the manager before it is deleted, so the
        // manager keeps no pointer to a dead dialog.
        if (CDialogManager::GetInstance())
            CDialogManager::GetInstance()->UnRegistDialog(46);
        CPetSkillWindowGui::DeleteInstance();
        CDialogManager::DestoryInstance();
        world.reset();
        CInfoWndManager::DeleteInstance();
        global->SetGamePacketGenerator(nullptr);
        g_pSLPacketGenerator = kept;
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // The pet's skill slots as the server would fill them.
    void GiveSkills(std::initializer_list<std::uint32_t> tblidxs)
    {
        int slot = 0;
        for (std::uint32_t tblidx : tblidxs) {
            CQelSob* skill = CQelSLEventGenerator::SobSkillCreate(kPsPet, 12, 0xFFFFFFFF, tblidx,
                                                                  static_cast<std::uint8_t>(slot), 255, 0, 0, 0);
            ASSERT_NE(skill, nullptr);
            pet->GetSkillContainer()->SetSkillSerial(slot++, skill->GetSerialID());
        }
    }
    // Null when the component is missing or of another type than T.
    template <class T>
    T* Part(const char* name)
    {
        return dynamic_cast<T*>(bar->GetComponent(name));
    }
    // Button 0 is the left and 1 the right, as the attack test uses them.
    static CKey Key(int button)
    {
        CKey key;
        key.m_nID = button;
        return key;
    }
    // Hands the message to the bar directly. The message points at a local, so it is valid just
    // for the length of the call. Aspect 3 begins a transformation in these tests and 255 ends it.
    void Transform(std::uint32_t handle, std::uint8_t aspect)
    {
        SQelEventTransform transform{};
        transform.hSerialId = handle;
        transform.sAspectState.byAspectStateId = aspect;
        RWS::CMsg msg(g_EventTransform, &transform);
        bar->HandleEvents(msg);
    }
    bool Open() { return CDialogManager::GetInstance()->IsOpenDialog(46); }

    CTableContainer tables;
    // Both generators write to this one sender, so a packet count covers the simulation's and the
    // game's requests together.
    dlgtest::RecordingSender sender;
    CQelSLPacketGenerator simulation{&sender};
    CGamePacketGenerator game{&sender};
    CQelSLPacketGenerator* kept = nullptr;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CQelSobPet* pet = nullptr;
    CPetSkillWindowGui* bar = nullptr;
};

// Two skills show two pictures; the third slot stays empty, with no tooltip over it.
TEST_F(PetSkillWindowTest, APetsFirstSkillsFillTheSlotsAndTheirTooltips)
{
    GiveSkills({kPsStrike, kPsGuard});
    bar->SetPetID(kPsPet, CPetSkillWindowGui::PETTYPE_SUMMON);
    ASSERT_TRUE(Open());
    EXPECT_EQ(bar->GetInfoFlag(), 1);
    ASSERT_NE(bar->GetSkillIcon(0), nullptr);
    ASSERT_NE(bar->GetSkillIcon(1), nullptr);
    EXPECT_EQ(bar->GetSkillIcon(2), nullptr);
    // The icon has to stand for the very skill in the container's slot 0, and not merely for some
    // skill.
    EXPECT_EQ(bar->GetSkillIcon(0)->GetSobObj()->GetSerialID(), pet->GetSkillContainer()->GetSkill(0)->GetSerialID());
    EXPECT_TRUE(Part<gui::CButton>("btnSummonAttack")->IsVisible());
    EXPECT_TRUE(Part<gui::CButton>("btnSummonClose")->IsVisible());
    EXPECT_FALSE(Part<gui::CButton>("btnItemClose")->IsVisible());
    EXPECT_FALSE(Part<gui::CButton>("btnTransformCancel")->IsVisible());

    // The slots stand 35, 70 and 105 pixels right of the window's left edge, 32 wide.
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    struct Point {
        int x;
        int state;
        int owner;
    };
    // The slots cover 35 to 66, 70 to 101 and 105 to 136. So 36 lies in the first, 75 and 73 in
    // the second, 110 in the empty third and 150 beyond them all. Point 73 follows the empty slot
    // to show that a hidden tooltip comes back. Without a tooltip the requesting window reads 255.
    for (const Point& p :
         {Point{36, CInfoWndManager::INFOWND_STATE_SKILL, 46}, Point{75, CInfoWndManager::INFOWND_STATE_SKILL, 46},
          Point{110, CInfoWndManager::INFOWND_NOTSHOW, 255}, Point{72 + 1, CInfoWndManager::INFOWND_STATE_SKILL, 46},
          Point{150, CInfoWndManager::INFOWND_NOTSHOW, 255}}) {
        bar->OnMouseMove(0, p.x, 10);
        EXPECT_EQ(info->GetInfoWndState(), p.state) << p.x;
        EXPECT_EQ(info->GetRequestGui(), p.owner) << p.x;
    }
    // Another window's tooltip is not this bar's to hide.
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, 0, 0, const_cast<wchar_t*>(L"x"), 4);
    bar->OnMouseMove(0, 150, 10);
    EXPECT_EQ(info->GetRequestGui(), 4);
}

// A cooling skill shows its sweep from the icon's longest cooling time, ended as soon as it stops cooling.
TEST_F(PetSkillWindowTest, TheSweepFollowsTheIconsCooling)
{
    GiveSkills({kPsStrike, kPsGuard});
    bar->SetPetID(kPsPet, CPetSkillWindowGui::PETTYPE_SUMMON);
    CQelSobIcon* guard = bar->GetSkillIcon(1);
    ASSERT_NE(guard, nullptr);
    bar->Update(0.1f);
    EXPECT_FALSE(bar->GetCoolTimeEffect(1).m_nRunning);
    guard->SetIconState(ICON_STATE_COOLING, 20.0f, 5.0f);
    // The bar looks at the icon's state during its update, so a change of state needs a frame
    // before the sweep follows.
    bar->Update(0.1f);
    EXPECT_TRUE(bar->GetCoolTimeEffect(1).m_nRunning);
    // Of the two times given, 20 and 5, the sweep runs over the first.
    EXPECT_FLOAT_EQ(bar->GetCoolTimeEffect(1).m_fDuration, 20.0f);
    EXPECT_FALSE(bar->GetCoolTimeEffect(0).m_nRunning) << "only the cooling skill's slot";
    guard->SetIconState(ICON_STATE_USEABLE);
    bar->Update(0.1f);
    EXPECT_FALSE(bar->GetCoolTimeEffect(1).m_nRunning);
    // A pet dismissed while its skill cools takes the sweep with it: the next pet's bar starts clear.
    guard->SetIconState(ICON_STATE_COOLING, 20.0f, 5.0f);
    bar->Update(0.1f);
    ASSERT_TRUE(bar->GetCoolTimeEffect(1).m_nRunning);
    // No update lies between the dismissal and the check, so the dismissal itself has to stop the
    // sweep.
    CVyrEventGenerator::SummonPet(0, kPsPet);
    EXPECT_FALSE(bar->GetCoolTimeEffect(1).m_nRunning);
}

// Only a right click orders the attack, and only against the pet's enemy; the order names the pet by its index.
TEST_F(PetSkillWindowTest, TheAttackButtonOrdersTheAttackOnlyAgainstAnEnemy)
{
    bar->SetPetID(kPsPet, CPetSkillWindowGui::PETTYPE_SUMMON);
    struct Row {
        const char* what;
        int button;
        std::uint32_t target;
        bool sent;
    };
    // The first three rows each fail one condition: the button, the presence of a target, and the
    // target being an enemy. The last meets them all.
    for (const Row& r :
         {Row{"left click", 0, kPsMonster, false}, Row{"no target", 1, 0xFFFFFFFF, false},
          Row{"a player who is no enemy", 1, kPsOtherPlayer, false}, Row{"the monster", 1, kPsMonster, true}}) {
        sender.packets.clear();
        world->avatar->SetTargetID(r.target);
        // Press and click are both delivered, in the order in which a real mouse button brings
        // them.
        bar->OnMouseDownSummonAttack(Key(r.button));
        bar->OnClickSummonAttack(Key(r.button));
        ASSERT_EQ(sender.packets.size(), r.sent ? 1u : 0u) << r.what;
        if (r.sent) {
            // Opcode 0x107B with its low byte first, then the pet's index 2; the pet's serial
            // 0x3C10 does not appear.
            EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x7B, 0x10, kPsPetIndex, 0, 0, 0, 0, 0, 0}));
        }
    }
    // A pet whose object is gone orders nothing.
    sender.packets.clear();
    // The avatar still targets the monster from the last row, so the lack of an enemy cannot be
    // what stops the order. The pet pointer is not used after this.
    world->sobs.DeleteObject(pet);
    bar->OnClickSummonAttack(Key(1));
    EXPECT_TRUE(sender.packets.empty());
}

// The dismiss button only asks: the summon part stays until the server's dismissal closes the bar.
TEST_F(PetSkillWindowTest, DismissingAsksTheServerAndTheDismissalClosesTheBar)
{
    GiveSkills({kPsStrike});
    bar->SetPetID(kPsPet, CPetSkillWindowGui::PETTYPE_SUMMON);
    auto* close = Part<gui::CButton>("btnSummonClose");
    close->SigClicked().Call(close);
    ASSERT_EQ(sender.packets.size(), 1u);
    // Opcode 0x1006 and the pet's index, nothing more.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x06, 0x10, kPsPetIndex}));
    // Asking already clears the pet's serial and the summon bit, although the window stays open
    // with its buttons. This is why the second click below sends nothing.
    EXPECT_EQ(bar->GetSummonPetID(), 0u);
    EXPECT_EQ(bar->GetInfoFlag(), 0);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Part<gui::CButton>("btnSummonAttack")->IsVisible());
    // A second click finds no pet to dismiss.
    close->SigClicked().Call(close);
    EXPECT_EQ(sender.packets.size(), 1u);
    // The dismissal names kPsPet while the bar's own serial is already 0, and it still has to
    // close the bar and drop the icons.
    CVyrEventGenerator::SummonPet(0, kPsPet);
    EXPECT_FALSE(Open());
    EXPECT_EQ(bar->GetSkillIcon(0), nullptr);
}

// The server's dismissal of a pet the bar still shows closes it, and a pet it does not know changes no bit.
TEST_F(PetSkillWindowTest, TheDismissalOfAnotherPetKeepsTheBar)
{
    bar->SetPetID(kPsPet, CPetSkillWindowGui::PETTYPE_SUMMON);
    Transform(70, 3);
    CVyrEventGenerator::SummonPet(0, kPsPet + 1);
    // The summon bit and the transformation bit are independent and add up to 5; the dismissal of
    // the right pet then takes away 1 and leaves 4.
    EXPECT_EQ(bar->GetInfoFlag(), 1 | 4);
    EXPECT_TRUE(Open());
    CVyrEventGenerator::SummonPet(0, kPsPet);
    EXPECT_EQ(bar->GetInfoFlag(), 4);
    EXPECT_EQ(bar->GetSummonPetID(), CPetSkillWindowGui::INVALID_SERIAL);
    EXPECT_TRUE(Open()) << "the cancel button is still shown";
    EXPECT_FALSE(Part<gui::CButton>("btnSummonAttack")->IsVisible());
    // With the summon part gone, the button moves from beside it to the left edge.
    EXPECT_EQ(Part<gui::CButton>("btnTransformCancel")->GetPosition().left, 0);
    // Ending the transformation clears the last bit, and with no part left the window closes.
    Transform(70, 255);
    EXPECT_FALSE(Open());
}

// The cancel button stands beside a summoned pet's part, else at the left edge; another player's
// transformation sets nothing, and the cancel button asks to cancel.
TEST_F(PetSkillWindowTest, TheCancelButtonStandsBesideThePetAndAsksToCancel)
{
    struct Row {
        const char* what;
        bool summon;
        std::uint32_t handle;
        std::uint8_t aspect;
        int flag;
        int cancelX; // -1: hidden
    };
    // Flag 5 is pet and transformation together, 4 the transformation alone. The other player's
    // handle never brings the 4, so those rows keep 1 with a pet and 0 without.
    for (const Row& r : {Row{"beside the pet", true, 70, 3, 5, 179}, Row{"alone", false, 70, 3, 4, 0},
                         Row{"another player", true, kPsOtherPlayer, 3, 1, -1},
                         Row{"another player alone", false, kPsOtherPlayer, 3, 0, -1}}) {
        if (r.summon)
            bar->SetPetID(kPsPet, CPetSkillWindowGui::PETTYPE_SUMMON);
        Transform(r.handle, r.aspect);
        EXPECT_EQ(bar->GetInfoFlag(), r.flag) << r.what;
        EXPECT_EQ(Open(), r.flag != 0) << r.what;
        auto* cancel = Part<gui::CButton>("btnTransformCancel");
        if (r.cancelX >= 0) {
            EXPECT_TRUE(cancel->IsVisible()) << r.what;
            EXPECT_EQ(cancel->GetPosition().left, r.cancelX) << r.what;
            EXPECT_EQ(Part<gui::CPanel>("pnlTransformCancelBack")->GetPosition().left, r.cancelX) << r.what;
        }
        // The end of the transformation hides it and keeps the summon part.
        Transform(70, 255);
        EXPECT_EQ(bar->GetInfoFlag(), r.summon ? 1 : 0) << r.what;
        EXPECT_EQ(Open(), r.summon) << r.what;
        if (r.summon) {
            EXPECT_FALSE(cancel->IsVisible()) << r.what;
            EXPECT_TRUE(Part<gui::CButton>("btnSummonAttack")->IsVisible()) << r.what;
        }
        // Brings the flag back to 0 so that the next row starts from a closed bar. In the rows
        // without a pet it is already 0 and the dismissal changes nothing.
        CVyrEventGenerator::SummonPet(0, kPsPet);
        EXPECT_EQ(bar->GetInfoFlag(), 0) << r.what;
        EXPECT_FALSE(Open()) << r.what;
    }

    // Its faces are those of the avatar's race; a race outside 0-2 leaves it without faces.
    auto* social = dynamic_cast<CQelSobSocialAttr*>(world->avatar->GetSobAttr());
    ASSERT_NE(social, nullptr);
    auto* cancel = Part<gui::CButton>("btnTransformCancel");
    // Each of the three looks, up, focus and down, gets one surface for races 0, 1 and 2 and none
    // for 7. The transformation is sent again without being ended, so the faces have to be rebuilt
    // from the race at each message and must not pile up.
    for (const auto& [race, faces] : {std::pair{0, 1u}, std::pair{1, 1u}, std::pair{2, 1u}, std::pair{7, 0u}}) {
        social->m_byRace = static_cast<std::uint8_t>(race);
        Transform(70, 3);
        EXPECT_EQ(cancel->GetSurfaceUp()->size(), faces) << race;
        EXPECT_EQ(cancel->GetSurfaceFocus()->size(), faces) << race;
        EXPECT_EQ(cancel->GetSurfaceDown()->size(), faces) << race;
    }
    sender.packets.clear();
    // The button still has no faces from race 7, but its click works all the same and sends the
    // bare opcode 0x103F.
    cancel->SigClicked().Call(cancel);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x3F, 0x10}));
}

} // namespace
