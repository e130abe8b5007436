// The regular-file check every data reader shares.
#include "port/basics/VyrRegularFile.h"

#include <sys/stat.h>

#include "port/basics/VyrFsPath.h"

namespace {
void Refuse(const std::string& name, const struct stat& st)
{
    // Devices, pipes and sockets share the second wording.
    const char* what = S_ISDIR(st.st_mode) ? "a folder" : "something else";
    vyr_fs_detail::Aviso("not a file, it is " + std::string(what) + ": '" + name + "'");
}
} // namespace

namespace vyr_fs {
bool IsRegularFile(std::FILE* f, const std::string& name)
{
    // An empty file has size 0 and is still regular, so only negative results refuse.
    return RegularFileSize(f, name) >= 0;
}

long long RegularFileSize(std::FILE* f, const std::string& name)
{
    struct stat st;
    // fstat asks about the file actually open, even if its name has since been replaced. A null
    // stream gives -1 without a line.
    if (!f || ::fstat(::fileno(f), &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        Refuse(name, st);
        return -1;
    }
    return static_cast<long long>(st.st_size);
}

bool IsRegularFilePath(const std::string& path)
{
    struct stat st;
    // stat follows links, so a link to a regular file is accepted.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        Refuse(path, st);
        return false;
    }
    return true;
}
} // namespace vyr_fs
