// The regular-file check every data reader shares.
#include "port/basics/VyrArchivoRegular.h"

#include <sys/stat.h>

#include "port/basics/VyrFsPath.h"

namespace {
void Rechazar(const std::string& nombre, const struct stat& st)
{
    const char* que = S_ISDIR(st.st_mode) ? "una carpeta" : "otra cosa";
    vyr_fs_detail::Aviso("no es un archivo, es " + std::string(que) + ": '" + nombre + "'");
}
} // namespace

namespace vyr_fs {
// An empty file still passes, because its size is 0 and failure is -1.
bool EsArchivoRegular(std::FILE* f, const std::string& nombre)
{
    return TamanoArchivoRegular(f, nombre) >= 0;
}

// The check runs on the open descriptor, so the answer is about the stream in hand even if the
// path now names something else. The stream stays open whatever the result.
long long TamanoArchivoRegular(std::FILE* f, const std::string& nombre)
{
    struct stat st;
    if (!f || ::fstat(::fileno(f), &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        Rechazar(nombre, st);
        return -1;
    }
    return static_cast<long long>(st.st_size);
}

// A path that stat cannot reach gives false without a log line; a folder is also logged.
bool RutaDeArchivoRegular(const std::string& ruta)
{
    struct stat st;
    if (::stat(ruta.c_str(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        Rechazar(ruta, st);
        return false;
    }
    return true;
}
} // namespace vyr_fs
