// What the replies show the player: a failed reply's result as an alarm (its
// result's text key, or the reply's packet name where the code has none; an
// empty key shows nothing), and the end of the "connecting" box, whose
// message-box manager lies above the protocol and links itself here.
#pragma once
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "shared/text/SVyrFormatArg.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

void Vyr_ShowResult(std::uint16_t result, const char* context);
// The developer's view of the server's refusals of the character's state
// (a chat line each); off unless a developer switches it on.
extern bool g_bDispServerMsg;
// A reply whose u16 result at byte 2 is not success: its lock freed first
// (none for opcode 0), then its result shown; true when it failed.
bool Vyr_ReplyFailed(const void* data, int replyOpcode, const char* context = "");
// The same, the reply's name from the opcode list standing where the result
// has no text of its own.
bool Vyr_ReplyFailed(const void* data, eVyrOpcode reply);
// The chat server's reply succeeded (300 at byte 2); else its result is shown
// under the fallback name when the code has none.
bool Vyr_ChatReplySucceeded(const void* data, const char* fallback);
// Frees the lock the reply's request took; nothing without a lock manager.
void Vyr_UnlockReply(int replyOpcode);
// Removes the "connecting" box; nothing happens while no remover is linked.
void Vyr_DeleteNetConnectBox();
void Vyr_LinkNetConnectBoxDelete(void (*remove)());

namespace gui {
class CSurfaceManager;
}

// What the replies and the client rules ask of the dialogs and the input
// above them: the open NPC dialog's id (255 for none), whether a dialog is
// open, a message box removed by its key, the action keys let go, the guard
// gauge's state, the surfaces of the interface. Each answers nothing while
// nothing is linked.
struct SVyrDialogLink {
    int (*pfnOpenNpcDialog)() = nullptr;
    bool (*pfnIsOpenDialog)(int dialogId) = nullptr;
    std::wstring (*pfnFormatDisplayText)(const char* key, std::span<const SVyrFormatArg> args) = nullptr;
    void (*pfnDeleteMsgBox)(const char* key) = nullptr;
    void (*pfnResetInput)() = nullptr;
    int (*pfnGuardGaugeState)() = nullptr;
    gui::CSurfaceManager* (*pfnSurfaceManager)() = nullptr;
    // A game master's line for the GM chat window, when that window exists.
    void (*pfnGMChatText)(const wchar_t* text) = nullptr;
    // Whether another player's ask (a duel's challenge) may be put to the player now.
    bool (*pfnCanAcceptOthersAsk)() = nullptr;
    // The text of a server result's key (the server-result table).
    std::wstring (*pfnServerResultText)(const char* key) = nullptr;
    // Whether the capsule gamble's result dialog keeps a notice back until its gamble has played.
    bool (*pfnDeferGachaNotice)(const std::wstring& text) = nullptr;
};
void Vyr_LinkDialogs(const SVyrDialogLink& link);
int Vyr_OpenNpcDialog();
bool Vyr_IsOpenDialog(int dialogId);
bool Vyr_CanAcceptOthersAsk();
// The guard gauge's state, 0 when it is ready (and while no gauge is linked).
int Vyr_GuardGaugeState();
gui::CSurfaceManager* Vyr_SurfaceManager();
void Vyr_DeleteMsgBox(const char* key);
void Vyr_ResetInput();
void Vyr_ShowGMChatText(const wchar_t* text);
// The server-result text of a key, empty while nothing is linked.
std::wstring Vyr_ServerResultText(const char* key);
// True when the capsule gamble's result dialog took the notice.
bool Vyr_DeferGachaNotice(const std::wstring& text);
// The client's display text of the key with its arguments; empty while
// nothing is linked.
std::wstring Vyr_FormatDisplayText(const char* key, std::initializer_list<SVyrFormatArg> args);
