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
#include <vector>

#include "tests/support/VyrTestPaths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// What a command left behind: its exit code and its text, with errors mixed in. The status stays
// -1 when the shell could not be started or did not exit normally, so it never equals the 0 or 1
// that the cases expect.
struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunCommand(const std::string& command)
{
    Outcome out;
    // The redirection binds to the last command of the line: in "cd X && tool" it catches the
    // tool's errors but not those of cd.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // Reads to the end before pclose, since a child with more output than the pipe holds would
    // block until someone reads it.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // pclose returns a wait status, not the exit code: an exit with 1 has to be unpacked by
    // WEXITSTATUS.
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// Within single quotes the shell leaves spaces, $ and backslashes alone. The text itself must hold
// no single quote, which would end the quoting.
std::string Quote(const std::string& text)
{
    return "'" + text + "'";
}

// A file that cannot be opened gives an empty string and no error.
std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Text goes after the last byte as it is, so a planted include stands on a line of its own only if
// the file ended in a newline. The folder must exist already.
void Append(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text;
}

// The library list and the sources of every library tree, copied once so
// that faults can be planted without touching the real tree. The check runs
// twice for the whole suite: on the copy as it stands, then with every fault
// below planted at once; each case reads what it expects from those outputs.
class ScratchTree : public ::testing::Test
{
protected:
    // The order matters: copy, check the clean copy, plant the faults, check again. Cases read
    // only the stored outcomes and line numbers, so a fault planted here shows up in the output
    // that all the planted cases share.
    static void SetUpTestSuite()
    {
        s_manifest = fs::path(VYR_BUILD_DIR) / "generated" / "vyr_layers.txt";
        // Returns without a word; the assertion in SetUp then fails each case and names the list.
        if (!fs::exists(s_manifest))
            return;
        // Stay leaves the test program's working directory alone; Check changes directory in the
        // child shell only.
        s_scratch = std::make_unique<TempFolder>("vyr_layercheck_", TempFolder::Stay);
        s_copy = s_scratch->Path() / "tree";
        for (const char* top : {"port", "core", "shared", "network", "engine", "presentation", "gui", "sound", "QelLib",
                                "VyrShared", "VyrClient", "tools"}) {
            const fs::path from = fs::path(VYR_SOURCE_DIR) / top;
            if (fs::exists(from))
                CopySources(from, s_copy / top);
        }
        // Has to run before the first Append below, or the clean outcome would hold planted
        // faults.
        s_clean = Check();

        const fs::path timer = s_copy / "core" / "QelTimer.h";
        const std::string before = ReadText(timer);
        s_upwardLine = std::count(before.begin(), before.end(), '\n') + 1;
        Append(timer, "#include \"VyrClient/Client/Main/shell/VyrBoot.h\"\n");
        // This include and the next one point at each other's library, which closes the cycle
        // shared_text -> shared_crypto -> shared_text.
        Append(s_copy / "shared" / "text" / "VyrText.cpp", "#include \"shared/crypto/Sha256.h\"\n");
        Append(s_copy / "shared" / "crypto" / "Sha256.cpp", "#include \"shared/text/VyrText.h\"\n");
        Append(s_copy / "core" / "QelTimer.cpp", "#include <unistd.h>\n");
        Append(s_copy / "network" / "ClientNetImp.cpp", "#include <sys/mman.h>\n");
        const fs::path mail = s_copy / "VyrClient" / "Client" / "Main" / "ui" / "mail" / "CMailSlotGui.cpp";
        const std::string mailBefore = ReadText(mail);
        s_sidewaysLine = std::count(mailBefore.begin(), mailBefore.end(), '\n') + 1;
        Append(mail, "#include \"VyrClient/Client/Main/ui/pvp/CQVTAwardResultGui.h\"\n");
        // Within the objects library: an attribute reaching up to the actors, a header of the
        // library's top reaching into a sub-folder, and a listed include against the order gone.
        const fs::path objects = s_copy / "VyrClient" / "Lib" / "QelSimulation" / "objects";
        const fs::path attr = objects / "attributes" / "QelSobSkillAttr.cpp";
        const std::string attrBefore = ReadText(attr);
        s_againstOrderLine = std::count(attrBefore.begin(), attrBefore.end(), '\n') + 1;
        Append(attr, "#include \"VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h\"\n");
        const fs::path pool = objects / "QelSobPool.h";
        const std::string poolBefore = ReadText(pool);
        s_topHeaderLine = std::count(poolBefore.begin(), poolBefore.end(), '\n') + 1;
        Append(pool, "#include \"VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h\"\n");
        // The first include the library lists as still to go, taken out of its file.
        std::istringstream manifest(ReadText(s_manifest));
        // The list is one record a line with fields parted by tabs; a "known" record holds the
        // library, the file and the header, the last two relative to objects/.
        for (std::string line; std::getline(manifest, line);) {
            if (line.rfind("known\tqelsim_objects\t", 0) != 0)
                continue;
            // Searching from 6 passes over "known" and its tab. The next tab, at 20, ends
            // "qelsim_objects", so the text from 21 on is the file, a tab and the header.
            std::istringstream fields(line.substr(line.find('\t', 6) + 1));
            std::getline(fields, s_goneFile, '\t');
            std::getline(fields, s_goneHeader, '\t');
            const fs::path file = objects / s_goneFile;
            std::string text = ReadText(file);
            const std::string include = "#include \"VyrClient/Lib/QelSimulation/objects/" + s_goneHeader + "\"";
            // The include is turned into a comment, '#' dropped, and not deleted, so the file
            // keeps its number of lines.
            const size_t at = text.find(include);
            if (at != std::string::npos)
                text.replace(at, include.size(), "// " + include.substr(1));
            TempFolder::Write(file, text);
            break;
        }
        // With none listed, the planted run's list names one that the file never had.
        fs::path listed = s_manifest;
        // Still empty when the loop met no "known" record for the library.
        if (s_goneFile.empty()) {
            s_goneFile = "attributes/QelSobBriefAttrs.cpp";
            s_goneHeader = "actors/QelSobVehicle.h";
            // Written beside the tree copy, so the build's own list stays untouched.
            listed = s_scratch->Path() / "vyr_layers.txt";
            TempFolder::Write(listed, ReadText(s_manifest) + "known\tqelsim_objects\t" + s_goneFile + "\t" +
                                          s_goneHeader + "\n");
        }
        // Given as ".", the root must still match the library list's absolute folders.
        s_planted = Check(".", listed);
    }
    // Deletes the copy as soon as the suite ends, not at the exit of the program; a reset of an
    // empty pointer, after an early return above, does nothing.
    static void TearDownTestSuite() { s_scratch.reset(); }

    // GoogleTest skips the body of a case after a fatal failure in SetUp, so no case reads the
    // empty outcomes left by an early return.
    void SetUp() override { ASSERT_TRUE(fs::exists(s_manifest)) << s_manifest; }

    // Mirrors the folder layout but takes only C and C++ sources and headers. The target must be
    // fresh: copy_file without options throws if the file exists.
    static void CopySources(const fs::path& from, const fs::path& to)
    {
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            if (!entry.is_regular_file())
                continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp" && ext != ".c" && ext != ".hpp")
                continue;
            // With from ending in "core", the file core/a/b.h has the relative path a/b.h and
            // lands in to/a/b.h.
            const fs::path target = to / fs::relative(entry.path(), from);
            fs::create_directories(target.parent_path());
            fs::copy_file(entry.path(), target);
        }
    }

    // Run in the copy, the root given as the copy's path or as ".".
    static Outcome Check(const std::string& root = std::string(), const fs::path& manifest = s_manifest)
    {
        // The shell changes into the copy first, which is what gives a root of "." its meaning.
        // The list names folders of the real tree, hence --remap with the real source folder and
        // then the copy. The default manifest is read at each call, so s_manifest must be set
        // before.
        return RunCommand("cd " + Quote(s_copy.string()) + " && " + Quote(vyr_tests::Program("vyrlayercheck")) + " " +
                          Quote(manifest.string()) + " " + Quote(root.empty() ? s_copy.string() : root) + " --nm " +
                          Quote(VYR_NM) + " --remap " + Quote(VYR_SOURCE_DIR) + " " + Quote(s_copy.string()));
    }

    // The lines of the planted run's output that name a file.
    static std::vector<std::string> LinesNaming(const std::string& file)
    {
        // Matches the name anywhere in a line, so a line that names the file as the one included
        // counts too; a colon at the end of the argument narrows it to "file:line" reports.
        std::vector<std::string> lines;
        std::istringstream in(s_planted.output);
        for (std::string line; std::getline(in, line);) {
            if (line.find(file) != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }

    // Static because GoogleTest makes a new fixture object for each case, while the copy and both
    // outcomes serve the whole suite.
    static inline std::unique_ptr<TempFolder> s_scratch;
    static inline fs::path s_manifest;
    static inline fs::path s_copy;
    static inline Outcome s_clean;
    static inline Outcome s_planted;
    static inline long s_upwardLine = 0;
    static inline long s_sidewaysLine = 0;
    static inline long s_againstOrderLine = 0;
    static inline long s_topHeaderLine = 0;
    // Both are relative to objects/, as in the list, and are set by the setup either from the
    // first "known" record or from the made-up one.
    static inline std::string s_goneFile;
    static inline std::string s_goneHeader;
};

TEST_F(ScratchTree, TheTreeAsItStandsPasses)
{
    EXPECT_EQ(s_clean.status, 0) << s_clean.output;
}

TEST_F(ScratchTree, AnUpwardIncludeFailsWithItsFileAndLine)
{
    // Exactly 1, not merely nonzero: a shell that cannot find the program exits with 127, and that
    // must not pass for a report.
    EXPECT_EQ(s_planted.status, 1) << s_planted.output;
    EXPECT_NE(s_planted.output.find("core/QelTimer.h:" + std::to_string(s_upwardLine) +
                                    ": core (layer 10) includes "
                                    "VyrClient/Client/Main/shell/VyrBoot.h of shell"),
              std::string::npos)
        << s_planted.output;
}

TEST_F(ScratchTree, ACycleBetweenLibrariesOfOneLayerFails)
{
    const std::string& out = s_planted.output;
    EXPECT_EQ(s_planted.status, 1) << out;
    EXPECT_NE(out.find("cycle between libraries"), std::string::npos) << out;
    EXPECT_NE(out.find("shared_text -> shared_crypto (shared/text/VyrText.cpp:"), std::string::npos) << out;
    EXPECT_NE(out.find("shared_crypto -> shared_text (shared/crypto/Sha256.cpp:"), std::string::npos) << out;
    // Libraries of one layer may use each other: only the cycle is a fault.
    for (const char* file : {"shared/text/VyrText.cpp", "shared/crypto/Sha256.cpp"}) {
        // Lines of the cycle report name these files as well, so the phrase is looked for in each
        // of them.
        for (const std::string& line : LinesNaming(file))
            EXPECT_EQ(line.find("a higher layer"), std::string::npos) << line;
    }
}

TEST_F(ScratchTree, AnUndeclaredIncludeOfALibraryOfTheSameLayerFails)
{
    const std::string& out = s_planted.output;
    EXPECT_EQ(s_planted.status, 1) << out;
    // The line number ties the message to the planted include and not to another one in the same
    // file.
    EXPECT_NE(out.find("VyrClient/Client/Main/ui/mail/CMailSlotGui.cpp:" + std::to_string(s_sidewaysLine) +
                       ": ui_mail includes VyrClient/Client/Main/ui/pvp/CQVTAwardResultGui.h of ui_pvp, of its own "
                       "layer 93, without declaring it"),
              std::string::npos)
        << out;
}

// A library names what it includes of its own layer itself: reaching it through
// another library's dependencies does not declare it. The library list as it was
// before the touch HUD named the chat windows it includes.
TEST_F(ScratchTree, AnIncludeOfALibraryOfTheSameLayerReachedOnlyThroughAnotherFails)
{
    ASSERT_FALSE(s_copy.empty()) << "no library list: configure the build first";
    // Kept outside the tree copy, under a name of its own, since s_manifest is the build's real
    // file.
    const fs::path unnamed = s_scratch->Path() / "without_touch_chat.txt";
    {
        // The inner block closes the output stream before Check runs, so the tool reads the
        // complete list.
        std::istringstream in(ReadText(s_manifest));
        std::ofstream out(unnamed, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (line != "uses\tui_touch\tui_chat")
                out << line << '\n';
    }
    // By now the copy holds the planted faults, so the status is 1 in any case; the two searches
    // below are what prove the missing declaration is noticed.
    const Outcome run = Check(std::string(), unnamed);
    EXPECT_EQ(run.status, 1) << run.output;
    // This include belongs to the tree and was not planted, so its line is not pinned and the
    // message is searched in two halves around the number.
    EXPECT_NE(run.output.find("VyrClient/Client/Main/ui/touch/MobileHud.cpp:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(": ui_touch includes VyrClient/Client/Main/ui/chat/CChatGui.h of ui_chat, of its own "
                              "layer 93, without declaring it"),
              std::string::npos)
        << run.output;
}

// objects/ ranks its sub-folders: an attribute may not reach up to the actors.
TEST_F(ScratchTree, AnIncludeFromObjectsAttributesToObjectsActorsFails)
{
    // The planted include runs from attributes/, first in the order, to actors/, last in it.
    const std::string& out = s_planted.output;
    EXPECT_EQ(s_planted.status, 1) << out;
    EXPECT_NE(
        out.find(
            "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.cpp:" + std::to_string(s_againstOrderLine) +
            ": qelsim_objects's attributes/ includes VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h "
            "of actors/, which comes after it in the library's order attributes < items < skills < actors"),
        std::string::npos)
        << out;
    // The same file's includes down the order, and the planted one alone, are all it reports.
    EXPECT_EQ(LinesNaming("objects/attributes/QelSobSkillAttr.cpp:").size(), 1u) << out;
}

// The sub-folder order does not cover a header that lies in none of them; this case holds the
// separate rule that such a header may not include from a sub-folder.
TEST_F(ScratchTree, AHeaderAtTheTopOfObjectsIncludingASubFolderFails)
{
    const std::string& out = s_planted.output;
    EXPECT_NE(out.find("VyrClient/Lib/QelSimulation/objects/QelSobPool.h:" + std::to_string(s_topHeaderLine) +
                       ": qelsim_objects's header at the top of VyrClient/Lib/QelSimulation/objects includes "
                       "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h of its sub-folder attributes/"),
              std::string::npos)
        << out;
}

// A listed include against the order, once gone, must leave the list so that it cannot come back.
TEST_F(ScratchTree, AListedIncludeAgainstTheOrderThatIsGoneFails)
{
    // Still there in the tree as it stands, the listed ones pass.
    EXPECT_EQ(s_clean.output.find("KNOWN"), std::string::npos) << s_clean.output;
    // The message is the same whether the setup took a listed include out of its file or listed
    // one that was never there.
    const std::string& out = s_planted.output;
    EXPECT_NE(out.find("VyrClient/Lib/QelSimulation/objects/" + s_goneFile + ": no longer includes " + s_goneHeader +
                       ": take it off qelsim_objects's KNOWN list"),
              std::string::npos)
        << out;
}

// The reverse of the other cases: they find each planted fault, this one makes sure nothing else
// is reported. A fault planted in a further file needs its entry in this list.
TEST_F(ScratchTree, EveryProblemOfThePlantedTreeIsAPlantedFault)
{
    const std::vector<std::string> planted = {"core/QelTimer.h:",
                                              "core/QelTimer.cpp:",
                                              "shared/text/VyrText.cpp:",
                                              "shared/crypto/Sha256.cpp:",
                                              "network/ClientNetImp.cpp:",
                                              "VyrClient/Client/Main/ui/mail/CMailSlotGui.cpp:",
                                              "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.cpp:",
                                              "VyrClient/Lib/QelSimulation/objects/QelSobPool.h:",
                                              "VyrClient/Lib/QelSimulation/objects/" + s_goneFile + ":"};
    std::istringstream in(s_planted.output);
    for (std::string line; std::getline(in, line);) {
        // Passes over what does not start with a file: blank lines, indented details, the heading
        // of a cycle and the summary line.
        if (line.empty() || line[0] == ' ' || line.rfind("cycle between", 0) == 0 || line.rfind("layer check:", 0) == 0)
            continue;
        // The match must start at the first character, and the colon closes the name, so
        // "core/QelTimer.h:" does not cover a report on core/QelTimer.hpp.
        const bool known = std::any_of(planted.begin(), planted.end(),
                                       [&](const std::string& file) { return line.rfind(file, 0) == 0; });
        EXPECT_TRUE(known) << line;
    }
}

TEST_F(ScratchTree, APlatformHeaderOutsidePortFails)
{
    const std::string& out = s_planted.output;
    EXPECT_EQ(s_planted.status, 1) << out;
    EXPECT_NE(out.find("core/QelTimer.cpp:"), std::string::npos) << out;
    EXPECT_NE(out.find("platform header <unistd.h> outside port/"), std::string::npos) << out;
    // The transport keeps its sockets, and nothing more of the platform.
    EXPECT_NE(out.find("platform header <sys/mman.h> outside port/"), std::string::npos) << out;
    // Searched in the whole output, so a report on this header from any file fails the case.
    EXPECT_EQ(out.find("<sys/socket.h>"), std::string::npos) << out;
}

// Two archives built here: the lower one calls into the higher one.
class BuiltArchives : public ::testing::Test
{
protected:
    // The name serves throughout: "low" gives low/low.cpp, low/low.o and liblow.a beside the
    // folder. It returns void because ASSERT_EQ needs that, and a failed assertion leaves only
    // this helper, not the case that called it.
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
        // Of the letters, r puts the object in, c creates the archive without a notice and s
        // writes the symbol index.
        const Outcome ar = RunCommand(Quote(VYR_AR) + " rcs " + Quote(archive) + " " + Quote(object));
        ASSERT_EQ(ar.status, 0) << ar.output;
        // Recorded only once both steps have worked, for Entry to look up.
        m_archives[name] = archive;
    }

    // Rewrites the list at each call, so one case can judge the same archives under different
    // layers. No --remap is needed, since the entries already name folders in the scratch folder.
    Outcome Check(const std::string& layers)
    {
        const fs::path manifest = m_scratch.Path() / "layers.txt";
        TempFolder::Write(manifest, layers);
        return RunCommand(Quote(vyr_tests::Program("vyrlayercheck")) + " " + Quote(manifest.string()) + " " +
                          Quote(m_scratch.Path().string()) + " --nm " + Quote(VYR_NM));
    }

    // One record of the library list: for "low" and 1 it is library, low, 1, the folder of its
    // source and the path of liblow.a, parted by tabs. Library must have run for the name first,
    // as an unknown one yields an empty archive path.
    std::string Entry(const std::string& name, int layer)
    {
        return "library\t" + name + "\t" + std::to_string(layer) + "\t" + (m_scratch.Path() / name).string() + "\t" +
               m_archives[name] + "\n";
    }

    // A member and not a static, so every case builds in an empty folder of its own.
    TempFolder m_scratch{"vyr_layercheck_nm_", TempFolder::Stay};
    std::map<std::string, std::string> m_archives;
};

TEST_F(BuiltArchives, ALinkedSymbolOfAHigherLayerFails)
{
    // The function is declared by hand, with no include, so the only trace of the upward use is
    // the undefined symbol in the object file.
    Library("low", "int HighWork(int);\nint LowWork(int v) { return HighWork(v) + 1; }\n");
    Library("high", "int HighWork(int v) { return v * 2; }\n");

    // low sits on layer 1 and calls into layer 2. The message shows HighWork(int), the readable
    // form of the C++ symbol, with the parameter type.
    const Outcome up = Check(Entry("low", 1) + Entry("high", 2));
    EXPECT_EQ(up.status, 1) << up.output;
    EXPECT_NE(up.output.find("low (layer 1) links HighWork(int) of high (layer 2), a higher layer"), std::string::npos)
        << up.output;

    // The same use from above is the order the layers allow.
    const Outcome down = Check(Entry("low", 2) + Entry("high", 1));
    // Nothing is rebuilt: only the layer numbers are swapped, which shows that the failure above
    // came from the order.
    EXPECT_EQ(down.status, 0) << down.output;
}

TEST_F(BuiltArchives, LibrariesCallingEachOtherFormACycle)
{
    // The sources are compiled and never run; each needs only one call into the other library to
    // leave an undefined symbol there.
    Library("left", "int RightWork(int);\nint LeftWork(int v) { return v ? RightWork(v - 1) : 0; }\n");
    Library("right", "int LeftWork(int);\nint RightWork(int v) { return v ? LeftWork(v - 1) : 1; }\n");

    // Both stand on layer 3, so neither use runs upward and the cycle is the only fault left to
    // report.
    const Outcome out = Check(Entry("left", 3) + Entry("right", 3));
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("cycle between libraries"), std::string::npos) << out.output;
    // Both directions must be named, so that a reader of the report sees each call that closes the
    // cycle.
    EXPECT_NE(out.output.find("uses LeftWork(int)"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("uses RightWork(int)"), std::string::npos) << out.output;
}

TEST_F(BuiltArchives, ALibraryWithoutALayerFails)
{
    Library("alone", "int AloneWork(int v) { return v; }\n");
    // Written out by hand because Entry takes a number, while a library without a layer has "-" in
    // that column.
    const Outcome out =
        Check("library\talone\t-\t" + (m_scratch.Path() / "alone").string() + "\t" + m_archives["alone"] + "\n");
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("alone: declared without a LAYER"), std::string::npos) << out.output;
}

} // namespace
