// Plays a sound once its delay has passed; it never stops it.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <string>

// Enter is not overridden here, so a sound without a delay also starts from Update.
class CQelDTCinematicSoundNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicSoundNode, 10)
public:
    // Update compares against this: the group plays as cinematic music, while other groups pass
    // the local theme type.
    static constexpr std::uint8_t kGroupBGM = 3;
    static constexpr std::uint8_t kGroupEffect = 7;
    static constexpr std::uint8_t kGroupJingle = 12;

    void SetData(unsigned char group, const char* file, RwV3d* position, float delay, int value);
    void Update(float time) override;

private:
    // Kept for DelayPassed from one update to the next.
    float m_fElapsed = 0.0f;
    float m_fDelay = 0.0f;
    std::uint8_t m_byChannelGroup = 0;
    std::string m_strFile;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    std::int32_t m_iValue = 0;
};
