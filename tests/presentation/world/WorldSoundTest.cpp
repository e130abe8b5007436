// The world's sounds on the sound layer's silent output: a placed
// environment sound with its distances and volume, an effect's one-shot
// sound, placed range music, and the field music, environment sound and
// shared list that the world BGM manager plays from the field's ids.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RwsMsg.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/world/environment/QelPLSoundBGM.h"
#include "presentation/world/environment/QelPLSoundFieldProp.h"
#include "presentation/world/environment/QelWorldBGMManager.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLEventSound.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/sound/SoundTestSupport.h"

namespace {

// The files the shared list is given, and how often it was emptied.
class ShareListRecorder : public RWS::CEventHandler
{
public:
    // Nothing is recorded before Start or after Stop; a test calls both itself, around the part it
    // watches.
    void Start()
    {
        LinkMsg(g_EventSoundAddListShareBGM, nullptr, 0x9000);
        LinkMsg(g_EventSoundDeleteAllListShareBGM, nullptr, 0x9000);
    }
    void Stop()
    {
        UnLinkMsg(g_EventSoundAddListShareBGM);
        UnLinkMsg(g_EventSoundDeleteAllListShareBGM);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        // The message carries the address of a pointer to the name, hence the double indirection.
        // The name is copied into a string, so the record does not depend on the sender's buffer.
        // The only other linked message is the one that empties the list.
        if (msg.Id == g_EventSoundAddListShareBGM)
            added.emplace_back(*static_cast<const char**>(msg.pData));
        else
            ++cleared;
    }
    std::vector<std::string> added;
    int cleared = 0;
};

// Stands in for the sound layer's range music: hands out a key and records each request.
class RangeMusicStandIn : public RWS::CEventHandler
{
public:
    // While this is linked, a request to add range music finds a taker; otherwise PlaySound on
    // range music returns 2.
    void Start()
    {
        LinkMsg(g_EventSoundAddListRangeBGM, nullptr, 0x9000);
        LinkMsg(g_EventSoundChangeListRangeBGM, nullptr, 0x9000);
        LinkMsg(g_EventSoundDelListRangeBGM, nullptr, 0x9000);
    }
    void Stop()
    {
        UnLinkMsg(g_EventSoundAddListRangeBGM);
        UnLinkMsg(g_EventSoundChangeListRangeBGM);
        UnLinkMsg(g_EventSoundDelListRangeBGM);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventSoundAddListRangeBGM) {
            // The key travels back through a pointer inside the request, so the caller has it as
            // soon as its message was handled. Radii are logged as whole numbers.
            const auto& add = *static_cast<sQelSoundRangeBGM_AddList*>(msg.pData);
            *add.phResultHandle = 77;
            seen.push_back("add " + std::string(add.pcFileName) + " " + std::to_string(int(add.fRadius)));
        } else if (msg.Id == g_EventSoundChangeListRangeBGM) {
            const auto& change = *static_cast<sQelSoundRangeBGM_ChangeParam*>(msg.pData);
            seen.push_back("change " + std::to_string(change.hHandle) + " " + std::to_string(int(change.fRadius)) +
                           " at " + std::to_string(int(change.pPosition->x)));
        } else {
            // A delete request carries the key alone.
            seen.push_back("delete " + std::to_string(*static_cast<unsigned int*>(msg.pData)));
        }
    }
    std::vector<std::string> seen;
};

class WorldSoundTest : public soundtest::SoundManagerTest
{
protected:
    void SetUp() override
    {
        SoundManagerTest::SetUp();
        ASSERT_EQ(events.Create(), 1);
        std::filesystem::create_directories("sound/Environment");
        std::filesystem::create_directories("sound/Effect");
        // The event names below also use Effect\clap.wav, which is not made here: only its name is
        // compared, never its playing.
        for (const char* name : {"Environment\\fall.wav", "Effect\\hit.wav", "BGM\\night.wav", "BGM\\field.wav",
                                 "BGM\\field2.wav", "BGM\\wind.wav", "BGM\\share_a.wav"})
            Wave(name, 2.0);
        ASSERT_TRUE(Start());
        // The sector size is the upper limit of a sound's outer distance. It is a global, so
        // TearDown sets it back to 0.
        g_sQelWorldParam.WorldSectorSize = 64;
    }
    void TearDown() override
    {
        g_sQelWorldParam.WorldSectorSize = 0;
        events.Destroy();
        SoundManagerTest::TearDown();
    }
    // Hands the field change straight to one receiver, so the result can be checked on return. The
    // message points at the caller's own record, which has to live only as long as this call; the
    // cast is needed because pData is not const.
    static void Send(RWS::CEventHandler& to, const sQEL_FIELD_PROP& prop)
    {
        RWS::CMsg msg(NPEI_IS_ANOTHER_FIELD_CHANGED);
        msg.pData = const_cast<sQEL_FIELD_PROP*>(&prop);
        to.HandleEvents(msg);
    }
    CQelPLEventHandler events;
};

