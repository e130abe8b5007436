// The guild page of the community window: what it does with the member popup.
// The member chosen there is kept so the questions it asks carry it.
#pragma once
#include <cstdint>

namespace RWS {
class CMsg;
}

class CCommunityGuild
{
public:
    static constexpr int kMemberPlace = 32;

    void HandleEvents(RWS::CMsg& msg);
    std::uint32_t GetSeletedID() const { return m_uiSelectedID; }

private:
    void OnMemberPopupResult(std::uint32_t charId, int work);

    std::uint32_t m_uiSelectedID = 0xFFFFFFFF;
};
