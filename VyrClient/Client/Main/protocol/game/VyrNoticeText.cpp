/*
 * Clamps a notice's stated length to the whole units present, so 7 bytes give at most 3, then
 * decodes only those.
 */
#include "VyrClient/Client/Main/protocol/game/VyrNoticeText.h"

#include "VyrShared/VyrWire/VyrWireText.h"

#include <algorithm>

std::wstring Vyr_NoticeText(std::span<const std::uint8_t> units, std::uint16_t length)
{
    constexpr std::size_t kMost = 256;
    const std::size_t count = std::min<std::size_t>(length, units.size() / 2);
    return vyr_wire::DecodeText(units.first(2 * count), vyr_wire::eLoneSurrogate::End, kMost);
}
