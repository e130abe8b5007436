// CFileController: deletion of one regular file.
#include "presentation/FileController.h"

#include <filesystem>
#include <system_error>

int CFileController::DeleteFileA(const char* pFileName)
{
    if (pFileName == nullptr)
        return 0;
    std::error_code error;
    const std::filesystem::path path(pFileName);
    // Folders are not files: removing one here would lose what it holds.
    if (!std::filesystem::is_regular_file(path, error))
        return 0;
    return std::filesystem::remove(path, error) ? 1 : 0;
}
