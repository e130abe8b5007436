// The information window's kinds that are neither items nor skills: plain
// texts, quest rewards, minimap points, portals, friends, lines a caller
// composes, the battle-attribute chart, quest-search results, the quest
// indicator and crafting recipes. Each setter rebuilds the box from its
// payload; the few that keep the previous contents say so.
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"

#include <cwchar>
#include <initializer_list>
#include <string>
#include <string_view>

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/InfoWndPayloads.h"
#include "VyrClient/Client/Main/ui/hud/MinimapInfo.h"
#include "VyrClient/Client/Main/ui/shop/CashItem.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "core/RwsDebugStream.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/widgets/CMDStaticBox.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/PortalTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrText.h"
#include "shared/text/VyrTextFormat.h"
#include "VyrClient/Client/Main/ui/item/InfoWindowStyle.h"

namespace infowndother_detail {

// States that SetOtherKindInfo matches against its iState. The chosen value also fixes which
// payload type pData is cast to, so a new state needs both a value here and a case there. Values
// missing from this list fall to that switch's default and are answered with false.
enum : int {
    INFOWND_STATE_JUST_WTEXT = 13,
    INFOWND_STATE_REWARD = 17,
    INFOWND_STATE_MINIMAP = 19,
    INFOWND_STATE_PORTAL = 20,
    INFOWND_STATE_FRIEND = 21,
    INFOWND_STATE_UPGRADE = 22,
    INFOWND_STATE_BATTLEATTR = 23,
    INFOWND_STATE_QUEST_SEARCH = 24,
    INFOWND_STATE_QUEST_INDICATE = 25,
    INFOWND_STATE_RECIPE = 27,
};

using namespace infowindow_style;
// Fonts of the box's lines.
constexpr unsigned int kBody = 0, kTitle = 1;
// Every SetBlankLine call in this file passes this one value, so changing it shifts the gaps in
// all of these boxes together.
constexpr int kBlankLine = 5;

// Some of these colours serve more than the box their name suggests. kSearchLine and kSearchTitle
// also colour minimap points, and kQuestName also colours the portal cost and the cash item's
// stack count. A change made for one box shows in the others.
constexpr unsigned int kUnmet = 0x7C6AF3, kQuestName = 0xEABF94, kFriend = 0x44A8FF, kSearchLine = 0x00FFFF,
                       kSearchTitle = 0xBEE751;

// Categories passed to TextCategory to pick one table out of CTextAllTable: items for recipe
// names, system effects for the chart's format strings, map names for portal titles.
enum : int { kTextItems = 3, kTextSystemEffects = 8, kTextMapNames = 10 };

// Single route by which this file puts a line into a box. The name identifies the line inside the
// box, so two lines of one box need different names. Callers often pass the c_str() of a temporary
// string as the name, and that pointer lives only until the call ends. Note that SetItem takes the
// text before the name.
void AddInfoLine(gui::CMDStaticBox& box, const char* name, const std::wstring& text, unsigned int font,
                 unsigned int align, unsigned int colour, int x = 0, bool sameRow = false)
{
    box.SetItem(text.c_str(), name, font, align, colour, x, sameRow ? 1 : 0);
}

// Returns false and leaves out untouched when the key has no text. Callers reuse one string for
// several lookups, so out may still hold the previous label after a failure and must be used only
// on true.
bool LookUpDisplayText(const char* key, std::wstring& out)
{
    const wchar_t* text = CInfoWindowGui::InfoText(key);
    if (!text)
        return false;
    out = text;
    return true;
}

// Counterpart of LookUpDisplayText for texts with placeholders. The format comes from the key, and
// callers add their line only on true, so a failed format drops that line and the rest of the box
// is still built.
bool FormatDisplayText(const char* key, std::initializer_list<SVyrFormatArg> args, std::wstring& out,
                       std::size_t maxLength)
{
    return CInfoWindowGui::FormatText(key, args, out, maxLength);
}

// A fixed format of this file with its values.
std::wstring FormatFixed(std::wstring_view format, std::initializer_list<SVyrFormatArg> args, std::size_t maxLength)
{
    // The span only views the initializer list's array, which lives until the call to FormatFixed
    // ends. That is long enough because the result is written into out before returning.
    std::wstring out;
    VyrFormatText(format, std::span<const SVyrFormatArg>(args.begin(), args.size()), out,
                  SVyrFormatOptions{.uiMaxLength = maxLength});
    return out;
}

// Yields null when the table container, its text tables or the category is absent, so callers need
// a single null test instead of three.
CTextTable* TextCategory(int category)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    return all ? all->GetTextTable(category) : nullptr;
}

