// A player's title: its name from the title texts and the effect it shows,
// which the hidden flag keeps off; the avatar takes its title when it is made.
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace invtest;
using sltest::Recorder;

// One title effect event as the tests compare it. It owns its strings, so the checks do not depend
// on the event's pointers after the call that raised it.
struct Shown {
    std::uint32_t serial;
    std::int32_t on;
    std::string bone;
    std::string effect;
};

// The avatar is not made in SetUp: each test first sets the title in Info(), then calls
// MakeAvatar, and reads the outcome from shown and TitleName().
class CharTitleTest : public InventoryFixture
{
protected:
    // Title 7 has a bone and an effect, title 8 has neither. The Name column holds a text number,
    // not the name: title 7 leads to text 900 in category 27, which is "Hero".
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        using vyr_tables::CTableWriter;
        const vyr_tables::TableData titles{{"Tblidx", "Name", "Bone_Name", "Effect_Name"},
                                           {{"7", "900", "Bip01 Head", "title_glow"}, {"8", "901", "", ""}}};
        ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_chartitle_data").string(),
                                                *vyr_tables::FindTableSchema("CCharTitleTable"), titles, kTableKey));
        vyr_tables::TextData texts;
        texts.categories[27] = {{900, "Hero"}, {901, "Quiet"}};
        ASSERT_TRUE(CTableWriter::WriteAllTextForms((data / "table_text_all_data").string(), texts, kTableKey));
    }

    void SetUp() override
    {
        InventoryFixture::SetUp();
        // The recorder is in place before a test makes the avatar, so the event raised while it is
        // made is caught as well.
        m_recorder = std::make_unique<Recorder>(std::vector<RWS::CEventId*>{&g_EventSobEventTitleEffect});
        m_recorder->onMessage = [this](RWS::CMsg& msg) {
            const auto* title = static_cast<const SQelEventTitleEffect*>(msg.pData);
            // A std::string cannot be built from a null pointer, so a missing bone or effect name
            // becomes an empty string.
            shown.push_back(Shown{title->hSerialId, title->bCreate, title->pchBoneName ? title->pchBoneName : "",
                                  title->pchEffectName ? title->pchEffectName : ""});
        };
    }

    // Needs an avatar, so it may be called only after MakeAvatar.
    std::wstring TitleName() const { return static_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr())->m_wstrTitleName; }

    void TearDown() override
    {
        // The recorder's handler writes to shown through this, so it goes first and hears nothing
        // of what the base class takes down.
        m_recorder.reset();
        InventoryFixture::TearDown();
    }

    std::vector<Shown> shown;

private:
    std::unique_ptr<Recorder> m_recorder;
};

TEST_F(CharTitleTest, TheAvatarShowsItsTitleWhenItIsMade)
{
    Info().uiCurrentCharTitle = 7;
    Info().byCharTitleFlag = 0;
    MakeAvatar();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].serial, kAvatar);
    EXPECT_EQ(shown[0].on, 1);
    EXPECT_EQ(shown[0].bone, "Bip01 Head");
    EXPECT_EQ(shown[0].effect, "title_glow");
    EXPECT_EQ(TitleName(), L"Hero");
}

TEST_F(CharTitleTest, HiddenTitlesNamelessTitlesUnknownTitlesAndNoTitle)
{
    // Having no title is not silent: making the avatar still raises one event, with the effect
    // off.
    Info().uiCurrentCharTitle = 0;
    MakeAvatar();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].on, 0);
    EXPECT_TRUE(TitleName().empty());

    shown.clear();
    // The first argument hides the title. The name is set all the same, and no event is raised,
    // not even one that switches off.
    avatar->SetCharTitle(true, 7);
    EXPECT_TRUE(shown.empty()) << "a hidden title shows no effect";
    EXPECT_EQ(TitleName(), L"Hero");

    avatar->SetCharTitle(false, 8);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].on, 0) << "a title without an effect switches the effect off";
    EXPECT_EQ(TitleName(), L"Quiet");

    shown.clear();
    sltest::ReportCapture reports;
    // An unknown title also clears the name, which was "Quiet" until this call.
    avatar->SetCharTitle(false, 55);
    EXPECT_TRUE(shown.empty());
    EXPECT_NE(reports.Text().find("chartitle: 55 could not be found"), std::string::npos);
    EXPECT_TRUE(TitleName().empty());
}

} // namespace

// The server's choice of title reaches the player it names, hidden or not as that player keeps it, and no other.
TEST_F(CharTitleTest, TheServersChoiceOfTitleReachesTheNamedPlayer)
{
    Info().uiCurrentCharTitle = 0;
    MakeAvatar();
    CQelSob* other = CQelSLEventGenerator::SobPlayerCreate(2, 0x51, {0, 0, 5}, {0, 0, 1}, nullptr, nullptr, 0);
    ASSERT_NE(other, nullptr);
    // Drops what making the two players raised, such as the avatar's own event for title 0.
    shown.clear();
    CQelSLEventGenerator::EventSobCharTitleSelectNfy(7, 0x51);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].serial, 0x51u);
    EXPECT_EQ(shown[0].on, 1);
    EXPECT_EQ(static_cast<CQelSobPlayerAttr*>(other->GetSobAttr())->m_wstrTitleName, L"Hero");
    EXPECT_TRUE(TitleName().empty()) << "the avatar keeps its own";

    // The notice carries only a title and a serial, so whether the title is hidden has to come
    // from the player's own attributes.
    static_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr())->m_byTitleHidden = 1;
    shown.clear();
    CQelSLEventGenerator::EventSobCharTitleSelectNfy(7, kAvatar);
    EXPECT_TRUE(shown.empty()) << "a hidden title shows no effect";
    EXPECT_EQ(TitleName(), L"Hero");
}
