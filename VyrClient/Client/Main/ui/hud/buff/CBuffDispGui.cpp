/*
 * Distributes a container's buffs over up to three bars and places those bars beside the owner's
 * rectangle. A registration walks the container once, gives each buff the next index of its bar
 * through Register and ends in EndRegister, which empties the slots left over, resizes the bars
 * and refreshes the tooltips. SetMove works out the row length, lays the bars out and then
 * registers the current owner again. Create has to run first, and Update works only while buffs
 * are registered and the bars are shown.
 */
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispBar.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobFeelingActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"
#include "gui/widgets/CDialog.h"

namespace cbuffdispgui_detail {
constexpr int kBlessingBar = 0, kSkillBar = 1, kItemBar = 2;
constexpr int kHpPanel = 1, kPartyMenu = 11, kTargetStatus = 16;
constexpr int kMinimap = 6, kMainMenuButton = 7, kBagSlot = 5;
constexpr float kTooltipRefresh = 1.0f;

bool ShowsBuffs(std::uint32_t classId)
{
    return classId == 1 || classId == 2 || classId == 4 || classId == 5;
}

CQelPLGui* Registered(int id)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dialogs->GetDialog(id) : nullptr;
}
} // namespace cbuffdispgui_detail

CBuffDispGui::CBuffDispGui() = default;

CBuffDispGui::~CBuffDispGui()
{
    Destroy();
}

void CBuffDispGui::Create(unsigned char flags, ICONSIZE, int x, int y, int dialogType, ORIGIN origin)
{
    m_byFlags = flags;
    m_iIconSize = ICONSIZE_DRAWN;
    m_iOffsetX = x;
    m_iOffsetY = y;
    m_iDialogType = dialogType;
    m_eOrigin = origin;
    for (int i = 0; i < kBarCount; ++i) {
        // Flags of 5 make bars 0 and 2 and leave bar 1 null, which is why the loops over the bars
        // test each pointer.
        if (!(flags & (1 << i)))
            continue;
        m_apBar[i] = std::make_unique<CBuffDispBar>();
        m_apBar[i]->Create(kSlotCount, dialogType, m_iIconSize, origin);
    }
}

void CBuffDispGui::Destroy()
{
    for (auto& bar : m_apBar)
        bar.reset();
}

void CBuffDispGui::Update(float elapsed)
{
    if (!m_bRegistered || !m_bShow)
        return;
    for (auto& bar : m_apBar)
        if (bar)
            bar->Update(elapsed);
    m_fRefreshTimer += elapsed;
    // Reopens a hovered tooltip about once a second so that its content keeps up with the buff.
    if (m_fRefreshTimer > cbuffdispgui_detail::kTooltipRefresh) {
        for (auto& bar : m_apBar)
            if (bar)
                bar->RefreshInfoWnd();
        m_fRefreshTimer = 0.0f;
    }
}

void CBuffDispGui::SetBuffAll(unsigned int handle)
{
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return;
    auto* actor = dynamic_cast<CQelSobFeelingActor*>(sob);
    // An object that cannot show buffs empties the bars, while a handle that finds no object
    // leaves them unchanged.
    if (!cbuffdispgui_detail::ShowsBuffs(sob->GetClassID()) || !actor || !actor->GetBuffContainer()) {
        BuffUnregisterProc();
        m_bRegistered = false;
        return;
    }
    BuffRegisterProc(actor->GetBuffContainer());
    m_hOwner = handle;
    m_bRegistered = true;
    // Has to follow the registration, which sets the bar heights that the stacking reads.
    StackBars();
}

void CBuffDispGui::SetBuffAll(CQelFakeBuffContainer* container)
{
    if (!container)
        return;
    BuffRegisterProc(container);
    m_bRegistered = true;
}

void CBuffDispGui::StackBars()
{
    // Goes downwards because each bar is placed from the one above, which must already be in its
    // final place: a bottom of 100 puts the next bar at 101. A bar whose upper neighbour was not
    // made stays where it is.
    for (int i = 1; i < kBarCount; ++i) {
        if (!m_apBar[i] || !m_apBar[i - 1])
            continue;
        const CRectangle above = m_apBar[i - 1]->GetDialog()->GetScreenRect();
        m_apBar[i]->GetDialog()->SetPosition(above.left, above.bottom + 1);
    }
}

void CBuffDispGui::Register(std::uint8_t buffType, bool blessing, void* buff, int running[kBarCount])
{
    using namespace cbuffdispgui_detail;
    // A buff that is neither an item nor a skill buff still uses up an index of the skill bar, but
    // its TYPE_NONE leaves that slot empty.
    int bar = kSkillBar;
    CBuff::TYPE type = CBuff::TYPE_NONE;
    if (buffType == CQelSobBuffAttr::kItemBuff) {
        bar = kItemBar;
        type = CBuff::TYPE_ITEM;
    } else if (buffType == CQelSobBuffAttr::kSkillBuff) {
        bar = blessing ? kBlessingBar : kSkillBar;
        type = CBuff::TYPE_SKILL;
    }
    // Counts even when the bar was not made; indices past the last slot are turned away by the
    // bar's SetBuff.
    const int index = running[bar]++;
    if (m_apBar[bar])
        m_apBar[bar]->SetBuff(buff, type, index);
}

