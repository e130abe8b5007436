// The rich-text callbacks: the user tag names the avatar, a tag or a table
// that does not exist leaves the text as it was, links without their table
// do nothing.
#include <gtest/gtest.h>

#include "VyrClient/Client/Main/logic/VyrHtmlTags.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <cstring>

namespace {

// The text is passed by reference and is replaced only when the tag can be resolved; otherwise the
// caller's words stay. No avatar object is needed for the user tag, only the name in the
// simulation globals.
TEST(VyrHtmlTags, TheUserTagNamesTheAvatarAndUnknownTagsChangeNothing)
{
    std::wstring out = L"before";
    Logic_CallbackHtmlUserTag(L"user", 0, out);
    EXPECT_EQ(out, L"before") << "no simulation globals yet";
    CQelSLGlobal global;
    // The name field holds 16-bit characters, which wchar_t is not on every platform, so the
    // literal is char16_t. The array is copied whole, with zeros after the name.
    const char16_t name[17] = u"Quiron";
    std::memcpy(global.GetAvatarInfo()->sCharPf.awchName, name, sizeof name);
    Logic_CallbackHtmlUserTag(L"user", 7, out);
    EXPECT_EQ(out, L"Quiron");
    const struct {
        const wchar_t* tag;
    } untouched[] = {{L"npc"}, {L"mob"}, {L"place"}, {L"skill"}, {L"User"}, {L"nothing"}, {L""}};
    for (const auto& c : untouched) {
        // Set anew for each case, so that a change made by one tag cannot pass for the next.
        out = L"kept";
        Logic_CallbackHtmlUserTag(c.tag, 1, out);
        EXPECT_EQ(out, L"kept") << "tag " << c.tag << ": no text table here";
    }
    out = L"kept";
    Logic_CallbackHtmlUserTag(nullptr, 1, out);
    EXPECT_EQ(out, L"kept");
}

// "class" names the avatar's class whatever the id; "race" names the race of the
// id's low byte; without an avatar or a race of that number the text stays.
class VyrHtmlAvatarTags : public sltest::SLFixture
{};

TEST_F(VyrHtmlAvatarTags, TheClassTagNamesTheAvatarsClassAndTheRaceTagTheIdsRace)
{
    // Every display key reads as itself.
    Logic_LinkDisplayText([](const char* key) -> const wchar_t* {
        // The returned pointer stays valid only until the next call, because one static string
        // serves every key. Each byte is widened by itself, which suits plain ASCII keys.
        static std::wstring text;
        text.assign(key, key + std::strlen(key));
        return text.c_str();
    });
    // The object manager and the globals come before the avatar, which is created through the
    // event generator further down.
    CQelSobManager sobs;
    sobs.Create();
    CQelSLGlobal global;
    std::wstring out = L"kept";
    Logic_CallbackHtmlUserTag(L"class", 3, out);
    EXPECT_EQ(out, L"kept") << "no avatar yet";
    // The avatar is created below under this same serial, 70.
    global.GetAvatarInfo()->uiSerialID = 70;
    global.ResetSobAvatar();
    auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    auto* social = dynamic_cast<CQelSobSocialAttr*>(avatar->GetSobAttr());
    ASSERT_NE(social, nullptr);
    // Set directly on the attributes. The three ids that follow differ, and the name must still be
    // that of class 4.
    social->m_byClass = 4;
    for (unsigned int id : {0u, 2u, 999u}) {
        out = L"kept";
        Logic_CallbackHtmlUserTag(L"class", id, out);
        EXPECT_EQ(out, Logic_GetClassName(4)) << "id " << id;
    }
    // Only id & 0xFF counts: 0x102 gives 2 and 0xFFFFFF01 gives 1.
    const struct {
        unsigned int id;
        unsigned char race;
    } races[] = {{0, 0}, {1, 1}, {2, 2}, {0x102, 2}, {0xFFFFFF01, 1}};
    for (const auto& c : races) {
        out = L"kept";
        Logic_CallbackHtmlUserTag(L"race", c.id, out);
        EXPECT_EQ(out, Logic_GetPlayerRaceName(c.race)) << "id " << c.id;
        EXPECT_NE(out, L"kept") << "id " << c.id;
    }
    // 3 is the first number past the known races; 0xFF and 0x1FF both come down to 255.
    for (unsigned int id : {3u, 0xFFu, 0x1FFu}) {
        out = L"kept";
        Logic_CallbackHtmlUserTag(L"race", id, out);
        EXPECT_EQ(out, L"kept") << "no race " << (id & 0xFF);
    }
    // The objects go while their manager and the globals still exist. The display link is cleared
    // last, so this test's lambda is not left behind for others.
    sobs.RemoveAllObject();
    sobs.Destroy();
    Logic_LinkDisplayText(nullptr);
}

// No fixture, globals or tables are set up here. Kinds 0, 1 and 2 are called with a null first
// argument and must leave the link's value alone.
TEST(VyrHtmlTags, LinksWithoutTheirBoxOrTableDoNothing)
{
    std::wstring value = L"help.htm";
    Logic_CallbackHtmlLinkTag(nullptr, 0, 0, value);
    Logic_CallbackHtmlLinkTag(nullptr, 1, 5, value);
    Logic_CallbackHtmlLinkTag(nullptr, 2, 5, value);
    EXPECT_EQ(value, L"help.htm");
}

} // namespace
