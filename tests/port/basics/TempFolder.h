// A fresh folder under the system temp directory that becomes the working
// directory for one test and is removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Construction moves the process-wide working directory into the new folder, and destruction moves
// it back before deleting the tree, so instances must end in reverse order of creation. Write and
// Read are static and resolve relative names against whatever directory is current, which lets a
// test place files without naming its instance.
class TempFolder
{
public:
    TempFolder()
    {
        char plantilla[] = "/tmp/vyr_basics_XXXXXX";
        m_path = ::mkdtemp(plantilla);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
    ~TempFolder()
    {
        // Passing an error_code keeps a failed cleanup from throwing out of the destructor, which
        // would terminate the program.
        std::error_code ec;
        std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    static void Write(const std::filesystem::path& file, const std::string& content)
    {
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << content;
    }

    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};
