/*
 * Compares each reported place with the last one and fills in a region event of kind 0 for
 * entering, 1 for leaving or 2 for moving.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCRegionTrack.h"

#include <cmath>

bool CVyrTSCRegionTrack::Report(unsigned int worldTableId, float x, float z, sCOL_RGN_DATA& region)
{
    if (worldTableId == 0xFFFFFFFF)
        return false;
    m_uiAvatarWorld = worldTableId;
    m_fAvatarX = x;
    m_fAvatarZ = z;
    if (m_uiRgnWorld == worldTableId) {
        // A smaller step returns before the stored place changes, so slow drift adds up until it
        // counts as a move.
        if (std::fabs(x - m_fRgnX) <= 0.0001f && std::fabs(z - m_fRgnZ) <= 0.0001f)
            return false;
        region = {2, worldTableId, m_fRgnX, m_fRgnZ, x, z};
    } else if (m_uiRgnWorld != 0xFFFFFFFF) {
        region = {1, m_uiRgnWorld, m_fRgnX, m_fRgnZ, m_fRgnX, m_fRgnZ};
        // Clearing the world sends the next report to the entry branch: going from world 1 to 2
        // gives kind 1 first, then kind 0.
        m_uiRgnWorld = 0xFFFFFFFF;
        return true;
    } else {
        region = {0, worldTableId, x, z, x, z};
        m_uiRgnWorld = worldTableId;
    }
    m_fRgnX = x;
    m_fRgnZ = z;
    return true;
}
