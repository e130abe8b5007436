// The tournament's team notice as the server gives it, for the match dialogs' tests.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tourneytest {

// The teams as the server gives them: each member's serial, its state and its name.
class TeamsPayload
{
public:
    struct Member {
        std::uint32_t serial;
        std::uint8_t state;
        std::u16string name;
    };
    struct Team {
        std::uint16_t index;
        std::u16string name;
        std::vector<Member> members;
        // The member count the notice claims; below 0, the members' own.
        int claimed = -1;
    };
    // The major match's notice at `depth`.
    SQelMajorMatchTeamInfo Payload(const std::vector<Team>& teams, std::uint8_t depth = 4)
    {
        // Block() may move m_block, so it has to run before data() is read. The returned notice
        // points into this object and is good only until the next Payload() or Minor() call or the
        // object's end.
        const std::uint16_t teamsAt = Block(teams);
        return {depth, 0, static_cast<std::uint8_t>(teams.size()), teamsAt,
                reinterpret_cast<const sVARIABLE_DATA*>(m_block.data())};
    }
    SQelMinorMatchTeamInfo Minor(const std::vector<Team>& teams)
    {
        const std::uint16_t teamsAt = Block(teams);
        return {0, static_cast<std::uint8_t>(teams.size()), teamsAt,
                reinterpret_cast<const sVARIABLE_DATA*>(m_block.data())};
    }

private:
    using Bytes = std::vector<std::uint8_t>;
    // The variable block of the teams, members and names; the team array's offset.
    std::uint16_t Block(const std::vector<Team>& teams)
    {
        // Children are written before their parents, which store their offsets. For one team
        // "Lobos" with the member "Kael", the member's name at 0 takes 9 bytes, the member array
        // at 9 takes 18, the team's name at 27 takes 11, and the team array lands at 38, the
        // offset returned.
        m_data.clear();
        Bytes array;
        for (const Team& team : teams) {
            Bytes members;
            for (const Member& member : team.members) {
                const std::uint16_t name = Text(member.name);
                // Low byte first: 0x01020304 goes in as 04 03 02 01.
                for (int i = 0; i < 4; ++i)
                    members.push_back(static_cast<std::uint8_t>(member.serial >> (8 * i)));
                members.insert(members.end(), {member.state, 30, 4});
                for (std::uint16_t v :
                     {std::uint16_t(0xFFFF), std::uint16_t(1), std::uint16_t(2), std::uint16_t(3), name})
                    Put16(members, v);
            }
            const std::uint16_t at = Entry(members);
            const std::uint16_t name = Text(team.name);
            Put16(array, team.index);
            Put16(array, name);
            // A claimed count changes this byte only; the member array and its length byte still
            // follow the real members.
            array.insert(array.end(),
                         {0, static_cast<std::uint8_t>(team.claimed < 0 ? team.members.size()
                                                                        : static_cast<std::size_t>(team.claimed))});
            Put16(array, at);
        }
        const std::uint16_t teamsAt = Entry(array);
        m_block.clear();
        // Four header bytes, a zero and the data's size, come before the data. The stored offsets
        // count from the data's start and leave these four out.
        Put16(m_block, 0);
        Put16(m_block, static_cast<std::uint16_t>(m_data.size()));
        m_block.insert(m_block.end(), m_data.begin(), m_data.end());
        return teamsAt;
    }
    static void Put16(Bytes& b, std::uint16_t v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
    // Returns the offset of the length byte, not of the content after it. With one byte for the
    // length an entry holds at most 255 bytes: 15 members of 17 bytes, 31 teams of 8, or a text of
    // 127 letters.
    std::uint16_t Entry(const Bytes& bytes)
    {
        const auto at = static_cast<std::uint16_t>(m_data.size());
        m_data.push_back(static_cast<std::uint8_t>(bytes.size()));
        m_data.insert(m_data.end(), bytes.begin(), bytes.end());
        return at;
    }
    // No closing zero is written; the length byte alone tells where the text ends.
    std::uint16_t Text(const std::u16string& text)
    {
        Bytes bytes(text.size() * 2);
        std::memcpy(bytes.data(), text.data(), bytes.size());
        return Entry(bytes);
    }
    Bytes m_data;
    Bytes m_block;
};

} // namespace tourneytest
