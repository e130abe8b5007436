// Mood music scenarios over fake time: the theme script read from a fixture,
// an avatar walking past themed objects and music ranges, world concepts,
// world entry and the server's music orders.
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "VyrShared/VyrWire/packets/VyrSoundPackets.h"
#include "shared/tables/WorldTable.h"
#include "sound/QelBGMPlayList.h"
#include "sound/mood/QelRangeBGM.h"
#include "sound/mood/QelThemeBGM.h"
#include "tests/sound/mood/MoodTestSupport.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <cstring>

using moodtest::kClassMonster;
using moodtest::kClassNpc;
using moodtest::MoodTest;
using vyrtools::ThemeBGMEntry;

namespace {

// Relies on the theme source being first in the manager's list and the range source last. The
// casts are unchecked, so a change in that order must be matched here and in Range. StartMood must
// have run.
CQelThemeBGM* Theme()
{
    return static_cast<CQelThemeBGM*>(CQelSoundMoodManager::GetInstance()->GetSources().front());
}
CQelRangeBGM* Range()
{
    return static_cast<CQelRangeBGM*>(CQelSoundMoodManager::GetInstance()->GetSources().back());
}

// Eight entries that should give three table rows. World 0 keeps 1001 and 3001, and world 1 keeps
// 2001. Four are dropped: the type "Mob", the missing index, the missing table index and world 2.
// The last entry repeats 1001 and replaces the first.
std::vector<ThemeBGMEntry> Script()
{
    return {
        {1, 0, "npc", 1001, "BGM\\THEME_NPC.ogg", "20", 1},
        {3, 1, "mob", 2001, "BGM\\THEME_MOB.ogg", "20", 1},
        {4, 0, "Mob", 2002, "BGM\\DROPPED.ogg", "20", 0},
        {5, 0, "object", 3001, "BGM\\THEME_OBJ.ogg", std::nullopt, 0},
        {std::nullopt, 0, "npc", 1002, "BGM\\NO_INDEX.ogg", "20", 0},
        {6, 0, "npc", std::nullopt, "BGM\\NO_TABLE_INDEX.ogg", "20", 0},
        {7, 2, "npc", 1003, "BGM\\BAD_WORLD.ogg", "20", 0},
        {8, 0, "npc", 1001, "BGM\\THEME_NPC_LATER.ogg", "20", 0},
    };
}

// Builds the order byte by byte: opcode in 0 and 1, low byte first, play in 2, loop in 3, delay
// from 5 to 8 and the file name from 10. Bytes 4 and 9 stay zero.
std::vector<unsigned char> PlayBgmBody(std::uint8_t play, std::uint8_t loop, std::uint32_t delay, const char* file)
{
    // The count includes the terminating zero, so "BGM\BGM_EVENT.ogg" takes 18 bytes and the body
    // 28, while an empty name still gives 11.
    std::size_t length = std::strlen(file) + 1;
    std::vector<unsigned char> body(10 + length, 0);
    std::memcpy(body.data() + 10, file, length);
    body[0] = GU_PLAY_BGM & 0xFF;
    body[1] = GU_PLAY_BGM >> 8;
    body[2] = play;
    body[3] = loop;
    // Offset 5 is not aligned for a 32-bit value, so the delay is copied rather than assigned
    // through a pointer.
    std::memcpy(body.data() + 5, &delay, 4);
    return body;
}

// Linked for exactly its own lifetime. As a local in a test body it unlinks before TearDown closes
// the event system. Items are copied, so they stay readable after the message is gone.
class RestRecorder : public RWS::CEventHandler
{
public:
    RestRecorder() { LinkMsg(g_EventSoundRestTime, nullptr, 0x9000); }
    ~RestRecorder() override { UnLinkMsg(g_EventSoundRestTime); }
    void HandleEvents(RWS::CMsg& msg) override { items.push_back(*static_cast<sQelSoundRestTime*>(msg.pData)); }
    std::vector<sQelSoundRestTime> items;
};

} // namespace

