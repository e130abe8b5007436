// The pet's status bar: its numbers and warning follow the pet's life, and
// only its own pet's dismissal takes the pet away.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/status/CPetStatusBarGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/VyrCharState.h"
#include "tools/dialogs/DialogScriptWriter.h"

namespace {

// Shows a summoned pet's life in the status bar and checks that the bar follows update events and
// not the pet's stored values directly. The setup writes the scripts, creates a pet owned by
// avatar 70 with 100 of 100 LP, and gives its serial to the bar, which is a single shared
// instance. Tests change the life, send the matching event and read texts and warning back. The
// teardown deletes the bar before the world in which the pet lives.
class PetBarTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePetBars("."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        std::uint8_t profile[306] = {};
        const std::uint32_t owner = 70, lp = 100, maxLp = 100;
        // The profile is filled by byte offset: owner at 9, LP at 13, maximum LP at 17, four bytes
        // each and so without overlap. The rest stays zero.
        std::memcpy(profile + 9, &owner, 4);
        std::memcpy(profile + 13, &lp, 4);
        std::memcpy(profile + 17, &maxLp, 4);
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        pet = CQelSLEventGenerator::SobPetCreate(5, kPet, {0, 0, 0}, {0, 0, 1}, 1, profile, &state);
        ASSERT_NE(pet, nullptr);
        bar = CPetStatusBarGui::GetInstance();
        ASSERT_NE(bar, nullptr);
        bar->SetPetID(kPet);
    }
    void TearDown() override
    {
        CPetStatusBarGui::DeleteInstance();
        world.reset();
        dlgtest::GuiFixture::TearDown();
    }
    std::wstring Text(const char* name) { return static_cast<gui::CStaticBox*>(bar->GetComponent(name))->GetText(); }

    static constexpr std::uint32_t kPet = 0x400;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CQelSob* pet = nullptr;
    CPetStatusBarGui* bar = nullptr;
};

// At a fifth of its LP or below the warning pulses, at 0 too; above it stops.
TEST_F(PetBarTest, TheWarningFollowsTheLifeAtAFifth)
{
    EXPECT_FALSE(bar->IsInfoShown()) << "the combat values start folded";
    struct Step {
        unsigned int lp;
        const wchar_t* text;
        bool warning;
    };
    // A fifth of 100 is 20, so 20 still warns and 21 does not. The order makes the warning change
    // at each step, which shows it both starting and stopping.
    const Step steps[] = {
        {100, L"100/100", false}, {20, L"20/100", true},  {21, L"21/100", false},
        {0, L"0/100", true},      {50, L"50/100", false},
    };
    for (const Step& s : steps) {
        Logic_SetLp(pet, s.lp, 100);
        CQelSLEventGenerator::SobInfoUpdate(kPet, 0x1, 0);
        EXPECT_EQ(Text("sttLP"), s.text) << s.lp;
        EXPECT_EQ(Text("sttInfoLPVal"), std::to_wstring(s.lp)) << s.lp;
        EXPECT_EQ(bar->GetEmergencyPulse().m_nRunning != 0, s.warning) << s.lp;
    }
    // An update of the buffs alone leaves the numbers (the life written behind the messages' back).
    static_cast<CQelSobPetAttr*>(pet->GetSobAttr())->m_uiLp = 70;
    CQelSLEventGenerator::SobInfoUpdate(kPet, 0x400, 0);
    EXPECT_EQ(Text("sttLP"), L"50/100");
}

TEST_F(PetBarTest, OnlyItsOwnPetsDismissalTakesThePetAway)
{
    // The neighbouring serial belongs to no pet shown here, so the bar has to compare serials and
    // not simply react to a dismissal.
    CVyrEventGenerator::SummonPet(0, kPet + 1);
    EXPECT_EQ(bar->GetPetID(), kPet);
    CVyrEventGenerator::SummonPet(0, kPet);
    EXPECT_EQ(bar->GetPetID(), CPetStatusBarGui::INVALID_SERIAL);
}

} // namespace
