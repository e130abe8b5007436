// The avatar's place between frames as the region events see it: a move
// inside a world, a world left, a world entered. A change of world is told
// as left on one report and as entered on the next.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSDefine.h"

class CVyrTSCRegionTrack
{
public:
    // False when the report makes no region event: no world (0xFFFFFFFF), or
    // the avatar still within 0.0001 of its last place on both axes.
    bool Report(unsigned int worldTableId, float x, float z, sCOL_RGN_DATA& region);
    // The last reported place, world or not.
    unsigned int GetAvatarWorld() const { return m_uiAvatarWorld; }
    float GetAvatarX() const { return m_fAvatarX; }
    float GetAvatarZ() const { return m_fAvatarZ; }

private:
    unsigned int m_uiAvatarWorld = 0xFFFFFFFF;
    float m_fAvatarX = 0.0f;
    float m_fAvatarZ = 0.0f;
    // The region test's last place; a world of all bits set is none.
    unsigned int m_uiRgnWorld = 0xFFFFFFFF;
    float m_fRgnX = 3.4028235e38f;
    float m_fRgnZ = 3.4028235e38f;
};
