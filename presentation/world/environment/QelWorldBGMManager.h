// CQelWorldBGMManager: the field's own sounds. Entering a field, block or
// object area with other settings plays its music and its environment sound
// and fills the sound layer's shared list; the same settings keep them playing.
#pragma once

#include <cstdint>

#include "core/RwsEventHandler.h"

class CQelPLSoundFieldProp;

class CQelWorldBGMManager : public RWS::CEventHandler
{
public:
    static constexpr unsigned int kNoHandle = 0xFFFFFFFFu;

    CQelWorldBGMManager();
    virtual ~CQelWorldBGMManager();
    CQelWorldBGMManager(const CQelWorldBGMManager&) = delete;
    CQelWorldBGMManager& operator=(const CQelWorldBGMManager&) = delete;

    // Stops both sounds, empties the shared list and stops listening.
    void Delete();
    void HandleEvents(RWS::CMsg& msg) override;

    std::int32_t GetMusicId() const { return m_iMusicId; }
    unsigned int GetMusicHandle() const { return m_hMusic; }
    std::int32_t GetEnvId() const { return m_iEnvId; }
    unsigned int GetEnvHandle() const { return m_hEnv; }

private:
    // One of the two field sounds: to the new id's file, or stopped when it has none.
    void Change(std::int32_t iId, const char* pPropName, const char* pError, int iGroup, int bLoop,
                std::int32_t& iCurrent, unsigned int& hCurrent);
    static const CQelPLSoundFieldProp* Names(const char* pPropName);

    std::int32_t m_iMusicId = -1;
    unsigned int m_hMusic = kNoHandle;
    std::int32_t m_iEnvId = -1;
    unsigned int m_hEnv = kNoHandle;
    bool m_bLinked = false;
};

extern CQelWorldBGMManager* g_pQelWorldBGMManager;
