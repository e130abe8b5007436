// The mood music over a started sound manager: simulation messages
// registered, objects placed, and the update tick driven with fake time.
#pragma once

#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"
#include "core/QelCoreApi.h"
#include "sound/QelBGMGroup.h"
#include "sound/QelSound.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/mood/QelSoundMoodManager.h"
#include "tests/sound/SoundTestSupport.h"
#include "tools/audio/ThemeBGMWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace moodtest {

class MoodTest : public soundtest::SoundManagerTest
{
protected:
    void SetUp() override
    {
        SoundManagerTest::SetUp();
        API_SLRegisterShellEvents();
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
        std::filesystem::create_directories("script");
    }

    void TearDown() override
    {
        CQelSoundMoodManager::DestroyInstance();
        CQelSobManager::GetInstance()->DeleteAllSobObject();
        CQelSLGlobal::GetInstance()->SetAvatarSerial(0xFFFFFFFF);
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        API_SLUnRegisterShellEvents();
        SoundManagerTest::TearDown();
    }

    bool StartMood()
    {
        if (!Start())
            return false;
        bgm = static_cast<CQelBGMGroup*>(manager->GetChannelGroup(CHANNEL_GROUP_BGM));
        return CQelSoundMoodManager::CreateInstance();
    }

    CQelSob* Place(unsigned int serial, RwV3d at)
    {
        auto* sob = CQelSobManager::GetInstance()->AddSobObject(std::make_unique<CQelSob>(serial));
        sob->SetPosition(&at);
        return sob;
    }

    void Avatar(RwV3d at)
    {
        CQelSob* avatar = CQelSobManager::GetInstance()->GetSobObject(kAvatar);
        if (!avatar)
            avatar = Place(kAvatar, at);
        avatar->SetPosition(&at);
        CQelSLGlobal::GetInstance()->SetAvatarSerial(kAvatar);
    }

    void Create(unsigned int serial, unsigned int classId, unsigned int tableIndex, RwV3d at)
    {
        Place(serial, at);
        SQelEventSobCreate create{serial, classId, &tableIndex, tableIndex};
        RWS::CMsg msg(g_EventSobCreate, &create);
        RWS::_SendMsg(msg);
    }

    void Delete(unsigned int serial)
    {
        SQelEventSobDelete del{serial};
        RWS::CMsg msg(g_EventSobDelete, &del);
        RWS::_SendMsg(msg);
        CQelSobManager::GetInstance()->DeleteSobObject(serial);
    }

    void Concept(unsigned int id, int state)
    {
        SQelEventChangeWorldConceptState change{id, state};
        RWS::CMsg msg(g_EventChangeWorldConceptState, &change);
        RWS::_SendMsg(msg);
    }

    unsigned int AddRange(const char* file, float radius, RwV3d centre)
    {
        unsigned int key = INVALID_SOUND_HANDLE;
        CQelSoundEventGenerator::SendRangeBGM_AddList(&key, file, radius, &centre);
        return key;
    }

    // Frames of 100 ms: the tick message, then the manager's update; every new
    // BGM piece is recorded as "file:type".
    void Frames(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            float dt = 0.1f;
            RWS::CMsg tick(g_EventUpdateTick, &dt);
            RWS::_SendMsg(tick);
            Run(0.1, 0.1);
            unsigned int current = bgm->GetCurrentHandle();
            if (current != INVALID_SOUND_HANDLE && current != m_hLastSeen) {
                m_hLastSeen = current;
                CQelSound* sound = manager->GetSound(current);
                sequence.push_back((sound ? sound->m_strFileName : std::string("?")) + ":" +
                                   std::to_string(bgm->GetCurrentType()));
            }
        }
    }

    static constexpr unsigned int kAvatar = 1;
    CQelBGMGroup* bgm = nullptr;
    std::vector<std::string> sequence;

private:
    unsigned int m_hLastSeen = INVALID_SOUND_HANDLE;
};

} // namespace moodtest
