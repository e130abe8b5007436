// The resident interface sounds, decoded once and shared by every request.
#pragma once

#include <map>
#include <string>

namespace FMOD {
class Sound;
}

class CQelFMODSoundPool
{
public:
    virtual ~CQelFMODSoundPool();

    static bool CreateInstance();
    static void DestroyInstance();
    FMOD::Sound* GetFMODSound(const char* file);

    static CQelFMODSoundPool* m_pInstance;

private:
    void LoadResidentPool();

    std::map<std::string, FMOD::Sound*> m_mapSound;
};
