// The list work shared by every signal kind.
#include "gui/core/CSignal.h"

namespace gui {
namespace {
void DropLink(CSlot_Generic* slot)
{
    --slot->m_nLinks;
    CSlot_Generic::ReleaseIfUnused(slot);
}
} // namespace

CSignalBase::~CSignalBase()
{
    if (m_pCall) {
        // A handler is destroying us: the running call frees the list.
        m_pCall->m_bAlive = false;
        m_pCall->m_Orphans.splice(m_pCall->m_Orphans.end(), m_Slots);
        return;
    }
    for (CSlot_Generic* slot : m_Slots)
        DropLink(slot);
}

CSlot CSignalBase::Link(CSlot_Generic* slot)
{
    slot->m_nLinks = 1;
    m_Slots.push_back(slot);
    return CSlot(slot);
}

void CSignalBase::BeginCall(CCallFrame& frame)
{
    frame.m_pOuter = m_pCall;
    m_pCall = &frame;
}

bool CSignalBase::EndCall(CCallFrame& frame)
{
    if (!frame.m_bAlive) {
        if (frame.m_pOuter) {
            frame.m_pOuter->m_bAlive = false;
            frame.m_pOuter->m_Orphans.splice(frame.m_pOuter->m_Orphans.end(), frame.m_Orphans);
            return false;
        }
        for (CSlot_Generic* slot : frame.m_Orphans)
            DropLink(slot);
        return false;
    }
    m_pCall = frame.m_pOuter;
    if (m_pCall)
        return true; // the outermost call sweeps
    for (auto it = m_Slots.begin(); it != m_Slots.end();) {
        if ((*it)->IsLive()) {
            ++it;
            continue;
        }
        CSlot_Generic* slot = *it;
        it = m_Slots.erase(it);
        DropLink(slot);
    }
    return true;
}
} // namespace gui
