// CQelWorldBGMManager: the background music of the field underfoot, learnt
// from the field-change message while the outdoor world lives.
#pragma once

#include <array>
#include <cstdint>

#include "core/RwsEventHandler.h"

class CQelWorldBGMManager : public RWS::CEventHandler
{
public:
    CQelWorldBGMManager();
    virtual ~CQelWorldBGMManager();
    CQelWorldBGMManager(const CQelWorldBGMManager&) = delete;
    CQelWorldBGMManager& operator=(const CQelWorldBGMManager&) = delete;

    void HandleEvents(RWS::CMsg& msg) override;
    const std::array<std::int32_t, 7>& GetBGMIds() const { return m_iBGM; }

private:
    std::array<std::int32_t, 7> m_iBGM{-1, -1, -1, -1, -1, -1, -1};
};

extern CQelWorldBGMManager* g_pQelWorldBGMManager;
