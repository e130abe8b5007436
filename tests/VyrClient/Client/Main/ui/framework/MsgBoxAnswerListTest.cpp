// The answer list against the sources: every question a window asks has its
// line, and every line is one key whose answer can be found.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "VyrClient/Client/Main/ui/framework/VyrMsgBoxAnswerTable.h"
#include "tests/support/VyrTestPaths.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that can't be opened gives an empty string, not an error, so
// to the callers it looks like a file without keys.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The top-level arguments of the call whose '(' ends at `at`, literals kept whole.
std::vector<std::string> CallArguments(const std::string& text, std::size_t at)
{
    // Starts with one empty argument, so the result is never empty and args[0] can be read even
    // for a call without arguments. The depth starts at 1 because the opening bracket is already
    // behind `at`.
    std::vector<std::string> args(1);
    int depth = 1;
    for (std::size_t i = at; i < text.size() && depth > 0; ++i) {
        const char c = text[i];
        // A literal is copied in one piece, so a comma or bracket inside it neither splits an
        // argument nor changes the depth. A quote after a backslash does not end it.
        if (c == '"') {
            std::size_t end = i + 1;
            while (end < text.size() && (text[end] != '"' || text[end - 1] == '\\'))
                ++end;
            args.back() += text.substr(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        if (depth == 0)
            break;
        // Only a comma at the call's own level separates arguments: from "A", f(1, 2) come two
        // arguments, the second being f(1, 2) with its leading space kept.
        if (c == ',' && depth == 1)
            args.emplace_back();
        else
            args.back() += c;
    }
    return args;
}

// The keys a source shows as questions: every key given to MsgBoxShow, and every
// key shown through the alarm manager with a record of key data. A key is a
// literal or a constant of the same file, either side of a '?'.
std::map<std::string, std::string> AskedKeys(const fs::path& root)
{
    // The complete names that count as showing a message. The search below finds shorter stems,
    // and this set then rejects longer identifiers that merely contain one.
    static const std::set<std::string> shows = {"MsgBoxShow",
                                                "AlarmMessage",
                                                "FormattedAlarmMessage",
                                                "FormattedAlarmMessageTimed",
                                                "vFormattedAlarmMessage",
                                                "UpdatevFormattedAlarmMessage"};
    static const std::regex constant(R"re(\b(k\w+)\s*=\s*"([^"]+)")re");
    // An argument that starts by taking an address, such as &data, is what marks an alarm call as
    // carrying a record.
    static const std::regex record(R"(^\s*&\w)");
    const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::map<std::string, std::string> asked;
    for (const auto& entry : fs::recursive_directory_iterator(root / "VyrClient")) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
            continue;
        const std::string text = ReadFile(path);
        const std::string shown = fs::relative(path, root).generic_string();
        // Constants are collected anew for each file, so two files may use the same name for
        // different keys. The plain search for an equals sign and a quote spares most lines the
        // slower regex.
        std::map<std::string, std::string> constants;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (std::smatch m; line.find("= \"") != std::string::npos && std::regex_search(line, m, constant))
                constants[m[1]] = m[2];
        for (const char* stem : {"MsgBoxShow", "AlarmMessage"}) {
            for (std::size_t at = text.find(stem); at != std::string::npos; at = text.find(stem, at + 1)) {
                // The stem may sit at the end of a longer name, as in FormattedAlarmMessage, so
                // the match is widened both ways to the whole identifier before it is looked up.
                std::size_t begin = at, end = at;
                while (begin > 0 && isName(text[begin - 1]))
                    --begin;
                while (end < text.size() && isName(text[end]))
                    ++end;
                const std::string name = text.substr(begin, end - begin);
                while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end])))
                    ++end;
                // A call, not the function's own definition.
                if (!shows.count(name) || end >= text.size() || text[end] != '(' ||
                    (begin >= 5 && text.compare(begin - 5, 5, "void ") == 0))
                    continue;
                const std::vector<std::string> args = CallArguments(text, end + 1);
                // MsgBoxShow counts as a question by itself, while the alarm functions also show
                // plain notices and count only with a record. The search starts at 1 because
                // argument 0 is the key.
                bool withRecord = false;
                for (std::size_t i = 1; i < args.size(); ++i)
                    withRecord = withRecord || std::regex_search(args[i], record);
                if (name != "MsgBoxShow" && !withRecord)
                    continue;
                // For a key written as ok ? "A" : "B", splitting at the question mark gives the
                // condition and then "A" : "B", whose ends around the colon are the two keys. The
                // condition is neither a literal nor a known constant, so it drops out. A plain
                // key has no colon and is tried twice, which emplace ignores.
                std::stringstream sides(args[0]);
                for (std::string side; std::getline(sides, side, '?');) {
                    for (std::string part : {side.substr(0, side.find(':')), side.substr(side.rfind(':') + 1)}) {
                        part.erase(0, part.find_first_not_of(" \t\n"));
                        part.erase(part.find_last_not_of(" \t\n") + 1);
                        // More than two characters means that there is something between the
                        // quotes, so an empty literal is not recorded as a key. The first file to
                        // ask a key is the one kept for the failure message.
                        if (part.size() > 2 && part.front() == '"' && part.back() == '"')
                            asked.emplace(part.substr(1, part.size() - 2), shown);
                        else if (auto found = constants.find(part); found != constants.end())
                            asked.emplace(found->second, shown);
                    }
                }
            }
        }
    }
    return asked;
}

