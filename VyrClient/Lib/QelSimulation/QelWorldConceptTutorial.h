// The tutorial world's concept; its client state is set when the loading of
// the tutorial world has ended.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelWorldConceptController.h"

#include <cstdint>

// A keyboard input the tutorial may lock; 38 stands for all of them.
enum ETL_KEYBOARD_INPUT_TYPE : unsigned int {
    ETL_KEYBOARD_INPUT_TYPE_ALL = 38,
};

class CQelWorldConceptTutorial : public CQelWorldConceptController
{
public:
    // The tutorial's input locks come with its condition check; until then nothing is locked.
    bool CanKeybaordInput(ETL_KEYBOARD_INPUT_TYPE) const { return true; }
    void SetVURState_from_Cleint(std::uint8_t state);
    std::uint8_t GetClientState() const { return m_byClientState; }

private:
    std::uint8_t m_byClientState = 0;
};
