// Thirty consecutive frame-skip handles and which of them are in use.
#pragma once
#include <cstdint>

class CQelFrameSkipGroup
{
public:
    static constexpr int kHandles = 30;

    CQelFrameSkipGroup(int index) : m_iIndex(index), m_iStartHandle(index * kHandles) {}

    void AddHandle(int handle);
    void RemoevHandle(int handle);
    bool IsUsed(int handle) const;

    int m_iCount = 0;
    int m_iIndex = 0;
    int m_iStartHandle = 0;
    std::uint8_t m_abyUse[kHandles] = {};

private:
    bool IsOwn(int handle) const { return handle >= m_iStartHandle && handle < m_iStartHandle + kHandles; }
};
