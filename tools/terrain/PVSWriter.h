// Writes a world's PVS file ("-------"): per sector a flag byte and, when
// set, six layers of the 13 x 13 visibility bytes around the sector.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vyr::tools {

using PVSBytes = std::array<std::uint8_t, 1014>;

class PVSWriter
{
public:
    static std::vector<std::uint8_t> Bytes(const std::vector<std::optional<PVSBytes>>& sectors);
    static bool Write(const std::filesystem::path& world, const std::vector<std::optional<PVSBytes>>& sectors);
    // Layer 0 seeing only the neighbours for which `visible(row, col)` holds (row and col 0 to 12).
    template <typename Visible>
    static PVSBytes Layer0(Visible visible)
    {
        PVSBytes bytes{};
        for (int row = 0; row < 13; ++row)
            for (int col = 0; col < 13; ++col)
                bytes[static_cast<std::size_t>(13 * row + col)] = visible(row, col) ? 1 : 0;
        return bytes;
    }
};

} // namespace vyr::tools
