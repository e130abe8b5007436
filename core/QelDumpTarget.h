// Text sink of the objects' Dump operations: appends text and numbers into a
// buffer that grows as needed; the line operation is for derived targets.
#pragma once

#include <memory>

class CQelDumpTarget
{
public:
    explicit CQelDumpTarget(int capacity = 0);
    virtual ~CQelDumpTarget();
    CQelDumpTarget(const CQelDumpTarget&) = delete;
    CQelDumpTarget& operator=(const CQelDumpTarget&) = delete;

    // Called by the dump writers after each finished line.
    virtual void Flush();

    CQelDumpTarget& operator<<(unsigned int value);
    CQelDumpTarget& operator<<(char* text);
    CQelDumpTarget& operator<<(const char* text);

    const char* GetBuffer() const { return m_pBuffer.get(); }
    int GetCapacity() const { return m_nCapacity; }
    int GetLength() const { return m_nLength; }

protected:
    void Append(const char* text);

    std::unique_ptr<char[]> m_pBuffer;
    int m_nCapacity;
    int m_nLength;
};
