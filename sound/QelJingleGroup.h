// Jingles: the first one ducks the BGM group, the last one to go brings it back.
#pragma once

#include "sound/QelChannelGroup.h"

class CQelJingleGroup : public CQelChannelGroup
{
public:
    explicit CQelJingleGroup(int groupType) : CQelChannelGroup(groupType) {}

    int StoreSound(CQelSound* sound, sQelSoundPlayParameta* request) override;
    bool Stop(unsigned int handle) override;
    void StopGroup() override;
    void ReleaseFinishedSound(float elapsed) override;
};
