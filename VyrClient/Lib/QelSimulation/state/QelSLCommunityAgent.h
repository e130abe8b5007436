// A simulation object that acts for one of the avatar's community lists,
// chosen by its agent type: it forwards a sort to that list.
#pragma once

#include <array>
#include <cstdint>

class CQelSLCommunityGroup;

enum eCommunityAgentType : std::int32_t {
    COMMUNITY_AGENT_PARTY = 0,
    COMMUNITY_AGENT_GUILD = 1,
    COMMUNITY_AGENT_BLACKLIST = 2,
    COMMUNITY_AGENT_FRIENDLIST = 3,
    COMMUNITY_AGENT_NONE = 5,
};

class QelSLCommunityAgent
{
public:
    // The avatar's party, guild, black list and friend list, in agent-type order.
    using Groups = std::array<CQelSLCommunityGroup*, 4>;

    virtual ~QelSLCommunityAgent() = default;
    // Takes the type and the avatar's four groups, which the avatar hands over; true.
    int Create(eCommunityAgentType type, const Groups& avatarGroups);
    void SetAgentType(eCommunityAgentType type);
    eCommunityAgentType GetAgentType() const { return m_eAgentType; }
    CQelSLCommunityGroup* GetGroup(eCommunityAgentType type) const;
    // The sort of the group of the current type; nothing for a type above 3.
    virtual void Sort(std::uint8_t kind, int ascending);

protected:
    eCommunityAgentType m_eAgentType = COMMUNITY_AGENT_NONE;

private:
    Groups m_apGroup{};
};
