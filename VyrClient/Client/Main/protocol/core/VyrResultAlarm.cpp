// The result alarm of the replies and the link to the "connecting" box.
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"

#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include <cstring>

#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "core/RwsDebugStream.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <string>

void Vyr_ShowResult(std::uint16_t result, const char* context)
{
    const std::string key = Logic_GetResultCodeString(result, context);
    // An empty text reaches only the log, with the code and context, and no system message is
    // sent.
    if (key.empty()) {
        RWS_WARNING(false, "No text for result " << result << " of " << context);
        return;
    }
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, key.c_str(), 1);
}

bool Vyr_ReplyFailed(const void* data, int replyOpcode, const char* context)
{
    // Unlocking comes before the result is looked at, so a failed reply frees its lock just as a
    // successful one does.
    if (replyOpcode)
        Vyr_UnlockReply(replyOpcode);
    SReplyResultHead head;
    // No length is passed in, so the caller must already know that data holds at least
    // SReplyResultHead::kBytes bytes.
    Vyr_ReadRecord(head, data, SReplyResultHead::kBytes);
    const std::uint16_t result = head.wResultCode;
    if (result == kVyrResultOk)
        return false;
    Vyr_ShowResult(result, context);
    return true;
}

// With two arguments, an eVyrOpcode selects this overload, while a plain int selects the one above
// with an empty context.
bool Vyr_ReplyFailed(const void* data, eVyrOpcode reply)
{
    return Vyr_ReplyFailed(data, reply, Vyr_OpcodeName(reply));
}

bool Vyr_ChatReplySucceeded(const void* data, const char* fallback)
{
    // Chat replies have their own success code, so kVyrResultOk would count as a failure here.
    // Unlike Vyr_ReplyFailed, this function frees no lock.
    constexpr std::uint16_t kChatSuccess = 300;
    SReplyResultHead head;
    Vyr_ReadRecord(head, data, SReplyResultHead::kBytes);
    const std::uint16_t result = head.wResultCode;
    if (result == kChatSuccess)
        return true;
    Vyr_ShowResult(result, fallback);
    return false;
}

void Vyr_UnlockReply(int replyOpcode)
{
    if (CQelPacketLockManager* locks = API_GetSLPacketLockManager())
        locks->Unlock(replyOpcode);
}

namespace {
void (*g_pfnDeleteNetConnectBox)() = nullptr;
} // namespace

void Vyr_DeleteNetConnectBox()
{
    if (g_pfnDeleteNetConnectBox)
        g_pfnDeleteNetConnectBox();
}

// A later call replaces the remover, and passing null unlinks it.
void Vyr_LinkNetConnectBoxDelete(void (*remove)())
{
    g_pfnDeleteNetConnectBox = remove;
}

namespace {
// Starts with every pointer null, so each function below tests its own pointer and has a fallback
// answer.
SVyrDialogLink g_sDialogLink;
} // namespace

void Vyr_LinkDialogs(const SVyrDialogLink& link)
{
    // The whole table is replaced, not merged: a pointer left null in link drops the one linked
    // before. The struct is copied, so the caller's own need not outlive the call.
    g_sDialogLink = link;
}

int Vyr_OpenNpcDialog()
{
    return g_sDialogLink.pfnOpenNpcDialog ? g_sDialogLink.pfnOpenNpcDialog() : 255;
}

bool Vyr_IsOpenDialog(int dialogId)
{
    return g_sDialogLink.pfnIsOpenDialog && g_sDialogLink.pfnIsOpenDialog(dialogId);
}

bool Vyr_CanAcceptOthersAsk()
{
    // Without a link the answer is no.
    return g_sDialogLink.pfnCanAcceptOthersAsk && g_sDialogLink.pfnCanAcceptOthersAsk();
}

int Vyr_GuardGaugeState()
{
    return g_sDialogLink.pfnGuardGaugeState ? g_sDialogLink.pfnGuardGaugeState() : 0;
}

gui::CSurfaceManager* Vyr_SurfaceManager()
{
    return g_sDialogLink.pfnSurfaceManager ? g_sDialogLink.pfnSurfaceManager() : nullptr;
}

void Vyr_DeleteMsgBox(const char* key)
{
    if (g_sDialogLink.pfnDeleteMsgBox)
        g_sDialogLink.pfnDeleteMsgBox(key);
}

void Vyr_ResetInput()
{
    if (g_sDialogLink.pfnResetInput)
        g_sDialogLink.pfnResetInput();
}

void Vyr_ShowGMChatText(const wchar_t* text)
{
    if (g_sDialogLink.pfnGMChatText)
        g_sDialogLink.pfnGMChatText(text);
}

std::wstring Vyr_ServerResultText(const char* key)
{
    // A null key also gives an empty text and is not passed on to the linked function.
    return g_sDialogLink.pfnServerResultText && key ? g_sDialogLink.pfnServerResultText(key) : std::wstring();
}

bool Vyr_DeferGachaNotice(const std::wstring& text)
{
    // False means the notice was not taken, which is also the answer while nothing is linked.
    return g_sDialogLink.pfnDeferGachaNotice && g_sDialogLink.pfnDeferGachaNotice(text);
}

std::wstring Vyr_FormatDisplayText(const char* key, std::initializer_list<SVyrFormatArg> args)
{
    if (!g_sDialogLink.pfnFormatDisplayText || !key)
        return {};
    // The span points into the caller's initializer list, so the linked function may use the
    // arguments only during this call.
    return g_sDialogLink.pfnFormatDisplayText(key, std::span<const SVyrFormatArg>(args.begin(), args.size()));
}
