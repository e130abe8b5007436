// The mood music over a started sound manager: simulation messages
// registered, objects placed, and the update tick driven with fake time.
#pragma once

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/QelCoreApi.h"
#include "sound/QelBGMGroup.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/mood/QelSoundMoodManager.h"
#include "tests/sound/SoundTestSupport.h"
#include "tools/audio/ThemeBGMWriter.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace moodtest {

// The object classes the theme music knows.
constexpr unsigned int kClassNpc = 3;
constexpr unsigned int kClassMonster = 4;

// A test writes its script and wave files, calls StartMood, places the avatar and objects, then
// calls Frames to let the music react. The pieces heard collect in sequence.
class MoodTest : public soundtest::SoundManagerTest
{
protected:
    void SetUp() override
    {
        SoundManagerTest::SetUp();
        registry.Create();
        // Frames sends this message with a float payload, so it is registered before any test body
        // runs.
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
        global = std::make_unique<CQelSLGlobal>();
        sobs = std::make_unique<CQelSobManager>();
        sobs->Create();
        std::filesystem::create_directories("script");
    }

    void TearDown() override
    {
        // The mood manager goes first, while the objects, globals and message registrations it
        // works with still exist. The base TearDown comes last because it closes the event system
        // and memory.
        CQelSoundMoodManager::DestroyInstance();
        sobs->Destroy();
        sobs.reset();
        global.reset();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        registry.Destroy();
        SoundManagerTest::TearDown();
    }

    bool StartMood()
    {
        if (!Start())
            return false;
        // Frames reads the current piece through this pointer, so StartMood must have succeeded
        // before Frames is called.
        bgm = static_cast<CQelBGMGroup*>(manager->GetChannelGroup(CHANNEL_GROUP_BGM));
        return CQelSoundMoodManager::CreateInstance();
    }

    void Avatar(RwV3d at)
    {
        CQelSob* avatar = sobs->GetSobObject(kAvatar);
        // The first call creates the avatar; later calls find it by serial and just move it. The
        // serial goes into the avatar info before the creation call.
        if (!avatar) {
            global->GetAvatarInfo()->uiSerialID = kAvatar;
            avatar = CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0);
            global->ResetSobAvatar();
        }
        ASSERT_NE(avatar, nullptr);
        avatar->SetPosition(&at);
    }

    // Made by the object manager from the creation message the server's
    // packets raise; a character's brief starts with its table index.
    void Create(unsigned int serial, unsigned int classId, unsigned int tableIndex, RwV3d at)
    {
        // The rest of the brief stays zero. Table index 1001 (0x3E9) becomes the leading bytes E9
        // 03 00 00 on a little-endian machine. The buffer lives only until this function returns.
        std::array<unsigned char, 64> brief{};
        std::memcpy(brief.data(), &tableIndex, sizeof tableIndex);
        const RwV3d dir{0, 0, 1};
        CQelSob* sob = nullptr;
        if (classId == kClassNpc)
            sob = CQelSLEventGenerator::SobNpcCreate(classId, serial, at, dir,
                                                     reinterpret_cast<sNPC_BRIEF*>(brief.data()), nullptr, 0, 0);
        else if (classId == kClassMonster)
            sob = CQelSLEventGenerator::SobMonsterCreate(classId, serial, at, dir,
                                                         reinterpret_cast<sMOB_BRIEF*>(brief.data()), nullptr, 0);
        // A class id other than the two handled above leaves the pointer null and fails here.
        ASSERT_NE(sob, nullptr);
        ASSERT_EQ(sob->GetSerialID(), serial);
        sob->SetPosition(&at);
    }

    void Delete(unsigned int serial) { CQelSLEventGenerator::SobDelete(serial); }

    void Concept(unsigned int id, unsigned int state)
    {
        CQelSLEventGenerator::ChangeWorldConceptState(static_cast<EWorldPlayConcept>(id), state);
    }

    unsigned int AddRange(const char* file, float radius, RwV3d centre)
    {
        // The key is returned right after sending, so the handler has to write it during the call.
        // If nothing does, the caller gets INVALID_SOUND_HANDLE.
        unsigned int key = INVALID_SOUND_HANDLE;
        CQelSoundEventGenerator::SendRangeBGM_AddList(&key, file, radius, &centre);
        return key;
    }

    // Frames of 100 ms: the tick message, then the manager's update; every new
    // BGM piece is recorded as "file:type".
    void Frames(double seconds)
    {
        // Rounding keeps the frame count right when the product falls just under a whole number:
        // 2.1 seconds gives 21 frames and 4.0 gives 40.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            float dt = 0.1f;
            RWS::CMsg tick(g_EventUpdateTick, &dt);
            RWS::_SendMsg(tick);
            // Equal length and step make this exactly one manager update, adding 100 to the clock.
            Run(0.1, 0.1);
            unsigned int current = bgm->GetCurrentHandle();
            // A piece is noted when its handle first appears, not on each frame it plays. Silence
            // leaves the last handle remembered, so the same handle returning adds nothing, while
            // the same file under a new handle is listed again. Of two pieces begun within one
            // frame, the later is the one seen.
            if (current != INVALID_SOUND_HANDLE && current != m_hLastSeen) {
                m_hLastSeen = current;
                CQelSound* sound = manager->GetSound(current);
                // An entry looks like "BGM\THEME_NPC.ogg:6"; the file part is "?" if the manager
                // no longer knows the handle.
                sequence.push_back((sound ? sound->m_strFileName : std::string("?")) + ":" +
                                   std::to_string(bgm->GetCurrentType()));
            }
        }
    }

    // Objects placed by tests need other serials, since Avatar looks this one up to decide whether
    // to create.
    static constexpr unsigned int kAvatar = 1;
    CQelSLEventHandler registry;
    std::unique_ptr<CQelSLGlobal> global;
    std::unique_ptr<CQelSobManager> sobs;
    CQelBGMGroup* bgm = nullptr;
    std::vector<std::string> sequence;

private:
    unsigned int m_hLastSeen = INVALID_SOUND_HANDLE;
};

} // namespace moodtest