TEST_F(MoodTest, ThemeScriptKeepsOnlyCompleteEntries)
{
    ASSERT_TRUE(vyrtools::WriteThemeBGM("script/ThemeBGM.xml", Script()));
    ASSERT_TRUE(StartMood());
    const auto& field = Theme()->GetThemeTable(0);
    const auto& dungeon = Theme()->GetThemeTable(1);
    ASSERT_EQ(field.size(), 2u);
    ASSERT_EQ(dungeon.size(), 1u);
    EXPECT_EQ(field.at(1001)->strFileName, "BGM\\THEME_NPC_LATER.ogg") << "a later entry takes the place";
    EXPECT_EQ(field.at(3001)->fRange, 0.0f) << "no range element reads as 0";
    EXPECT_EQ(field.at(3001)->eTableType, CQelThemeBGM::TABLE_TYPE_OBJECT);
    EXPECT_EQ(dungeon.at(2001)->strFileName, "BGM\\THEME_MOB.ogg");
    EXPECT_TRUE(dungeon.at(2001)->bLoop);
    EXPECT_EQ(field.count(2002), 0u) << "table type is case-sensitive";
}

TEST_F(MoodTest, MissingScriptLeavesThemeMusicSilent)
{
    // Starting must succeed without a script; the result is two empty tables, not an error.
    ASSERT_TRUE(StartMood());
    EXPECT_TRUE(Theme()->GetThemeTable(0).empty());
    EXPECT_TRUE(Theme()->GetThemeTable(1).empty());
}

TEST_F(MoodTest, ScriptComesFromTheScriptPackWhenActive)
{
    // With the script bit set the file comes through the packs; the override folder stands in for one.
    std::filesystem::create_directories("mods/script");
    // No loose script/ThemeBGM.xml is written in this test, so the two field entries checked at
    // the end can only have come through the pack route.
    ASSERT_TRUE(vyrtools::WriteThemeBGM("mods/script/themebgm.xml", Script()));
    CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(CQelPLResoucePackManager::kActiveScript);
    bool started = StartMood();
    // The flags sit on a singleton and are cleared before the assertion, because a failed ASSERT
    // returns at once and would leave them set for later tests.
    CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(0);
    ASSERT_TRUE(started);
    EXPECT_EQ(Theme()->GetThemeTable(0).size(), 2u);
}

