// A bounded reader over a borrowed buffer: a read that does not fit copies
// nothing and fails.
#pragma once

class CQelTSMemInput
{
public:
    CQelTSMemInput(const char* buffer, int size);

    // Copies len bytes when that many remain; a read of 0 bytes succeeds.
    bool Read(void* dst, int len);
    int GetPos() const { return m_nPos; }
    int GetRemaining() const { return m_nSize - m_nPos; }

private:
    const char* m_pBuffer;
    int m_nSize;
    int m_nPos = 0;
};
