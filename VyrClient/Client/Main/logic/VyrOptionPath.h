// The folders of the option files below ".\user": the account, the server
// farm and the character, each a name from the server narrowed to its low
// bytes. A name never becomes more than one path component: separators,
// NUL, control bytes, "%", the wildcards "*" and "?" and a name of dots
// alone are encoded as %XX.
#pragma once
#include <optional>
#include <string>

enum eVyrOptionGroup {
    VYR_OPTION_ACCOUNT = 0,
    VYR_OPTION_SYSTEM = 1,
    VYR_OPTION_GAME = 2,
    VYR_OPTION_GAUGEL = 3,
    VYR_OPTION_QUEST = 4,
    VYR_OPTION_CHARACTER = 5,
};

// One folder name, at most 127 narrowed characters before encoding; nothing
// for a missing or empty name.
std::optional<std::string> Logic_OptionPathPart(const wchar_t* name);

// The group's file name ("Account.opt"...); null for no group.
const char* Logic_OptionFileName(int group);

// ".\user\..." with the group's folders and file; nothing when a folder the
// group needs has no usable name.
std::optional<std::string> Logic_OptionFilePath(int group, const wchar_t* account, const wchar_t* server,
                                                const wchar_t* character);
