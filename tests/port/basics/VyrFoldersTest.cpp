// Folder creation, the current folder and file sizes.
#include "port/basics/VyrFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

// Checks folder creation, file sizes and the change of current folder, naming entries through
// tmp.File rather than relative to the working folder. CreateFolder answers whether the folder is
// there afterwards, so a repeat succeeds; it makes no missing parents.
TEST(VyrFolders, MakesAFolderOnceAndAcceptsOneThatExists)
{
    TempFolder tmp("vyr_carpetas_", TempFolder::Stay);
    const std::string folder = tmp.File("datos");
    EXPECT_TRUE(vyr_fs::CreateFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(vyr_fs::CreateFolder(folder));
    // A file under the name is not a folder, nor is a folder under a missing parent.
    TempFolder::Write(tmp.File("archivo"), "x");
    EXPECT_FALSE(vyr_fs::CreateFolder(tmp.File("archivo")));
    EXPECT_FALSE(vyr_fs::CreateFolder(tmp.File("falta/datos")));
}

TEST(VyrFolders, SizesOnlyRegularFiles)
{
    TempFolder tmp("vyr_carpetas_", TempFolder::Stay);
    TempFolder::Write(tmp.File("cinco"), "12345");
    TempFolder::Write(tmp.File("vacio"), "");
    EXPECT_EQ(vyr_fs::FileSize(tmp.File("cinco")), 5);
    EXPECT_EQ(vyr_fs::FileSize(tmp.File("vacio")), 0);
    // -1 stands for a missing name or a folder, which keeps both apart from the 0 of an empty
    // file.
    EXPECT_EQ(vyr_fs::FileSize(tmp.File("falta")), -1);
    EXPECT_EQ(vyr_fs::FileSize(tmp.Path().string()), -1);
}

TEST(VyrFolders, ChangesTheCurrentFolderOnlyToOneThatExists)
{
    TempFolder tmp("vyr_carpetas_", TempFolder::Stay);
    const auto before = std::filesystem::current_path();
    EXPECT_FALSE(vyr_fs::ChangeCurrentFolder(tmp.File("falta")));
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_TRUE(vyr_fs::ChangeCurrentFolder(tmp.Path().string()));
    // The system reports the current folder with links resolved, so the expected path is resolved
    // too.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(tmp.Path()));
    // The current folder belongs to the whole process; left changed, it would carry over into
    // later tests.
    std::filesystem::current_path(before);
}