// One continuous walk, so each step depends on the state the previous one left. The script and
// waves are written before StartMood, and the order of music is checked through sequence.
TEST_F(MoodTest, AvatarWalkGivesTheExactMusicSequence)
{
    std::vector<ThemeBGMEntry> script = {{1, 0, "npc", 1001, "BGM\\THEME_NPC.ogg", "20", 1},
                                         {3, 1, "mob", 2001, "BGM\\THEME_MOB.ogg", "20", 1}};
    ASSERT_TRUE(vyrtools::WriteThemeBGM("script/ThemeBGM.xml", script));
    // Sixty seconds outlasts the 22.5 seconds of fake time the scenario runs, so no piece changes
    // merely because its file ended. The low rate keeps each file to 480,000 frames.
    for (const char* file : {"BGM\\THEME_NPC.ogg", "BGM\\THEME_MOB.ogg", "BGM\\RANGE_A.ogg", "BGM\\RANGE_B.ogg"})
        Wave(file, 60.0, 8000);
    ASSERT_TRUE(StartMood());
    Avatar({0, 0, 0});
    Create(10, kClassNpc, 1001, {0, 0, 25});
    Create(11, kClassMonster, 2001, {0, 0, 10}); // a dungeon theme: no subject in the field
    unsigned int keyA = AddRange("BGM\\RANGE_A.ogg", 30, {100, 0, 0});
    unsigned int keyB = AddRange("BGM\\RANGE_B.ogg", 50, {130, 0, 0});
    // The overlap check further down expects the smaller key to win, which picks range A only if
    // its key is the lower one.
    ASSERT_LT(keyA, keyB);

    Frames(4.0); // the NPC stands at 25, beyond its range of 20
    EXPECT_TRUE(sequence.empty());
    // Dropping the earlier codes lets the exact comparison below cover just the start of the
    // theme.
    recorder.codes.clear();
    Avatar({0, 0, 6}); // now 19 away
    Frames(2.1);
    ASSERT_EQ(sequence, std::vector<std::string>{"BGM\\THEME_NPC.ogg:6"});
    EXPECT_EQ(recorder.codes, std::vector<int>{18}) << "a looping theme sets the type-6 list looping";
    EXPECT_TRUE(bgm->GetPlayList()->IsLoop(BGM_TYPE_THEME_BGM));

    Avatar({100, 0, 0}); // inside both ranges, but the theme outranks range music
    Frames(4.0);
    // The avatar is about 103 from the NPC, far past the theme's range of 20, yet no range piece
    // has begun. Walking away does not hand over to range music; the NPC has to be deleted.
    EXPECT_EQ(sequence.size(), 1u);
    Delete(10); // the themed NPC goes: code 16 ends the theme
    Frames(2.1);
    EXPECT_EQ(sequence.back(), "BGM\\RANGE_A.ogg:3") << "the smaller key wins among overlapping ranges";

    recorder.codes.clear();
    Avatar({150, 0, 0}); // out of A (50 away), inside B (20 away)
    Frames(2.1);
    ASSERT_EQ(sequence, (std::vector<std::string>{"BGM\\THEME_NPC.ogg:6", "BGM\\RANGE_A.ogg:3", "BGM\\RANGE_B.ogg:3"}));
    // Just the first code is checked: leaving range A must send 26 before whatever the start of
    // range B adds.
    EXPECT_EQ(recorder.codes.front(), 26);
    EXPECT_EQ(Range()->GetPlayingHandle(), bgm->GetCurrentHandle());

    // A themed object arriving takes over; while it stays nothing else starts,
    // and when it goes the range music comes back.
    Create(12, kClassNpc, 1001, {150, 0, 5});
    Frames(2.1);
    // The longer wait shows that range B, which still contains the avatar, does not cut in while
    // the NPC stands 5 away, inside the theme's range.
    Frames(4.0);
    Delete(12);
    Frames(2.1);
    // Both returning pieces appear a second time because each restart gets a new handle. Range A
    // is absent from the end, as the avatar is 50 from its centre and its radius is 30.
    EXPECT_EQ(sequence, (std::vector<std::string>{"BGM\\THEME_NPC.ogg:6", "BGM\\RANGE_A.ogg:3", "BGM\\RANGE_B.ogg:3",
                                                  "BGM\\THEME_NPC.ogg:6", "BGM\\RANGE_B.ogg:3"}));
}

// No tick is sent here, so subjects must be taken up and dropped by the creation and deletion
// messages themselves.
TEST_F(MoodTest, CreationPayloadsGiveTheTableIndex)
{
    ASSERT_TRUE(vyrtools::WriteThemeBGM("script/ThemeBGM.xml", Script()));
    ASSERT_TRUE(StartMood());
    Create(40, kClassNpc, 1001, {0, 0, 0});
    Create(41, kClassMonster, 1001, {0, 0, 0}); // matching uses the table index alone
    // Index 1004 is in no script entry, so serials 42 and 44 must not become subjects.
    Create(42, kClassNpc, 1004, {0, 0, 0});
    // A trigger object passes its table index as an argument, whereas the NPC and monster carry it
    // in the first bytes of their brief.
    CQelSLEventGenerator::SobTriggerObject(23, 43, 3001, {0, 0, 0}, nullptr);
    CQelSLEventGenerator::SobTriggerObject(23, 44, 1004, {0, 0, 0}, nullptr);
    std::vector<unsigned int> serials;
    for (const auto& [serial, subject] : Theme()->GetSubjects())
        serials.push_back(serial);
    EXPECT_EQ(serials, (std::vector<unsigned int>{40, 41, 43}));
    Delete(41);
    EXPECT_EQ(Theme()->GetSubjects().count(41), 0u);
}

