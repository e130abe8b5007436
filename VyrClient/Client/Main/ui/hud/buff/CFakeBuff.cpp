/*
 * Shows a party member's buff record in a slot, reading its active flag and times afresh on each
 * update, so changes to the record appear without another SetBuff.
 */
#include "VyrClient/Client/Main/ui/hud/buff/CFakeBuff.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"

namespace cfakebuff_detail {
constexpr int kFakeBuffInfoState = 18;
} // namespace cfakebuff_detail

bool CFakeBuff::SetBuff(void* buff, TYPE type)
{
    // The cast is unchecked: the pointer must be an sQelFakeBuff, or null to empty the slot.
    auto* record = static_cast<sQelFakeBuff*>(buff);
    if (!record) {
        m_pBuff = nullptr;
        Clear();
        return false;
    }
    m_pBuff = record;
    m_eType = type;
    m_surIcon.SetTexture(record->pImage, 0);
    return StartSweep(record->fKeepTime);
}

void CFakeBuff::Update(float)
{
    if (m_pBuff)
        Advance(m_pBuff->bActive == 1, m_pBuff->fTime, m_pBuff->fKeepTime);
}

float CFakeBuff::GetRestante()
{
    // A record without a keep time shows no time. Otherwise a keep time of 30 with 12.5 run leaves
    // 17.5, and an overrun stays at 0 instead of turning into the -1 that hides the text.
    if (!m_pBuff || IsEmpty() || m_pBuff->fKeepTime <= 0.0f)
        return -1.0f;
    return std::max(0.0f, m_pBuff->fKeepTime - m_pBuff->fTime);
}

void CFakeBuff::ShowInfoWnd(int x, int y, int dialogType)
{
    CPopupManager* popups = CPopupManager::GetInstance();
    // An open popup keeps the tooltip from appearing.
    if (popups && popups->IsVisiblePopupGui())
        return;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(1, cfakebuff_detail::kFakeBuffInfoState, x + m_rtRect.left, y + m_rtRect.top, m_pBuff,
                             dialogType);
}
