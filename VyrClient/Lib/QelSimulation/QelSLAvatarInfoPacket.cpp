// Handlers of the world-entry packets. The dispatch has checked each body
// against its bounds; what a body's own count or size claims is checked here.
#include "VyrClient/Lib/QelSimulation/QelSLAvatarInfoPacket.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "core/RwsDebugStream.h"

#include <cstring>

using namespace avatar_info_packet;

namespace {

// Turns the world-entry packets into the avatar's state. The table gives the dispatch a handler
// and length bounds for each opcode, which is why the handlers read their fixed fields without
// testing the length again. Four handlers pass their part of the body to CQelSLGlobal; the end
// packet creates the avatar from what is stored there, so it has to arrive after them.
constexpr std::uint16_t kCharInfoMin = kCharInfoState + sizeof(sCHARSTATE_BASE);
constexpr std::uint16_t kCharInfoMax = kCharInfoState + sizeof(sCHARSTATE);

// Entries with a fourth value also have an upper bound. The item and skill bodies end in a run of
// records, so they give just the smallest length.
constexpr SQelPacketHandlerEntry kAvatarInfoHandlers[] = {
    {GU_AVATAR_CHAR_INFO, kCharInfoMin, PacketHandler_GUAvatarCharInfo, kCharInfoMax},
    {GU_AVATAR_ITEM_INFO, kItemInfoRecords, PacketHandler_GUAvatarItemInfo},
    {GU_AVATAR_SKILL_INFO, kSkillInfoRecords, PacketHandler_GUAvatarSkillInfo},
    {GU_AVATAR_WORLD_INFO, kWorldInfoSize, PacketHandler_GUAvatarWorldInfo, kWorldInfoSize},
    {GU_AVATAR_INFO_END, 2, PacketHandler_GUAvatarInfoEnd, 2},
};

// The span is a view of the packet's memory, not a copy. The length must not be negative, as the
// cast would turn it into a huge size.
std::span<const std::uint8_t> Body(void* data, int length)
{
    return {static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(length)};
}

// Fields are packed, so a 32-bit value may start at offset 2; memcpy reads it without needing
// alignment. The offset is not checked here and must lie within the entry's minimum length.
template <typename T>
T Read(std::span<const std::uint8_t> body, std::size_t offset)
{
    T value{};
    std::memcpy(&value, body.data() + offset, sizeof value);
    return value;
}

} // namespace

std::span<const SQelPacketHandlerEntry> Helper_GetAvatarInfoPacketHandlers()
{
    return kAvatarInfoHandlers;
}

void PacketHandler_GUAvatarCharInfo(void* data, int length)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    const auto body = Body(data, length);
    const auto stateSize = Read<std::uint16_t>(body, kCharInfoStateSize);
    // The state starts at 7 + 417 + 2 = 426, so a body of 426 + n bytes may claim at most n. The
    // subtraction cannot wrap, because the table's minimum length is already above 426.
    if (stateSize > body.size() - kCharInfoState) {
        RWS_ASSERT(false, "GU_AVATAR_CHAR_INFO : state of " << stateSize << " bytes in a body of " << length);
        return;
    }
    global->SetAvatarCharInfo(Read<std::uint32_t>(body, kCharInfoHandle),
                              body.subspan(kCharInfoProfile, sizeof(sPC_PROFILE)),
                              body.subspan(kCharInfoState, stateSize));
}

void PacketHandler_GUAvatarItemInfo(void* data, int length)
{
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
        const auto body = Body(data, length);
        global->SetAvatarItemInfo(body[kItemInfoStart], body[kItemInfoCount], body.subspan(kItemInfoRecords));
    }
}

void PacketHandler_GUAvatarSkillInfo(void* data, int length)
{
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
        const auto body = Body(data, length);
        global->SetAvatarSkillInfo(body[kSkillInfoCount], body.subspan(kSkillInfoRecords));
    }
}

void PacketHandler_GUAvatarWorldInfo(void* data, int length)
{
    // Both bounds in the table are 11, so exactly 9 bytes remain after the first 2.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetAvatarWorldInfo(Body(data, length).subspan(kWorldInfo));
}

void PacketHandler_GUAvatarInfoEnd(void*, int)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    _SAvatarInfo* info = global->GetAvatarInfo();
    global->ResetSobAvatar();
    // The call gets a pointer into the global's own information, not a copy made here.
    CQelSLEventGenerator::SobAvatarCreate(1, info->uiSerialID, &info->sCharState, 0);
    global->ResetSobAvatar();
}