void CBuffDispGui::EndRegister(const int running[kBarCount])
{
    for (int i = 0; i < kBarCount; ++i) {
        if (!m_apBar[i])
            continue;
        // The count is also the first unused index: after 5 buffs, slots 5 to 15 are emptied, so
        // nothing from an earlier registration remains.
        for (int slot = running[i]; slot < kSlotCount; ++slot)
            m_apBar[i]->SetBuff(nullptr, CBuff::TYPE_NONE, slot);
    }
    // The bar height depends on which slots are filled, so the fit waits until all are set. The
    // tooltips follow because the hovered slot may now hold another buff.
    FitBuffBarRect();
    for (auto& bar : m_apBar)
        if (bar)
            bar->RefreshInfoWnd();
}

void CBuffDispGui::BuffRegisterProc(CQelBuffContainer* container)
{
    int running[kBarCount] = {};
    for (auto it = container->GetBeginBuff(); it != container->GetEndBuff(); ++it) {
        const auto* attr = dynamic_cast<const CQelSobBuffAttr*>((*it)->GetSobAttr());
        Register(attr ? attr->m_byBuffType : 255, attr && attr->m_bBlessing, *it, running);
    }
    EndRegister(running);
}

void CBuffDispGui::BuffRegisterProc(CQelFakeBuffContainer* container)
{
    int running[kBarCount] = {};
    // The slot keeps the address of the container's own record, so the buffs must be registered
    // again before a slot is used once records have moved or gone.
    for (auto it = container->GetBeginBuff(); it != container->GetEndBuff(); ++it)
        Register(it->bySource, it->bBlessing != 0, const_cast<sQelFakeBuff*>(&*it), running);
    EndRegister(running);
}

void CBuffDispGui::BuffUnregisterProc()
{
    // Counts of zero make EndRegister empty every slot.
    const int running[kBarCount] = {};
    EndRegister(running);
}

void CBuffDispGui::ClearBuff()
{
    BuffUnregisterProc();
    m_bRegistered = false;
}

// A result of 0 means one row without wrapping; the HP panel and the target status get at least 3,
// even when the space is negative or a neighbour is not registered.
int CBuffDispGui::IconsPerRow(const CRectangle& owner) const
{
    using namespace cbuffdispgui_detail;
    const int step = m_iIconSize + 3;
    if (m_iDialogType == kPartyMenu)
        return 6;
    if (m_iDialogType != kHpPanel && m_iDialogType != kTargetStatus)
        return 0;
    int n = 0;
    const int neighbour = m_iDialogType == kHpPanel ? kTargetStatus : kMinimap;
    const int margin = m_iDialogType == kHpPanel ? 18 : 0;
    CQelPLGui* self = Registered(m_iDialogType);
    // Divides the free width up to the neighbour by the icon step. For the HP panel with its right
    // edge at 200, an offset of 4 and the target status at 500, (500 - 18 - 204) / 39 gives 7.
    if (CQelPLGui* next = Registered(neighbour); self && next)
        n = (next->GetPosition().left - margin - (m_iOffsetX + self->GetPosition().right)) / step;
    if (m_iDialogType == kTargetStatus) {
        int c = 0;
        // Finds the leftmost of these dialogs that is shown, 0 standing for none so far; that edge
        // then replaces the estimate above. With it at 1000, the owner's right edge at 600 and an
        // offset of 4, 390 / 39 gives 10 icons.
        for (int id : {kMinimap, kMainMenuButton, kBagSlot})
            if (CQelPLGui* dialog = Registered(id); dialog && dialog->IsShow())
                c = c == 0 ? dialog->GetPosition().left : std::min(c, dialog->GetPosition().left);
        if (c > 0)
            n = (c - owner.right - m_iOffsetX - 6) / step;
    }
    return std::max(n, 3);
}

void CBuffDispGui::SetMove(const CRectangle& ownerScreenRect)
{
    const int perRow = IconsPerRow(ownerScreenRect);
    int h = 0;
    for (auto& bar : m_apBar) {
        if (!bar)
            continue;
        // Sets the row length that GetUsedHeight reads below, so it must come first. At 7 per row,
        // 9 buffs fill two rows and push the next bar down by 2 * 37 = 74.
        bar->SetBuffRect(m_iIconSize, perRow);
        bar->GetDialog()->SetPosition(ownerScreenRect.right + m_iOffsetX, ownerScreenRect.top + m_iOffsetY + h);
        h += bar->GetUsedHeight(m_iIconSize);
    }
    // Registering again fits the bar sizes to the new row length and restacks the bars.
    SetBuffAll(m_hOwner);
}

void CBuffDispGui::FitBuffBarRect()
{
    for (auto& bar : m_apBar) {
        if (!bar)
            continue;
        // Departure [buff-bar-single-row-width]: a bar without a row length is as wide as its one row of
        // every slot, where a width of 0 would leave its icons outside the bar, never hovered nor clicked.
        const int perRow = bar->GetPerRow() ? bar->GetPerRow() : bar->GetCount();
        bar->GetDialog()->SetSize(perRow * (m_iIconSize + 3), bar->GetUsedHeight(m_iIconSize));
    }
}

void CBuffDispGui::Show(bool show)
{
    for (auto& bar : m_apBar) {
        if (!bar)
            continue;
        bar->GetDialog()->Show(show);
        // A hidden bar must not leave its tooltip open or a slot selected for the next click.
        if (!show)
            bar->ReleaseTooltip();
    }
    m_bShow = show;
}
