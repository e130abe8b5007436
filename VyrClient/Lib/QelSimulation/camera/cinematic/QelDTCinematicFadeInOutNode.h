// Fades the screen in or out; the group goes on once the fade is complete.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelDTCinematicFadeInOutNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicFadeInOutNode, 10)
public:
    void SetData(unsigned char style, int fadeIn, float time, unsigned char red, unsigned char green,
                 unsigned char blue, float delay);
    void Enter() override;
    void Update(float time) override;

private:
    void Act();

    std::uint8_t m_byStyle = 0; // 0 plain, 1 TV style
    float m_fDelay = 0.0f;
    float m_fElapsed = 0.0f;
    float m_fFadeTime = 0.0f;
    std::int32_t m_bFadeIn = 1;
    std::uint8_t m_byRed = 255;
    std::uint8_t m_byGreen = 255;
    std::uint8_t m_byBlue = 255;
    std::int32_t m_bStarted = 0;
};
