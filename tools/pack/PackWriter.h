// Writes resource packs: the data files with the entries back to back, and
// the header of 1176-byte records enciphered with DES under a given key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vyr_pack {

class CPackWriter
{
public:
    // An entry whose bytes go to the end of data file fileNum.
    void Add(const std::string& gamePath, const std::vector<std::uint8_t>& bytes, std::uint8_t fileNum = 0);
    // A record with its fields as given and no bytes of its own (for broken packs).
    void AddRecord(const std::string& gamePath, std::uint8_t fileNum, std::uint32_t size, std::uint32_t offset);

    // The plain header records, in the order added.
    std::vector<std::uint8_t> HeaderBytes() const;
    // Writes <folder>/<headerName> and <folder>/<typeWord><n>.pak for every data file used.
    bool Write(const std::filesystem::path& folder, const std::string& headerName, const std::string& typeWord,
               const std::string& key) const;

    static std::vector<std::uint8_t> Encipher(const std::vector<std::uint8_t>& plain, const std::string& key);

private:
    struct SRecord {
        std::string path;
        std::uint8_t fileNum;
        std::uint32_t size;
        std::uint32_t offset;
    };
    std::vector<SRecord> m_records;
    std::vector<std::vector<std::uint8_t>> m_dataFiles;
};

} // namespace vyr_pack
