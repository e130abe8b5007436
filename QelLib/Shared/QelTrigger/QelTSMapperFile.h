// The file side of the mappers' forms: the whole file read at once,
// and a writer that remembers whether every write went through.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// 1 with the bytes read; 0 when the file opened but could not be read whole;
// -1 when it could not be opened.
int QelTSReadMapperFile(const char* path, std::vector<char>& bytes);

class CQelTSMapperWriter
{
public:
    explicit CQelTSMapperWriter(const char* path);
    ~CQelTSMapperWriter();
    CQelTSMapperWriter(const CQelTSMapperWriter&) = delete;
    CQelTSMapperWriter& operator=(const CQelTSMapperWriter&) = delete;

    void Int(std::int32_t value) { Bytes(&value, sizeof(value)); }
    void Short(std::uint16_t value) { Bytes(&value, sizeof(value)); }
    void Bytes(const void* data, size_t size);
    // True when the file opened, every write went through and it closed.
    bool Close();

private:
    FILE* m_pFile = nullptr;
    bool m_bOk = false;
};
