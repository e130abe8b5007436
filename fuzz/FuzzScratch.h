// A scratch folder of the fuzz process for the readers that take a path:
// the input is written to a file there, and the folder goes at exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace vyr_fuzz {

class Scratch
{
public:
    Scratch()
    {
        std::random_device seed;
        m_dir =
            std::filesystem::temp_directory_path() / ("vyr-fuzz-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(m_dir);
    }
    ~Scratch()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }

    // Writes the bytes as `name` in the folder and returns its full path.
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const
    {
        const std::filesystem::path path = m_dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (size)
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path.string();
    }

    // Empties the folder, so no input sees what an earlier one left.
    void Clear() const
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

    static const Scratch& Get()
    {
        static const Scratch scratch;
        return scratch;
    }

private:
    std::filesystem::path m_dir;
};

} // namespace vyr_fuzz
