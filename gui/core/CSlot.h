// Signal connections: the shared connection object counted by its handles
// and by the signal list that holds it, and the handle that keeps it alive.
#pragma once

namespace gui {
class CSlot_Generic
{
public:
    CSlot_Generic() = default;
    virtual ~CSlot_Generic() = default;
    CSlot_Generic(const CSlot_Generic&) = delete;
    CSlot_Generic& operator=(const CSlot_Generic&) = delete;

    int m_nHandles = 0;
    int m_nLinks = 0;

    bool IsLive() const { return m_nHandles > 0; }
    // Deletes the connection when neither a handle nor a list holds it.
    static void ReleaseIfUnused(CSlot_Generic* slot)
    {
        if (slot && slot->m_nHandles <= 0 && slot->m_nLinks <= 0)
            delete slot;
    }
};

// A connection lives while one of its handles lives.
class CSlot
{
public:
    CSlot() = default;
    explicit CSlot(CSlot_Generic* slot) : m_pSlot(slot)
    {
        if (m_pSlot)
            ++m_pSlot->m_nHandles;
    }
    CSlot(const CSlot& other) : CSlot(other.m_pSlot) {}
    CSlot& operator=(const CSlot& other)
    {
        if (other.m_pSlot)
            ++other.m_pSlot->m_nHandles;
        Release();
        m_pSlot = other.m_pSlot;
        return *this;
    }
    ~CSlot() { Release(); }

    bool IsConnected() const { return m_pSlot != nullptr; }
    const CSlot_Generic* Get() const { return m_pSlot; }

private:
    void Release()
    {
        if (!m_pSlot)
            return;
        CSlot_Generic* slot = m_pSlot;
        m_pSlot = nullptr;
        --slot->m_nHandles;
        CSlot_Generic::ReleaseIfUnused(slot);
    }

    CSlot_Generic* m_pSlot = nullptr;
};

template <typename... Args>
class CSlot_vN : public CSlot_Generic
{
public:
    virtual void Call(Args... args) = 0;
};

class CSlot_v0 : public CSlot_vN<>
{};
template <typename A1>
class CSlot_v1 : public CSlot_vN<A1>
{};
template <typename A1, typename A2>
class CSlot_v2 : public CSlot_vN<A1, A2>
{};
template <typename A1, typename A2, typename A3>
class CSlot_v3 : public CSlot_vN<A1, A2, A3>
{};
template <typename A1, typename A2, typename A3, typename A4>
class CSlot_v4 : public CSlot_vN<A1, A2, A3, A4>
{};

template <typename T, typename Base, typename... Args>
class CMethodSlot_vN : public Base
{
public:
    using Method = void (T::*)(Args...);
    CMethodSlot_vN(T* object, Method method) : m_pObject(object), m_pMethod(method) {}
    void Call(Args... args) override { (m_pObject->*m_pMethod)(args...); }

private:
    T* m_pObject;
    Method m_pMethod;
};

template <typename T>
using CMethodSlot_v0 = CMethodSlot_vN<T, CSlot_v0>;
template <typename T, typename A1>
using CMethodSlot_v1 = CMethodSlot_vN<T, CSlot_v1<A1>, A1>;
template <typename T, typename A1, typename A2>
using CMethodSlot_v2 = CMethodSlot_vN<T, CSlot_v2<A1, A2>, A1, A2>;
template <typename T, typename A1, typename A2, typename A3>
using CMethodSlot_v3 = CMethodSlot_vN<T, CSlot_v3<A1, A2, A3>, A1, A2, A3>;
template <typename T, typename A1, typename A2, typename A3, typename A4>
using CMethodSlot_v4 = CMethodSlot_vN<T, CSlot_v4<A1, A2, A3, A4>, A1, A2, A3, A4>;

// A one-argument connection that also passes a value stored at connection time.
template <typename T, typename A, typename U>
class CUserDataMethodSlot_v1 : public CSlot_v1<A>
{
public:
    using Method = void (T::*)(A, U);
    CUserDataMethodSlot_v1(T* object, Method method, U data) : m_pObject(object), m_pMethod(method), m_Data(data) {}
    void Call(A a) override { (m_pObject->*m_pMethod)(a, m_Data); }

private:
    T* m_pObject;
    Method m_pMethod;
    U m_Data;
};
} // namespace gui
