/*
 * Plays one sound on entry and finishes without waiting for it to end; the script gives the name
 * without its folder.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPlaySound.h"

#include <utility>

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

CVyrTLPlaySound::CVyrTLPlaySound(std::string name)
{
    m_strName = std::move(name);
}

void CVyrTLPlaySound::Enter()
{
    Logic_PlayGUISound(("System\\" + m_strName).c_str());
    m_bFinish = true;
}
