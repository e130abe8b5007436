// What a writer puts into a folder, written once a test program and copied for
// every later case: the game's window set, pictures included, is most of a
// window test's time under the sanitizers.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vyr_tests {

class WrittenOnce
{
public:
    // `write(folder)` run once for `name` in this process, into a folder of its own; each call copies that
    // into `into` (existing files replaced) and returns what the first write returned.
    template <class Write>
    static bool CopyInto(const std::string& name, Write write, const std::filesystem::path& into)
    {
        WrittenOnce& self = Instance();
        auto found = self.m_written.find(name);
        if (found == self.m_written.end()) {
            const std::filesystem::path folder = self.Root() / std::to_string(self.m_written.size());
            std::filesystem::create_directories(folder);
            found = self.m_written.emplace(name, Entry{folder, write(folder.string())}).first;
        }
        if (!found->second.ok)
            return false;
        std::error_code error;
        std::filesystem::copy(
            found->second.folder, into,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
        return !error;
    }

private:
    struct Entry {
        std::filesystem::path folder;
        bool ok;
    };
    static WrittenOnce& Instance()
    {
        static WrittenOnce instance;
        return instance;
    }
    const std::filesystem::path& Root()
    {
        if (m_root.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "vyr_written_").string() + "XXXXXX";
            if (!::mkdtemp(pattern.data()))
                throw std::runtime_error("mkdtemp failed for " + pattern);
            m_root = pattern;
        }
        return m_root;
    }
    ~WrittenOnce()
    {
        std::error_code error;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, error);
    }
    std::filesystem::path m_root;
    std::map<std::string, Entry> m_written;
};

} // namespace vyr_tests
