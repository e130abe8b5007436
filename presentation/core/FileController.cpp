// CFileController: deletion of one regular file named the Windows way.
#include "presentation/core/FileController.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "port/basics/VyrFs.h"

int CFileController::DeleteFileA(const char* pFileName)
{
    if (pFileName == nullptr)
        return 0;
    // Game names use backslashes and any letter case.
    std::string resolved = vyr_fs::Normalizar(pFileName);
    vyr_fs::ResolverInsensible(resolved, resolved);
    std::error_code error;
    const std::filesystem::path path(resolved);
    // Folders are not files: removing one here would lose what it holds.
    if (!std::filesystem::is_regular_file(path, error))
        return 0;
    return std::filesystem::remove(path, error) ? 1 : 0;
}
