// Switches the shadow creation of characters, or one object's visibility.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelDTCinematicCharacterOptNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicCharacterOptNode, 10)
public:
    // KIND_SHADOW ignores m_hSerial; KIND_VISIBLE needs it to find its object.
    enum EKind : std::uint8_t { KIND_SHADOW, KIND_VISIBLE };

    void SetDataShoadow(int on);
    void SetDataShow(unsigned serial, int show);
    void Enter() override;
    // Enter has already done the work and finished, so a tick has nothing left to do but finish
    // again.
    void Update(float) override { Finish(); }

private:
    std::uint8_t m_byKind = KIND_SHADOW;
    std::int32_t m_iValue = 0;
    std::uint32_t m_hSerial = 0xFFFFFFFF;
};
