#include "tools/netpeer/ChatPackets.h"

#include "tools/netpeer/PacketBytes.h"

#include <cstring>

namespace vyr::netpeer {

Bytes ChatMsgSay(std::uint32_t speaker, const std::u16string& name, const std::u16string& line)
{
    Bytes b = WithOpcode(7006, 42 + 2 * line.size());
    PutU32(b, 2, speaker);
    for (std::size_t i = 0; i < name.size() && i < 16; ++i)
        PutU16(b, 6 + 2 * i, static_cast<std::uint16_t>(name[i]));
    PutU16(b, 40, static_cast<std::uint16_t>(line.size()));
    for (std::size_t i = 0; i < line.size(); ++i)
        PutU16(b, 42 + 2 * i, static_cast<std::uint16_t>(line[i]));
    return b;
}

Bytes BroadMessageBegNfy(std::uint8_t showHide, std::uint32_t npcRow, std::uint32_t text, float seconds)
{
    Bytes b = WithOpcode(5249, 20);
    b[2] = 5; // no shake
    b[3] = showHide;
    b[4] = 0; // plain balloon
    b[5] = 0; // the text at once
    b[6] = 0;
    b[7] = 0; // an NPC
    PutU32(b, 8, npcRow);
    PutU32(b, 12, text);
    std::uint32_t bits;
    std::memcpy(&bits, &seconds, 4);
    PutU32(b, 16, bits);
    return b;
}

namespace chatpackets_detail {
void PutText(Bytes& b, std::size_t at, const std::u16string& text, std::size_t units)
{
    for (std::size_t i = 0; i < text.size() && i < units; ++i)
        PutU16(b, at + 2 * i, static_cast<std::uint16_t>(text[i]));
}
} // namespace chatpackets_detail

Bytes GuildInfo(std::uint32_t id, const std::u16string& name, std::uint32_t master, const std::u16string& writer,
                const std::u16string& notice)
{
    Bytes b = WithOpcode(7015, 653);
    PutU32(b, 2, id);
    chatpackets_detail::PutText(b, 6, name, 16);
    PutU32(b, 42, master);
    for (std::size_t i = 0; i < 4; ++i)
        PutU32(b, 46 + 4 * i, 0xFFFFFFFF);
    chatpackets_detail::PutText(b, 96, writer, 16);
    chatpackets_detail::PutText(b, 130, notice, 256);
    b[651] = b[652] = 255; // no uniform colours
    return b;
}

Bytes GuildMemberInfo(std::uint32_t charId, const std::u16string& name, std::uint8_t cls, std::uint8_t level,
                      bool online)
{
    Bytes b = WithOpcode(7016, 51);
    PutU32(b, 2, charId);
    chatpackets_detail::PutText(b, 6, name, 16);
    b[41] = cls;
    b[42] = level;
    b[50] = online ? 1 : 0;
    return b;
}

std::u16string SaidLine(const Bytes& body)
{
    if (body.size() < 4)
        return {};
    const std::size_t n = static_cast<std::size_t>(body[2] | body[3] << 8);
    if (body.size() != 4 + 2 * n)
        return {};
    std::u16string line;
    for (std::size_t i = 0; i < n; ++i)
        line.push_back(static_cast<char16_t>(body[4 + 2 * i] | body[5 + 2 * i] << 8));
    return line;
}

} // namespace vyr::netpeer
