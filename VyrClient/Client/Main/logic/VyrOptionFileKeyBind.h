// The player's key bindings as an option file of their own, beside the
// account's options: one "action = key;" line per action of the map. The
// bindings also go to the game server; the file is what the client reads
// back when the server keeps none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CActionMapManager;

struct SVyrKeyBindRead {
    int iApplied = 0;                    // lines that bound or unbound an action
    std::vector<std::string> vecProblem; // one text per line that was left out
};

// The file's text for the manager's changeable bindings, actions in order.
std::string Logic_KeyBindText(const CActionMapManager& manager);
// Starts the manager from its defaults and applies every line that names a
// known, changeable action and a key it may take; every other line keeps the
// default and is told in the result.
SVyrKeyBindRead Logic_ReadKeyBindText(std::string_view text, CActionMapManager& manager);

// ".\user\<account>\KeyBind.txt"; nothing without a usable account name.
std::optional<std::string> Logic_KeyBindFilePath(const wchar_t* account);
// The global account's file: saved from the manager's map; loaded into it
// (false, and the manager untouched, when there is no file). Problems are
// written to the log with the file's name and line.
bool Logic_SaveKeyBindOption(const CActionMapManager& manager);
bool Logic_LoadKeyBindOption(CActionMapManager& manager);