// The comparison with the radius is strict: with radius 30, distance 29 starts the music, and
// going back to exactly 30 stops it.
TEST_F(MoodTest, RangeEdgesAndUnregistering)
{
    Wave("BGM\\RANGE_A.ogg", 60.0, 8000);
    ASSERT_TRUE(StartMood());
    Avatar({30, 0, 0});
    unsigned int key = AddRange("BGM\\RANGE_A.ogg", 30, {0, 0, 0});
    Frames(2.1);
    EXPECT_TRUE(sequence.empty()) << "distance exactly the radius is outside";
    Avatar({29, 0, 0});
    Frames(2.1);
    ASSERT_EQ(sequence.size(), 1u);
    Avatar({30, 0, 0});
    recorder.codes.clear();
    Frames(2.1);
    EXPECT_EQ(Range()->GetPlayingHandle(), INVALID_SOUND_HANDLE);
    EXPECT_EQ(recorder.codes.front(), 26);

    // The avatar stands 470 from this centre, so the new range cannot be the one playing when it
    // is removed.
    unsigned int other = AddRange("BGM\\RANGE_A.ogg", 5, {500, 0, 0});
    recorder.codes.clear();
    CQelSoundEventGenerator::SendRangeBGM_DelList(other);
    EXPECT_TRUE(recorder.codes.empty()) << "a range that is not playing goes quietly";
    CQelSoundEventGenerator::SendRangeBGM_DelList(key);
}

TEST_F(MoodTest, WorldConceptsSwitchTheThemeTable)
{
    std::vector<ThemeBGMEntry> script = {{3, 1, "mob", 2001, "BGM\\THEME_MOB.ogg", "20", 1}};
    ASSERT_TRUE(vyrtools::WriteThemeBGM("script/ThemeBGM.xml", script));
    Wave("BGM\\THEME_MOB.ogg", 60.0, 8000);
    ASSERT_TRUE(StartMood());
    Avatar({0, 0, 0});
    // Distance 5 is well inside the theme's range of 20, so the silence that follows comes from
    // the world kind and not from position.
    Create(20, kClassMonster, 2001, {0, 0, 5});
    Frames(2.1);
    EXPECT_TRUE(sequence.empty()) << "a dungeon theme does not play in the field";
    Concept(WORLD_PLAY_PARTY_DUNGEON, 1);
    EXPECT_EQ(Theme()->GetWorldKind(), CQelThemeBGM::WORLD_KIND_PARTY_DUNGEON);
    // A second monster is created after the switch, so its index is looked up while the dungeon
    // table is in force.
    Create(21, kClassMonster, 2001, {0, 0, 5});
    Frames(2.1);
    EXPECT_EQ(sequence, std::vector<std::string>{"BGM\\THEME_MOB.ogg:6"});
    recorder.codes.clear();
    Concept(0x10007, 1); // another concept of the grade: no theme music
    EXPECT_EQ(Theme()->GetWorldKind(), CQelThemeBGM::WORLD_KIND_NO_THEME);
    // The party dungeon concept was never ended, yet the end of this one gives the field kind: the
    // earlier kind is not restored.
    Concept(0x10007, 3);
    EXPECT_EQ(Theme()->GetWorldKind(), CQelThemeBGM::WORLD_KIND_FIELD);
    // No frames run after the codes were cleared, so the list holds just what the two concept
    // changes sent. The start sent nothing and the end sent a single 19.
    EXPECT_EQ(recorder.codes, std::vector<int>{19}) << "the end of a graded concept stops server music";
    recorder.codes.clear();
    Concept(WORLD_PLAY_TIME_MACHINE, 3);
    EXPECT_TRUE(recorder.codes.empty()) << "no server piece: the time machine's end sends nothing";
}