// Returns false both when the category cannot be reached and when GetText rejects the id.
// SetPortalInfo ignores the result and relies on its string having started empty, while
// SetRecipeInfo uses it to choose a replacement text.
bool FindTableText(int category, std::uint32_t id, std::wstring& out)
{
    CTextTable* texts = TextCategory(category);
    return texts && texts->GetText(id, &out);
}

const sQUEST_TEXT_DATA_TBLDAT* FindQuestText(std::uint32_t id)
{
    return SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, id);
}

// Text displayed in place of a quest text whose record is not found, so the bad id is visible in
// the box. For id 42 it contains "QuestTextData (42) index is invalid".
std::wstring QuestTextMissing(std::uint32_t id)
{
    return FormatFixed(L"CInfoWndowGui::SetQuestIndicateInfo : QuestTextData (%u) index is invalid", {id}, 256);
}

// The battle attributes the chart lists, from the first to the fifth.
constexpr std::uint8_t kChartFirst = 1, kChartLast = 5;

} // namespace infowndother_detail

using namespace infowndother_detail;

// Casts the untyped payload according to iState and hands it to the matching setter. Nothing
// checks the payload's real type, so the caller must pair state and pointer correctly. True means
// the state belongs to this group, not that anything was drawn: several setters return early on a
// null payload and the result is still true.
bool CInfoWindowGui::SetOtherKindInfo(int iState, void* pData)
{
    switch (iState) {
    case INFOWND_STATE_JUST_WTEXT: SetJustWTextInfo(static_cast<const wchar_t*>(pData)); return true;
    case INFOWND_STATE_REWARD: SetRewardInfo(static_cast<const stINFOWND_REWARD*>(pData)); return true;
    case INFOWND_STATE_MINIMAP: SetMiniMapInfo(static_cast<const std::list<sMINIMAPINFO>*>(pData)); return true;
    case INFOWND_STATE_PORTAL: {
        // Three words: the portal, its kind (signed) and the cost.
        const auto* words = static_cast<const std::uint32_t*>(pData);
        // Without a payload there is no portal to look up, so the box keeps its previous contents.
        if (words)
            SetPortalInfo(words[0], static_cast<int>(words[1]), words[2]);
        return true;
    }
    case INFOWND_STATE_FRIEND: SetFriendInfo(static_cast<const sFriendMember*>(pData)); return true;
    case INFOWND_STATE_UPGRADE: SetUpgradeInfo(static_cast<const stINFOWND_UPGRADE*>(pData)); return true;
    case INFOWND_STATE_BATTLEATTR:
        SetBattleAttributeDisplay(static_cast<const stINFOWND_BATTLEATTR*>(pData));
        return true;
    case INFOWND_STATE_QUEST_SEARCH:
        SetQuestSearch(static_cast<const std::list<sQUEST_SEARCH_INFO>*>(pData));
        return true;
    case INFOWND_STATE_QUEST_INDICATE: {
        const auto* words = static_cast<const std::uint32_t*>(pData);
        // A null payload becomes two kNone ids, which SetQuestIndicateInfo takes as neither title
        // nor goal. The box is then still cleared and redrawn, unlike the portal case above.
        SetQuestIndicateInfo(words ? words[0] : kNone, words ? words[1] : kNone);
        return true;
    }
    case INFOWND_STATE_RECIPE: SetRecipeInfo(static_cast<const sITEM_RECIPE_TBLDAT*>(pData)); return true;
    default: return false;
    }
}

