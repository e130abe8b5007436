// 3-D environment sounds: kept alive while beyond their range (sleeping) or
// after losing their channel to a busier request (released).
#pragma once

#include "core/RwsEventHandler.h"
#include "sound/QelChannelGroup.h"

class CQelObjectGroup : public CQelChannelGroup, public RWS::CEventHandler
{
public:
    explicit CQelObjectGroup(int groupType);
    ~CQelObjectGroup() override;

    void Destory() override;
    bool Stop(unsigned int handle) override;
    CQelSound* GetSound(unsigned int handle) override;
    bool IsExistSound(unsigned int handle) override;
    bool ReleaseLowRankChannel() override;

    virtual void PostUpdate(float x, float y, float z);
    virtual void StoreReleasedSound(CQelSound* sound);
    virtual void StoreSleepingSound(CQelSound* sound);
    virtual void DelSleepingSound(unsigned int handle);
    virtual void DelReleasedSound(unsigned int handle);
    virtual CQelSound* GetReleasedSoundbyPriority();
    virtual void SuccessRelay();
    void HandleEvents(RWS::CMsg& msg) override;
    // Takes a waiting sound out of the released or sleeping list, unreleased.
    void DetachWaitingSound(unsigned int handle);

    std::size_t GetReleasedCount() const { return m_mapReleased.size(); }
    std::size_t GetSleepingCount() const { return m_mapSleeping.size(); }

private:
    // Takes the channel and FMOD sound away; the object waits for a replay.
    void PutToRest(CQelSound* sound);
    static void ReleaseAll(std::map<unsigned int, CQelSound*>& sounds);

    std::map<unsigned int, CQelSound*> m_mapReleased;
    std::map<unsigned int, CQelSound*> m_mapSleeping;
};
