// Resident pool of the frequent interface sounds.
#include "sound/QelFMODSoundPool.h"

#include "core/RwsDebugStream.h"
#include "port/audio/fmod.hpp"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundLogic.h"

#include <memory>

// Opens a fixed list of interface sounds when the instance is created and hands out the same
// FMOD::Sound for each later request by name. CreateInstance fills the map, GetFMODSound looks
// names up in it, and DestroyInstance releases the sounds, so it has to run while the FMOD system
// still exists and after the last use of a returned pointer.
CQelFMODSoundPool* CQelFMODSoundPool::m_pInstance = nullptr;

namespace {

constexpr const char* kResidentFiles[] = {
    "System\\SYSTEM_Button_Focus.wav", "System\\SYSTEM_BUTTON_CLICK.wav", "System\\SYSTEM_WINDOW_OPEN.wav",
    "System\\SYSTEM_WINDOW_CLOSE.wav", "System\\GENERAL_TEXTINPUT.wav",
};

FMOD::Sound* OpenResident(const std::string& path)
{
    FMOD::System* system = CQelSoundGlobal::m_pFMODSystem;
    FMOD::Sound* sound = nullptr;
    if (!g_fnCallback_LoadSound_from_Memory)
        return system->createSound(path.c_str(), FMOD_2D, nullptr, &sound) == FMOD_OK ? sound : nullptr;
    void* data = nullptr;
    int size = 0;
    g_fnCallback_LoadSound_from_Memory(path.c_str(), &data, &size);
    // Takes over the callback's memory and frees it with delete[], so the callback has to allocate
    // with new[]. It can go on return because FMOD_OPENMEMORY makes FMOD copy the data.
    std::unique_ptr<char[]> buffer(static_cast<char*>(data));
    if (!buffer || size <= 0)
        return nullptr;
    FMOD_CREATESOUNDEXINFO info{};
    info.cbsize = sizeof info;
    info.length = static_cast<unsigned int>(size);
    return system->createSound(buffer.get(), FMOD_2D | FMOD_OPENMEMORY, &info, &sound) == FMOD_OK ? sound : nullptr;
}

} // namespace

CQelFMODSoundPool::~CQelFMODSoundPool()
{
    for (auto& [name, sound] : m_mapSound)
        sound->release();
}

bool CQelFMODSoundPool::CreateInstance()
{
    if (m_pInstance) {
        RWS_ASSERT(false, "CQelFMODSoundPool::CreateInstance, instance already exist");
        return false;
    }
    m_pInstance = new CQelFMODSoundPool();
    m_pInstance->LoadResidentPool();
    return true;
}

void CQelFMODSoundPool::DestroyInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Matches the exact table name, case and backslashes included and without m_strFilePath; a null or
// unknown name gives null.
FMOD::Sound* CQelFMODSoundPool::GetFMODSound(const char* file)
{
    auto it = file ? m_mapSound.find(file) : m_mapSound.end();
    return it == m_mapSound.end() ? nullptr : it->second;
}

void CQelFMODSoundPool::LoadResidentPool()
{
    // Without an FMOD system the instance still exists but stays empty, so lookups return null.
    if (!CQelSoundGlobal::m_pFMODSystem)
        return;
    for (const char* file : kResidentFiles) {
        std::string path = CQelSoundGlobal::m_strFilePath + file;
        if (FMOD::Sound* sound = OpenResident(path))
            m_mapSound[file] = sound;
        else
            // The condition ends in "name : ": the pool's own name of the sound goes there.
            Logic_QelSoundLog(
                (std::string("CQelFMODSoundPool::LoadResidentPool, fail to create sound of name : ") + file).c_str(),
                path.c_str());
    }
}