// A null text is treated as an empty one, so the old contents are replaced either way.
void CInfoWindowGui::SetJustWTextInfo(const wchar_t* pwszText)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    AddInfoLine(*m_pmdbInfo, "justwtext", pwszText ? pwszText : L"", kBody, kLeft, kText);
    m_pmdbInfo->DrawItem();
}

// Reward types with a value go to their own setter, which clears and draws the box itself. Types
// 7, 9 and 10 only pick a text key and share the code after the switch. The box must not be
// cleared before the switch, because the default case relies on finding it unchanged.
void CInfoWindowGui::SetRewardInfo(const stINFOWND_REWARD* pReward)
{
    if (!m_pmdbInfo)
        return;
    if (!pReward) {
        m_pmdbInfo->Clear();
        AddInfoLine(*m_pmdbInfo, "Error", L"SetRewardInfo stINFOWND_REWARD* pReward is NULL", kTitle, kLeft, kText);
        return;
    }
    const int value = static_cast<int>(pReward->uiValue);
    const char* plainKey = nullptr;
    switch (pReward->eType) {
    case 2: SetRewardInfo_Exp(value); return;
    case 4: SetRewardInfo_Kolda(value); return;
    case 5:
        // Only the low byte of the value is the class, so 0x0103 selects class 3. The string
        // returned by Logic_GetClassName is a temporary that lives until this statement ends, so
        // the pointer holds for the duration of the call but must not be stored.
        SetRewardInfo_Class(Logic_GetClassName(static_cast<unsigned char>(pReward->uiValue & 0xFF)).c_str());
        return;
    case 7: plainKey = "DST_QUESTREWARD_PROB_REWARD"; break;
    case 8: SetRewardInfo_Reputation(value); return;
    case 9: plainKey = "DST_QUESTREWARD_CHANGE_ADULT"; break;
    case 10: plainKey = "DST_QUESTREWARD_CONVERT_CLASS_RIGHT"; break;
    default: return; // an unlisted reward keeps the previous tooltip
    }
    m_pmdbInfo->Clear();
    // If the key has no text, the box is still drawn, but empty, so the previous reward does not
    // linger.
    if (std::wstring text; LookUpDisplayText(plainKey, text))
        AddInfoLine(*m_pmdbInfo, "justwtext", text, kBody, kLeft, kText);
    m_pmdbInfo->DrawItem();
}

void CInfoWindowGui::SetRewardInfo_Exp(int iValue)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    if (std::wstring text; FormatDisplayText("DST_QUESTREWARD_INFO_EXP", {iValue}, text, 1023))
        AddInfoLine(*m_pmdbInfo, "Exp", text, kBody, kCentre, kText);
    m_pmdbInfo->DrawItem();
}

void CInfoWindowGui::SetRewardInfo_Kolda(int iValue)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    // The amount arrives as a signed int but is converted back to unsigned before formatting, so
    // 3000000000 survives the trip through SetRewardInfo's cast. The text key then receives an
    // already formatted string, so its placeholder must take a string, not a number.
    const std::wstring amount = Logic_FormatKold(static_cast<unsigned int>(iValue));
    if (std::wstring text; FormatDisplayText("DST_QUESTREWARD_INFO_KOLDA", {amount}, text, 1023))
        AddInfoLine(*m_pmdbInfo, "Kolda", text, kBody, kCentre, kText);
    m_pmdbInfo->DrawItem();
}

void CInfoWindowGui::SetRewardInfo_Class(const wchar_t* pwszClass)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    if (std::wstring text; FormatDisplayText("DST_QUESTREWARD_INFO_CLASS", {pwszClass}, text, 1023))
        AddInfoLine(*m_pmdbInfo, "Class Change", text, kBody, kCentre, kText);
    m_pmdbInfo->DrawItem();
}

void CInfoWindowGui::SetRewardInfo_Reputation(int iValue)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    if (std::wstring text; FormatDisplayText("DST_QUESTREWARD_INFO_REPUTATION", {iValue}, text, 1023))
        AddInfoLine(*m_pmdbInfo, "Reputation", text, kBody, kCentre, kText);
    m_pmdbInfo->DrawItem();
}

