// The texts the servers push outside any request: an operator's notice, a
// result's text as a notice, a common message, the reason for a disconnect,
// and the direction arrow; the telecasts carry nothing the client uses.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/VyrNoticeText.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "core/RwsDebugStream.h"
#include "gui/core/GuiUtility.h"

#include <string>

namespace vyrnotice_detail {

enum ENoticeKind : std::uint8_t {
    kChat = 0,
    kPublic = 1,
    kGacha = 2,
    kEmergency = 3,
    kAction = 4,
    kNotifyFour = 5,
    kNotifyThree = 6,
    kSilent = 7
};
constexpr std::size_t kMaxShown = 256;

void ChatLine(const std::wstring& text)
{
    CVyrEventGenerator::SayMessage(7, L"", static_cast<std::uint16_t>(text.size()), text.c_str(), 0xFFFFFFFF, 255);
}

void ChatLineWithoutFeeds(std::wstring text)
{
    gui::RemoveLineFeed(text);
    ChatLine(text);
}

void PublicNotice(const std::wstring& text)
{
    CVyrEventGenerator::NotifyMessage(1, text.substr(0, kMaxShown).c_str());
}

// The alarm of a result, with the reply's name where the code has none.
void ResultAlarm(std::uint16_t result, const char* fallback)
{
    const std::string key = Logic_GetResultCodeString(result, fallback);
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, key.c_str(), 1);
}

} // namespace vyrnotice_detail

void PacketHandler_DisplayNotice(const sGU_SYSTEM_DISPLAY_TEXT& p)
{
    using namespace vyrnotice_detail;
    const std::wstring text = Vyr_NoticeText(p.awchMessage.View(), p.wMessageLengthInUnicode);
    switch (p.byDisplayType) {
    case kChat: ChatLine(text); break;
    case kPublic: PublicNotice(text); break;
    case kGacha:
        if (Vyr_DeferGachaNotice(text))
            break;
        PublicNotice(text);
        ChatLineWithoutFeeds(text);
        break;
    case kEmergency: CQelSLEventGenerator::BroadMsgNfy_Emergency(text); break;
    case kAction: CVyrEventGenerator::NotifyMessage(0, text.c_str()); break;
    case kNotifyFour: CVyrEventGenerator::NotifyMessage(4, text.c_str()); break;
    case kNotifyThree: CVyrEventGenerator::NotifyMessage(3, text.c_str()); break;
    case kSilent: break;
    default: RWS_WARNING(false, "DisplayNotice Type is Wrong " << unsigned(p.byDisplayType)); break;
    }
}

void PacketHandler_SystemDisplayResultCode(const sGU_SYSTEM_DISPLAY_RESULTCODE& p)
{
    using namespace vyrnotice_detail;
    const std::string key = Logic_GetResultCodeString(p.wResultCode, "GU_SYSTEM_DISPLAY_RESULTCODE");
    const std::wstring text = Vyr_ServerResultText(key.c_str());
    switch (p.byDisplayType) {
    case kChat: ChatLineWithoutFeeds(text); break;
    case kPublic: PublicNotice(text); break;
    case kGacha:
        ChatLineWithoutFeeds(text);
        PublicNotice(text);
        break;
    case kEmergency: CQelSLEventGenerator::BroadMsgNfy_Emergency(text); break;
    case kSilent: break;
    default: RWS_ASSERT(false, "DisplayNotice Type is Wrong"); break;
    }
}

// Shown whatever the code, success's name included.
void PacketHandler_GameCommonMsgNfy(const sGU_GAME_COMMON_MSG_NFY& p)
{
    vyrnotice_detail::ResultAlarm(p.wResultCode, "GU_GAME_COMMON_MSG_NFY");
}

// The reason stays alone on screen: the boxes that the closing connection
// would bring are held back until the client starts over.
void PacketHandler_GUDisconnectNfy(const sGU_DISCONNECTED_NFY& p)
{
    const std::string key = Logic_GetResultCodeString(p.wResultCode, "GU_DISCONNECTED_NFY");
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, key.c_str(), 1);
    if (CVyrGlobal* global = CVyrGlobal::GetInstance()) {
        global->m_bDisconnected = 1;
        global->m_strLeaveReason = key;
    }
}

void PacketHandler_GU_Direction_Indicate_Nfy(const sGU_DIRECTION_INDICATE_NFY& p)
{
    const RwV3d at = p.byMode == 1 ? RwV3d{p.fX, p.fY, p.fZ} : RwV3d{0, 0, 0};
    CQelSLEventGenerator::SLDirection_Nfy(p.byMode, at);
}
