// Typed signals: connections are called synchronously in the order they were
// made. A handler may release connections, connect new ones, or destroy the
// object that owns the signal (a click handler deleting its dialog): the
// running call then stops walking and the list is freed when it unwinds.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "gui/core/CSlot.h"

namespace gui {
// The position a no-argument call has reached: (current, end) of the chain.
struct CSlotParent_v0 {
    std::list<CSlot_Generic*>::iterator m_Current;
    std::list<CSlot_Generic*>::iterator m_End;
};

class CSignalBase
{
public:
    CSignalBase() = default;
    CSignalBase(const CSignalBase&) = delete;
    CSignalBase& operator=(const CSignalBase&) = delete;
    ~CSignalBase();

    bool IsEmpty() const { return m_Slots.empty(); }
    size_t GetCount() const { return m_Slots.size(); }

protected:
    // One running call; nested calls chain to the outer one.
    struct CCallFrame {
        bool m_bAlive = true;
        CCallFrame* m_pOuter = nullptr;
        std::list<CSlot_Generic*> m_Orphans;
    };

    CSlot Link(CSlot_Generic* slot);
    void BeginCall(CCallFrame& frame);
    // Removes the dead connections; false when the signal was destroyed.
    bool EndCall(CCallFrame& frame);

    template <typename SlotT, typename... Args>
    void CallAll(bool stopAtStartEnd, Args&&... args)
    {
        if (m_Slots.empty())
            return;
        CCallFrame frame;
        BeginCall(frame);
        CSlotParent_v0 position{m_Slots.begin(), m_Slots.end()};
        // A no-argument signal calls only the chain present when it started.
        auto last = stopAtStartEnd ? std::prev(m_Slots.end()) : m_Slots.end();
        for (auto it = position.m_Current; it != m_Slots.end(); ++it) {
            CSlot_Generic* slot = *it;
            if (slot->IsLive()) {
                static_cast<SlotT*>(slot)->Call(args...);
                if (!frame.m_bAlive)
                    break;
            }
            if (stopAtStartEnd && it == last)
                break;
        }
        EndCall(frame);
    }

    std::list<CSlot_Generic*> m_Slots;
    CCallFrame* m_pCall = nullptr;
};

class CSignal_v0 : public CSignalBase
{
public:
    template <typename T>
    CSlot Connect(T* object, void (T::*method)())
    {
        return Link(new CMethodSlot_v0<T>(object, method));
    }
    void Call() { CallAll<CSlot_v0>(true); }
};

template <typename A1>
class CSignal_v1 : public CSignalBase
{
public:
    template <typename T>
    CSlot Connect(T* object, void (T::*method)(A1))
    {
        return Link(new CMethodSlot_v1<T, A1>(object, method));
    }
    template <typename T, typename U>
    CSlot Connect(T* object, void (T::*method)(A1, U), U data)
    {
        return Link(new CUserDataMethodSlot_v1<T, A1, U>(object, method, data));
    }
    void Call(A1 a1) { CallAll<CSlot_v1<A1>>(false, a1); }
};

template <typename A1, typename A2>
class CSignal_v2 : public CSignalBase
{
public:
    template <typename T>
    CSlot Connect(T* object, void (T::*method)(A1, A2))
    {
        return Link(new CMethodSlot_v2<T, A1, A2>(object, method));
    }
    void Call(A1 a1, A2 a2) { CallAll<CSlot_v2<A1, A2>>(false, a1, a2); }
};

template <typename A1, typename A2, typename A3>
class CSignal_v3 : public CSignalBase
{
public:
    template <typename T>
    CSlot Connect(T* object, void (T::*method)(A1, A2, A3))
    {
        return Link(new CMethodSlot_v3<T, A1, A2, A3>(object, method));
    }
    void Call(A1 a1, A2 a2, A3 a3) { CallAll<CSlot_v3<A1, A2, A3>>(false, a1, a2, a3); }
};

template <typename A1, typename A2, typename A3, typename A4>
class CSignal_v4 : public CSignalBase
{
public:
    template <typename T>
    CSlot Connect(T* object, void (T::*method)(A1, A2, A3, A4))
    {
        return Link(new CMethodSlot_v4<T, A1, A2, A3, A4>(object, method));
    }
    void Call(A1 a1, A2 a2, A3 a3, A4 a4) { CallAll<CSlot_v4<A1, A2, A3, A4>>(false, a1, a2, a3, a4); }
};
} // namespace gui