// Builds one centred line per point, coloured by its type. A null list gives an error line, while
// an empty list gives an empty box.
void CInfoWindowGui::SetMiniMapInfo(const std::list<sMINIMAPINFO>* pList)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    if (!pList) {
        AddInfoLine(*m_pmdbInfo, "Error", L"SetMiniMapInfo MINIMAPINFO_LIST* pList is NULL", kTitle, kLeft, kText);
        return;
    }
    // Every point uses up its number, shown or not.
    std::uint8_t position = 0;
    for (const sMINIMAPINFO& point : *pList) {
        // The number becomes the line's name and advances before the type is checked. Points of
        // types 0, 9 and 3 therefore give lines "0" and "2", with the middle one left out.
        const std::string name = std::to_string(position++);
        unsigned int colour = 0;
        switch (point.iType) {
        case 0:
        case 1:
        case 4:
        case 5: colour = kText; break;
        case 2:
        case 6: colour = kSearchLine; break;
        case 3: colour = kSearchTitle; break;
        default:
            RWS_ASSERT(false, "CInfoWindowGui::SetMiniMapInfo, Invalid minimap info type : " << point.iType);
            continue;
        }
        AddInfoLine(*m_pmdbInfo, name.c_str(), point.wstrText, kBody, kCentre, colour);
    }
    m_pmdbInfo->DrawItem();
}

// Shows the portal's map name and, depending on the kind, a second line: the start point text for
// kind 1, the cost for kinds 3 and 5. An unknown portal id returns before Clear, so the previous
// contents stay.
void CInfoWindowGui::SetPortalInfo(unsigned int uiPortal, int iKind, unsigned int uiCost)
{
    const auto* portal = SLFindTableRecord<sPORTAL_TBLDAT>(CTableContainer::TABLE_PORTAL, uiPortal);
    if (!m_pmdbInfo || !portal)
        return;
    m_pmdbInfo->Clear();
    std::wstring name;
    // The result is not tested: if the name is not found, the title line is still added with
    // whatever name holds, which starts out empty.
    FindTableText(kTextMapNames, portal->dwPointName, name);
    AddInfoLine(*m_pmdbInfo, "PortalName", name, kBody, kCentre, kText);
    std::wstring text;
    switch (iKind) {
    case 1:
        if (LookUpDisplayText("DST_PORTAL_START_POINT", text))
            AddInfoLine(*m_pmdbInfo, "PortalStartPoint", text, kBody, kCentre, kEffect);
        break;
    case 3:
    case 5:
        // The label comes from the text table and the cost is appended here, so a label "Cost"
        // with 500 gives "Cost:500". The cost is printed as a plain number, not through
        // Logic_FormatKold.
        if (LookUpDisplayText("DST_PORTAL_KOLDA", text))
            AddInfoLine(*m_pmdbInfo, "PortalKolda", FormatFixed(L"%s:%u", {text, uiCost}, 63), kBody, kCentre,
                        kQuestName);
        break;
    // Any other kind adds no second line, leaving just the portal name to be drawn.
    default: RWS_ASSERT(false, "Not Enum ID " << iKind); break;
    }
    m_pmdbInfo->DrawItem();
}

