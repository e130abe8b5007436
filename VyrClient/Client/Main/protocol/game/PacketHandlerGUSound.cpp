// Game-server sound packets. The file name must end inside the body; a body
// too short for its fixed fields is dropped.
// Raises no message: it hands what it reads to its player directly.
#include "VyrClient/Client/Main/protocol/game/PacketHandlerGUSound.h"

#include "VyrShared/VyrWire/packets/VyrSoundPackets.h"
#include "sound/mood/QelSoundMoodManager.h"

#include <cstddef>
#include <cstring>

void PacketHandler_GUSoundPlayBGM(void* body, int length)
{
    constexpr int kFixed = static_cast<int>(offsetof(sGU_PLAY_BGM, szFileName));
    if (!body || length <= kFixed)
        return;
    const char* name = static_cast<const char*>(body) + kFixed;
    if (!std::memchr(name, '\0', static_cast<std::size_t>(length - kFixed)))
        return;
    CQelSoundMoodManager::Condition_AskPlay_from_Server(static_cast<sGU_PLAY_BGM*>(body));
}
