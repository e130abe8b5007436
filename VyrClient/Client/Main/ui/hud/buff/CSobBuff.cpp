/*
 * Binds a buff object to the bar slot and polls it: SetBuff stores the raw pointer and starts the
 * sweep, Update feeds the icon's clock to the base class, and GetRestante reads the same clock on
 * demand. The slot neither copies nor deletes the buff, so the object must outlive its place here
 * or be replaced through SetBuff. DropBuff sends a request and leaves the slot as it is.
 */
#include "VyrClient/Client/Main/ui/hud/buff/CSobBuff.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "core/RwsDebugStream.h"

namespace csobbuff_detail {
constexpr int kBuffInfoState = 10;
constexpr std::uint8_t kUndroppableEffect = 4;

CQelSobBuffAttr* AttrOf(CQelSobBuff* buff)
{
    // Null for a missing buff and for an attribute object of another class alike, so callers test
    // one pointer.
    return buff ? dynamic_cast<CQelSobBuffAttr*>(buff->GetSobAttr()) : nullptr;
}
} // namespace csobbuff_detail

bool CSobBuff::SetBuff(void* buff, TYPE type)
{
    // The pointer must have been a CQelSobBuff* before it became void*, as static_cast checks
    // nothing.
    auto* sob = static_cast<CQelSobBuff*>(buff);
    if (!sob) {
        m_pBuff = nullptr;
        Clear();
        return false;
    }
    m_pBuff = sob;
    m_eType = type;
    CQelSobIcon* icon = sob->GetIcon();
    m_surIcon.SetTexture(icon ? icon->GetImage() : nullptr, 0);
    return StartSweep(icon ? icon->GetMaxCoolingTime() : 0.0f);
}

void CSobBuff::Update(float)
{
    CQelSobBuffAttr* attr = csobbuff_detail::AttrOf(m_pBuff);
    if (!attr) {
        RWS_WARNING(false, "pBuffAttr IS NULL");
        return;
    }
    CQelSobIcon* icon = m_pBuff->GetIcon();
    if (!icon)
        return;
    Advance(attr->m_bActive == 1, icon->GetCoolingTime(), icon->GetMaxCoolingTime());
}

float CSobBuff::GetRestante()
{
    CQelSobIcon* icon = m_pBuff && !IsEmpty() ? m_pBuff->GetIcon() : nullptr;
    if (!icon || icon->GetMaxCoolingTime() <= 0.0f)
        return -1.0f;
    // Cooling time counts up: 12 of 30 leaves 18, and 31 of 30 gives 0 rather than a negative
    // value, since -1 means there is no time to show.
    return std::max(0.0f, icon->GetMaxCoolingTime() - icon->GetCoolingTime());
}

void CSobBuff::DropBuff()
{
    using namespace csobbuff_detail;
    CQelSobBuffAttr* attr = IsEmpty() ? nullptr : AttrOf(m_pBuff);
    if (!attr || !attr->m_bBlessing)
        return;
    if (attr->m_byBuffType == CQelSobBuffAttr::kItemBuff && attr->m_sParameter.abyData[0] == kUndroppableEffect &&
        m_Radar.m_fLastTime > 0.0f)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendBuffDropReq(attr->m_byBuffIndex, attr->m_byBuffType, attr->GetTblIdx());
}

void CSobBuff::ShowInfoWnd(int x, int y, int dialogType)
{
    CPopupManager* popups = CPopupManager::GetInstance();
    if (popups && popups->IsVisiblePopupGui())
        return;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(1, csobbuff_detail::kBuffInfoState, x + m_rtRect.left, y + m_rtRect.top, m_pBuff,
                             dialogType);
}
