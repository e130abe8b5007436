// PVSWriter: the records one after another.
#include "tools/terrain/PVSWriter.h"

#include <fstream>

namespace vyr::tools {

// Lays the sectors end to end in vector order: an absent one takes a single 0 byte, a present one
// 1 + 1014 = 1015 bytes, so a sector's offset depends on those before it.
std::vector<std::uint8_t> PVSWriter::Bytes(const std::vector<std::optional<PVSBytes>>& sectors)
{
    std::vector<std::uint8_t> out;
    for (const auto& sector : sectors) {
        out.push_back(sector ? 1 : 0);
        if (sector)
            out.insert(out.end(), sector->begin(), sector->end());
    }
    return out;
}

bool PVSWriter::Write(const std::filesystem::path& world, const std::vector<std::optional<PVSBytes>>& sectors)
{
    const std::vector<std::uint8_t> bytes = Bytes(sectors);
    // Creates the world folder itself, as the file lies directly in it.
    std::filesystem::create_directories(world);
    std::ofstream file(world / "-------", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace vyr::tools
