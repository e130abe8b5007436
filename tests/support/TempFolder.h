// A fresh folder under the system temp directory for one test, removed
// afterwards; by default it is also the working directory meanwhile.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

// Makes a uniquely named folder when constructed and deletes it with all its contents when
// destroyed. With Enter it also remembers the working directory and moves the whole process into
// the folder, so such objects must end in the reverse order of their making. Write and Read are
// static and take any path, relative ones counting from the current directory.
class TempFolder
{
public:
    enum Cwd { Enter, Stay };

    explicit TempFolder(std::string_view prefix = "vyr_test_", Cwd cwd = Enter)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
        // mkdtemp overwrites the six X in place, so pattern holds the real name only after this
        // call.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed for " + pattern);
        m_path = pattern;
        if (cwd == Enter) {
            m_previous = std::filesystem::current_path();
            std::filesystem::current_path(m_path);
        }
    }
    ~TempFolder()
    {
        // The error_code overloads keep a failed clean-up from throwing out of the destructor.
        std::error_code ec;
        // Leaves the folder before deleting it, or the process would stand in a directory that is
        // gone; m_previous is empty under Stay.
        if (!m_previous.empty())
            std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // The path of a file in the folder, as text.
    std::string File(const std::filesystem::path& name) const { return (m_path / name).string(); }

    static void Write(const std::filesystem::path& file, const std::string& content)
    {
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << content;
    }

    // A file that cannot be opened reads as an empty string, just like an empty file.
    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};
