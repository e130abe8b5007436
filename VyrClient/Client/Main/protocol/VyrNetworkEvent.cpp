// Connection events and the chat re-connect.
#include "VyrClient/Client/Main/protocol/VyrNetworkEvent.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "core/QelLog.h"
#include "network/QelClientNet.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"

#include <algorithm>
#include <string>

namespace {

using std::chrono::milliseconds;

// A refused chat server is asked again with a growing pause, so a server
// that is down is not hammered once per frame.
constexpr milliseconds kFirstReconnectDelay{1000};
// The ceiling holds because each doubling is clamped to it: the pauses after failed tries run 1,
// 2, 4, 8, 16 and then 30 seconds, since 32 would pass it.
constexpr milliseconds kLastReconnectDelay{30000};

// What the re-connect remembers between events and frames. A loss moves it from quiet to trying, a
// failed try arms the timer, and a successful connect or Vyr_ResetChatReconnect puts it back.
struct SChatReconnect {
    // Set when chat drops while the game connection is open and cleared when chat is back. OnChat
    // acts on a connect only while this is set.
    bool bChatServerReconnect = false;
    bool bPending = false;
    // Read only while bPending is set, so a stale value does no harm after a try or a reset.
    NetTimePoint tDue{};
    // The pause the next failed try will wait, not the one being waited now: it is doubled as soon
    // as tDue has been worked out from it.
    milliseconds delay = kFirstReconnectDelay;
    NetClock clock;
};

// One function-local instance, built on first use, so the event handlers, the frame update and the
// public setters below all work on the same state.
SChatReconnect& Reconnect()
{
    static SChatReconnect state;
    return state;
}

// The due time and the check against it must both come from here. With no clock set it falls back
// to the steady clock, which does not jump when the system time is changed.
NetTimePoint Now()
{
    SChatReconnect& state = Reconnect();
    return state.clock ? state.clock() : std::chrono::steady_clock::now();
}

// Looks up both texts by key. The two strings are kept in locals so that the pointers passed on
// stay valid for the whole call.
void ChatNotice(const char* key)
{
    const std::wstring title = Logic_GetDisplayString("DST_CHAT_SERVER_TITLE");
    const std::wstring text = Logic_GetDisplayString(key);
    CQelSLEventGenerator::TumoNotify(title.c_str(), text.c_str(), 1, 5.0f);
}

// Chat is brought back only while this holds. It goes by the handle, not by byConnected, so it
// turns false once OnGame has handled a disconnect.
bool GameConnectionOpen(_SConnectData& connect)
{
    return connect.sGameCon.hSocket != _SConnectRecord::kNoHandle;
}

// Makes one try with the address and port already in the chat record. Success here only stores the
// handle; byConnected and the chat sender wait for the connected event, which finds its way back
// through that handle.
void ConnectChat(CVyrGlobal& global)
{
    _SConnectData& connect = global.GetConnectData();
    SChatReconnect& state = Reconnect();
    // Cleared before the try, or Vyr_ChatReconnectUpdate would start another connect on the next
    // frame while this one is still under way.
    state.bPending = false;
    if (!GameConnectionOpen(connect) || !global.GetNetwork())
        return;
    unsigned long handle = _SConnectRecord::kNoHandle;
    if (global.GetNetwork()->Connect(connect.sChatCon.chAddress, connect.sChatCon.wPort, &handle, true,
                                     NETCLIENT_ENCODE_NONE, 0, 0))
        connect.sChatCon.hSocket = handle;
    else
        connect.sChatCon.hSocket = _SConnectRecord::kNoHandle;
}

// Departure [chat-reconnect-backoff]: the first try goes at once and each
// later one waits twice the last pause, up to a ceiling, where a failed try
// would start the next at once: a chat server that is down is not hammered
// with connects every frame for as long as the game lasts.
void ScheduleChatReconnect(CVyrGlobal& global, bool first)
{
    SChatReconnect& state = Reconnect();
    // With the game connection gone there is nothing to bring chat back for, so a waiting try is
    // dropped as well.
    if (!GameConnectionOpen(global.GetConnectData())) {
        state.bPending = false;
        return;
    }
    // A fresh loss starts the pauses over, so an outage that had reached 30 seconds does not slow
    // down the next one.
    if (first) {
        state.delay = kFirstReconnectDelay;
        ConnectChat(global);
        return;
    }
    state.bPending = true;
    // The due time uses the present pause before the next line doubles it. After a first failure
    // at time 0 the try is due at 1000 ms and delay becomes 2000; swapping the two lines would
    // skip the one-second step.
    state.tDue = Now() + state.delay;
    state.delay = std::min(state.delay * 2, kLastReconnectDelay);
}

// The sender is bound to the handle before the success event is raised, so whoever answers that
// event can already send a login request.
void OnLogin(CVyrGlobal& global, _SConnectRecord& record, unsigned long handle, int event)
{
    if (event == VYR_NET_CONNECTED) {
        global.GetLoginNetSender()->SetData(handle, global.GetNetwork(), 0);
        record.byConnected = 1;
        CVyrEventGenerator::LogInServerConnect(VYR_CONNECT_SUCCESS);
    } else if (event == VYR_NET_DISCONNECTED) {
        // A disconnect is announced only if the connection had been up. This has to be tested
        // before the flag is cleared below; after a failed connect, which leaves the flag 0, a
        // following disconnect adds no second event.
        if (record.byConnected == 1)
            CVyrEventGenerator::LogInServerConnect(VYR_CONNECT_DISCONNECT);
        record.byConnected = 0;
        record.hSocket = _SConnectRecord::kNoHandle;
    } else if (event == VYR_NET_CONNECT_FAILED) {
        record.byConnected = 0;
        CVyrEventGenerator::LogInServerConnect(VYR_CONNECT_FAIL);
    }
}

// Follows the same steps as OnLogin, but binds the lobby sender and raises the lobby events.
void OnCharacter(CVyrGlobal& global, _SConnectRecord& record, unsigned long handle, int event)
{
    if (event == VYR_NET_CONNECTED) {
        global.GetLobbyNetSender()->SetData(handle, global.GetNetwork(), 0);
        record.byConnected = 1;
        CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_SUCCESS);
    } else if (event == VYR_NET_DISCONNECTED) {
        if (record.byConnected == 1)
            CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_DISCONNECT);
        record.byConnected = 0;
        record.hSocket = _SConnectRecord::kNoHandle;
    } else if (event == VYR_NET_CONNECT_FAILED) {
        // A failed connect never came up: the record says so.
        record.byConnected = 0;
        CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_FAIL);
    }
}

