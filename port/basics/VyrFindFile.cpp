// Directory search as a snapshot of matching entries, plus the working
// directory and directory creation, over POSIX.
#include "port/basics/VyrFindFile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "port/basics/VyrFs.h"
#include "port/basics/VyrFsPath.h"

namespace vyrfind_detail {
// What a search handle points to: all the matches, gathered up front, and the index of the next
// one to hand out. Later changes in the folder do not affect a search under way.
struct Search {
    std::vector<VyrFindData> datos;
    std::size_t siguiente = 0;
};

bool ValidHandle(HANDLE h)
{
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}

// One record for an entry; false when its name does not fit the record.
bool LlenarDato(const std::string& ruta, const char* nombre, VyrFindData& findData)
{
    std::size_t len = std::strlen(nombre);
    // Leaves room for the terminating NUL, which the copy below includes.
    if (len > MAX_PATH - 1)
        return false;
    std::memset(&findData, 0, sizeof(findData));
    std::memcpy(findData.nombre, nombre, len + 1);
    struct stat st;
    // An entry that stat cannot reach, such as a dangling link, is still reported, with no
    // attributes set.
    if (::stat(ruta.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            findData.atributos |= FILE_ATTRIBUTE_DIRECTORY;
        // Looks at the owner's write bit alone, not at whether this process may write.
        if ((st.st_mode & S_IWUSR) == 0)
            findData.atributos |= FILE_ATTRIBUTE_READONLY;
    }
    return true;
}

using vyr_fs_detail::CloseFolder;

// The folder must be empty or end in a slash, since entry names are appended directly. Matches
// keep the order readdir gives, which is not sorted, and a folder that cannot be opened adds none.
void List(const std::string& carpeta, const std::string& mask, std::vector<VyrFindData>& datos)
{
    std::unique_ptr<DIR, CloseFolder> dir(::opendir(carpeta.empty() ? "." : carpeta.c_str()));
    if (!dir)
        return;
    // By Windows custom *.* also matches names without a dot, so it skips the wildcard test.
    const bool everything = mask == "*.*";
    while (const dirent* e = ::readdir(dir.get())) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        VyrFindData findData;
        if (!LlenarDato(carpeta + e->d_name, e->d_name, findData))
            continue;
        if (everything || vyr_fs::CoincideComodin(mask.c_str(), e->d_name))
            datos.push_back(findData);
    }
}
} // namespace vyrfind_detail

HANDLE VyrFindFirstFile(const char* pattern, VyrFindData* data)
{
    if (!pattern || !data)
        return INVALID_HANDLE_VALUE;
    const std::string ruta = vyr_fs::Normalizar(pattern);
    const std::size_t barra = ruta.rfind('/');
    const std::string carpeta = barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
    const std::string mask = barra == std::string::npos ? ruta : ruta.substr(barra + 1);

    auto search = std::make_unique<vyrfind_detail::Search>();
    // Without a wildcard there is at most one match, so the path is checked directly and no folder
    // is read.
    if (mask.find_first_of("*?") == std::string::npos) {
        struct stat st;
        VyrFindData findData;
        if (::stat(ruta.c_str(), &st) == 0 && vyrfind_detail::LlenarDato(ruta, mask.c_str(), findData))
            search->datos.push_back(findData);
    } else
        vyrfind_detail::List(carpeta, mask, search->datos);

    // The search is freed on this return, so a failed search leaves nothing to close.
    if (search->datos.empty())
        return INVALID_HANDLE_VALUE;
    *data = search->datos[0];
    // The first match has just been handed out. From the release on, the handle owns the search,
    // and VyrFindClose must be called to free it.
    search->siguiente = 1;
    return search.release();
}

// Returns 0 once the matches run out, leaving the record untouched and the handle still open.
int VyrFindNextFile(HANDLE handle, VyrFindData* data)
{
    if (!vyrfind_detail::ValidHandle(handle) || !data)
        return 0;
    auto* search = static_cast<vyrfind_detail::Search*>(handle);
    if (search->siguiente >= search->datos.size())
        return 0;
    *data = search->datos[search->siguiente++];
    return 1;
}

// The handle must not be used again after this; null and INVALID_HANDLE_VALUE are refused with 0.
int VyrFindClose(HANDLE handle)
{
    if (!vyrfind_detail::ValidHandle(handle))
        return 0;
    delete static_cast<vyrfind_detail::Search*>(handle);
    return 1;
}

// Success gives the length without the NUL; a null or short buffer gives the size needed with it.
// For /tmp that is 4 when size is at least 5, otherwise 5. Zero means the folder could not be
// read.
unsigned long VyrGetCurrentDirectory(unsigned long size, char* buffer)
{
    std::vector<char> cwd(256);
    while (::getcwd(cwd.data(), cwd.size()) == nullptr) {
        if (errno != ERANGE)
            return 0;
        // ERANGE means the path did not fit, so the buffer doubles from 256 until it does.
        cwd.resize(cwd.size() * 2);
    }
    const unsigned long len = std::strlen(cwd.data());
    if (buffer == nullptr || len + 1 > size)
        return len + 1;
    std::memcpy(buffer, cwd.data(), len + 1);
    return len;
}

int VyrSetCurrentDirectory(const char* path)
{
    if (!path)
        return 0;
    return ::chdir(vyr_fs::Normalizar(path).c_str()) == 0 ? 1 : 0;
}

int VyrCreateDirectory(const char* path, void* /*securityAttributes*/)
{
    if (!path)
        return 0;
    // Creates the last component only, with permissions cut by the umask; a folder that already
    // exists gives 0.
    return ::mkdir(vyr_fs::Normalizar(path).c_str(), 0777) == 0 ? 1 : 0;
}
