// The layer check on a scratch copy of the tree with faults planted in it,
// and on two small libraries compiled here whose symbols run upward.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "VyrTestPaths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunCommand(const std::string& command)
{
    Outcome out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

std::string Quote(const std::string& text)
{
    return "'" + text + "'";
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void Append(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text;
}

// The library list and the sources of every library tree, copied so that
// faults can be planted without touching the real tree.
class ScratchTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manifest = fs::path(VYR_BUILD_DIR) / "generated" / "vyr_layers.txt";
        ASSERT_TRUE(fs::exists(m_manifest)) << m_manifest;
        m_copy = m_scratch.Path() / "tree";
        for (const char* top : {"port", "core", "shared", "network", "engine", "presentation", "gui", "sound", "QelLib",
                                "VyrShared", "VyrClient", "tools"}) {
            const fs::path from = fs::path(VYR_SOURCE_DIR) / top;
            if (fs::exists(from))
                CopySources(from, m_copy / top);
        }
    }

    static void CopySources(const fs::path& from, const fs::path& to)
    {
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            if (!entry.is_regular_file())
                continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp" && ext != ".c" && ext != ".hpp")
                continue;
            const fs::path target = to / fs::relative(entry.path(), from);
            fs::create_directories(target.parent_path());
            fs::copy_file(entry.path(), target);
        }
    }

    Outcome Check() const
    {
        return RunCommand(Quote(VYR_LAYERCHECK_EXE) + " " + Quote(m_manifest.string()) + " " + Quote(m_copy.string()) +
                          " --nm " + Quote(VYR_NM) + " --remap " + Quote(VYR_SOURCE_DIR) + " " +
                          Quote(m_copy.string()));
    }

    TempFolder m_scratch{"vyr_layercheck_", TempFolder::Stay};
    fs::path m_manifest;
    fs::path m_copy;
};

TEST_F(ScratchTree, TheTreeAsItStandsPasses)
{
    const Outcome out = Check();
    EXPECT_EQ(out.status, 0) << out.output;
}

TEST_F(ScratchTree, AnUpwardIncludeFailsWithItsFileAndLine)
{
    const fs::path file = m_copy / "core" / "QelTimer.h";
    ASSERT_TRUE(fs::exists(file));
    const std::string before = ReadText(file);
    const long line = std::count(before.begin(), before.end(), '\n') + 1;
    Append(file, "#include \"VyrClient/Client/Main/shell/VyrBoot.h\"\n");

    const Outcome out = Check();
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("core/QelTimer.h:" + std::to_string(line) +
                              ": core (layer 10) includes "
                              "VyrClient/Client/Main/shell/VyrBoot.h of vyrclient_shell"),
              std::string::npos)
        << out.output;
}

TEST_F(ScratchTree, ACycleBetweenLibrariesOfOneLayerFails)
{
    Append(m_copy / "shared" / "text" / "VyrText.cpp", "#include \"shared/crypto/Sha256.h\"\n");
    Append(m_copy / "shared" / "crypto" / "Sha256.cpp", "#include \"shared/text/VyrText.h\"\n");

    const Outcome out = Check();
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("cycle between libraries"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("shared_text -> shared_crypto (shared/text/VyrText.cpp:"), std::string::npos)
        << out.output;
    EXPECT_NE(out.output.find("shared_crypto -> shared_text (shared/crypto/Sha256.cpp:"), std::string::npos)
        << out.output;
    EXPECT_EQ(out.output.find("a higher layer"), std::string::npos) << out.output;
}

TEST_F(ScratchTree, APlatformHeaderOutsidePortFails)
{
    Append(m_copy / "core" / "QelTimer.cpp", "#include <unistd.h>\n");
    Append(m_copy / "network" / "ClientNetImp.cpp", "#include <sys/mman.h>\n");

    const Outcome out = Check();
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("core/QelTimer.cpp:"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("platform header <unistd.h> outside port/"), std::string::npos) << out.output;
    // The transport keeps its sockets, and nothing more of the platform.
    EXPECT_NE(out.output.find("platform header <sys/mman.h> outside port/"), std::string::npos) << out.output;
    EXPECT_EQ(out.output.find("<sys/socket.h>"), std::string::npos) << out.output;
}

// Two archives built here: the lower one calls into the higher one.
class BuiltArchives : public ::testing::Test
{
protected:
    void Library(const std::string& name, const std::string& source)
    {
        const fs::path dir = m_scratch.Path() / name;
        fs::create_directories(dir);
        TempFolder::Write(dir / (name + ".cpp"), source);
        const std::string object = (dir / (name + ".o")).string();
        const std::string archive = (m_scratch.Path() / ("lib" + name + ".a")).string();
        const Outcome cc =
            RunCommand(Quote(VYR_CXX) + " -c " + Quote((dir / (name + ".cpp")).string()) + " -o " + Quote(object));
        ASSERT_EQ(cc.status, 0) << cc.output;
        const Outcome ar = RunCommand(Quote(VYR_AR) + " rcs " + Quote(archive) + " " + Quote(object));
        ASSERT_EQ(ar.status, 0) << ar.output;
        m_archives[name] = archive;
    }

    Outcome Check(const std::string& layers)
    {
        const fs::path manifest = m_scratch.Path() / "layers.txt";
        TempFolder::Write(manifest, layers);
        return RunCommand(Quote(VYR_LAYERCHECK_EXE) + " " + Quote(manifest.string()) + " " +
                          Quote(m_scratch.Path().string()) + " --nm " + Quote(VYR_NM));
    }

    std::string Entry(const std::string& name, int layer)
    {
        return "library\t" + name + "\t" + std::to_string(layer) + "\t" + (m_scratch.Path() / name).string() + "\t" +
               m_archives[name] + "\n";
    }

    TempFolder m_scratch{"vyr_layercheck_nm_", TempFolder::Stay};
    std::map<std::string, std::string> m_archives;
};

TEST_F(BuiltArchives, ALinkedSymbolOfAHigherLayerFails)
{
    Library("low", "int HighWork(int);\nint LowWork(int v) { return HighWork(v) + 1; }\n");
    Library("high", "int HighWork(int v) { return v * 2; }\n");

    const Outcome up = Check(Entry("low", 1) + Entry("high", 2));
    EXPECT_EQ(up.status, 1) << up.output;
    EXPECT_NE(up.output.find("low (layer 1) links HighWork(int) of high (layer 2), a higher layer"), std::string::npos)
        << up.output;

    // The same use from above is the order the layers allow.
    const Outcome down = Check(Entry("low", 2) + Entry("high", 1));
    EXPECT_EQ(down.status, 0) << down.output;
}

TEST_F(BuiltArchives, LibrariesCallingEachOtherFormACycle)
{
    Library("left", "int RightWork(int);\nint LeftWork(int v) { return v ? RightWork(v - 1) : 0; }\n");
    Library("right", "int LeftWork(int);\nint RightWork(int v) { return v ? LeftWork(v - 1) : 1; }\n");

    const Outcome out = Check(Entry("left", 3) + Entry("right", 3));
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("cycle between libraries"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("uses LeftWork(int)"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("uses RightWork(int)"), std::string::npos) << out.output;
}

TEST_F(BuiltArchives, ALibraryWithoutALayerFails)
{
    Library("alone", "int AloneWork(int v) { return v; }\n");
    const Outcome out =
        Check("library\talone\t-\t" + (m_scratch.Path() / "alone").string() + "\t" + m_archives["alone"] + "\n");
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("alone: declared without a LAYER"), std::string::npos) << out.output;
}

} // namespace
