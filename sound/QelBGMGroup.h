// Background music: the current piece and the one fading out, the priority
// of BGM types, and the replay of the play list's top entry after a rest.
#pragma once

#include "core/RwsEventHandler.h"
#include "sound/QelChannelGroup.h"

// Declares a channel group that adds two slots, current and previous, to the base group's map of
// sounds. StoreSound and Stop move pieces through the slots, Update_Replay refills an empty
// current slot from the play list, and HandleEvents turns messages into these steps.
class CQelBGMPlayList;

class CQelBGMGroup : public CQelChannelGroup, public RWS::CEventHandler
{
public:
    explicit CQelBGMGroup(int groupType);
    ~CQelBGMGroup() override;

    bool Create(FMOD::ChannelGroup* fmodGroup, unsigned int duplication) override;
    void Destory() override;
    void Update(float elapsed) override;
    int StoreSound(CQelSound* sound, sQelSoundPlayParameta* request) override;
    bool Stop(unsigned int handle) override;
    void ReleaseFinishedSound(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Update_Replay(float elapsed);
    void StopImmediately(unsigned int handle);
    void ClearBGMList(unsigned int handle);

    CQelBGMPlayList* GetPlayList() { return m_pPlayList; }
    unsigned int GetCurrentHandle() const { return m_hCurrent; }
    int GetCurrentType() const { return m_eCurrentType; }
    unsigned int GetPreviousHandle() const { return m_hPrevious; }
    float GetRestCountdown() const { return m_fRestCountdown; }

private:
    void ClearSlot(unsigned int& handle, int& type);
    void StopCurrent();
    void PlayMusic(const char* file, int type, bool loop);
    void HandleEventMusic(unsigned char code);

    // Seconds until the next replay; it falls only while m_hCurrent is invalid.
    float m_fRestCountdown = 10.0f;
    unsigned int m_hCurrent = INVALID_SOUND_HANDLE;
    int m_eCurrentType = BGM_TYPE_NONE;
    // May still name a sound already released after its fade, so check it with IsExistSound before
    // use.
    unsigned int m_hPrevious = INVALID_SOUND_HANDLE;
    int m_ePreviousType = BGM_TYPE_NONE;
    // Owned: made in Create, deleted in Destory or the destructor.
    CQelBGMPlayList* m_pPlayList = nullptr;
};