TEST_F(WorldSoundTest, APlacedSoundLoopsAtItsPlaceAndItsDistancesKeepTheirOrder)
{
    CQelPLSound sound;
    const RwV3d at{5, 0, 7};
    _SPLEntityCreateParam param;
    param.pPos = &at;
    ASSERT_EQ(sound.Create(&param), 1);
    // GetVolume returns a reference, so this sets the volume the sound is then played with.
    sound.GetVolume() = 0.8f;
    EXPECT_EQ(sound.PlaySound("fall.wav"), 0u);
    ASSERT_NE(sound.GetSoundHandle(), CQelPLSound::kNoHandle);
    EXPECT_NE(std::string(manager->GetSoundName(sound.GetSoundHandle())).find("fall.wav"), std::string::npos);
    EXPECT_STREQ(sound.GetName(), "fall.wav");

    // Index 0 is the outer distance and index 1 the inner one, starting at 50 and 10. 50 - 100
    // falls below the inner distance, so the outer one stops 0.1 above it.
    sound.ControlRadiusMax(-100.0f);
    EXPECT_FLOAT_EQ(sound.GetRadius(0), 10.1f) << "never below the minimum";
    sound.ControlRadiusMax(+30.0f);
    // The outer distance is 10.1 + 30 = 40.1 by now. 10 + 100 would pass it, so the inner one
    // stops 0.1 below, at 40.
    sound.ControlRadiusMin(+100.0f);
    EXPECT_FLOAT_EQ(sound.GetRadius(1), 40.0f) << "never above the maximum";
    EXPECT_NE(sound.GetSoundHandle(), CQelPLSound::kNoHandle) << "played again with the new minimum";
    // 40.1 + 500 is cut to the sector size of 64.
    sound.ControlRadiusMax(+500.0f);
    EXPECT_FLOAT_EQ(sound.GetRadius(0), 64.0f) << "within a sector";
    // 0.8 + 0.5 is cut to full volume.
    sound.ControlVolume(+0.5f);
    EXPECT_FLOAT_EQ(sound.GetVolume(), 1.0f);

    // Destroy resets the sound's own handle, so it is kept here to ask the manager about it
    // afterwards.
    const unsigned int handle = sound.GetSoundHandle();
    sound.Destroy();
    EXPECT_EQ(sound.GetSoundHandle(), CQelPLSound::kNoHandle);
    EXPECT_EQ(manager->GetSound(handle), nullptr) << "stopped";
}

// A sound or range music is made from the plain create record, its position only; what lies beyond that
// record is nothing of the sound's.
TEST_F(WorldSoundTest, ASoundMadeFromThePlainCreateRecordKeepsItsDefaults)
{
    const RwV3d at{5, 0, 7};
    // The three floats follow the record in memory. If Create took the record for a longer one and
    // read on, the volume or a distance would come out as 7 instead of its default.
    struct {
        _SPLEntityCreateParam record;
        float beyond[3] = {7.0f, 7.0f, 7.0f};
    } padded;
    padded.record.pPos = &at;
    CQelPLSound sound;
    ASSERT_EQ(sound.Create(&padded.record), 1);
    EXPECT_FLOAT_EQ(sound.GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.GetRadius(1), 10.0f);
    EXPECT_FLOAT_EQ(sound.GetRadius(0), 50.0f);
    EXPECT_FLOAT_EQ(sound.GetPosition().z, 7.0f);
    CQelPLSoundBGM music;
    ASSERT_EQ(music.Create(&padded.record), 1);
    EXPECT_FLOAT_EQ(music.GetRadius(1), 50.0f);
}

