// Key bindings file: a hand-edited or damaged file costs only its bad lines.
#include "VyrClient/Client/Main/logic/VyrOptionFileKeyBind.h"

#include <charconv>
#include <cstdio>
#include <cwchar>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CActionMap.h"
#include "VyrClient/Client/Main/logic/CActionMapManager.h"
#include "VyrClient/Client/Main/logic/VyrOptionPath.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsDebugStream.h"
#include "port/basics/VyrFindFile.h"
#include "port/basics/VyrReplaceFile.h"

namespace keybindfile_detail {

constexpr const char* kSection = "[KEYBIND]";
// Upper limit for a file to be parsed; a file of exactly this size is still accepted.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// The carriage return counts as blank, so files with Windows line ends parse the same. The result
// is a view into the caller's text and lives no longer than it.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A whole decimal number, nothing else; keys may also be written in hex.
bool Number(std::string_view text, unsigned int& value)
{
    text = keybindfile_detail::Trim(text);
    int base = 10;
    // from_chars takes no 0x prefix, so it is cut off here: "0x1B" is read as 1B in base 16, which
    // is 27. A bare "0x" is too short for this branch and fails as a decimal number.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character it can't use and still reports success, so "12a" is
    // refused only by the end test. A sign is refused as well, since the value is unsigned.
    return error == std::errc() && end == text.data() + text.size();
}

const char* RefusalText(std::uint8_t result)
{
    switch (result) {
    case ACTIONMAP_FIXEDACTION: return "the action cannot be rebound";
    case ACTIONMAP_FIXEDKEY: return "the key cannot be bound";
    case ACTIONMAP_NOT_COMBINE: return "a movement takes no modifier";
    default: return "refused";
    }
}

} // namespace keybindfile_detail

// Writes the form that Logic_ReadKeyBindText reads back, one "action = key;" per line. Without an
// action map the section heading alone is returned.
std::string Logic_KeyBindText(const CActionMapManager& manager)
{
    std::string text = std::string(keybindfile_detail::kSection) + "\n";
    const CActionMap* map = manager.GetActionMap();
    if (!map)
        return text;
    for (const auto& [action, key] : map->GetActionTable()) {
        // Asking with QEL_KEY_NONE tests the action by itself, whatever key it has now. A line for
        // a refused action would only come back as a problem on the next read.
        if (manager.CheckBinding(QEL_KEY_NONE, action) != ACTIONMAP_OK)
            continue; // fixed: not the player's to change
        // Two 32-bit numbers take at most 10 digits each, and with the separators and terminator
        // that stays well below 48.
        char line[48];
        std::snprintf(line, sizeof line, "%u = %u;\n", unsigned(action), unsigned(key));
        text += line;
    }
    return text;
}

// Replaces the manager's bindings with the defaults and then applies the good lines over them in
// file order. A bad line is noted and skipped, so it never stops the ones after it.
SVyrKeyBindRead Logic_ReadKeyBindText(std::string_view text, CActionMapManager& manager)
{
    SVyrKeyBindRead read;
    // Has to come before the first line is applied: it is why an action that is missing from the
    // file, or whose line is refused, ends up with its default key.
    manager.InitDefaultActionMap();
    CActionMap* map = manager.GetActionMap();
    if (!map)
        return read;
    // Everything from the first zero byte on is ignored, without a problem being noted.
    if (text.find('\0') != std::string_view::npos)
        text = text.substr(0, text.find('\0'));
    int number = 0;
    while (!text.empty()) {
        // Counted before any line is skipped, so blank lines and remarks count too and the
        // reported number matches what a text editor shows.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = keybindfile_detail::Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // "12 = 65; // note" becomes "12 = 65;". The second trim is needed because the blank
        // before the remark would otherwise hide the closing semicolon from the test below.
        if (const auto remark = line.find("//"); remark != std::string_view::npos)
            line = keybindfile_detail::Trim(line.substr(0, remark));
        if (line.empty() || line == keybindfile_detail::kSection)
            continue;
        const auto problem = [&read, number](const std::string& why) {
            read.vecProblem.push_back("line " + std::to_string(number) + ": " + why);
        };
        const std::size_t equals = line.find('=');
        // line.back() is valid here because empty lines were skipped above.
        if (equals == std::string_view::npos || line.back() != ';') {
            problem("not \"action = key;\"");
            continue;
        }
        unsigned int action = 0, key = 0;
        if (!keybindfile_detail::Number(line.substr(0, equals), action) || action >= QEL_ACTION_NONE) {
            problem("no action number");
            continue;
        }
        // The 2 leaves out the equals sign and the semicolon: in "12 = 65;" the size is 8 and the
        // sign is at 3, so three characters, " 65", are taken. Keys above 0xFFFF must be refused
        // before the cast below, which would turn 65601 into 65.
        if (!keybindfile_detail::Number(line.substr(equals + 1, line.size() - equals - 2), key) || key > 0xFFFF) {
            problem("no key code for action " + std::to_string(action));
            continue;
        }
        const auto wAction = static_cast<std::uint16_t>(action);
        const auto wKey = static_cast<std::uint16_t>(key);
        if (const std::uint8_t check = manager.CheckBinding(wKey, wAction); check != ACTIONMAP_OK) {
            problem(std::string(keybindfile_detail::RefusalText(check)) + " (action " + std::to_string(action) + ")");
            continue;
        }
        // A line with QEL_KEY_NONE is a valid entry that takes the default key away from the
        // action, and it counts as applied like the others.
        if (wKey == QEL_KEY_NONE)
            map->ClearKey(wAction);
        else
            map->SetAction(wKey, wAction);
        ++read.iApplied;
    }
    map->ClearReleaseAction();
    return read;
}

