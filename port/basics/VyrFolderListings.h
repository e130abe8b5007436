// Folder listings kept between case-insensitive opens, so that a wrong-case
// name in a folder of thousands of files costs one open instead of a search.
// A listing is read again when an open through it fails and the folder's
// modification time says it changed (or is too recent to tell).
#pragma once

#include <cstdio>
#include <ctime>
#include <sys/types.h>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

class VyrFolderListings
{
public:
    static VyrFolderListings& Instancia();

    // Opens a read-mode path whose exact spelling failed, through the kept
    // listings; `resolved` receives the path found, opened or not. Null when the listings
    // find no spelling that opens: the caller then searches the folders, unless
    // `absent` says the listings, read afresh and settled, hold no spelling of
    // one of its names, where a search would find none either.
    FILE* Abrir(const std::string& normalised, const char* modo, std::string& resolved, bool* absent = nullptr);

    void Olvidar();

    struct Listed {
        timespec mtime{};
        dev_t dispositivo = 0;
        ino_t inode = 0;
        bool recent = false; // changed within the clock's resolution of the reading
        std::unordered_set<std::string> names;
        std::unordered_map<std::string, std::string> foldedNames; // folded -> the spelling a search would pick
    };

private:
    static constexpr std::size_t MAX_FOLDERS = 512;

    const Listed* Get(const std::string& carpeta, bool reload);
    bool Read(const std::string& carpeta, Listed& out) const;
    bool Resolver(const std::string& normalised, bool reload, std::string& resolved, bool* absent);
    static bool Choose(const Listed& listed, const std::string& nombre, std::string& out);

    std::mutex m_mutex;
    std::unordered_map<std::string, Listed> m_folders; // by folder as paths name it
};
