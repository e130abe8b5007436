// Linux stand-ins for the sandbox folders: $VYR_DOCUMENTS or the XDG data
// folder, the XDG config folder, and the bundle beside the executable. The
// backup exclusion is a user extended attribute on the folder.
#include "port/download/RutasIos.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/xattr.h>
#include <unistd.h>

namespace vyr {

namespace rutasios_detail {

// Works out the data, settings and bundle folders from environment variables with fallbacks, and
// marks a data folder with an extended attribute. ObtenerRutasIos fills its struct through RutaDe,
// which relies on Env and XdgOrDefault; an empty string means "not found" all along that path.
// ExcluirDeRespaldo stands apart: it takes a folder, sets the attribute and reads it back.
constexpr const char* kBackupAttribute = "user.vyr.excluido_de_respaldo";

std::string Env(const char* nombre)
{
    // getenv gives null for an unset variable, which a std::string must not be built from; unset
    // and empty therefore look alike to callers.
    const char* v = std::getenv(nombre);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder()
{
    std::string home = Env("HOME");
    return home;
}

std::string XdgOrDefault(const char* variable, const char* relative)
{
    std::string base = Env(variable);
    // A relative base is ignored like an empty one. With HOME=/home/u and .local/share the result
    // is /home/u/.local/share/vyr; without HOME it is empty.
    if (base.empty() || base[0] != '/') {
        const std::string home = HomeFolder();
        if (home.empty())
            return {};
        base = home + "/" + relative;
    }
    return base + "/vyr";
}

std::string ExecutableFolder()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return exe.parent_path().string();
}

} // namespace rutasios_detail

std::string RutaDe(int directory)
{
    using namespace rutasios_detail;
    switch (directory) {
    case DocumentsDirectory: {
        std::string d = Env("VYR_DOCUMENTS");
        return d.empty() ? XdgOrDefault("XDG_DATA_HOME", ".local/share") : d;
    }
    case SupportDirectory: return XdgOrDefault("XDG_CONFIG_HOME", ".config");
    default: return {};
    }
}

bool ObtenerRutasIos(RutasIos* rutas)
{
    if (!rutas)
        return false;
    rutas->documentos = RutaDe(DocumentsDirectory);
    rutas->soporte = RutaDe(SupportDirectory);
    rutas->bundle = rutasios_detail::Env("VYR_BUNDLE");
    if (rutas->bundle.empty()) {
        const std::string exe = rutasios_detail::ExecutableFolder();
        std::error_code ec;
        if (!exe.empty() && std::filesystem::is_directory(exe + "/bundle", ec))
            rutas->bundle = exe + "/bundle";
    }
    // Failing to create the support folder does not change the result, which rests on documentos
    // and bundle alone.
    if (!rutas->soporte.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(rutas->soporte, ec);
    }
    return !rutas->documentos.empty() && !rutas->bundle.empty();
}

bool ExcluirDeRespaldo(const std::string& carpeta, bool* excluded)
{
    using namespace rutasios_detail;
    // Cleared first, so that each early return below leaves it false.
    if (excluded)
        *excluded = false;
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    if (ec || !std::filesystem::is_directory(carpeta, ec)) {
        SystemLog("VYR DATOS crear " + carpeta +
                        " fallo: " + (ec ? ec.message() : std::string("no es una carpeta")));
        return false;
    }
    const char one = '1';
    if (setxattr(carpeta.c_str(), kBackupAttribute, &one, 1, 0) != 0) {
        SystemLog(std::string("VYR DATOS NSURLIsExcludedFromBackupKey fallo: ") + std::strerror(errno));
        return false;
    }
    char read[8] = {};
    const ssize_t n = getxattr(carpeta.c_str(), kBackupAttribute, read, sizeof read);
    if (n < 0) {
        SystemLog(std::string("VYR DATOS lectura de NSURLIsExcludedFromBackupKey fallo: ") +
                        std::strerror(errno));
        return false;
    }
    // Exactly one byte is accepted: a longer value gives n above 1, or an error once it exceeds
    // the buffer.
    const bool marked = n == 1 && read[0] == '1';
    if (excluded)
        *excluded = marked;
    return marked;
}

} // namespace vyr
