// The regular-file check against real files, folders and missing names.
#include "port/basics/VyrRegularFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

// Runs the path check and the two open-file checks over a table of a filled file, an empty one, a
// folder and a missing name, comparing both the answers and the text sent to stderr. A length of
// -1 marks a refusal.
TEST(VyrRegularFile, OnlyARegularFileHasALengthAndOnlyWhatIsThereButIsNoFileIsSaid)
{
    TempFolder tmp;
    TempFolder::Write("data/seven.bin", "1234567");
    TempFolder::Write("data/empty.bin", "");
    std::filesystem::create_directories("data/folder.bin");
    const struct {
        const char* path;
        long long length; // -1: refused
        bool said;
    } rows[] = {
        {"data/seven.bin", 7, false},
        {"data/empty.bin", 0, false},
        {"data/folder.bin", -1, true},
        {"data/missing.bin", -1, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        testing::internal::CaptureStderr();
        EXPECT_EQ(vyr_fs::IsRegularFilePath(r.path), r.length >= 0);
        // Opening a folder for reading succeeds on Linux, so its row goes through the checks in
        // here; the missing name skips them.
        if (FILE* f = std::fopen(r.path, "rb")) {
            EXPECT_EQ(vyr_fs::RegularFileSize(f, r.path), r.length);
            EXPECT_EQ(vyr_fs::IsRegularFile(f, r.path), r.length >= 0);
            EXPECT_EQ(std::ftell(f), 0L) << "the position is left alone";
            std::fclose(f);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string line = std::string("[vyr_fs] not a file, it is a folder: '") + r.path + "'\n";
        // The folder is refused by three checks, so its message is expected three times.
        EXPECT_EQ(err, r.said ? line + line + line : "");
    }
    EXPECT_EQ(vyr_fs::RegularFileSize(nullptr, "none"), -1);
}

} // namespace