void CInfoWindowGui::SetFriendInfo(const sFriendMember* pMember)
{
    if (!m_pmdbInfo || !pMember)
        return;
    m_pmdbInfo->Clear();
    // The length is bounded by the array size, so a name that fills the whole field without a
    // terminator is not read past its end.
    const std::wstring name(pMember->wszMemberName, wcsnlen(pMember->wszMemberName, std::size(pMember->wszMemberName)));
    std::wstring area;
    Logic_GetAreaNameFromTblIDX(pMember->mapTblidx, area);
    // Describes one line of the friend box: line name, label key, format and value. The format has
    // to match the value's type, %s for strings and %u for the widened byte fields.
    struct Row {
        const char* name;
        const char* key;
        const wchar_t* format;
        SVyrFormatArg value;
        unsigned int font;
        unsigned int colour;
    };
    const Row rows[] = {
        {"FriendName", "DST_STATUS_NAME", L"%s : %s", name, kTitle, kFriend},
        {"FriendJob", "DST_STATUS_JOB", L"%s : %s", Logic_GetClassName(pMember->byClass), kBody, kFriend},
        {"FriendLevel", "DST_STATUS_LEVEL", L"%s : %u", static_cast<unsigned int>(pMember->byLevel), kBody, kText},
        {"FriendChannel", "DST_FRIEND_SUBJECT_CHANNEL", L"%s : %u", static_cast<unsigned int>(pMember->byChannel),
         kBody, kText},
        {"FriendLoc", "DST_FRIEND_SUBJECT_LOC", L"%s : %s", area, kBody, kFriend},
    };
    // A row whose label is missing is skipped without affecting the others. With a label "Level"
    // and a byLevel of 45, the line reads "Level : 45".
    for (const Row& row : rows)
        if (std::wstring label; LookUpDisplayText(row.key, label))
            AddInfoLine(*m_pmdbInfo, row.name, FormatFixed(row.format, {label, row.value}, 127), row.font, kLeft,
                        row.colour);
    m_pmdbInfo->DrawItem();
}

// Shows up to four lines that the caller has already composed, each with its own colour.
void CInfoWindowGui::SetUpgradeInfo(const stINFOWND_UPGRADE* pUpgrade)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    // The null test sits in the loop condition, so a missing payload gives an empty box. Null
    // entries are skipped but keep their index: texts in slots 0 and 2 give "0Line" and "2Line".
    for (int k = 0; pUpgrade && k < 4; ++k)
        if (pUpgrade->apwszText[k]) {
            const std::string name = std::to_string(k) + "Line";
            AddInfoLine(*m_pmdbInfo, name.c_str(), pUpgrade->apwszText[k], kBody, kLeft, pUpgrade->auiColor[k]);
        }
    m_pmdbInfo->DrawItem();
}

void CInfoWindowGui::SetBattleAttributeDisplay(const stINFOWND_BATTLEATTR* pInfo)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    // 255 stands for no attribute. The box has already been cleared here, so the old chart does
    // not remain in it.
    if (!pInfo || pInfo->byBattleAttribute == 255)
        return;
    if (pInfo->eDisplayKind == stINFOWND_BATTLEATTR::DISPLAY_WEAPON)
        SetBattleAttrInfo_Weapon(pInfo->byBattleAttribute);
    else if (pInfo->eDisplayKind == stINFOWND_BATTLEATTR::DISPLAY_UPGRADE)
        SetBattleAttrInfo_Upgrade(pInfo->byBattleAttribute);
}

// Appends to the box without clearing it, relying on SetBattleAttributeDisplay having done so. The
// title and the attribute's name share a row, followed by the chart.
void CInfoWindowGui::SetBattleAttrInfo_Weapon(std::uint8_t byAttribute)
{
    if (!m_pmdbInfo)
        return;
    if (std::wstring title; LookUpDisplayText("DST_BATTLEATTR_WEAPON", title))
        AddInfoLine(*m_pmdbInfo, "Title", title, kTitle, kLeft, kEffect);
    AddInfoLine(*m_pmdbInfo, "Title2", Logic_GetBattleAttributeName(byAttribute), kTitle, kLeft,
                Logic_GetBattleAttributeColor(byAttribute), 0, true);
    m_pmdbInfo->SetBlankLine(kBlankLine);
    SetBattleAttrChart();
    m_pmdbInfo->DrawItem();
}

