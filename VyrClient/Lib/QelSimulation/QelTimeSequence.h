// Time sequences: a chain of keys, each a time and a value, that gives a
// value for any time by linear interpolation between neighbouring keys,
// from zero at time 0 before the first key and held after the last.
#pragma once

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

private:
    CQelTimeSequence* m_pPrev = nullptr;
    CQelTimeSequence* m_pNext = nullptr;
};
