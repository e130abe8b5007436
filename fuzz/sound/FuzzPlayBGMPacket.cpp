// The play-BGM packet from the game server: any body through its handler.
#include "VyrClient/Client/Main/protocol/game/PacketHandlerGUSound.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy exactly as long as the body, so a read past it is caught.
    std::vector<std::uint8_t> body(data, data + size);
    PacketHandler_GUSoundPlayBGM(body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    return 0;
}