// Like the weapon layout, this expects a box that is already cleared. The chart comes first here
// and the closing text goes below it.
void CInfoWindowGui::SetBattleAttrInfo_Upgrade(std::uint8_t)
{
    if (!m_pmdbInfo)
        return;
    SetBattleAttrChart();
    RWS_WARNING(false, "E");
    m_pmdbInfo->SetBlankLine(kBlankLine);
    if (std::wstring text; LookUpDisplayText("DST_ITEMUPGRADE_INFO_QUIBO_SLOT_EMPTY_LINE3", text))
        AddInfoLine(*m_pmdbInfo, "Line3", text, kBody, kLeft, kText);
    m_pmdbInfo->DrawItem();
}

// One row per attribute: its name in its colour, then what it does to its
// opposite; the item's own attribute does not change the chart.
void CInfoWindowGui::SetBattleAttrChart()
{
    CTableContainer* tables = API_GetTableContainer();
    auto* effects =
        tables ? static_cast<CSystemEffectTable*>(tables->GetTable(CTableContainer::TABLE_SYSTEM_EFFECT)) : nullptr;
    for (std::uint8_t a = kChartFirst; a <= kChartLast; ++a) {
        const std::string nameLine = "Info" + std::to_string(a);
        AddInfoLine(*m_pmdbInfo, nameLine.c_str(), FormatFixed(L"%ls: ", {Logic_GetBattleAttributeName(a)}, 1023),
                    kBody, kLeft, Logic_GetBattleAttributeColor(a));
        const auto* effect = effects ? static_cast<const sSYSTEM_EFFECT_TBLDAT*>(
                                           effects->FindDataWithEffectCode(GetBattleAttributeEffectCode(a)))
                                     : nullptr;
        std::wstring format;
        // Without an effect record or its text, the row keeps just the attribute name added above.
        if (!effect || !FindTableText(kTextSystemEffects, effect->dwEffect_Info_Text, format))
            continue;
        // The offset of 6 keeps the names apart: attributes 1 to 5 use "Info1" to "Info5" for
        // their names and "Info7" to "Info11" for their effects.
        const std::string effectLine = "Info" + std::to_string(a + 6);
        const int value = static_cast<int>(GetBattleAttributeEffectApplyValue(a));
        // The table's text is itself the format string and gets one int, so its placeholder must
        // suit that. The last argument puts the effect on the same row as the attribute's name.
        AddInfoLine(*m_pmdbInfo, effectLine.c_str(), FormatFixed(format, {value}, 511), kBody, kLeft, kText, 0, true);
    }
}

// Lists each found quest as a title followed by its text lines. A null list leaves the box cleared
// and drawn empty.
void CInfoWindowGui::SetQuestSearch(const std::list<sQUEST_SEARCH_INFO>* pList)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    if (pList) {
        // Both numbers are 8-bit: past 255 a line takes over the one of the same number.
        std::uint8_t title = 0, line = 100;
        for (const sQUEST_SEARCH_INFO& entry : *pList) {
            AddInfoLine(*m_pmdbInfo, std::to_string(title).c_str(), entry.pwstrTitle ? *entry.pwstrTitle : L"", kTitle,
                        kLeft, kSearchTitle);
            if (entry.plistText)
                for (const std::wstring& text : *entry.plistText)
                    AddInfoLine(*m_pmdbInfo, std::to_string(line++).c_str(), text, kTitle, kLeft, kSearchLine);
            ++title;
            // The title number has already moved on, so the gap goes only between entries: with
            // three entries it follows the first and the second but not the last.
            if (title < pList->size())
                m_pmdbInfo->SetBlankLine(kBlankLine);
        }
    }
    m_pmdbInfo->DrawItem();
}

