// CPackWriter: lays out entries in data files and records them in the header.
#include "tools/pack/PackWriter.h"

#include <cstring>
#include <fstream>

#include "shared/crypto/QelCipher.h"

namespace vyr_pack {

namespace {

// The record layout is fixed: byte 0 is the file number, the path starts at byte 1, the size is at
// 1156 and the offset at 1160. Bytes 1164 to 1175 stay zero.
constexpr std::size_t kRecordSize = 1176;
// Bytes 1 to 1155, ending right before the size field; a longer path is cut here so that it can't
// run into the size.
constexpr std::size_t kPathField = 1155;

void putLe32(std::uint8_t* p, std::uint32_t v)
{
    // Shifting makes the order independent of the host: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

void CPackWriter::Add(const std::string& gamePath, const std::vector<std::uint8_t>& bytes, std::uint8_t fileNum)
{
    // Must come before the reference below is taken, since a resize may move the vectors. Skipped
    // numbers become empty files: a first entry in file 2 also creates 0 and 1.
    if (m_dataFiles.size() <= fileNum)
        m_dataFiles.resize(fileNum + 1u);
    std::vector<std::uint8_t>& data = m_dataFiles[fileNum];
    // The offset is the data file's size before the insert, so the record has to be pushed first.
    // Entries of 10 and 5 bytes get the offsets 0 and 10.
    m_records.push_back(
        {gamePath, fileNum, static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(data.size())});
    data.insert(data.end(), bytes.begin(), bytes.end());
}

void CPackWriter::AddRecord(const std::string& gamePath, std::uint8_t fileNum, std::uint32_t size, std::uint32_t offset)
{
    if (m_dataFiles.size() <= fileNum)
        m_dataFiles.resize(fileNum + 1u);
    m_records.push_back({gamePath, fileNum, size, offset});
}

std::vector<std::uint8_t> CPackWriter::HeaderBytes() const
{
    std::vector<std::uint8_t> out(m_records.size() * kRecordSize, 0);
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        std::uint8_t* raw = out.data() + i * kRecordSize;
        const SRecord& record = m_records[i];
        raw[0] = record.fileNum;
        std::memcpy(raw + 1, record.path.data(), std::min(record.path.size(), kPathField));
        putLe32(raw + 1156, record.size);
        putLe32(raw + 1160, record.offset);
    }
    return out;
}

// An empty result stands for failure: the key was not accepted or nothing was enciphered.
std::vector<std::uint8_t> CPackWriter::Encipher(const std::vector<std::uint8_t>& plain, const std::string& key)
{
    CQelCipher cipher;
    if (cipher.SetKey(1, key.c_str(), static_cast<int>(key.size())) != 1)
        return {};
    std::vector<char> input(plain.begin(), plain.end());
    // The output may be longer than the input, hence the spare 64 bytes; the return below keeps
    // just the bytes written.
    std::vector<char> output(input.size() + 64);
    const int written =
        cipher.Encrypt(input.data(), static_cast<int>(input.size()), output.data(), static_cast<int>(output.size()));
    if (written <= 0)
        return {};
    return std::vector<std::uint8_t>(output.begin(), output.begin() + written);
}

bool CPackWriter::Write(const std::filesystem::path& folder, const std::string& headerName, const std::string& typeWord,
                        const std::string& key) const
{
    std::error_code error;
    // The error is not tested here: without the folder, opening the header file fails and Write
    // returns false.
    std::filesystem::create_directories(folder, error);
    const std::vector<std::uint8_t> header = Encipher(HeaderBytes(), key);
    // An empty header is a failure only when there were records to encipher; a writer without
    // records goes on.
    if (header.empty() && !m_records.empty())
        return false;
    if (!writeFile(folder / headerName, header))
        return false;
    // Data files are written plain, numbered by their index. A failure part way leaves the files
    // before it on disk.
    for (std::size_t n = 0; n < m_dataFiles.size(); ++n)
        if (!writeFile(folder / (typeWord + std::to_string(n) + ".pak"), m_dataFiles[n]))
            return false;
    return true;
}

} // namespace vyr_pack
