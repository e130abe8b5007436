// One piece at a time, replayed after a rest once it has ended.
#pragma once

#include "core/RwsEventHandler.h"
#include "sound/QelChannelGroup.h"

// Adds a rest timer and the handle of an outgoing piece to a channel group, driven by fade-finish
// and rest-time messages.
class CQelMusicGroup : public CQelChannelGroup, public RWS::CEventHandler
{
public:
    explicit CQelMusicGroup(int groupType);
    ~CQelMusicGroup() override;

    void Update(float elapsed) override;
    int StoreSound(CQelSound* sound, sQelSoundPlayParameta* request) override;
    bool Stop(unsigned int handle) override;
    void ReleaseFinishedSound(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

private:
    void FadeOutPiece(CQelSound* sound);

    float m_fRestTime = 120.0f;
    // Above 0 while a piece waits for its replay; 0 means no rest is running.
    float m_fRestCountdown = 0.0f;
    unsigned int m_hFadingHandle = INVALID_SOUND_HANDLE;
};