// Shows a quest title above its goal. kNone means that part is absent and adds nothing, whereas an
// id without a record shows the text from QuestTextMissing, so the two cases look different on
// screen.
void CInfoWindowGui::SetQuestIndicateInfo(unsigned int uiTitle, unsigned int uiGoal)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    if (uiTitle != kNone) {
        const sQUEST_TEXT_DATA_TBLDAT* record = FindQuestText(uiTitle);
        const std::wstring text = record
                                      ? gui::GetHtmlFromMemoryString(record->wstrText.c_str(),
                                                                     static_cast<int>(record->wstrText.size()), false)
                                      : QuestTextMissing(uiTitle);
        AddInfoLine(*m_pmdbInfo, "QuestInfoTitle", text, kTitle, kCentre, kText);
    }
    // Added outside both conditions, so the gap is there even when the title or the goal is
    // absent.
    m_pmdbInfo->SetBlankLine(kBlankLine);
    if (uiGoal != kNone) {
        if (const sQUEST_TEXT_DATA_TBLDAT* record = FindQuestText(uiGoal))
            AddInfoLine(
                *m_pmdbInfo, "QuestInfoGoal",
                gui::GetHtmlFromMemoryString(record->wstrText.c_str(), static_cast<int>(record->wstrText.size()), true),
                kBody, kCentre, kText);
        else
            AddInfoLine(*m_pmdbInfo, "QuestInfoGoal", QuestTextMissing(uiGoal), kTitle, kCentre, kText);
    }
    m_pmdbInfo->DrawItem();
}

// Builds the recipe box from top to bottom: name and type, requirements, materials, products,
// cost. Each heading is looked up separately, so a missing heading text drops only that line and
// the entries beneath it still appear. A null recipe keeps the previous contents.
void CInfoWindowGui::SetRecipeInfo(const sITEM_RECIPE_TBLDAT* pRecipe)
{
    if (!m_pmdbInfo || !pRecipe)
        return;
    gui::CMDStaticBox& box = *m_pmdbInfo;
    box.Clear();
    std::wstring name;
    // An unknown name id is printed in place of the name, so the title line is present either way.
    if (!FindTableText(kTextItems, pRecipe->dwName, name))
        name = FormatFixed(L"Not exist ITEM_TEXT_TABLE of index : %d", {static_cast<int>(pRecipe->dwName)}, 127);
    AddInfoLine(box, "RecipeName", name, kTitle, kLeft, kText);

    box.SetBlankLine(kBlankLine);
    AddInfoLine(box, "RecipeType", Logic_GetQuiboMixSkillName(pRecipe->byRecipe_Type), kBody, kRight, kEffect);

    std::wstring text;
    if (LookUpDisplayText("DST_INFOWINDOW_USE_STATE", text))
        AddInfoLine(box, "UseRequirements", text, kBody, kLeft, kText);
    // This line and the level line below are drawn in kUnmet for every recipe. The method compares
    // nothing with the player's own skill or level.
    if (LookUpDisplayText("DST_GAUGEL_GAUGEL_NAME", text))
        AddInfoLine(box, "UseRequirementsData", text, kBody, kLeft, kUnmet);
    if (FormatDisplayText("DST_INFOWINDOW_MAKE_LEVEL", {static_cast<unsigned int>(pRecipe->byNeed_Mix_Level)}, text,
                          31))
        AddInfoLine(box, "MakeLevel", text, kBody, kLeft, kUnmet);

    box.SetBlankLine(kBlankLine);
    if (LookUpDisplayText("DST_INFOWINDOW_RECIPE_MAT", text))
        AddInfoLine(box, "Materials", text, kBody, kLeft, kText);
    for (int m = 0; m < sITEM_RECIPE_TBLDAT::kMaterials; ++m) {
        const std::uint32_t item = pRecipe->asMaterial[m].itemTblidx;
        // Skips unused slots and ids without an item record. The line keeps its slot number, so
        // materials in slots 0 and 2 are named "Material0" and "Material2".
        if (item == kNone || !SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, item))
            continue;
        const std::string line = "Material" + std::to_string(m);
        AddInfoLine(box, line.c_str(), Logic_GetItemName(item), kBody, kLeft, kEffect);
    }

    box.SetBlankLine(kBlankLine);
    if (LookUpDisplayText("DST_INFOWINDOW_CREATE_ITEM", text))
        AddInfoLine(box, "CreateItems", text, kBody, kLeft, kText);
    for (int c = 0; c < sITEM_RECIPE_TBLDAT::kProducts; ++c) {
        const std::uint32_t item = pRecipe->asCreateItem[c].itemTblidx;
        // kNone is filtered out before the lookup. The record is kept here, unlike in the material
        // loop, because the product line also needs the item's rank.
        const auto* record =
            item == kNone ? nullptr : SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, item);
        if (!record)
            continue;
        const std::string line = "Create" + std::to_string(c);
        // The doubled percent sign prints as a single one, so a stored value of 30 ends the line
        // with "30%)".
        AddInfoLine(box, line.c_str(),
                    FormatFixed(L"%s(%s, %d%%)",
                                {Logic_GetItemName(item), Logic_GetItemRankName(record->byRank),
                                 static_cast<int>(pRecipe->asCreateItem[c].byRateOrQuantity)},
                                127),
                    kBody, kLeft, kEffect);
    }

    box.SetBlankLine(kBlankLine);
    if (LookUpDisplayText("DST_INFOWINDOW_MAKE_KOLDA", text))
        AddInfoLine(box, "NeedMakeKolda", text, kBody, kLeft, kText);
    if (FormatDisplayText("DST_INFOWINDOW_KOLDA", {Logic_FormatKold(pRecipe->dwNeed_Mix_Kolda)}, text, 127))
        AddInfoLine(box, "NeedMakeKoldaData", text, kBody, kLeft, kEffect);

    box.SetBlankLine(kBlankLine);
    box.DrawItem();
}

