// CQelPLResourcePack: deciphers a pack header and files its records.
#include "presentation/core/QelPLResourcePack.h"

#include <cctype>
#include <cstring>

#include "shared/io/QelFileSerializer.h"

namespace {

// Turns an enciphered pack header into a map from lower-cased path to record, which FindHeader
// then searches. LoadPack has the serializer decipher the file with the process-wide key and hands
// the plain bytes to LoadPackRecords, which cuts them into fixed-size records. The key must
// therefore be set before LoadPack runs. Pointers from FindHeader belong to the map and die when
// their pack is loaded again or destroyed.
std::string& packHeaderKey()
{
    static std::string key = "7A2D9E05B1C3E8AA46D0B9E27C15DA3EKRQ8B6C";
    return key;
}

std::uint32_t readLe32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::string lowerCopy(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A-Z to a-z and '/' to '\'.
std::string packKey(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '/')
            c = '\\';
    }
    return text;
}

} // namespace

CQelPLResourcePack::CQelPLResourcePack(std::string strHeaderName, std::string strTypeWord)
    : m_strHeaderName(std::move(strHeaderName)), m_strTypeWord(std::move(strTypeWord))
{}

void CQelPLResourcePack::SetPackHeaderKey(const std::string& strKey)
{
    packHeaderKey() = strKey;
}

const std::string& CQelPLResourcePack::GetPackHeaderKey()
{
    return packHeaderKey();
}

int CQelPLResourcePack::LoadPack(const char* pHeaderPath)
{
    // Cleared before any check, so a failed load leaves the pack empty rather than with its former
    // records.
    m_mapHeader.clear();
    CQelFileSerializer serializer;
    if (pHeaderPath == nullptr || GetPackHeaderKey().empty() ||
        !serializer.LoadFile(pHeaderPath, true, GetPackHeaderKey().c_str()))
        return -5;
    const int count = serializer.GetDataSize();
    auto bytes = std::make_unique<unsigned char[]>(static_cast<std::size_t>(count > 0 ? count : 1));
    serializer.Out(bytes.get(), count);
    LoadPackRecords(bytes.get(), static_cast<std::size_t>(count));
    return 0;
}

void CQelPLResourcePack::LoadPackRecords(const unsigned char* pBytes, std::size_t count)
{
    constexpr std::size_t kRecord = SFilePackHeaderElement::kRecordSize;
    // at never passes count, so the unsigned subtraction cannot wrap: 2400 bytes give records at 0
    // and 1176, and the last 48 are ignored.
    for (std::size_t at = 0; pBytes != nullptr && count - at >= kRecord; at += kRecord) {
        const unsigned char* raw = pBytes + at;
        auto record = std::make_unique<SFilePackHeaderElement>();
        record->byFileNum = raw[0];
        std::memcpy(record->chPath, raw + 1, SFilePackHeaderElement::kPathSize);
        // The path fills bytes 1 to 1155, so the size starts at 1156, unaligned in the packed
        // record and read byte by byte.
        record->uiSize = readLe32(raw + 1156);
        record->uiOffset = readLe32(raw + 1160);
        // A path with no NUL ends with its field.
        const std::size_t length = strnlen(record->chPath, SFilePackHeaderElement::kPathSize);
        std::string key = lowerCopy(std::string(record->chPath, length));
        if (length == SFilePackHeaderElement::kPathSize)
            record->chPath[length - 1] = '\0';
        // With a duplicate path the later record replaces and frees the earlier one.
        m_mapHeader[std::move(key)] = std::move(record);
    }
}

SFilePackHeaderElement* CQelPLResourcePack::FindHeader(std::string path)
{
    auto found = m_mapHeader.find(lowerCopy(path));
    // Stored keys keep their slashes, so the path is tried as given first, then with backslashes.
    if (found == m_mapHeader.end())
        found = m_mapHeader.find(packKey(path));
    return found == m_mapHeader.end() ? nullptr : found->second.get();
}

SFilePackHeaderElement* CQelPLResourcePack::FindHeader(const char* pPath)
{
    return pPath == nullptr ? nullptr : FindHeader(std::string(pPath));
}