// Needs no global object: PacketHandler_CSCharSelectRes binds the game senders and sets
// byConnected itself when its connect succeeds, so the connected event is only passed on here.
void OnGame(_SConnectRecord& record, int event)
{
    if (event == VYR_NET_CONNECTED) {
        CVyrEventGenerator::GameServerConnect(VYR_CONNECT_SUCCESS);
    } else if (event == VYR_NET_DISCONNECTED) {
        if (record.byConnected == 1)
            CVyrEventGenerator::GameServerConnect(VYR_CONNECT_DISCONNECT);
        record.byConnected = 0;
        // Giving up the handle is also what stops the chat re-connect, as GameConnectionOpen reads
        // it.
        record.hSocket = _SConnectRecord::kNoHandle;
    } else if (event == VYR_NET_CONNECT_FAILED) {
        CVyrEventGenerator::GameServerConnect(VYR_CONNECT_FAIL);
    }
}

// Drives the re-connect: a loss tries at once, a failure waits, and a success ends the cycle and
// clears its state.
void OnChat(CVyrGlobal& global, _SConnectRecord& record, unsigned long handle, int event)
{
    SChatReconnect& state = Reconnect();
    if (event == VYR_NET_CONNECTED) {
        // A chat connect that is not a return from a loss is left alone: record, sender and
        // notices stay as they are.
        if (!state.bChatServerReconnect)
            return;
        // The request leaves through the game generator, and so over the game connection. The
        // generator is null once Vyr_DestroyPacketGenerators has run.
        if (CGamePacketGenerator* game = global.GetGamePacketGenerator())
            game->SendAuthKeyCommunityServerReq();
        record.byConnected = 1;
        global.GetChatNetSender()->SetData(handle, global.GetNetwork(), 0);
        state.bChatServerReconnect = false;
        state.bPending = false;
        state.delay = kFirstReconnectDelay;
        ChatNotice("DST_CHAT_SERVER_RECONNECT");
    } else if (event == VYR_NET_DISCONNECTED) {
        record.byConnected = 0;
        record.hSocket = _SConnectRecord::kNoHandle;
        // Chat going down after the game connection has closed raises no notice and marks no
        // re-connect; the call below then merely clears a waiting try.
        if (GameConnectionOpen(global.GetConnectData())) {
            // One notice per loss, however many connects the return takes.
            if (!state.bChatServerReconnect)
                ChatNotice("DST_CHAT_SERVER_DISCONNECT");
            state.bChatServerReconnect = true;
        }
        ScheduleChatReconnect(global, true);
    } else if (event == VYR_NET_CONNECT_FAILED) {
        record.hSocket = _SConnectRecord::kNoHandle;
        ScheduleChatReconnect(global, false);
    }
}

} // namespace