// Adds the closing notes to a box that other code has already begun: it does not clear, but it
// does draw. bLimitStateLine says that the row just above can take the stack count beside it.
void CInfoWindowGui::SetQmxItemInfo_Notes(const sCASHITEM& cashItem, const sITEM_TBLDAT& record, bool bLimitStateLine)
{
    if (!m_pmdbInfo)
        return;
    gui::CMDStaticBox& box = *m_pmdbInfo;
    // Items that do not stack get no count. Otherwise the count joins the previous row when
    // bLimitStateLine is set, or starts its own row after a gap. Five items of a stack of 20 read
    // "5 / 20".
    if (record.byMax_Stack > 1) {
        if (!bLimitStateLine)
            box.SetBlankLine(kBlankLine);
        AddInfoLine(box, "StackCountInfo",
                    FormatFixed(L"%d / %d",
                                {static_cast<int>(cashItem.byStackCount), static_cast<int>(record.byMax_Stack)}, 1023),
                    kBody, kRight, kQuestName, 10, bLimitStateLine);
    }
    std::wstring text;
    // Only equip types 0 to 2 and 6 get the preview hint; other types go straight on to the sender
    // note.
    if (const std::uint8_t equip = record.byEquip_Type; equip <= 2 || equip == 6) {
        box.SetBlankLine(kBlankLine);
        if (LookUpDisplayText("DST_INFOWINDOW_PREVIEW_MANUAL", text))
            AddInfoLine(box, "previewmanual", text, kBody, kLeft, kText);
    }
    box.SetBlankLine(kBlankLine);
    const std::wstring sender = vyr_text::a_wstring(cashItem.awchSenderName, 16);
    if (FormatDisplayText("DST_PRESENT_SENDER", {sender}, text, 127))
        AddInfoLine(box, "SenderNote", text, kBody, kLeft, kText);
    // Noon still counts as morning; the afternoon counts its hours from 1.
    const bool afternoon = cashItem.byHour > 12;
    std::wstring half;
    // The half-day text must be found first, because it is one of the values of the date format.
    // If either step fails, the date line is left out. Hour 15 is passed as 3 together with the PM
    // text, and hour 9 stays 9 with the AM text.
    if (LookUpDisplayText(afternoon ? "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_PM" : "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_AM",
                          half) &&
        FormatDisplayText("DST_MAILSYSTEM_MAIL_SENDDATE",
                          {cashItem.wYear, cashItem.byMonth, cashItem.byDay, half,
                           static_cast<std::uint32_t>(afternoon ? cashItem.byHour - 12 : cashItem.byHour),
                           cashItem.byMinute},
                          text, 127))
        AddInfoLine(box, "DateNote", text, kBody, kLeft, kText);
    box.DrawItem();
}
