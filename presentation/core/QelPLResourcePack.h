// One resource pack: the records of its enciphered header file, keyed by the
// lower-cased game path of each entry. The entries' bytes stay in the data
// files; a record only says which data file, where and how many bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

// One header record as it lies in the deciphered header (1176 bytes).
struct SFilePackHeaderElement {
    static constexpr std::size_t kRecordSize = 1176;
    static constexpr std::size_t kPathSize = 1155;

    std::uint8_t byFileNum = 0;
    char chPath[kPathSize] = {};
    std::uint32_t uiSize = 0;
    std::uint32_t uiOffset = 0;
};

class CQelPLResourcePack
{
public:
    CQelPLResourcePack(std::string strHeaderName, std::string strTypeWord);

    // 0 on success (also with no record), -5 when the file cannot be read or deciphered.
    int LoadPack(const char* pHeaderPath);
    // The records of deciphered header bytes; trailing bytes short of a record are ignored.
    void LoadPackRecords(const unsigned char* pBytes, std::size_t count);

    SFilePackHeaderElement* FindHeader(std::string path);
    SFilePackHeaderElement* FindHeader(const char* pPath);

    const std::string& GetHeaderName() const { return m_strHeaderName; }
    const std::string& GetTypeWord() const { return m_strTypeWord; }
    std::size_t GetRecordCount() const { return m_mapHeader.size(); }

    // The pack-header key, a setting; the default is the deployed data's.
    static void SetPackHeaderKey(const std::string& strKey);
    static const std::string& GetPackHeaderKey();

private:
    std::string m_strHeaderName;
    std::string m_strTypeWord;
    std::unordered_map<std::string, std::unique_ptr<SFilePackHeaderElement>> m_mapHeader;
};
