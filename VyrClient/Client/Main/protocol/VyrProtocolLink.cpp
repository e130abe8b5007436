// The protocol's part of the global object's creation and teardown.
#include "VyrClient/Client/Main/protocol/VyrProtocolLink.h"

#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/VyrNetworkEvent.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"

// The four senders must already exist in the global object, as each builder is given its sender
// here. The builders are owned through the global object's pointers until
// Vyr_DestroyPacketGenerators deletes them.
void Vyr_CreatePacketGenerators(CVyrGlobal& global)
{
    global.SetLoginPacketGenerator(new CLoginPacketGenerator(global.GetLoginNetSender()));
    global.SetLobbyPacketGenerator(new CLobbyPacketGenerator(global.GetLobbyNetSender()));
    global.SetGamePacketGenerator(new CGamePacketGenerator(global.GetGameNetSender()));
    global.SetChatPacketGenerator(new CChatPacketGenerator(global.GetChatNetSender()));
    RegisterPacketHandler();
}

// Undoes the creation in reverse: handlers go first, so none is left registered that could reach
// for a deleted builder.
void Vyr_DestroyPacketGenerators(CVyrGlobal& global)
{
    UnRegisterPacketHandler();
    delete global.GetLoginPacketGenerator();
    delete global.GetLobbyPacketGenerator();
    delete global.GetGamePacketGenerator();
    delete global.GetChatPacketGenerator();
    // The pointers are cleared because others test them, as OnChat does with the game builder;
    // deleting null does nothing, so a repeated teardown deletes nothing twice.
    global.SetLoginPacketGenerator(nullptr);
    global.SetLobbyPacketGenerator(nullptr);
    global.SetGamePacketGenerator(nullptr);
    global.SetChatPacketGenerator(nullptr);
}

// Builds nothing itself. It only hands over the four functions, and the global object decides when
// they run.
void Vyr_LinkProtocol()
{
    SVyrProtocolLink link;
    link.pfnNetEvent = NetworkEventHander;
    link.pfnNetLog = NetworkLogCallback;
    link.pfnCreate = Vyr_CreatePacketGenerators;
    link.pfnDestroy = Vyr_DestroyPacketGenerators;
    CVyrGlobal::LinkProtocol(link);
}
