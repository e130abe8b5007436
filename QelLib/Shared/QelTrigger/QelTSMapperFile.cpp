#include "QelLib/Shared/QelTrigger/QelTSMapperFile.h"

#include <cstdint>

#include "port/basics/QelFile.h"

int QelTSReadMapperFile(const char* path, std::vector<char>& bytes)
{
    FILE* file = nullptr;
    if (qel_fopen_s(&file, path, "rb") != 0 || !file)
        return -1;
    char chunk[4096];
    size_t got = 0;
    bool ok = true;
    while (ok && (got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) {
        // A size is a 32-bit count: a larger file cannot be one of ours.
        ok = bytes.size() + got <= static_cast<size_t>(INT32_MAX);
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ok = ok && !std::ferror(file);
    std::fclose(file);
    return ok ? 1 : 0;
}

CQelTSMapperWriter::CQelTSMapperWriter(const char* path)
{
    m_bOk = qel_fopen_s(&m_pFile, path, "wb") == 0 && m_pFile;
}

CQelTSMapperWriter::~CQelTSMapperWriter()
{
    Close();
}

void CQelTSMapperWriter::Bytes(const void* data, size_t size)
{
    m_bOk = m_bOk && std::fwrite(data, 1, size, m_pFile) == size;
}

// Departure [short-write-fails-save]: every mapper form saved through this writer (the keyed table,
// the name lists, the follow links) fails on a short write (a full disk) and on a failed close,
// where the design reports any opened file as saved, so a cut file is never taken for a good one.
bool CQelTSMapperWriter::Close()
{
    if (m_pFile) {
        m_bOk = std::fclose(m_pFile) == 0 && m_bOk;
        m_pFile = nullptr;
    }
    return m_bOk;
}
