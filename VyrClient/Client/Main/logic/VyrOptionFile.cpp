// Option files: paths from the global account and the selected lobby.
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"

#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/logic/VyrOptionFileLimits.h"
#include "VyrClient/Client/Main/logic/VyrOptionPath.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsDebugStream.h"
#include "port/basics/VyrFindFile.h"
#include "shared/text/VyrText.h"

namespace {

// MakeFolders relies on the file paths beginning with this same text followed by a backslash.
constexpr const char* kUserFolder = ".\\user";

// The names the group's folders are made of, as the server gave them.
struct OptionNames {
    std::wstring account;
    std::wstring server;
    std::wstring character;
};

// These groups need a farm and a character for their path; the others get by with the account
// alone and can be used before a character is selected.
bool IsPerCharacter(eVyrOptionGroup group)
{
    return group == VYR_OPTION_GAUGEL || group == VYR_OPTION_QUEST || group == VYR_OPTION_CHARACTER;
}

// Nothing is returned only when a per-character group lacks its lobby or character. A missing
// global object just leaves the account name empty, and PathFor has to deal with that.
std::optional<OptionNames> NamesFor(eVyrOptionGroup group)
{
    OptionNames names;
    // wcsnlen stops at the end of the array, so an id that fills it without a terminator is not
    // read past its end.
    if (const CVyrGlobal* global = CVyrGlobal::GetInstance())
        names.account.assign(global->m_wchUserId,
                             wcsnlen(global->m_wchUserId, sizeof global->m_wchUserId / sizeof(wchar_t)));
    if (!IsPerCharacter(group))
        return names;
    CLobbyManager* manager = CLobbyManager::GetInstance();
    const std::uint8_t farm = manager ? manager->GetSelectedServerHandle() : 255;
    CLobby* lobby = manager ? manager->GetLobby(farm) : nullptr;
    if (!lobby) {
        RWS_WARNING(false, "Not exist lobby infomation of server handle : " << int(farm));
        return std::nullopt;
    }
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    const sLOBBY_CHARACTER* character = lobby->GetCharacterByIndex(index);
    // An entry whose charId is 0xFFFFFFFF counts as no character, even though the lobby returned a
    // pointer for it.
    if (!character || character->tSummary.charId == 0xFFFFFFFF) {
        RWS_WARNING(false, "Not exist character of index : " << int(index));
        return std::nullopt;
    }
    names.server = lobby->GetServerFarmName();
    // The summary is packed: its name is copied out to be read aligned.
    char16_t name[17];
    std::memcpy(name, character->tSummary.awchName, sizeof name);
    names.character = vyr_text::a_wstring(name, 17);
    return names;
}

// An empty result means the names gave no usable path. The warning is raised here, so LoadOption
// and SaveOption simply give up without another message.
std::optional<std::string> PathFor(eVyrOptionGroup group, const OptionNames& names)
{
    auto path = Logic_OptionFilePath(group, names.account.c_str(), names.server.c_str(), names.character.c_str());
    RWS_WARNING(path, "Option file " << int(group) << " has no usable folder name");
    return path;
}

bool IsPlainFile(const std::string& path)
{
    VyrFindData data;
    HANDLE found = VyrFindFirstFile(path.c_str(), &data);
    if (found == INVALID_HANDLE_VALUE)
        return false;
    VyrFindClose(found);
    // A folder bearing the file's name is not taken for an option file.
    return (data.atributos & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Anything already found under the name ends the call, a plain file included. Failure to create is
// not reported; it can only show later, when the file is written.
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

// ".\user", then each folder of the file's path in turn.
void MakeFolders(const std::string& filePath)
{
    MakeFolder(kUserFolder);
    std::string::size_type at = std::string(kUserFolder).size() + 1;
    for (auto next = filePath.find('\\', at); next != std::string::npos; next = filePath.find('\\', at)) {
        MakeFolder(filePath.substr(0, next));
        at = next + 1;
    }
}

// True means that a plain file was there and was handed to the storage, not that it was intact: a
// damaged file also ends in true. False means no names, no path or no file.
bool LoadOption(eVyrOptionGroup group)
{
    const auto names = NamesFor(group);
    if (!names)
        return false;
    const auto path = PathFor(group, *names);
    if (!path)
        return false;
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    // The group number is passed on unchanged, so both enums must number their groups alike.
    const auto storageGroup = static_cast<eQEL_STORAGE_GROUP_TYPE>(group);
    // For groups other than the character's, a missing file leaves the values now in the storage
    // untouched.
    if (!IsPlainFile(*path)) {
        // A character without a file of its own starts from the defaults.
        if (group == VYR_OPTION_CHARACTER)
            store->Reset(storageGroup);
        return false;
    }
    // The storage keeps what came before the damage; the rest keeps its defaults.
    const bool loaded = store->Load(storageGroup, path->c_str());
    const CQelStorageGroup* said = store->GetStorageGroup(storageGroup);
    const std::string where = said && !said->GetCutNote().empty() ? " (" + said->GetCutNote() + ")" : "";
    RWS_WARNING(loaded, "Option file " << *path << " is damaged or unreadable" << where
                                       << "; the options after the damage keep their defaults");
    // RWS_WARNING speaks when its condition is false. The warning above covers a failed load; this
    // one covers a load that succeeded but still left a note, so a file is not reported twice.
    if (const CQelStorageGroup* stored = store->GetStorageGroup(storageGroup); loaded && stored)
        RWS_WARNING(stored->GetCutNote().empty(), "Option file " << *path << " is " << stored->GetCutNote());
    // Runs after a failed load too, because the values read before the damage are already in the
    // storage and need their limits as much as the others.
    Logic_ClampLoadedOptions(group, *path);
    return true;
}

bool SaveOption(eVyrOptionGroup group)
{
    const auto names = NamesFor(group);
    if (!names)
        return false;
    const auto path = PathFor(group, *names);
    if (!path)
        return false;
    // The folders must exist before the storage writes the file. MakeFolders gives no answer, so a
    // folder that could not be made shows, if at all, in the result of Save.
    MakeFolders(*path);
    return CQelStorageManager::GetInstance()->Save(static_cast<eQEL_STORAGE_GROUP_TYPE>(group), path->c_str());
}

} // namespace

bool Logic_LoadSystemOption()
{
    return LoadOption(VYR_OPTION_SYSTEM);
}
bool Logic_SaveSystemOption()
{
    return SaveOption(VYR_OPTION_SYSTEM);
}
void Logic_LoadAccountOption()
{
    // The answer is dropped, so the caller can't tell a missing file from one that was read.
    LoadOption(VYR_OPTION_ACCOUNT);
}
bool Logic_SaveAccountOption()
{
    return SaveOption(VYR_OPTION_ACCOUNT);
}
void Logic_LoadGameOption()
{
    LoadOption(VYR_OPTION_GAME);
}
bool Logic_SaveGameOption()
{
    return SaveOption(VYR_OPTION_GAME);
}
void Logic_LoadGaugelOption()
{
    LoadOption(VYR_OPTION_GAUGEL);
}
bool Logic_SaveGaugelOption()
{
    return SaveOption(VYR_OPTION_GAUGEL);
}
void Logic_LoadQuestOption()
{
    LoadOption(VYR_OPTION_QUEST);
}
bool Logic_SaveQuestOption()
{
    return SaveOption(VYR_OPTION_QUEST);
}
// The one load that may reset its group: a selected character without a file gets the defaults.
// With no character selected, LoadOption returns before the reset and the stored values stay.
void Logic_LoadCharacterOption()
{
    LoadOption(VYR_OPTION_CHARACTER);
}
bool Logic_SaveCharacterOption()
{
    return SaveOption(VYR_OPTION_CHARACTER);
}
