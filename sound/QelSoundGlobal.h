// Process-wide state of the sound layer.
#pragma once

#include "sound/QelSoundDefine.h"

#include <set>
#include <string>

namespace FMOD {
class System;
}

class CQelSoundGlobal
{
public:
    // Null while sound is unusable: every manager operation then returns at once.
    static FMOD::System* m_pFMODSystem;
    // Prepended to every file name, without a separator.
    static std::string m_strFilePath;
    // {master volume, 1.0, mute factor}.
    static sQelVolume m_tMasterVolume;
    static std::set<unsigned int> m_setPlayingSoundHandle;
    static std::set<std::string> m_setMsgError;
    // Scale of every 3-D min and max distance handed to FMOD.
    static float m_fMinMaxRate;
};
