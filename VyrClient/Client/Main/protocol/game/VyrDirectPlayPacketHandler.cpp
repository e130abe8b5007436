// The game server's direction plays: it names a scene for the client to
// run from the simulation script, cancels an actor's play, or ends the
// running scene.
// Raises no message: it hands what it reads to its player directly.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrShared/VyrWire/packets/VyrDirectPlayPackets.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "shared/lua/QelLuaState.h"
#include "shared/tables/DirectionLinkTable.h"
#include "shared/tables/TableContainer.h"

namespace directplay_detail {

constexpr std::uint8_t kPlay = 1;
constexpr std::uint8_t kOptionSkippable = 2;

} // namespace directplay_detail

void PacketHandler_GSCharDirectPlay(const sGU_CHAR_DIRECT_PLAY& p)
{
    using namespace directplay_detail;
    if (p.byPlayFlag != kPlay)
        return;
    CTableContainer* tables = API_GetTableContainer();
    CTable* links = tables ? tables->GetTable(CTableContainer::TABLE_DIRECTION_LINK) : nullptr;
    const auto* link =
        links ? static_cast<const sDIRECTION_LINK_TBLDAT*>(links->FindData(p.tblidxDirectionLink)) : nullptr;
    if (!link)
        return;
    RWS_WARNING(false, "Start directplay: " << link->szFunction_Name << "()");
    // Departure [direction-play-calls-by-name]: the table's name is looked
    // up and called as a global function, where the name followed by "()"
    // would be run as script text: a name from a data file can then never
    // carry other script with it.
    if (CQelLuaState* lua = GetLuaState())
        lua->CallFunction(link->szFunction_Name);
    CQelDTCinematicManager* cinematic = CQelDTCinematicManager::GetInstance();
    if (cinematic && (p.byOptionBits & kOptionSkippable))
        cinematic->SetSkippable(1);
}

void PacketHandler_GSCharDirectPlayCancelNfy(const sGU_CHAR_DIRECT_PLAY_CANCEL_NFY& p)
{
    CQelPLEventGenerator::EventDirectPlayCancel(p.hSubject);
}

void PacketHandler_GSCharDirectPlayEnd(const sGU_CHAR_DIRECT_PLAY_END&)
{
    if (CQelDTCinematicManager* cinematic = CQelDTCinematicManager::GetInstance())
        cinematic->Clear();
}
