// Reading sound files and the WAVE chunk walk.
#include "port/audio/FmodSoundData.h"
#include "port/basics/VyrRegularFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace fmodshim {

namespace {

// Loads a sound file into memory, recognises its container by the leading bytes and examines it
// before a decoder is opened. Ogg data has its comment header checked by PlausibleVorbisHeader,
// while ajustarDataWav edits a WAVE data size in place. Numbers are little-endian and handled byte
// by byte. ReadU32 and WriteU32 test no bounds, so their callers check the range first.
std::uint32_t ReadU32(std::span<const std::uint8_t> data, std::uint64_t at)
{
    return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 | std::uint32_t(data[at + 2]) << 16 |
           std::uint32_t(data[at + 3]) << 24;
}

void WriteU32(std::span<std::uint8_t> data, std::uint64_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool IdAt(std::span<const std::uint8_t> data, std::uint64_t at, const char* id)
{
    return at + 4 <= data.size() && std::memcmp(data.data() + at, id, 4) == 0;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool leerArchivo(const char* path, std::uint32_t offset, std::uint32_t length, std::vector<std::uint8_t>& out)
{
    std::string name(path);
    std::replace(name.begin(), name.end(), '\\', '/');
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
    if (!file)
        return false;
    const long long end = vyr_fs::RegularFileSize(file.get(), name);
    // An offset equal to the file size passes and yields an empty buffer.
    if (end < 0 || static_cast<std::uint64_t>(end) < offset)
        return false;
    std::uint64_t size = static_cast<std::uint64_t>(end);
    std::uint64_t count = size - offset;
    // In a 100-byte file at offset 40, a length of 30 gives 30 bytes, while 70 would end at 110
    // and so gives the remaining 60. The 64-bit sum cannot wrap.
    if (length != 0 && std::uint64_t(offset) + length <= size)
        count = length;
    if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0)
        return false;
    out.resize(count);
    return std::fread(out.data(), 1, count, file.get()) == count;
}

SoundFormat RecognizeFormat(std::span<const std::uint8_t> data)
{
    if (data.size() >= 12 && IdAt(data, 0, "RIFF") && IdAt(data, 8, "WAVE"))
        return SoundFormat::Wave;
    if (data.size() >= 4 && IdAt(data, 0, "OggS"))
        return SoundFormat::OggVorbis;
    return SoundFormat::Unknown;
}

bool PlausibleVorbisHeader(std::span<const std::uint8_t> data)
{
    // Gathers the start of the stream's second packet (the comment header)
    // from the pages' lacing: packets end at a lacing value below 255.
    constexpr std::size_t kPageHeader = 27;
    std::vector<std::uint8_t> comment;
    int packet = 0;
    std::uint64_t at = 0;
    while (packet < 2 && at + kPageHeader <= data.size() && IdAt(data, at, "OggS")) {
        // Byte 26 of a page header counts the lacing values that follow it; the page's body starts
        // after them.
        std::uint64_t segments = data[at + 26];
        std::uint64_t body = at + kPageHeader + segments;
        if (body > data.size())
            return false;
        for (std::uint64_t i = 0; i < segments && packet < 2; ++i) {
            std::uint64_t lacing = data[at + kPageHeader + i];
            if (body + lacing > data.size())
                return false;
            if (packet == 1)
                comment.insert(comment.end(), data.begin() + body, data.begin() + body + lacing);
            body += lacing;
            // A value of 255 means the packet goes on: 300 bytes are laced as 255 and 45. packet
            // is kept across pages, so a packet may span them.
            if (lacing < 255)
                ++packet;
        }
        at = body;
        // Only the front of the header is examined, so gathering stops after the page that reaches
        // 64 KiB.
        if (comment.size() >= 64 * 1024)
            break;
    }
    // "\x03vorbis", vendor length and vendor, then the comment count.
    if (comment.size() < 11 || comment[0] != 3 || std::memcmp(comment.data() + 1, "vorbis", 6) != 0)
        return false;
    std::uint64_t vendor = ReadU32(comment, 7);
    // The count's four bytes must lie inside the gathered data before they are read; the sum is
    // 64-bit, so a huge vendor length cannot wrap it.
    if (vendor > data.size() || 11 + vendor + 4 > comment.size())
        return false;
    std::uint64_t count = ReadU32(comment, 11 + vendor);
    // Every comment takes at least its 4-byte length.
    return count <= data.size() / 4;
}

std::uint64_t ajustarDataWav(std::span<std::uint8_t> data)
{
    // Offsets are 64-bit: a declared size near 4 GiB must not wrap the walk.
    std::uint32_t blockAlign = 0;
    // The first chunk follows the RIFF id, the size and the WAVE id, four bytes each.
    std::uint64_t at = 12;
    while (at + 8 <= data.size()) {
        std::uint32_t size = ReadU32(data, at + 4);
        // The block size lies 12 bytes into the chunk's body, hence 20 past its id.
        if (IdAt(data, at, "fmt ") && at + 22 <= data.size())
            blockAlign = std::uint32_t(data[at + 20]) | std::uint32_t(data[at + 21]) << 8;
        if (IdAt(data, at, "data")) {
            std::uint64_t present = data.size() - (at + 8);
            if (present < size) {
                // With 1000 bytes declared, 403 present and blocks of 4, the size becomes 400 and
                // 600 is returned.
                if (blockAlign != 0)
                    present -= present % blockAlign;
                WriteU32(data, at + 4, static_cast<std::uint32_t>(present));
                return size - present;
            }
            return 0;
        }
        // Chunks are padded to an even length: a size of 5 moves the walk on by 14 bytes.
        std::uint64_t next = at + 8 + std::uint64_t(size) + (size & 1u);
        if (next > data.size())
            return 0;
        at = next;
    }
    return 0;
}

} // namespace fmodshim
