// Weather music: pieces fade in and out, and a request for a piece that is
// fading out brings it back instead of starting it twice.
#pragma once

#include "core/RwsEventHandler.h"
#include "sound/QelChannelGroup.h"

class CQelWeatherGroup : public CQelChannelGroup, public RWS::CEventHandler
{
public:
    explicit CQelWeatherGroup(int groupType);
    ~CQelWeatherGroup() override;

    int StoreSound(CQelSound* sound, sQelSoundPlayParameta* request) override;
    bool Stop(unsigned int handle) override;
    void StopGroup() override;
    unsigned int CanPlay(const char* file) override;
    unsigned int GetRecoverySoundHandle() const { return m_hRecoveryHandle; }
    void HandleEvents(RWS::CMsg& msg) override;

private:
    unsigned int m_hRecoveryHandle = INVALID_SOUND_HANDLE;
};
