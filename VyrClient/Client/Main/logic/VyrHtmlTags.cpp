// A tag, a table, an avatar or a name that does not exist leaves the text as it was.
#include "VyrClient/Client/Main/logic/VyrHtmlTags.h"

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "gui/richtext/CHtmlBox.h"
#include "shared/tables/ScriptLinkTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrText.h"

#include <cwchar>
#include <iterator>

namespace vyrhtmltags_detail {

// Answers the two callbacks of the rich-text boxes. A user tag is compared with "user", "class"
// and "race" first and then with the table of text categories; the helper fills a local string,
// which is copied to the caller's text on success. A link of type 0 loads the file named by its
// value into the box, and one of type 1 looks up its id in the script link table and raises an
// event. Other link types do nothing.
constexpr std::size_t kScriptLinkChars = 64;

struct STagTable {
    const wchar_t* tag;
    int category;
};
// Tags are compared exactly, including case, so "NPC" matches no row. The category number selects
// the text table.
constexpr STagTable kTextTags[] = {
    {L"npc", 6},    {L"object", 11}, {L"mob", 5},        {L"etc", 13},
    {L"place", 10}, {L"item", 3},    {L"questitem", 12}, {L"skill", 7},
};

bool TextOfCategory(int category, unsigned int id, std::wstring& out)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(category) : nullptr;
    // The id is looked up first, so an unknown one ends as false without asking for its text.
    return texts && texts->FindData(id) && texts->GetText(id, &out);
}

bool AvatarName(std::wstring& out)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    _SAvatarInfo* avatar = global ? global->GetAvatarInfo() : nullptr;
    if (!avatar)
        return false;
    out = vyr_text::a_wstring(avatar->sCharPf.awchName, std::size(avatar->sCharPf.awchName));
    return true;
}

// Needs the avatar object, while AvatarName needs the avatar info, so one of them can succeed when
// the other fails.
bool AvatarClassName(std::wstring& out)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSob* avatar = global ? global->GetSobAvatar() : nullptr;
    if (!avatar)
        return false;
    out = Logic_GetClassName(Logic_GetPlayerClass(avatar));
    return !out.empty();
}

bool RaceName(unsigned int id, std::wstring& out)
{
    // The race is taken from the low byte of the id: 0x0102 gives race 2.
    out = Logic_GetPlayerRaceName(static_cast<unsigned char>(id & 0xFF));
    return !out.empty();
}

} // namespace vyrhtmltags_detail

void Logic_CallbackHtmlUserTag(const wchar_t* tag, unsigned int id, std::wstring& out)
{
    using namespace vyrhtmltags_detail;
    if (!tag)
        return;
    // Helpers write here and not into out, so a failed lookup cannot disturb the caller's text.
    std::wstring text;
    if (std::wcscmp(tag, L"user") == 0) {
        if (AvatarName(text))
            out = text;
        return;
    }
    if (std::wcscmp(tag, L"class") == 0) {
        if (AvatarClassName(text))
            out = text;
        return;
    }
    if (std::wcscmp(tag, L"race") == 0) {
        if (RaceName(id, text))
            out = text;
        return;
    }
    for (const STagTable& entry : kTextTags)
        if (std::wcscmp(tag, entry.tag) == 0) {
            if (TextOfCategory(entry.category, id, text))
                out = text;
            // A known tag ends the search even if its id had no text.
            return;
        }
}

void Logic_CallbackHtmlLinkTag(gui::CComponent* component, unsigned char linkType, unsigned int id, std::wstring& value)
{
    if (linkType == 0) {
        // A component that is not an HTML box fails the cast, and the link is then ignored.
        if (auto* box = dynamic_cast<gui::CHtmlBox*>(component))
            box->SetHtmlFromFile(value.c_str());
        return;
    }
    if (linkType != 1)
        return;
    CTableContainer* tables = API_GetTableContainer();
    auto* links =
        tables ? dynamic_cast<CScriptLinkTable*>(tables->GetTable(CTableContainer::TABLE_SCRIPT_LINK)) : nullptr;
    const auto* record = links ? static_cast<sSCRIPT_LINK_TBLDAT*>(links->FindData(id)) : nullptr;
    if (!record)
        return;
    std::wstring text = vyr_text::a_wstring(record->wszValue, std::size(record->wszValue));
    // Longer values are cut: of 70 characters the first 64 are passed on.
    if (text.size() > vyrhtmltags_detail::kScriptLinkChars)
        text.resize(vyrhtmltags_detail::kScriptLinkChars);
    // The text pointer is valid until this function returns; a receiver that needs it longer must
    // copy the characters.
    CVyrEventGenerator::ScriptLinkNotify(record->byType, record->byAction, text.c_str());
}
