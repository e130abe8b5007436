// CQelDistTimeSequence: the chain read at a time and between two times.
#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"

void* CQelDistTimeSequence::GetData(float time)
{
    m_fCurrDist = Interpolate(this, time);
    return &m_fCurrDist;
}

void* CQelDistTimeSequence::GetDeltaData(float fromTime, float toTime)
{
    // Both ends are measured against the final key, so the chain is walked to its end first.
    const CQelDistTimeSequence* last = this;
    while (auto* next = dynamic_cast<const CQelDistTimeSequence*>(last->GetNext()))
        last = next;
    m_bCalcOld = 1;
    m_iOldTimeNode = 0;
    // A start at or past the final key moves nothing, and the node count stays at the zero just
    // set.
    if (fromTime >= last->m_fTime) {
        m_fOldDist = 0.0f;
        m_fDeltaDist = 0.0f;
        return &m_fDeltaDist;
    }
    // The key whose interval holds the start, and the distance into that interval.
    const CQelDistTimeSequence* key = this;
    // Stops at the first key not earlier than the start; the test against the last key keeps the
    // walk on the chain.
    while (key->m_fTime < fromTime && key != last)
        key = static_cast<const CQelDistTimeSequence*>(key->GetNext());
    const auto* prev = dynamic_cast<const CQelDistTimeSequence*>(key->GetPrev());
    const float start = Interpolate(this, fromTime);
    // With keys (0, 0), (1, 10) and (2, 30), a span from 0.5 to 1.5 starts at distance 5 in the
    // first interval, passes one key and gives a delta of 15.
    m_fOldDist = start - (prev != nullptr ? prev->m_Value : 0.0f);
    // Whole intervals passed before the one holding the end.
    const float end = toTime >= last->m_fTime ? last->m_Value : Interpolate(this, toTime);
    for (const CQelDistTimeSequence* k = key; k != last && k->m_fTime < toTime;
         k = static_cast<const CQelDistTimeSequence*>(k->GetNext()))
        ++m_iOldTimeNode;
    m_fDeltaDist = end - start;
    return &m_fDeltaDist;
}

// Nothing here sorts the keys, so the caller passes them by rising time. An empty span gives a
// null head, which DestroyChain accepts.
CQelDistTimeSequence* CQelDistTimeSequence::CreateChain(std::span<const std::pair<float, float>> keys)
{
    CQelDistTimeSequence* head = nullptr;
    CQelDistTimeSequence* tail = nullptr;
    for (auto [time, distance] : keys) {
        auto* key = new CQelDistTimeSequence;
        key->m_fTime = time;
        key->m_Value = distance;
        if (tail)
            tail->Add(key);
        else
            head = key;
        tail = key;
    }
    return head;
}

void CQelDistTimeSequence::DestroyChain(CQelDistTimeSequence* head)
{
    while (head) {
        // The link is read before the delete, since the key's memory goes back to the pool.
        auto* next = static_cast<CQelDistTimeSequence*>(head->GetNext());
        delete head;
        head = next;
    }
}