// The folder of the window class a handler belongs to ("CQuestGui::OnMsgBoxResult").
fs::path WindowFolder(const fs::path& root, const std::string& handler)
{
    // "CQuestGui::OnMsgBoxResult" gives "CQuestGui", and the folder is the one holding
    // CQuestGui.cpp. If no such file exists, the empty path returned is for the caller to test.
    const std::string window = handler.substr(0, handler.find("::"));
    for (const auto& entry : fs::recursive_directory_iterator(root / "VyrClient/Client/Main/ui"))
        if (entry.path().filename() == window + ".cpp")
            return entry.path().parent_path();
    return {};
}

} // namespace

TEST(MsgBoxAnswerList, EveryQuestionAWindowAsksHasItsLine)
{
    const std::map<std::string, std::string> asked = AskedKeys(VYR_SOURCE_DIR);
    // The scan reads the askers it must: a packet handler, a logic procedure and windows.
    for (const char* must : {"DST_TRADE_ACCEPT_TRADE", "DST_REVERTED_MB_CONFIRM_ACTIVATE", "DST_PORTAL_CONFIRM",
                             "DST_QUEST_GIVEUP_MESSAGE", "MOVIL_SOCIAL_CONFIRMA"})
        EXPECT_TRUE(asked.count(must)) << must;
    for (const auto& [key, where] : asked)
        EXPECT_NE(VyrFindMsgBoxAnswer(key), nullptr) << where << " asks " << key << ", which no line answers";
}

TEST(MsgBoxAnswerList, EveryLineIsOneKeyWithItsAnswer)
{
    const fs::path root = VYR_SOURCE_DIR;
    std::set<std::string> keys;
    for (const SMsgBoxAnswerLine& line : VyrMsgBoxAnswerLines()) {
        const std::string key = line.pcKey;
        SCOPED_TRACE(key);
        EXPECT_TRUE(keys.insert(key).second) << "a second line";
        // Compares addresses, so the lookup must return the very entry of the list and not a copy
        // or an earlier line with the same key.
        EXPECT_EQ(VyrFindMsgBoxAnswer(key), &line);
        EXPECT_FALSE(key.empty());
        // rfind with position 0 looks only at the start, so this is a prefix test: the view's name
        // must begin with "s".
        EXPECT_EQ(std::string(line.pcView).rfind("s", 0), 0u) << line.pcView;
        // A line with a function carries its answer itself. The others name a window's handler in
        // pcAnswer, and that is checked against the sources.
        if (line.pfnAnswer)
            continue;
        // A window's own question: its window's folder holds the key it compares.
        const fs::path folder = WindowFolder(root, line.pcAnswer);
        // An assertion, not an expectation, because listing an empty path would throw. It ends the
        // whole test, so the lines after it go unchecked.
        ASSERT_FALSE(folder.empty()) << "no window of " << line.pcAnswer;
        bool named = false;
        // Looks for the key together with its quotes, so a longer key that contains this one does
        // not count. Files directly in the window's folder are read, not those in folders below
        // it.
        for (const auto& entry : fs::directory_iterator(folder))
            named = named || ReadFile(entry.path()).find('"' + key + '"') != std::string::npos;
        EXPECT_TRUE(named) << fs::relative(folder, root).generic_string() << " never names it";
    }
    EXPECT_EQ(VyrFindMsgBoxAnswer("DST_NO_SUCH_QUESTION"), nullptr);
}
