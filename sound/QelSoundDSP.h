// The DSPs of one owner, at most one per type.
#pragma once

#include "port/audio/fmod.hpp"

#include <map>

class CQelSoundDSP
{
public:
    CQelSoundDSP() = default;
    ~CQelSoundDSP();
    CQelSoundDSP(const CQelSoundDSP&) = delete;
    CQelSoundDSP& operator=(const CQelSoundDSP&) = delete;

    FMOD::DSP* CreateDSP(FMOD_DSP_TYPE type);
    bool HasDSP(FMOD_DSP_TYPE type) const { return m_mapDSP.count(type) != 0; }
    void Destroy();

private:
    std::map<FMOD_DSP_TYPE, FMOD::DSP*> m_mapDSP;
};