TEST_F(WorldSoundTest, AnEffectSoundPlaysOnceAtItsPercentAndRangeMusicKeepsOneRadius)
{
    CQelPLSound effect;
    // A null record is accepted: an effect's sound needs no place at its creation.
    ASSERT_EQ(effect.Create(nullptr), 1);
    // The volume is given in percent, so 50 becomes 0.5. Unlike a placed sound, which keeps the
    // bare name, this one keeps the name with its folder.
    EXPECT_EQ(effect.PlayEffectSound("hit.wav", 0, 50, 4.0f, 18.0f, 1.0f), 0u);
    EXPECT_STREQ(effect.GetName(), "Effect\\hit.wav");
    EXPECT_FLOAT_EQ(effect.GetVolume(), 0.5f);
    EXPECT_NE(effect.GetSoundHandle(), CQelPLSound::kNoHandle);
    effect.Destroy();

    CQelPLSoundBGM music;
    const RwV3d at{0, 0, 0};
    _SPLEntityCreateParam param;
    param.pPos = &at;
    ASSERT_EQ(music.Create(&param), 1);
    // Starting from 0, a change of -5 would go negative; the radius is held at 1 or more.
    music.GetRadius(1) = 0.0f;
    music.ControlRadiusMin(-5.0f);
    EXPECT_FLOAT_EQ(music.GetRadius(1), 1.0f);
    EXPECT_FLOAT_EQ(music.GetRadius(0), 1.0f) << "one radius, whichever is asked";
    EXPECT_EQ(music.PlaySound("night.wav"), 2u) << "nothing took it";
    RangeMusicStandIn range;
    range.Start();
    EXPECT_EQ(music.PlaySound("night.wav"), 0u);
    EXPECT_EQ(music.GetSoundHandle(), 77u) << "the range music's key";
    // 1 + 9 = 10. While the music plays, a new radius and a new position each send a change
    // request with both values, so the second one repeats the radius of 10.
    music.ControlRadiusMax(+9.0f);
    const RwV3d moved{30, 0, 0};
    music.SetPosition(&moved);
    music.Destroy();
    EXPECT_EQ(music.GetSoundHandle(), CQelPLSound::kNoHandle);
    EXPECT_EQ(range.seen, (std::vector<std::string>{"add BGM\\night.wav 1", "change 77 10 at 0", "change 77 10 at 30",
                                                    "delete 77"}));
    range.Stop();
}