// Finds the connection an event belongs to by comparing its handle with the four records. A handle
// that matches none, such as one whose record has since been given another, is ignored.
void NetworkEventHander(unsigned long handle, int event)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // No record holding "no connection" may match an event.
    if (!global || handle == _SConnectRecord::kNoHandle)
        return;
    _SConnectData& connect = global->GetConnectData();
    if (handle == connect.sAuthCon.hSocket)
        OnLogin(*global, connect.sAuthCon, handle, event);
    else if (handle == connect.sCharCon.hSocket)
        OnCharacter(*global, connect.sCharCon, handle, event);
    else if (handle == connect.sGameCon.hSocket)
        OnGame(connect.sGameCon, event);
    else if (handle == connect.sChatCon.hSocket)
        OnChat(*global, connect.sChatCon, handle, event);
}

// A null text is logged as the bare prefix, since appending a null pointer to a std::string is
// undefined.
void NetworkLogCallback(const char* text)
{
    std::string line = "network lib : ";
    line += text ? text : "";
    QelLogFilePrint(line.c_str());
}

// Cheap on most frames, as it returns at once unless a try is waiting. A due try goes through
// ConnectChat, which clears bPending, so each wait leads to one connect.
void Vyr_ChatReconnectUpdate()
{
    SChatReconnect& state = Reconnect();
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!state.bPending || !global)
        return;
    // The game connection may have closed during the pause, so it is checked again here rather
    // than only when the try was scheduled.
    if (!GameConnectionOpen(global->GetConnectData())) {
        state.bPending = false;
        return;
    }
    if (Now() >= state.tDue)
        ConnectChat(*global);
}

bool Vyr_IsChatServerReconnect()
{
    return Reconnect().bChatServerReconnect;
}

// An empty clock restores the steady clock. A due time already set is not converted, so change
// clocks while no try is waiting.
void Vyr_SetChatReconnectClock(NetClock clock)
{
    Reconnect().clock = std::move(clock);
}

// Leaves the clock in place, so a clock that was set survives the reset. Connections and their
// records are not touched either.
void Vyr_ResetChatReconnect()
{
    SChatReconnect& state = Reconnect();
    state.bChatServerReconnect = false;
    state.bPending = false;
    state.delay = kFirstReconnectDelay;
}
