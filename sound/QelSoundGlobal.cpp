// Process-wide state of the sound layer.
#include "sound/QelSoundGlobal.h"

// Defines the layer's shared state, which starts with no FMOD system, empty sets and a distance
// rate of 1.
FMOD::System* CQelSoundGlobal::m_pFMODSystem = nullptr;
std::string CQelSoundGlobal::m_strFilePath;
sQelVolume CQelSoundGlobal::m_tMasterVolume;
std::set<unsigned int> CQelSoundGlobal::m_setPlayingSoundHandle;
std::set<std::string> CQelSoundGlobal::m_setMsgError;
float CQelSoundGlobal::m_fMinMaxRate = 1.0f;