TEST_F(WorldSoundTest, AnEffectPlaysItsDefinitionsSoundWhereItIsAndStopsItWhenItGoes)
{
    CQelResourceEffect definition("blow");
    SQelEffectSound& record = definition.m_EffectSound.Emplace();
    std::snprintf(record.chSoundFile, 128, "hit.wav");
    record.fSoundVolume = 80.0f;
    // Equal bounds leave just one possible pitch.
    record.fSoundPitchMin = record.fSoundPitchMax = 1.5f;
    CQelInstanceEffect effect;
    const RwV3d at{3, 1, -2};
    // The position is set before the property because SetProperty starts the sound, which then
    // begins at the right place.
    effect.SetPosition(&at);
    effect.SetProperty(&definition);
    const CQelPLSound& sound = effect.GetSoundEntity();
    const unsigned int handle = sound.GetSoundHandle();
    ASSERT_NE(handle, CQelPLSound::kNoHandle) << "the one name it has";
    EXPECT_NE(std::string(manager->GetSoundName(handle)).find("hit.wav"), std::string::npos);
    // The getters are not const, hence the casts; nothing is changed through them.
    EXPECT_FLOAT_EQ(const_cast<CQelPLSound&>(sound).GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(const_cast<CQelPLSound&>(sound).GetPosition().x, 3.0f) << "where the effect is";
    const RwV3d moved{9, 1, -2};
    effect.SetPosition(&moved);
    EXPECT_FLOAT_EQ(const_cast<CQelPLSound&>(sound).GetPosition().x, 9.0f) << "and where it goes";
    effect.Destroy();
    EXPECT_EQ(manager->GetSound(handle), nullptr) << "stopped with the effect";

    // A first and a fourth name: the pick runs over all four, so the empty second and third are played as
    // nothing, just as the C generator falls.
    CQelResourceEffect gapped("gapped");
    SQelEffectSound& gappedSound = gapped.m_EffectSound.Emplace();
    std::snprintf(gappedSound.chSoundFile, 128, "hit.wav");
    std::snprintf(gappedSound.chSoundFile4, 128, "clap.wav");
    // A gap still gets the folder put in front of its empty name, so "Effect\" alone remains.
    const char* picks[4] = {"Effect\\hit.wav", "Effect\\", "Effect\\", "Effect\\clap.wav"};
    int seen[4] = {};
    for (unsigned int seed = 1; seed <= 32; ++seed) {
        // The expected pick is drawn from the same generator, and the seed is then set again so
        // that the effect draws the same number. The test therefore holds for any library's rand,
        // as long as the pick of the name is the first draw after the seed.
        std::srand(seed);
        const int expected = std::rand() % 4;
        ++seen[expected];
        std::srand(seed);
        CQelInstanceEffect chime;
        chime.SetProperty(&gapped);
        EXPECT_STREQ(const_cast<CQelPLSound&>(chime.GetSoundEntity()).GetName(), picks[expected]) << "seed " << seed;
        chime.Destroy();
    }
    // Without these two checks the loop could pass although no seed had reached a gap or the
    // fourth name.
    EXPECT_GT(seen[1] + seen[2], 0) << "some seed falls on a gap";
    EXPECT_GT(seen[3], 0) << "and some on the fourth name";

    // The definition has no sound record at all, as opposed to one with empty names.
    CQelResourceEffect silent("quiet");
    CQelInstanceEffect still;
    still.SetProperty(&silent);
    EXPECT_EQ(still.GetSoundEntity().GetSoundHandle(), CQelPLSound::kNoHandle) << "no sound named";
}

// A sound event with a first and a fourth file draws among all four, gaps included, as the C generator falls;
// a gap plays nothing and is not remembered.
TEST_F(WorldSoundTest, ASoundEventDrawsAmongItsNamesUpToTheLastOneSet)
{
    SEventSound event;
    std::snprintf(event.chSoundName, sizeof(event.chSoundName), "Effect\\hit.wav");
    std::snprintf(event.chSoundName4, sizeof(event.chSoundName4), "Environment\\fall.wav");
    // A looping sound's handle is added to the caller's list, so that the caller can stop it
    // later.
    event.bLoop = 1;
    // A null marks a gap. Here a gap gives no handle, while an effect above keeps the bare folder
    // as its name.
    const char* picks[4] = {"hit.wav", nullptr, nullptr, "fall.wav"};
    int seen[4] = {};
    for (unsigned int seed = 1; seed <= 32; ++seed) {
        std::srand(seed);
        const int expected = std::rand() % 4;
        ++seen[expected];
        std::srand(seed);
        // A fresh list for each seed, so that it holds this draw's handle or nothing.
        std::vector<unsigned int> loops;
        const unsigned int handle = QelPLPlayEventSound(event, RwV3d{0, 0, 0}, loops);
        if (picks[expected] == nullptr) {
            EXPECT_EQ(handle, 0xFFFFFFFFu) << "seed " << seed;
            EXPECT_TRUE(loops.empty()) << "seed " << seed;
            continue;
        }
        ASSERT_NE(handle, 0xFFFFFFFFu) << "seed " << seed;
        EXPECT_NE(std::string(manager->GetSoundName(handle)).find(picks[expected]), std::string::npos)
            << "seed " << seed;
        EXPECT_EQ(loops, std::vector<unsigned int>{handle});
        // A loop does not end by itself; without this the sounds of all the seeds would pile up in
        // the manager.
        manager->Stop(loops.front());
    }
    EXPECT_GT(seen[1] + seen[2], 0) << "some seed falls on a gap";
    EXPECT_GT(seen[3], 0) << "and some on the fourth name";
}

TEST_F(WorldSoundTest, TheFieldsIdsPlayItsMusicItsWindAndFillTheSharedList)
{
    // Index 1 is given twice, and nothing.wav has no file behind it, so the music plays only if
    // the second entry wins.
    std::ofstream("bgm.xml") << "<sound_property><sound index=\"1\" name=\"nothing.wav\"/>"
                                "<sound index=\"1\" name=\"field.wav\"/><sound index=\"2\" name=\"field2.wav\"/>"
                                "</sound_property>";
    std::ofstream("env.xml") << "<sound_property><sound index=\"3\" name=\"wind.wav\"/></sound_property>";
    std::ofstream("share.xml") << "<sound_property><sound index=\"1\" name=\"share_a.wav\"/></sound_property>";
    // The last sound has no index, and that alone makes the whole load fail. The next file holds
    // the same two odd indices without it and loads: "one" reads as 0 and " 12th" as 12, its
    // leading blank skipped.
    std::ofstream("bad.xml") << "<sound_property><sound index=\"one\" name=\"x.wav\"/>"
                                "<sound index=\" 12th\" name=\"y.wav\"/><sound name=\"z.wav\"/></sound_property>";
    std::ofstream("lax.xml") << "<sound_property><sound index=\"one\" name=\"x.wav\"/>"
                                "<sound index=\" 12th\" name=\"y.wav\"/></sound_property>";
    CQelPLPropertyContainer properties;
    ASSERT_EQ(properties.LoadSoundField("bgm.xml", "FIELD_SOUND_BGM"), 1);
    ASSERT_EQ(properties.LoadSoundField("env.xml", "FIELD_SOUND_ENV"), 1);
    ASSERT_EQ(properties.LoadSoundField("share.xml", "FIELD_SOUND_SHARE"), 1);
    EXPECT_EQ(properties.LoadSoundField("bad.xml", "FIELD_SOUND_BAD"), 0) << "a sound without its index";
    // An index is its leading number: none reads as 0.
    ASSERT_EQ(properties.LoadSoundField("lax.xml", "FIELD_SOUND_LAX"), 1);
    // GetProperty returns a more general type; the cast gives null if another kind of property is
    // stored under the name.
    const auto* lax = dynamic_cast<const CQelPLSoundFieldProp*>(properties.GetProperty(PLENTITY_SOUND, "FIELD_SOUND_LAX"));
    ASSERT_NE(lax, nullptr);
    EXPECT_STREQ(lax->GetSoundName(0), "x.wav");
    EXPECT_STREQ(lax->GetSoundName(12), "y.wav");
    ShareListRecorder share;
    share.Start();
    // Has to be in place before the first field change, whose error report is looked for below.
    rwstest::ReportCapture reports;

    CQelWorldBGMManager bgm;
    sQEL_FIELD_PROP prop;
    prop.m_iBgmId = 1;
    prop.m_iEnvSoundId = 3;
    prop.m_aiShareBgmId[0] = 1;
    // The shared list has no index 7. It is reported and passed over, and the entry before it is
    // still added.
    prop.m_aiShareBgmId[1] = 7;
    Send(bgm, prop);
    EXPECT_EQ(bgm.GetMusicId(), 1);
    ASSERT_NE(bgm.GetMusicHandle(), CQelWorldBGMManager::kNoHandle);
    EXPECT_NE(std::string(manager->GetSoundName(bgm.GetMusicHandle())).find("field.wav"), std::string::npos)
        << "a later index replaces an earlier one";
    EXPECT_EQ(bgm.GetEnvId(), 3);
    EXPECT_NE(bgm.GetEnvHandle(), CQelWorldBGMManager::kNoHandle);
    EXPECT_EQ(share.added, std::vector<std::string>{"BGM\\share_a.wav"});
    EXPECT_NE(reports.Text().find("FIELD SHARE ERROR.(7)"), std::string::npos);

    const unsigned int music = bgm.GetMusicHandle();
    // The shared list is emptied once for each field change, the first included, which makes two
    // by now.
    Send(bgm, prop);
    EXPECT_EQ(bgm.GetMusicHandle(), music) << "the same field keeps its music playing";
    EXPECT_EQ(share.cleared, 2) << "and rebuilds the shared list";

    // No music has the id 42, so it is reported and the manager falls back to -1, its value for no
    // music. The environment sound is switched off by -1 directly.
    prop.m_iBgmId = 42;
    prop.m_iEnvSoundId = -1;
    Send(bgm, prop);
    EXPECT_NE(reports.Text().find("FIELD BGM ERROR.(42)"), std::string::npos);
    EXPECT_EQ(reports.Text().find("FIELD ENV ERROR"), std::string::npos) << "-1 is no error";
    EXPECT_EQ(bgm.GetMusicId(), -1);
    EXPECT_EQ(bgm.GetEnvHandle(), CQelWorldBGMManager::kNoHandle);
    // The old music is not expected to be gone at once, so the sound layer is run on before the
    // manager is asked for it.
    Run(5.0);
    EXPECT_EQ(manager->GetSound(music), nullptr) << "the old music stopped";

    // Music starts again from the state without any, which shows that the failed id left nothing
    // behind.
    prop.m_iBgmId = 2;
    Send(bgm, prop);
    EXPECT_EQ(bgm.GetMusicId(), 2);
    bgm.Delete();
    EXPECT_EQ(bgm.GetMusicHandle(), CQelWorldBGMManager::kNoHandle);
    // The recorder is unlinked while the event handler still exists; TearDown destroys that later.
    share.Stop();
    properties.Destroy();
}

} // namespace
