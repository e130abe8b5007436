// Time sequences: a chain of keys, each a time and a value, that gives a
// value for any time by linear interpolation between neighbouring keys,
// from zero at time 0 before the first key and held after the last.
#pragma once

#include <cstddef>
#include <cstdint>

struct RwFreeList;

class CQelTimeSequence
{
public:
    CQelTimeSequence() = default;
    // Unlinks the key: its neighbours are joined.
    virtual ~CQelTimeSequence();
    CQelTimeSequence(const CQelTimeSequence&) = delete;
    CQelTimeSequence& operator=(const CQelTimeSequence&) = delete;

    virtual void* GetData(float) { return nullptr; }
    virtual void* GetDeltaData(float, float) { return nullptr; }

    // Links the key right after this one.
    void Add(CQelTimeSequence* key);
    CQelTimeSequence* GetNext() const { return m_pNext; }
    CQelTimeSequence* GetPrev() const { return m_pPrev; }

protected:
    // The key kinds' pools: an engine free list of 50 keys a block, made
    // with the first key taken and destroyed with the last one returned.
    static void* PoolAlloc(RwFreeList*& pool, std::int32_t& count, std::size_t size);
    static void PoolFree(RwFreeList*& pool, std::int32_t& count, void* key);

    // The value of a chain of Key (time, value, Lerp(a, b, share)) at a time, asked of its head.
    template <class Key>
    static auto Interpolate(const Key* key, float time)
    {
        for (auto* next = dynamic_cast<const Key*>(key->GetNext()); key->m_fTime < time && next;
             next = dynamic_cast<const Key*>(key->GetNext()))
            key = next;
        if (!key->GetNext() && time >= key->m_fTime)
            return key->m_Value;
        const auto* prev = dynamic_cast<const Key*>(key->GetPrev());
        const float prevTime = prev ? prev->m_fTime : 0.0f;
        const auto prevValue = prev ? prev->m_Value : decltype(key->m_Value){};
        const float span = key->m_fTime - prevTime;
        // Departure [time-key-without-span]: a first key at time 0, asked at or before 0, answers its own
        // value, where the share would be 0 / 0 or infinite.
        const float share = span != 0.0f ? (time - prevTime) / span : 1.0f;
        return Key::Lerp(prevValue, key->m_Value, share);
    }

private:
    CQelTimeSequence* m_pPrev = nullptr;
    CQelTimeSequence* m_pNext = nullptr;
};
