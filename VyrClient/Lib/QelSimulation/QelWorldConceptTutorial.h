// The tutorial world's concept; its client state is set when the loading of
// the tutorial world has ended.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelWorldConceptController.h"

#include <cstdint>

class CQelWorldConceptTutorial : public CQelWorldConceptController
{
public:
    void SetVURState_from_Cleint(std::uint8_t state);
    std::uint8_t GetClientState() const { return m_byClientState; }

private:
    std::uint8_t m_byClientState = 0;
};