TEST_F(MoodTest, WorldEntryAndServerOrders)
{
    Wave("BGM\\BGM_EVENT.ogg", 60.0, 8000);
    ASSERT_TRUE(StartMood());
    // Created after StartMood, so rest times sent during startup would not be counted.
    RestRecorder rests;
    sWORLD_TBLDAT world{};
    world.fBGMRestTime = 42.5f;
    CQelSoundMoodManager::Condition_EnterWorld(&world);
    // A null world row must be ignored: the count below stays at one, from the call before it.
    CQelSoundMoodManager::Condition_EnterWorld(nullptr);
    ASSERT_EQ(rests.items.size(), 1u);
    // 42.5 has an exact float value, so plain equality is enough.
    EXPECT_EQ(rests.items[0].fRestTime, 42.5f);
    EXPECT_EQ(rests.items[0].byBGMType, BGM_TYPE_LOCAL_THEME);

    auto body = PlayBgmBody(1, 0, 30, "BGM\\BGM_EVENT.ogg");
    CQelSoundMoodManager::Condition_AskPlay_from_Server(reinterpret_cast<sGU_PLAY_BGM*>(body.data()));
    ASSERT_EQ(rests.items.size(), 2u);
    EXPECT_EQ(rests.items[1].fRestTime, 30.0f) << "seconds, as the server gives them";
    EXPECT_EQ(rests.items[1].byBGMType, BGM_TYPE_SERVER_PLAYED);
    // No frame has run since the order, so the piece must have been started inside the call
    // itself.
    unsigned int served = CQelSoundMoodManager::GetInstance()->GetServerMusicHandle();
    ASSERT_NE(served, INVALID_SOUND_HANDLE);
    EXPECT_EQ(bgm->GetCurrentHandle(), served);
    EXPECT_EQ(bgm->GetCurrentType(), BGM_TYPE_SERVER_PLAYED);

    // With the play byte at zero the order is a stop, and the empty name is not needed. Both the
    // server handle and the group's current handle must be invalid straight afterwards.
    auto stop = PlayBgmBody(0, 0, 0, "");
    CQelSoundMoodManager::Condition_AskPlay_from_Server(reinterpret_cast<sGU_PLAY_BGM*>(stop.data()));
    EXPECT_EQ(CQelSoundMoodManager::GetInstance()->GetServerMusicHandle(), INVALID_SOUND_HANDLE);
    EXPECT_EQ(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
}

TEST_F(MoodTest, ServerFileNamesOutsideTheMusicFolderAreRefused)
{
    // The accepted form is "BGM\", one plain file name and ".ogg". The refused names vary one
    // thing or another: parent folders, a subfolder, a drive or leading separator, a forward
    // slash, a colon, a control character, another extension, an empty or lone-dot stem, and a
    // lower-case folder.
    struct Case {
        const char* name;
        bool accepted;
    } cases[] = {
        {"BGM\\BGM_EVENT.ogg", true}, {"BGM\\..\\save.ogg", false}, {"BGM\\a\\b.ogg", false}, {"..\\BGM\\x.ogg", false},
        {"C:\\BGM\\x.ogg", false},    {"\\BGM\\x.ogg", false},      {"BGM\\x.wav", false},    {"BGM\\.ogg", false},
        {"BGM\\x\x01.ogg", false},    {"BGM/x.ogg", false},         {"BGM\\x:y.ogg", false},  {"", false},
        {"BGM\\..ogg", false},        {"bgm\\x.ogg", false},
    };
    // This runs before StartMood, so the name check has to work without a mood manager instance.
    for (const Case& c : cases)
        EXPECT_EQ(CQelSoundMoodManager::IsAcceptableServerBGM(c.name), c.accepted) << c.name;
    ASSERT_TRUE(StartMood());
    // The same rule is tried through the whole order: a play request with a refused name must
    // leave no server piece behind.
    auto body = PlayBgmBody(1, 0, 5, "BGM\\..\\..\\etc.ogg");
    CQelSoundMoodManager::Condition_AskPlay_from_Server(reinterpret_cast<sGU_PLAY_BGM*>(body.data()));
    EXPECT_EQ(CQelSoundMoodManager::GetInstance()->GetServerMusicHandle(), INVALID_SOUND_HANDLE);
}