// The account name becomes a folder name, so a name that yields no usable path part gives no path
// at all.
std::optional<std::string> Logic_KeyBindFilePath(const wchar_t* account)
{
    const auto part = Logic_OptionPathPart(account);
    if (!part)
        return std::nullopt;
    return ".\\user\\" + *part + "\\KeyBind.txt";
}

namespace keybindfile_detail {

std::optional<std::string> GlobalPath()
{
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return std::nullopt;
    const std::wstring account(global->m_wchUserId,
                               wcsnlen(global->m_wchUserId, sizeof global->m_wchUserId / sizeof(wchar_t)));
    return Logic_KeyBindFilePath(account.c_str());
}

// Makes a single folder, so callers have to go from the outermost inward.
void MakeFolder(const std::string& path)
{
    VyrFindData data;
    HANDLE found = VyrFindFirstFile(path.c_str(), &data);
    if (found != INVALID_HANDLE_VALUE) {
        VyrFindClose(found);
        return;
    }
    VyrCreateDirectory(path.c_str(), nullptr);
}

} // namespace keybindfile_detail

bool Logic_SaveKeyBindOption(const CActionMapManager& manager)
{
    const auto path = keybindfile_detail::GlobalPath();
    const CActionMap* map = manager.GetActionMap();
    if (!path || !map)
        return false;
    keybindfile_detail::MakeFolder(".\\user");
    // Cuts the file name off at the last backslash, leaving the account's folder; its parent was
    // made just before.
    keybindfile_detail::MakeFolder(path->substr(0, path->rfind('\\')));
    // ReplaceFile gets the path with forward slashes, while the folder calls and the warning keep
    // the backslashes.
    std::string target = *path;
    for (char& c : target)
        if (c == '\\')
            c = '/';
    const bool saved = vyr_fs::ReplaceFile(target, Logic_KeyBindText(manager), vyr_fs::Durability::Cache).Ok();
    RWS_WARNING(saved, "Key bindings not saved to " << *path);
    return saved;
}

// True means only that a file could be opened; it may have been too large or full of bad lines. On
// false the manager has not been touched, not even set to defaults, so the caller must see to its
// bindings.
bool Logic_LoadKeyBindOption(CActionMapManager& manager)
{
    const auto path = keybindfile_detail::GlobalPath();
    if (!path)
        return false;
    std::FILE* file = AbrirOpciones(path->c_str(), "rb");
    if (!file)
        return false;
    // The one extra byte tells a file of exactly the limit from a larger one: 65536 bytes read is
    // accepted, 65537 is too large. The resize then cuts the buffer to what was really read.
    std::string text(keybindfile_detail::kMaxFileBytes + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    if (text.size() > keybindfile_detail::kMaxFileBytes) {
        RWS_WARNING(false, "Key bindings " << *path << " is too large; the default bindings stay");
        // The defaults are set explicitly because this path skips Logic_ReadKeyBindText, which
        // would otherwise have done it.
        manager.InitDefaultActionMap();
        return true;
    }
    const SVyrKeyBindRead read = Logic_ReadKeyBindText(text, manager);
    for (const std::string& problem : read.vecProblem)
        RWS_WARNING(false, "Key bindings " << *path << " " << problem << "; the default stays");
    return true;
}
