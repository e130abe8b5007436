// The avatar's black list: the characters it blocks, by character id and
// name. The avatar creates it with its contents and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "core/RwsEventHandler.h"

#include <cstdint>

struct sBlackListMember : sCommunityMember {
    std::uint32_t charID = 0;
};

class CQelSLBlackList : public CQelSLCommunityGroup, public RWS::CEventHandler
{
public:
    // False when the character is blocked already.
    bool AddBlocked(std::uint32_t charId, const wchar_t* name);
    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;
    void Leave() override { ClearMember(); }
    bool IsHaveGroup() const override { return true; }
};
