// Option-file paths from server names.
#include "VyrClient/Client/Main/logic/VyrOptionPath.h"

#include <cstdio>

namespace {

constexpr std::size_t kMaxPartChars = 127;

bool NeedsEncoding(unsigned char c)
{
    // "*" and "?" would turn the folder searches into wildcards.
    return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '%' || c == '*' || c == '?';
}

void Encode(std::string& out, unsigned char c)
{
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", c);
    out += hex;
}

const char* FileOf(int group)
{
    switch (group) {
    case VYR_OPTION_ACCOUNT: return "Account.opt";
    case VYR_OPTION_SYSTEM: return "SystemEnv.txt";
    case VYR_OPTION_GAME: return "GameEnv.txt";
    case VYR_OPTION_GAUGEL: return "Gaugel.opt";
    case VYR_OPTION_QUEST: return "QuestIndicator.opt";
    case VYR_OPTION_CHARACTER: return "CharacterEnv.txt";
    default: return nullptr;
    }
}

} // namespace

const char* Logic_OptionFileName(int group)
{
    return FileOf(group);
}

// Departure [option-path-encoding]: a name from the server becomes a folder
// only with its separators, drive colon, wildcards, control bytes, "%" and an
// all-dots name written as "%XX", where its low bytes would be used as they
// are: a server or character name can then never climb out of the user
// folder nor name another player's files.
std::optional<std::string> Logic_OptionPathPart(const wchar_t* name)
{
    if (!name || !*name)
        return std::nullopt;
    std::string narrow;
    for (const wchar_t* p = name; *p && narrow.size() < kMaxPartChars; ++p)
        narrow += static_cast<char>(static_cast<unsigned char>(*p & 0xFF));
    // A character whose low byte is 0 ends the name as the narrowing would.
    if (const auto nul = narrow.find('\0'); nul != std::string::npos)
        narrow.resize(nul);
    if (narrow.empty())
        return std::nullopt;
    const bool onlyDots = narrow.find_first_not_of('.') == std::string::npos;
    std::string out;
    for (unsigned char c : narrow) {
        if (NeedsEncoding(c) || (onlyDots && c == '.'))
            Encode(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::optional<std::string> Logic_OptionFilePath(int group, const wchar_t* account, const wchar_t* server,
                                                const wchar_t* character)
{
    const char* file = FileOf(group);
    if (!file)
        return std::nullopt;
    std::string path = ".\\user\\";
    if (group != VYR_OPTION_SYSTEM) {
        const auto accountPart = Logic_OptionPathPart(account);
        if (!accountPart)
            return std::nullopt;
        path += *accountPart + "\\";
    }
    if (group >= VYR_OPTION_GAUGEL) {
        const auto serverPart = Logic_OptionPathPart(server);
        const auto characterPart = Logic_OptionPathPart(character);
        if (!serverPart || !characterPart)
            return std::nullopt;
        path += *serverPart + "\\" + *characterPart + "\\";
    }
    return path + file;
}
