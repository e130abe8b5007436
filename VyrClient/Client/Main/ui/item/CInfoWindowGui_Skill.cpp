// The information window's skill, buff and skill-tree pages. Owners' factors
// are read at each fill: the window does not tick while it stays open.
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"

#include <cstring>
#include <initializer_list>

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/item/stSkillUpgradeInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobQZBSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobSkill.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CMDStaticBox.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/ChatCommandTable.h"
#include "shared/tables/CommonConfigTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/UseItemTable.h"
#include "shared/text/VyrTextFormat.h"
#include "VyrClient/Client/Main/ui/item/InfoWindowStyle.h"

namespace infoskill_detail {

using namespace infowindow_style;
// The height given to a blank line. It is stored in the record and passed to the box alike, so
// that both describe the same gap.
constexpr int kBlank = 5;

// Colours hold blue in the high byte and red in the low one: SetSkillUpgradeInfo calls kLearned
// (0xFF9E26) blue and kWarning (0x7C6AF3) red. kWorse, 0x0000FF, is therefore red and not blue; a
// new colour has to be written in the same order.
constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kGray = 0xB4B4B4;
constexpr unsigned int kLearned = 0xFF9E26;
constexpr unsigned int kNotLearned = 0xEABF94;
constexpr unsigned int kRp = 0x44A8FF;
constexpr unsigned int kActive = 0x50FAAC;
constexpr unsigned int kPassive = 0x5AFEB0;
constexpr unsigned int kWarning = 0x7C6AF3;
constexpr unsigned int kBetter = 0x00FF00;
constexpr unsigned int kWorse = 0x0000FF;

// Text categories of the text tables.
constexpr int kActionTexts = 0, kChatCommandTexts = 1, kQZBTexts = 2, kItemTexts = 3, kSkillTexts = 7;

// Values compared with Requester(). A request from the quick slot leaves out the next grade in
// SetSkillInfo, and one from the avatar gauge is needed for the drop line of a buff.
constexpr int kQuickSlotRequest = 4;
constexpr int kAvatarGaugeRequest = 1;

// The display text of a key used as a format with the values. False when the
// key has no text and the line is to be left out.
bool Display(std::wstring& out, const std::string& key, std::initializer_list<SVyrFormatArg> args = {})
{
    // Callers use the string only after a true result. Where one carries on after false, as with
    // the item type name in SetSkillInfo_NameGradeClass, it clears the string first so that no
    // half-made or earlier text gets in.
    return CInfoWindowGui::FormatText(key, args, out);
}

// A text of the text tables; a single space for a missing one.
std::wstring TableText(int category, unsigned int id)
{
    // Every link of the chain may be null, and a null one leads to the same single space as a
    // missing text. A page can therefore add a name or note line without checking, and the line
    // keeps its place.
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(category) : nullptr;
    std::wstring text;
    if (!texts || !texts->GetText(id, &text))
        return L" ";
    return text;
}

std::wstring Number(unsigned long long value)
{
    return std::to_wstring(value);
}

// Builds item names and always passes two values. A format with one conversion, such as "Apply%d",
// ignores the second, which is why some callers pass a plain 0 for it. Results longer than 63
// characters are cut, so formats must stay short enough for the names to remain distinct.
std::string Formatted(const char* format, int a, int b)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The unsigned counterpart of Formatted, for table ids that may not fit an int. The format must
// hold exactly one %u.
std::string Named(const char* format, unsigned int value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The owner whose factors change a skill's numbers. The serial is looked up at each call instead
// of a pointer being kept, and the result is null when the object found is not an actor.
CQelSobActor* OwnerOf(std::uint32_t serial)
{
    return dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
}

// Picks the colour for a number that the owner may have changed. Costs and times, where less is
// good for the player, pass DECISION_LOWER_IS_B; effect values, durations and ranges, where more
// is good, pass DECISION_LOWER_IS_A. The wrong one would swap green and red. The equal colour is
// for a number that has not changed.
unsigned int Decide(float base, float current, CGuiFunctor::DECISION decision, unsigned int equal)
{
    return CGuiFunctor::GetInstance()->ColorDecisionF(base, current, decision, equal, kBetter, kWorse);
}

// Tells which window asked for the information, since some lines depend on it. Without a manager
// the answer is kNoRequester.
int Requester()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    return info ? info->GetRequestGui() : CInfoWndManager::kNoRequester;
}

// The values lie at odd places in the byte block, the first at byte 1, so they are copied out with
// memcpy; reading them through a cast pointer could be misaligned and would break the aliasing
// rules. The caller must keep offset + 4 within the block.
float ParameterFloat(const sVYR_BUFF_PARAMETER& block, std::size_t offset)
{
    float value;
    std::memcpy(&value, block.abyData + offset, sizeof value);
    return value;
}

// Reads the same block as ParameterFloat but as a whole number. Nothing in the bytes tells the two
// apart, so the caller has to know from byte 0 which kind of buff it holds.
std::uint32_t ParameterWord(const sVYR_BUFF_PARAMETER& block, std::size_t offset)
{
    std::uint32_t value;
    std::memcpy(&value, block.abyData + offset, sizeof value);
    return value;
}

// Where the values of the two effects and the automatic recovery's counts lie in the block.
constexpr std::size_t kFirstValue = 1, kSecondValue = 24;
// The recovery's config index shares byte 1 with the first effect value. The two counts lie 8
// bytes after the two value positions: 1 + 8 = 9 and 24 + 8 = 32. These offsets hold only when
// byte 0 of the block is kAutoRecover.
constexpr std::size_t kRecoverConfig = 1, kRecoverRemain = 9, kRecoverMax = 32;
constexpr std::uint8_t kAutoRecover = 4;

// The effect's code, or kNone when the id has no record, so that callers can compare or switch on
// it without a null check.
std::uint32_t EffectCode(unsigned int effectId)
{
    const sSYSTEM_EFFECT_TBLDAT* effect = Logic_GetSystemEffectDataFromTable(effectId);
    return effect ? effect->effectCode : kNone;
}

// Follows an item to its use record, which holds the effects and the keep time. A null item gives
// null, so a buff without an item can be passed straight in.
const sUSE_ITEM_TBLDAT* UseItemOf(const sITEM_TBLDAT* item)
{
    return item ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, item->dwUse_Item_Tblidx)
                : nullptr;
}

} // namespace infoskill_detail

using namespace infoskill_detail;

// Begins a page. The record and the box are emptied together; clearing just one would leave lines
// of the last page in the other. The box may be absent, and the record is then still kept.
void CInfoWindowGui::SkillClear()
{
    m_vecSkillLines.clear();
    if (m_pmdbInfo)
        m_pmdbInfo->Clear();
}

// Adds a line to the record and to the box. The name is the line's identity: a second line of the
// same name takes the place of the first instead of following it. Lines that are to stand together
// on one page therefore need different names, which is what the "Grayed" suffix and the numbers in
// the effect names are for.
void CInfoWindowGui::SkillLine(const std::string& name, const std::wstring& text, unsigned int font, unsigned int align,
                               unsigned int colour, int x, int attach)
{
    // The box replaces an item of the same name in place, so the record does too.
    SSkillLine line{name, text, font, align, colour, x, attach, 0};
    // Blank entries are passed over, because they stand for gaps and must not be replaced by a
    // text line.
    auto same = std::find_if(m_vecSkillLines.begin(), m_vecSkillLines.end(),
                             [&](const SSkillLine& l) { return l.nBlank == 0 && l.strName == name; });
    if (same != m_vecSkillLines.end())
        *same = line;
    else
        m_vecSkillLines.push_back(line);
    if (m_pmdbInfo)
        m_pmdbInfo->SetItem(text.c_str(), name.c_str(), font, align, colour, x, attach);
}

// Adds a gap. Blank lines have no name to match, so each call adds another one, and the callers
// decide beforehand whether a gap is wanted.
void CInfoWindowGui::SkillBlankLine()
{
    SSkillLine line;
    line.nBlank = kBlank;
    m_vecSkillLines.push_back(line);
    if (m_pmdbInfo)
        m_pmdbInfo->SetBlankLine(kBlank);
}

// Called once at the end of a fill, after the last line has been set, so that the box is drawn
// with the complete page.
void CInfoWindowGui::SkillRedraw()
{
    if (m_pmdbInfo)
        m_pmdbInfo->DrawItem();
}

// Adds the line only while the developer information is visible. Otherwise a failed fill leaves
// the page without a message.
void CInfoWindowGui::SkillError(const std::string& name, const std::wstring& text, unsigned int font,
                                unsigned int colour)
{
    if (Logic_IsUIDevInfoVisible())
        SkillLine(name, text, font, kLeft, colour);
}

// Sends a state to the page that fills it. The pointer carries no type, so the state alone decides
// what it is cast to, and a state paired with other data would be misread without warning. False
// means that the state is not one of these pages; true says only that a page was chosen, even if
// its data was null.
bool CInfoWindowGui::SetInfoByState(int state, void* data)
{
    switch (state) {
    // Skills, buffs and the skill tree.
    case 7: SetSkillInfo(static_cast<CQelSobSkill*>(data)); return true;
    case 8: SetNotLearnSkillInfo(static_cast<sSKILL_TBLDAT*>(data)); return true;
    // Here the pointer is not an address but the flag bits themselves, carried in the pointer's
    // value. It must never be dereferenced.
    case 9: SetSkillRQInfo(static_cast<int>(reinterpret_cast<std::intptr_t>(data))); return true;
    // State 10 and state 16 reach different overloads of SetBuffInfo, chosen by the cast: this one
    // shows a live buff with its remaining time, the other just a skill record.
    case 10: SetBuffInfo(static_cast<CQelSobBuff*>(data)); return true;
    case 11: SetQZBSkillInfo(static_cast<CQelSobQZBSkill*>(data)); return true;
    case 12: SetNotLearnQZBSkillInfo(static_cast<sQZB_SET_TBLDAT*>(data)); return true;
    case 14: SetActionSkillInfo(static_cast<CQelSobActionSkill*>(data)); return true;
    case 16: SetBuffInfo(static_cast<sSKILL_TBLDAT*>(data)); return true;
    case 18: SetFakeBuffInfo(static_cast<sQelFakeBuff*>(data)); return true;
    case 26: SetSkillUpgradeInfo(static_cast<stSkillUpgradeInfo*>(data)); return true;
    default: return false;
    }
}

// ---- skills -----------------------------------------------------------------

void CInfoWindowGui::SetSkillInfo(CQelSobSkill* pSkill)
{
    // The old page goes before the data is checked, so a failed fill does not leave the previous
    // skill's text on show.
    SkillClear();
    auto* attr = pSkill ? dynamic_cast<CQelSobSkillAttr*>(pSkill->GetSobAttr()) : nullptr;
    if (!attr) {
        SkillError("Error", L"SetSkillInfo CQelSobSkill* pSkill is NULL", 1, kText);
        return;
    }
    // The page is filled from the skill's own copy of the record, while the table's record serves
    // as the measure for the colours. Without a table record the copy is compared with itself, and
    // then only the owner's factors can change a colour. The order of the calls below is the order
    // of the lines on the page.
    sSKILL_TBLDAT* shown = &attr->m_sSkillTbl;
    // The record as the table holds it, before the owner's passive skills.
    sSKILL_TBLDAT* base = attr->m_pSkillTbl ? const_cast<sSKILL_TBLDAT*>(attr->m_pSkillTbl) : shown;
    SetSkillInfo_NameGradeClass(shown, 1);
    SetSkillInfo_UseCondition(shown, base, 0, pSkill);
    SetSkillInfo_EffectData(shown, kEffect, 0, pSkill);
    SetSkillInfo_AppointApply(shown, base);
    SetSkillInfo_Parameter(pSkill, shown, base, 0);
    SetSkillInfo_Usable(shown);

    // The next grade follows in gray unless the quick slot asked or this is the last grade. It is
    // read straight from the table and passed without a skill object, so no factors of the owner
    // are applied and no number is coloured as better or worse.
    if (Requester() != kQuickSlotRequest && shown->dwNext_Skill_Tblidx != kNone) {
        if (sSKILL_TBLDAT* next = Logic_GetSkillDataFromTable(shown->dwNext_Skill_Tblidx)) {
            SkillBlankLine();
            std::wstring text;
            if (Display(text, "DST_SKILL_GRADE", {static_cast<int>(next->bySkill_Grade)}))
                SkillLine("NextSkillGrade", text, 0, kLeft, kGray);
            SetSkillInfo_LearnCondition(next, 1);
            SetSkillInfo_UseCondition(next, next, 1, nullptr);
            SetSkillInfo_EffectData(next, kGray, 1, nullptr);
            SkillBlankLine();
            SetSkillInfo_Parameter(nullptr, next, next, 1);
            // The form lines have the same names as those of the current grade. A form that both
            // grades share is rewritten where it stands, and only forms new to the next grade add
            // a line here.
            SetSkillInfo_Usable(next);
        }
    }
    SkillRedraw();
}

// The page of a skill the player does not have. There is no skill object and so no owner: the
// numbers are the table's own, and the record is passed as its own base. Unlike SetSkillInfo it
// shows the learning conditions of this very record.
void CInfoWindowGui::SetNotLearnSkillInfo(sSKILL_TBLDAT* pData)
{
    SkillClear();
    if (!pData) {
        SkillError("Error", L"SetNotLearnSkillInfo sSKILL_TBLDAT* pData is NULL", 1, kText);
        return;
    }
    SetSkillInfo_NameGradeClass(pData, 0);
    SetSkillInfo_LearnCondition(pData, 0);
    SetSkillInfo_UseCondition(pData, pData, 0, nullptr);
    SetSkillInfo_EffectData(pData, kEffect, 0, nullptr);
    SetSkillInfo_AppointApply(pData, nullptr);
    SetSkillInfo_Parameter(nullptr, pData, pData, 0);
    SetSkillInfo_Usable(pData);
    SkillRedraw();
}

void CInfoWindowGui::SetSkillInfo_NameGradeClass(sSKILL_TBLDAT* pData, int learned)
{
    if (!pData)
        return;
    const unsigned int colour = learned ? kLearned : kNotLearned;
    SkillLine("SkillName", TableText(kSkillTexts, pData->dwSkill_Name), 1, kLeft, colour);
    std::wstring text;
    // The grade is an item of its own, attached and aligned to the right, so that it can use
    // another font than the name. If its text is missing the name still stands.
    if (Display(text, "DST_SKILL_GRADE", {static_cast<int>(pData->bySkill_Grade)}))
        SkillLine("SkillGrade", text, 0, kRight, colour, 10, 1);
    SkillBlankLine();
    static const char* const kClassKeys[] = {"DST_SKILL_TYPE_PASSIVE", "DST_SKILL_TYPE_ACTIVE", "DST_SKILL_TYPE_QZB"};
    static const unsigned int kClassColours[] = {kPassive, kActive, kRp};
    // The class is used as an index into both arrays: 0 passive, 1 active, 2 QZB. The range test
    // has to come first; a class of 3 or more shows no class line.
    if (pData->bySkill_Class < 3 && Display(text, kClassKeys[pData->bySkill_Class]))
        SkillLine("SkillClass", text, 0, kCentre, kClassColours[pData->bySkill_Class]);
    if (pData->dwNote != kNone) {
        SkillBlankLine();
        SkillLine("SkillNote", TableText(kSkillTexts, pData->dwNote), 0, kLeft, kText);
    }
    // 255 means that no item has to be worn. If the type has no name or no text, the name is made
    // empty and the warning is shown all the same, so the player still learns that an item is
    // needed.
    if (pData->byRequire_Item_Type != 255) {
        SkillBlankLine();
        std::wstring typeName;
        if (const char* key = Logic_GetItemTypeName(pData->byRequire_Item_Type); !key || !Display(typeName, key))
            typeName.clear();
        if (Display(text, "DST_SKILL_MUST_EQUIP_ITEM", {typeName}))
            SkillLine("SkillItemLimit", text, 0, kLeft, kWarning);
    }
}

// Shows the LP and EP costs and the RP bonus. Whether a cost line appears is decided by pCheck,
// the table record, and the number in it comes from pShown. A cost that passives have brought down
// to 0 is therefore still listed, as 0.
void CInfoWindowGui::SetSkillInfo_UseCondition(sSKILL_TBLDAT* pShown, sSKILL_TBLDAT* pCheck, int grayed,
                                               CQelSobSkill* pSkill)
{
    if (!pShown || !pCheck)
        return;
    const std::string suffix = grayed ? "Grayed" : "";
    std::wstring text;
    // One gap for both costs, and none when the skill has neither, so that no empty space is left
    // on the page.
    if (pCheck->dwRequire_LP != 0 || pCheck->wRequire_EP != 0)
        SkillBlankLine();
    if (pCheck->dwRequire_LP != 0 && Display(text, "DST_SKILL_LP_CONSUMPTION", {pShown->dwRequire_LP}))
        SkillLine("RequireLP" + suffix, text, 0, kLeft, grayed ? kGray : kWarning);
    if (pCheck->wRequire_EP != 0) {
        float value = static_cast<float>(pShown->wRequire_EP);
        unsigned int colour = grayed ? kGray : kActive;
        // The owner's factor is applied on top of the skill's own copy. With 100 in the table, 90
        // in the copy and a factor of 0.5, the line says 45 and its colour comes from comparing 45
        // with 100. The shown number is cut to a whole one after the colour has been decided.
        if (pSkill) {
            value *= Logic_GetRequiredEPFactor(OwnerOf(pSkill->GetOwnerID()));
            colour = Decide(static_cast<float>(pCheck->wRequire_EP), value, CGuiFunctor::DECISION_LOWER_IS_B, kActive);
        }
        if (Display(text, "DST_SKILL_EP_CONSUMPTION", {static_cast<int>(value)}))
            SkillLine("RequireEP" + suffix, text, 0, kLeft, colour);
    }
    auto* attr = pSkill ? dynamic_cast<CQelSobSkillAttr*>(pSkill->GetSobAttr()) : nullptr;
    // The bonus belongs to a skill object and is not in the table record, so skills not yet
    // learned and the gray next grade never show it. A type outside the cases leaves the key null
    // and adds no line.
    if (attr && attr->m_bRpBonusAuto != 0) {
        const char* key = nullptr;
        switch (attr->m_byRpBonusType) {
        case 0: key = "DST_INFOWND_RPBONUS_KNOCKDOWN"; break;
        case 1: key = "DST_INFOWND_RPBONUS_POWER"; break;
        case 2: key = "DST_INFOWND_RPBONUS_EP"; break;
        case 3: key = "DST_INFOWND_RPBONUS_KEEPTIME"; break;
        case 4: key = "DST_INFOWND_RPBONUS_CASTTIME"; break;
        case 5: key = "DST_INFOWND_RPBONUS_COOLTIME"; break;
        case 255: key = "DST_INFOWND_RPBONUS_USE"; break;
        default: break;
        }
        if (key && Display(text, key))
            SkillLine("RpBonusType", text, 0, kLeft, kRp);
    }
}

// Adds up to two effect lines. lineIndex goes into their names, so the current grade
// (0SkillEffect0, 0SkillEffect1) and the next (1SkillEffect0, 1SkillEffect1) can stand on one page
// without replacing each other.
void CInfoWindowGui::SetSkillInfo_EffectData(sSKILL_TBLDAT* pData, unsigned int colour, int lineIndex,
                                             CQelSobSkill* pSkill)
{
    if (!pData)
        return;
    if (pData->dwSkill_Effect_1 != kNone)
        SkillBlankLine();
    const unsigned int ids[2] = {pData->dwSkill_Effect_1, pData->dwSkill_Effect_2};
    const unsigned char types[2] = {pData->bySkill_Effect_Type_1, pData->bySkill_Effect_Type_2};
    const double values[2] = {pData->dSkill_Effect_Value_1, pData->dSkill_Effect_Value_2};
    auto* attr = pSkill ? dynamic_cast<CQelSobSkillAttr*>(pSkill->GetSobAttr()) : nullptr;
    // The colour is measured against the table's values, not against pData, which for a learned
    // skill is the copy that passives have already changed.
    const sSKILL_TBLDAT* base = attr && attr->m_pSkillTbl ? attr->m_pSkillTbl : pData;
    const double baseValues[2] = {base->dSkill_Effect_Value_1, base->dSkill_Effect_Value_2};
    for (int k = 0; k < 2; ++k) {
        if (ids[k] == kNone)
            continue;
        float value = static_cast<float>(values[k]);
        unsigned int lineColour = colour;
        // Tells whether the text function may choose the line's colour. It may not for gray lines,
        // which must stay gray, nor where the comparison below has already given the line a
        // colour.
        bool mayOverride = colour != kGray;
        if (pSkill) {
            const sSYSTEM_EFFECT_TBLDAT* effect = Logic_GetSystemEffectDataFromTable(ids[k]);
            if (effect) {
                // Effects of this type are also scaled by the owner. With 100 in the table, 110 in
                // the copy and a factor of 1.2, the line shows 132, compared with 100. Other
                // effects show the copy's value as it is.
                if (effect->byActive_Effect_Type == 1)
                    value *= Logic_GetDOTValueFactor(OwnerOf(pSkill->GetOwnerID()));
                lineColour = Decide(static_cast<float>(baseValues[k]), value, CGuiFunctor::DECISION_LOWER_IS_A, colour);
                // Still having the normal colour means that the value has not changed, and the
                // text function may then use its own. A changed value keeps its better or worse
                // colour.
                mayOverride = mayOverride && lineColour == colour;
            } else {
                mayOverride = false;
            }
        }
        std::wstring text;
        if (Logic_GetSystemEffectText(ids[k], value, text, types[k], pData, mayOverride ? &lineColour : nullptr,
                                      nullptr))
            SkillLine(Formatted("%dSkillEffect%d", lineIndex, k), text, 0, kLeft, lineColour);
        else
            SkillError(Named("SystemEffectId(%u) Error", ids[k]), text, 0, kWarning);
    }
}

// Turns the appoint target, apply target and range into one text with the area sizes and the
// target count. pBase serves only for colouring the sizes; it is null for a skill not yet learned,
// which then gets the plain colour.
void CInfoWindowGui::SetSkillInfo_AppointApply(sSKILL_TBLDAT* pShown, sSKILL_TBLDAT* pBase)
{
    if (!pShown)
        return;
    SkillBlankLine();
    const int appoint = pShown->byAppoint_Target, apply = pShown->byApply_Target, range = pShown->byApply_Range;
    if (appoint == 0 && apply == 0 && range == 0) {
        SetSkillInfo_AppointApplySetString("DST_SKILL_TARGET_AND_RANGE_INFO1", 0, 0, 0, nullptr, 0);
        return;
    }
    struct SRow {
        int appoint, apply;
        const char* keys[5]; // by range; null where the combination is unknown
    };
    // Rows are found by the first two numbers and the text by the range, which is the index into
    // keys. Appoint 1, apply 1, range 2 gives DST_SKILL_TARGET_AND_RANGE_INFO12. Each pair of
    // numbers must appear in one row only, as the search below does not stop at the first match.
    static const SRow kRows[] = {
        {0, 1, {nullptr, "DST_SKILL_TARGET_AND_RANGE_INFO2", "DST_SKILL_TARGET_AND_RANGE_INFO3", nullptr, nullptr}},
        {0, 2, {nullptr, "DST_SKILL_TARGET_AND_RANGE_INFO4", "DST_SKILL_TARGET_AND_RANGE_INFO5", nullptr, nullptr}},
        {0, 3, {nullptr, "DST_SKILL_TARGET_AND_RANGE_INFO7", "DST_SKILL_TARGET_AND_RANGE_INFO8", nullptr, nullptr}},
        {0, 5, {nullptr, "DST_SKILL_TARGET_AND_RANGE_INFO26", "DST_SKILL_TARGET_AND_RANGE_INFO27", nullptr, nullptr}},
        {1,
         1,
         {"DST_SKILL_TARGET_AND_RANGE_INFO9", "DST_SKILL_TARGET_AND_RANGE_INFO11", "DST_SKILL_TARGET_AND_RANGE_INFO12",
          "DST_SKILL_TARGET_AND_RANGE_INFO13", "DST_SKILL_TARGET_AND_RANGE_INFO35"}},
        {1,
         2,
         {"DST_SKILL_TARGET_AND_RANGE_INFO14", "DST_SKILL_TARGET_AND_RANGE_INFO15", "DST_SKILL_TARGET_AND_RANGE_INFO35",
          nullptr, nullptr}},
        {1,
         3,
         {"DST_SKILL_TARGET_AND_RANGE_INFO17", "DST_SKILL_TARGET_AND_RANGE_INFO18", "DST_SKILL_TARGET_AND_RANGE_INFO19",
          nullptr, nullptr}},
        {1,
         5,
         {"DST_SKILL_TARGET_AND_RANGE_INFO28", "DST_SKILL_TARGET_AND_RANGE_INFO29", "DST_SKILL_TARGET_AND_RANGE_INFO30",
          nullptr, nullptr}},
        {2, 1, {nullptr, "DST_SKILL_TARGET_AND_RANGE_INFO20", "DST_SKILL_TARGET_AND_RANGE_INFO21", nullptr, nullptr}},
        {2, 2, {nullptr, "DST_SKILL_TARGET_AND_RANGE_INFO22", "DST_SKILL_TARGET_AND_RANGE_INFO23", nullptr, nullptr}},
        {2, 3, {nullptr, "DST_SKILL_TARGET_AND_RANGE_INFO24", "DST_SKILL_TARGET_AND_RANGE_INFO25", nullptr, nullptr}},
        {2, 5, {nullptr, "DST_SKILL_TARGET_AND_RANGE_INFO31", "DST_SKILL_TARGET_AND_RANGE_INFO32", nullptr, nullptr}},
    };
    if (appoint == 1 && apply == 0) {
        // A visit or a warp names its own target line; other skills of this kind have none.
        const char* key = nullptr;
        // The first effect that matches decides: code 62 gives INFO33 and code 78 gives INFO6. The
        // range plays no part for this pair of numbers, and without a matching effect no line is
        // added.
        for (unsigned int id : {pShown->dwSkill_Effect_1, pShown->dwSkill_Effect_2}) {
            const std::uint32_t code = EffectCode(id);
            if (code == 62 || code == 78) {
                key = code == 62 ? "DST_SKILL_TARGET_AND_RANGE_INFO33" : "DST_SKILL_TARGET_AND_RANGE_INFO6";
                break;
            }
        }
        if (key)
            SetSkillInfo_AppointApplySetString(key, 0, 0, 0, nullptr, 0);
    } else {
        const char* key = nullptr;
        // The range is tested before it is used as an index, because keys has five entries and the
        // number comes straight from the record.
        for (const SRow& row : kRows)
            if (row.appoint == appoint && row.apply == apply && range < 5)
                key = row.keys[range];
        // Both a pair without a row and a null entry within a row arrive here as unknown
        // combinations.
        if (!key) {
            const int offending = appoint > 2 ? appoint : (range > 4 ? range : apply);
            RWS_WARNING(false, "Unknown: " << static_cast<char>(offending));
            SetSkillInfo_AppointApplySetString("", 0, 0, 0, pBase, 0);
        } else if (range == 0) {
            // Range 0 passes no sizes, so its texts are shown without values. Range 2 passes both
            // sizes; ranges 1, 3 and 4 have one size, and the second is given as 0 so that it is
            // left out of the text.
            SetSkillInfo_AppointApplySetString(key, 0, 0, 0, nullptr, 0);
        } else if (range == 2) {
            SetSkillInfo_AppointApplySetString(key, pShown->byApply_Area_Size_1, pShown->byApply_Area_Size_2,
                                               pShown->byApply_Target_Max, pBase, 0);
        } else {
            SetSkillInfo_AppointApplySetString(key, pShown->byApply_Area_Size_1, 0, pShown->byApply_Target_Max, pBase,
                                               0);
        }
    }
    // This line comes in addition to the one above. Its line index of 1 names it Apply1, so it
    // does not replace Apply0.
    if (pShown->dwFunction_Bit_Flag & 0x200)
        SetSkillInfo_AppointApplySetString("DST_SKILL_TARGET_AND_RANGE_INFO34", 0, 0, 0, nullptr, 1);
}

// Fills the text with as many values as there are numbers to show. The size a comes first, and b
// and c are left out where they are 0: 10, 0, 3 gives the text two values, 10 and 3. The wording
// of the key has to fit the number of values its range passes.
void CInfoWindowGui::SetSkillInfo_AppointApplySetString(std::string key, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                                        sSKILL_TBLDAT* pBase, int lineIndex)
{
    if (key.size() <= 1) {
        SkillError(Formatted("ApplyError %d", lineIndex, 0), L"Invalid UI String Table ID", 0, kWarning);
        return;
    }
    const std::string name = Formatted("Apply%d", lineIndex, 0);
    std::wstring text;
    // Without a first size the text is shown as it stands, and b and c are not looked at.
    if (a == 0) {
        if (Display(text, key))
            SkillLine(name, text, 0, kLeft, kText);
        return;
    }
    unsigned int colour = kText;
    if (pBase)
        colour = Decide(pBase->byApply_Area_Size_1, a, CGuiFunctor::DECISION_LOWER_IS_A, kText);
    bool shown = false;
    if (b != 0) {
        // The colour found for the first size is passed as the equal colour. If the second size
        // has not changed, the first one's verdict stays; if it has, its own replaces it. For a
        // base of 10 by 5 and a shown 12 by 5, the colour of the 12 is kept.
        if (pBase)
            colour = Decide(pBase->byApply_Area_Size_2, b, CGuiFunctor::DECISION_LOWER_IS_A, colour);
        shown = c != 0 ? Display(text, key, {int(a), int(b), int(c)}) : Display(text, key, {int(a), int(b)});
    } else {
        shown = c != 0 ? Display(text, key, {int(a), int(c)}) : Display(text, key, {int(a)});
    }
    if (shown)
        SkillLine(name, text, 0, kLeft, colour);
}

// Shows casting time, duration, cooling time and range. As with the costs, pBase decides whether a
// line appears and pShown supplies the number. The owner's factors are applied only when there is
// a skill object.
void CInfoWindowGui::SetSkillInfo_Parameter(CQelSobSkill* pSkill, sSKILL_TBLDAT* pShown, sSKILL_TBLDAT* pBase,
                                            int grayed)
{
    if (!pShown)
        return;
    // Without a base the record is measured against itself, so the tests below can read pBase
    // freely.
    if (!pBase)
        pBase = pShown;
    CQelSobActor* owner = pSkill ? OwnerOf(pSkill->GetOwnerID()) : nullptr;
    const std::string suffix = grayed ? "Grayed" : "";
    // Gray wins over every comparison, and without a skill object there is no owner whose
    // influence could be shown, so the text keeps its plain colour.
    auto colourOf = [&](float base, float value, CGuiFunctor::DECISION decision) {
        if (grayed)
            return kGray;
        return pSkill ? Decide(base, value, decision, kText) : kText;
    };
    std::wstring text;
    if (pBase->fCasting_Time != 0.0f) {
        float t = pShown->fCasting_Time;
        if (pSkill)
            t *= Logic_GetCastingTimeFactor(owner);
        if (Display(text, "DST_SKILL_CASTTIME", {Logic_GetTimeStringWithMillisecond(t)}))
            SkillLine("CastTime" + suffix, text, 0, kLeft,
                      colourOf(pBase->fCasting_Time, t, CGuiFunctor::DECISION_LOWER_IS_B));
    }
    if (pBase->wKeep_Time != 0) {
        float t = pShown->wKeep_Time;
        if (pSkill) {
            t *= Logic_GetKeepingTimeFactor(owner);
            // The additional time of a damage-over-time effect is added after the factor and is
            // not scaled by it. A keep time of 10 with a factor of 1.5 and 2 more seconds gives
            // 17; adding first would give 18. One of the two effects being of type 1 is enough.
            if (pShown->bySkill_Effect_Type_1 == 1 || pShown->bySkill_Effect_Type_2 == 1)
                t += Logic_GetDOTTimeFactor(owner);
        }
        if (Display(text, "DST_SKILL_DURATIONTIME", {Logic_GetTimeStringWithMillisecond(t)}))
            SkillLine("DurationTime" + suffix, text, 0, kLeft,
                      colourOf(pBase->wKeep_Time, t, CGuiFunctor::DECISION_LOWER_IS_A));
    }
    if (pBase->wCool_Time != 0) {
        float t = pShown->wCool_Time;
        if (pSkill)
            t *= Logic_GetCoolingTimeFactor(owner);
        if (Display(text, "DST_SKILL_COOLTIME", {Logic_GetTimeStringWithMillisecond(t)}))
            SkillLine("CoolTime" + suffix, text, 0, kLeft,
                      colourOf(pBase->wCool_Time, t, CGuiFunctor::DECISION_LOWER_IS_B));
    }
    if (pBase->fUse_Range_Max != 0.0f) {
        // A dash reaches further than the range it is compared with.
        float r = pShown->fUse_Range_Max + (pShown->bDash_Able ? 25.0f : 0.0f);
        // The line shows the range cut to a whole number, while the colour is decided on the uncut
        // one.
        if (Display(text, "DST_SKILL_USERANGE", {static_cast<int>(r)}))
            SkillLine("UseRange" + suffix, text, 0, kLeft,
                      colourOf(pBase->fUse_Range_Max, r, CGuiFunctor::DECISION_LOWER_IS_A));
    }
}

// Lists the forms in which the skill can be used, always in gray. The gap is added even when no
// bit is set.
void CInfoWindowGui::SetSkillInfo_Usable(sSKILL_TBLDAT* pData)
{
    if (!pData)
        return;
    static const struct {
        const char* name;
        const char* key;
    } kForms[] = {
        {"skilluseinfo_normal", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_NORMAL"},
        {"skilluseinfo_greate_vurevo", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_GREAT_VUREVO"},
        {"skilluseinfo_super_solvan", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_SUPER_SOLVAN"},
        {"skilluseinfo_pure_gumerii", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_PURE_GUMERI"},
        {"skilluseinfo_fervax", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_FERVAX"},
        {"skilluseinfo_spinning_attack", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_SPINNING_ATTACK"},
        {"skilluseinfo_vehicle", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_VEHICLE"},
        {"skilluseinfo_mind_curse", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_MIND_CURSE"},
        {"skilluseinfo_body_curse", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_BODY_CURSE"},
        {"skilluseinfo_change_curse", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_CHANGE_CURSE"},
        {"skilluseinfo_rolling_attack", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_ROLLING_ATTACK"},
        {"skilluseinfo_rabies", "DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_RABIES"},
    };
    SkillBlankLine();
    std::wstring text;
    // The position in kForms is the bit number, so the order of the table is part of the data
    // format: flags of 0x9 give rows 0 and 3, normal and pure gumerii. A row put in the middle
    // would shift the meaning of all bits after it; new forms belong at the end.
    for (std::size_t bit = 0; bit < std::size(kForms); ++bit)
        if ((pData->dwTransform_Use_Info_Bit_Flag & (1u << bit)) && Display(text, kForms[bit].key))
            SkillLine(kForms[bit].name, text, 0, kLeft, kGray);
}

// Shows the level and the earlier skills that are needed. 255 stands for no level and kNone for no
// skill; when the level and the first skill are both unset, neither heading nor gap is added.
void CInfoWindowGui::SetSkillInfo_LearnCondition(sSKILL_TBLDAT* pData, int grayed)
{
    if (!pData || (pData->byRequire_Train_Level == 255 && pData->dwRequire_Skill_Tblidx_Min_1 == kNone))
        return;
    const unsigned int colour = grayed ? kGray : kLearned;
    SkillBlankLine();
    std::wstring text;
    if (Display(text, "DST_SKILL_NEED_TEXT"))
        SkillLine("NeedText", text, 0, kLeft, colour);
    if (pData->byRequire_Train_Level != 255 &&
        Display(text, "DST_SKILL_NEED_LEVEL", {static_cast<int>(pData->byRequire_Train_Level)}))
        SkillLine("RequreLevel", text, 0, kRight, colour);
    const std::pair<const char*, unsigned int> required[] = {{"RequreSkill1", pData->dwRequire_Skill_Tblidx_Min_1},
                                                             {"RequreSkill2", pData->dwRequire_Skill_Tblidx_Min_2}};
    for (const auto& [name, id] : required) {
        if (id == kNone)
            continue;
        // A required skill that is not in the table is traced and passed over, so one bad id does
        // not cost the player the other condition.
        const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(id);
        if (!skill) {
            RWS_TRACE("CInfoWindowGui::SetSkillInfo_LearnCondition : SkillIdx( " << id << " ) is not in the table");
            continue;
        }
        // A required skill without a next grade is the last of its line and is worded as a
        // mastered skill; others use the ordinary wording.
        const char* key = skill->dwNext_Skill_Tblidx == kNone ? "DST_SKILL_NEED_MASTERSKILL" : "DST_SKILL_NEED_SKILL";
        if (Display(text, key, {TableText(kSkillTexts, skill->dwSkill_Name)}))
            SkillLine(name, text, 0, kRight, colour);
    }
}

// ---- buffs ------------------------------------------------------------------

void CInfoWindowGui::SetBuffInfo(CQelSobBuff* pBuff)
{
    SkillClear();
    auto* attr = pBuff ? dynamic_cast<CQelSobBuffAttr*>(pBuff->GetSobAttr()) : nullptr;
    // The icon is needed as well as the attributes, for it keeps the buff's total and elapsed
    // time. A buff without one is treated like a missing buff.
    CQelSobIcon* icon = pBuff ? pBuff->GetIcon() : nullptr;
    if (!attr || !icon) {
        SkillError("Error", L"SetBuffInfo CQelSobBuff* pBuff is NULL", 1, kText);
        return;
    }
    // An item buff takes its effects and duration from the item's use record. A skill buff uses
    // its own copy of the skill record, and its duration is the icon's total, not the table's keep
    // time.
    if (attr->m_byBuffType == CQelSobBuffAttr::kItemBuff)
        SetBuffInfo_Common(const_cast<sITEM_TBLDAT*>(attr->m_pItemTbl));
    else
        SetBuffInfo_Common(&attr->m_sSkillTbl, icon->GetMaxCoolingTime(), nullptr);
    // Byte 0 tells what the rest of the block holds, and it has to be tested before
    // SetBuffInfo_AutoRecover reads counts from it. Such a buff shows a remaining time only once
    // time has begun to run on its icon, whereas other buffs always show one.
    if (attr->m_sParameter.abyData[0] == kAutoRecover) {
        SetBuffInfo_AutoRecover(attr);
        if (icon->GetCoolingTime() > 0.0f)
            SetBuffInfo_RemainTime(icon->GetMaxCoolingTime(), icon->GetCoolingTime());
    } else {
        SetBuffInfo_RemainTime(icon->GetMaxCoolingTime(), icon->GetCoolingTime());
    }
    SetBuffInfo_DropInfo(attr);
    SkillRedraw();
}

// Describes the buff a skill would give, without one being active. The duration is the table's
// keep time and the effect values are the table's too, as there is no parameter block, and no
// remaining time is shown.
void CInfoWindowGui::SetBuffInfo(sSKILL_TBLDAT* pData)
{
    SkillClear();
    if (!pData) {
        SkillError("Error", L"SetBuffInfo sSKILL_TBLDAT* pData is NULL", 1, kText);
        return;
    }
    SetBuffInfo_Common(pData, static_cast<float>(pData->wKeep_Time), nullptr);
    SkillRedraw();
}

void CInfoWindowGui::SetFakeBuffInfo(sQelFakeBuff* pBuff)
{
    SkillClear();
    if (!pBuff) {
        SkillError("Error", L"SetFakeBuffInfo sQelFakeBuff* pBuff is NULL", 1, kText);
        return;
    }
    // pTblDat has no type of its own, and bySource is what tells which record it points to: 1 an
    // item, otherwise a skill. The two must be set together, or one record would be read as the
    // other.
    if (pBuff->bySource == 1) {
        SetBuffInfo_Common(static_cast<sITEM_TBLDAT*>(const_cast<void*>(pBuff->pTblDat)));
    } else {
        // The raw bytes are copied into a block of the proper type. The assertion stops the build
        // if the two sizes ever part, since the copy would then read or leave out bytes. The block
        // lives only for the call below, which reads from it and does not keep it.
        static_assert(sizeof(sVYR_BUFF_PARAMETER) == sizeof pBuff->abyParameter);
        sVYR_BUFF_PARAMETER block;
        std::memcpy(&block, pBuff->abyParameter, sizeof block);
        SetBuffInfo_Common(static_cast<sSKILL_TBLDAT*>(const_cast<void*>(pBuff->pTblDat)), pBuff->fKeepTime, &block);
    }
    SetBuffInfo_RemainTime(pBuff->fKeepTime, pBuff->fTime);
    SkillRedraw();
}

// Shared by live buffs, fake buffs and plain skill records. With a parameter block the effect
// values come from the block, otherwise from the record; totalSeconds is the caller's, because
// each kind of buff keeps its duration elsewhere.
void CInfoWindowGui::SetBuffInfo_Common(sSKILL_TBLDAT* pData, float totalSeconds, sVYR_BUFF_PARAMETER* pParameter)
{
    if (!pData) {
        SkillError("Error", L"SetBuffInfo_Common sSKILL_TBLDAT* pData is NULL", 1, kText);
        return;
    }
    SkillLine("SkillName", TableText(kSkillTexts, pData->dwSkill_Name), 1, kCentre, kLearned);
    SkillBlankLine();
    const unsigned int ids[2] = {pData->dwSkill_Effect_1, pData->dwSkill_Effect_2};
    const unsigned char types[2] = {pData->bySkill_Effect_Type_1, pData->bySkill_Effect_Type_2};
    const double values[2] = {pData->dSkill_Effect_Value_1, pData->dSkill_Effect_Value_2};
    const std::size_t offsets[2] = {kFirstValue, kSecondValue};
    // One colour for both lines: a damage effect's class colour carries on to the second.
    unsigned int colour = kEffect;
    for (int k = 0; k < 2; ++k) {
        if (ids[k] == kNone)
            continue;
        // The place in the block goes with the effect's number, not with the number of lines
        // shown: if the first effect is unset, the second is still read at byte 24.
        const float value = pParameter ? ParameterFloat(*pParameter, offsets[k]) : static_cast<float>(values[k]);
        int show = 1;
        std::wstring text;
        // Success and show are two answers. A known effect may ask not to be listed, and it is
        // then left out quietly, while an unknown one is reported to developers.
        if (Logic_GetSystemEffectText(ids[k], value, text, types[k], pData, &colour, &show)) {
            if (show)
                SkillLine(Formatted("%dSkillEffect", k, 0), text, 0, kLeft, colour);
        } else {
            SkillError(Named("SystemEffectId(%u) Error", ids[k]), text, 0, kWarning);
        }
    }
    std::wstring text;
    if (Display(text, "DST_SKILL_DURATIONTIME", {Logic_GetTimeStringWithMillisecond(totalSeconds)}))
        SkillLine("DurationTime", text, 0, kLeft, kText);
}

void CInfoWindowGui::SetBuffInfo_Common(sITEM_TBLDAT* pItem)
{
    if (!pItem) {
        SkillError("Error", L"SetBuffInfo_Common sITEM_TBLDAT* pItem is NULL", 1, kText);
        return;
    }
    const sUSE_ITEM_TBLDAT* use = UseItemOf(pItem);
    // The name is set even after this assertion reports a missing use record, so the player still
    // sees which item the buff came from.
    RWS_ASSERT(use, "UseItemTbl Index " << pItem->dwUse_Item_Tblidx << " is Invalid");
    SkillLine("SkillName", TableText(kItemTexts, pItem->dwName), 1, kCentre, kLearned);
    SkillBlankLine();
    // Without its use record an item buff has nothing more to tell.
    if (!use)
        return;
    const unsigned int ids[2] = {use->dwSystem_Effect_1, use->dwSystem_Effect_2};
    const unsigned char types[2] = {use->bySystem_Effect_Type_1, use->bySystem_Effect_Type_2};
    const double values[2] = {use->dSystem_Effect_Value_1, use->dSystem_Effect_Value_2};
    for (int k = 0; k < 2; ++k) {
        if (ids[k] == kNone)
            continue;
        int show = 1;
        std::wstring text;
        // No colour is handed to the text function, so the lines of an item buff keep kEffect,
        // unlike those of a skill buff.
        if (Logic_GetSystemEffectText(ids[k], static_cast<float>(values[k]), text, types[k], nullptr, nullptr, &show)) {
            if (show)
                SkillLine(Formatted("%dSkillEffect", k, 0), text, 0, kLeft, kEffect);
        } else {
            SkillError(Named("SystemEffectId(%u) Error", ids[k]), text, 0, kWarning);
        }
    }
    std::wstring text;
    // A keep time of 0 shows no duration line. The skill overload has no such test and always
    // shows the duration it is given.
    if (use->dwKeep_Time != 0 && Display(text, "DST_SKILL_DURATIONTIME",
                                         {Logic_GetTimeStringWithMillisecond(static_cast<float>(use->dwKeep_Time))}))
        SkillLine("DurationTime", text, 0, kLeft, kText);
}

// Describes a buff that recovers by itself from a store. The wording comes from the common config
// record named in the block, and the counts come from the block itself, so the counts are still
// shown when the config cannot be found.
void CInfoWindowGui::SetBuffInfo_AutoRecover(CQelSobBuffAttr* pAttr)
{
    if (!pAttr)
        return;
    const sVYR_BUFF_PARAMETER& block = pAttr->m_sParameter;
    const std::uint32_t index = ParameterWord(block, kRecoverConfig);
    CTableContainer* tables = API_GetTableContainer();
    auto* configs =
        tables ? dynamic_cast<CCommonConfigTable*>(tables->GetTable(CTableContainer::TABLE_COMMON_CONFIG)) : nullptr;
    const sCOMMONCONFIG_VALUE_DATA* config = configs ? configs->FindCommonConfig(index) : nullptr;
    RWS_ASSERT(config, "Unable to find common config: " << index);
    std::wstring text;
    if (config) {
        const sUSE_ITEM_TBLDAT* use = UseItemOf(pAttr->m_pItemTbl);
        const unsigned int v0 = config->adwValue[0], v1 = config->adwValue[1];
        // The effect code of the item's use record chooses what is recovered: 188 LP, 189 EP, 309
        // VP. Without a use record the code is kNone and the comment line is left out.
        switch (use ? EffectCode(use->dwSystem_Effect_1) : kNone) {
        case 188:
            if (Display(text, "DST_AUTO_RECOVER_COMMENT", {L"LP", v0, v1}))
                SkillLine("ExtendBuffComment", text, 0, kLeft, kText);
            break;
        case 189:
            if (Display(text, "DST_AUTO_RECOVER_COMMENT", {L"EP", v0, v1}))
                SkillLine("ExtendBuffComment", text, 0, kLeft, kText);
            break;
        case 309:
            if (Display(text, "DST_AUTO_RECOVER_COMMENT", {L"VP", v0, v1}))
                SkillLine("ExtendBuffComment", text, 0, kLeft, kText);
            break;
        case 310:
            // Whole-number division: a first value of 2500 is shown as 2. The other cases show the
            // value as it is.
            if (Display(text, "DST_EXP_AUTO_RECOVER_COMMENT", {v0 / 1000, v1}))
                SkillLine("ExtendBuffComment", text, 0, kLeft, kText);
            break;
        default: break;
        }
    }
    const std::uint32_t remain = ParameterWord(block, kRecoverRemain), maximum = ParameterWord(block, kRecoverMax);
    // Once something has been used, both numbers are shown, as in "3 / 10". A full store, or a
    // count above the maximum, shows just the maximum, "10".
    const std::wstring amount = remain < maximum ? Number(remain) + L" / " + Number(maximum) : Number(maximum);
    if (Display(text, "DST_AUTO_RECOVER_ARRAY", {amount}))
        SkillLine("ExtendBuffRemainArray", text, 0, kLeft, kText);
    if (config && config->adwValue[3] != 0 &&
        Display(text, "DST_AUTO_RECOVER_COMMENT1",
                {Logic_GetTimeStringWithMillisecond(static_cast<float>(config->adwValue[3]))}))
        SkillLine("ExtendBuffRemainTime", text, 0, kLeft, kText);
}

void CInfoWindowGui::SetBuffInfo_RemainTime(float total, float elapsed)
{
    // Taken upward, so a buff shows 0 only once it has run out by a whole second.
    float remain = total - elapsed + 0.99f;
    if (remain < 0.0f)
        remain = 0.0f;
    std::wstring text;
    if (Display(text, "DST_BUFF_REMAIN_TIME", {Logic_GetTimeStringWithMillisecond(remain)}))
        SkillLine("RemainTime", text, 0, kLeft, kText);
}

void CInfoWindowGui::SetBuffInfo_DropInfo(CQelSobBuffAttr* pAttr)
{
    // Only the avatar's own gauge drops buffs.
    if (!pAttr || Requester() != kAvatarGaugeRequest)
        return;
    std::wstring text;
    if (Display(text, pAttr->m_bBlessing ? "DST_BUFF_DROP_TEXT" : "DST_BUFF_CAN_NOT_DROP_TEXT"))
        SkillLine("DropInfo", text, 0, kLeft, kWarning);
}

// ---- the skill tree ---------------------------------------------------------

void CInfoWindowGui::SetSkillRQInfo(int flags)
{
    SkillClear();
    static const struct {
        unsigned int flag;
        const char* name;
        const char* key;
    } kFlags[] = {
        {0x002, "NotLearnLevel", "DST_SKILL_RQ_LEARN_LEVEL"},
        {0x001, "NotLearnSkill", "DST_SKILL_RQ_LEARN_SKILL"},
        {0x004, "ReadyLearn", "DST_SKILL_RQ_READY_LEARN_BY_SKILLMASTER"},
        {0x008, "ReadyLearn", "DST_SKILL_RQ_READY_LEARN_BY_SELF"},
        {0x020, "NotUpgradeLevel", "DST_SKILL_RQ_UPGRADE_LEVEL"},
        {0x010, "NotUpgradeSkillExp", "DST_SKILL_RQ_UPGRADE_SKILLEXP"},
        {0x040, "ReadyUpgrade", "DST_SKILL_RQ_READY_UPGRADE"},
        {0x080, "Mastered", "DST_SKILL_RQ_MASTERED"},
        {0x100, "Learned", "DST_SKILL_RQ_LEARNED"},
        {0x200, "NotLearnClass", "DST_SKILL_RQ_LEARN_CLASS"},
        {0x400, "NotLearnQZB", "DST_SKILL_RQ_NOT_LEARN_CHANGECLASSRIGHT"},
    };
    std::wstring text;
    for (const auto& f : kFlags)
        if ((static_cast<unsigned int>(flags) & f.flag) && Display(text, f.key))
            SkillLine(f.name, text, 0, kLeft, kText);
    SkillRedraw();
}

// Shows what the next step of a skill costs and which conditions are not yet met. It begins with a
// line on the present state, then lists the points, the level and the needed skills, in blue where
// met and red where not.
void CInfoWindowGui::SetSkillUpgradeInfo(stSkillUpgradeInfo* pInfo)
{
    SkillClear();
    if (!pInfo) {
        SkillError("Error", L"SetSkillUpgradeInfo stSkillUpgradeInfo* pInfo is NULL", 1, kText);
        return;
    }
    const stSkillUpgradeInfo& info = *pInfo;
    const unsigned int blue = kLearned, red = kWarning;
    std::wstring text;
    auto line = [&](const char* name, const char* key, std::initializer_list<SVyrFormatArg> args = {}) {
        if (Display(text, key, args))
            SkillLine(name, text, 0, kLeft, kText);
    };
    // A mastered skill has no next step, so its grade is the whole page.
    if (info.bMaster) {
        line("SpInfoMaster", "DST_SKILL_SP_INFO_MASTER", {static_cast<int>(info.byCurrentGrade)});
        SkillRedraw();
        return;
    }
    // All six conditions must hold. The result chooses the wording of the first line for skills
    // not yet learned, and for learned ones whether the upgrade line at the end appears.
    const bool allMet = info.bEnoughSP && info.bNeedSkill1 && info.bNeedSkill2 && info.bEnoughAvatarLevel &&
                        info.bChangeClassRight && info.bClassAllowed;
    // A learned skill shows its grade whatever the conditions. For the others, a forbidden class
    // is named before the general refusal, because no points or levels would change it.
    if (info.bLearned)
        line("SpInfoLearned", "DST_SKILL_SP_INFO_CURRENT_GRADE", {static_cast<int>(info.byCurrentGrade)});
    else if (!info.bSelfTrain)
        line("SpInfoLearn", allMet                ? "DST_SKILL_SP_INFO_NEED_LEARN"
                            : !info.bClassAllowed ? "DST_SKILL_SP_INFO_CANT_LEARN_BY_CLASS"
                                                  : "DST_SKILL_SP_INFO_CANT_LEARN");
    else if (allMet)
        line("SpInfoSelfLearn", "DST_SKILL_SP_INFO_SELFTRAIN");
    else if (!info.bClassAllowed)
        line("SpInfoLearn", "DST_SKILL_SP_INFO_CANT_LEARN_BY_CLASS");
    else
        line("SpInfoSelfLearn", "DST_SKILL_SP_INFO_CANT_SELFTRAIN");
    // For a class that may not have the skill, the costs and conditions would be of no use, so the
    // page ends after the first line.
    if (!info.bClassAllowed) {
        SkillRedraw();
        return;
    }
    line("NeedSp", info.bLearned ? "DST_SKILL_SP_INFO_NEED_SP" : "DST_SKILL_SP_INFO_NEED_SP_LEARN");
    // The value is an item of its own, attached, so that it can be blue or red while its label
    // keeps the text colour.
    SkillLine("NeedSpValue", Number(info.uiNeedSP), 0, kLeft, info.bEnoughSP ? blue : red, 0, 1);
    // Unlike the points, the level is mentioned only when it is too low, so its value is always
    // red.
    if (!info.bEnoughAvatarLevel) {
        line("AvatarLevelWarning", "DST_SKILL_SP_INFO_AVATAR_LEVEL");
        SkillLine("AvatarLevelValue", Number(info.byNeedAvatarLevel), 0, kLeft, red, 0, 1);
    }
    const struct {
        unsigned int id;
        std::int32_t met;
        const char* label;
        const char* name;
    } required[] = {{info.uiNeedSkill1, info.bNeedSkill1, "NeedSkill1", "NeedSkillName1"},
                    {info.uiNeedSkill2, info.bNeedSkill2, "NeedSkill2", "NeedSkillName2"}};
    for (const auto& r : required) {
        // An unset skill and one missing from the table are treated alike: neither label nor name
        // is shown.
        const sSKILL_TBLDAT* skill = r.id == kNone ? nullptr : Logic_GetSkillDataFromTable(r.id);
        if (!skill)
            continue;
        line(r.label, "DST_SKILL_SP_INFO_NEED_SKILL");
        const std::wstring name = TableText(kSkillTexts, skill->dwSkill_Name);
        std::wstring shown = name;
        // The grade is added to the name only if the needed skill has a further grade; a skill in
        // its last grade is shown by its name alone.
        if (skill->dwNext_Skill_Tblidx != kNone &&
            !Display(shown, "DST_SKILL_SP_INFO_NEED_SKILLGRADE", {name, static_cast<int>(skill->bySkill_Grade)}))
            continue;
        SkillLine(r.name, shown, 0, kLeft, r.met ? blue : red, 0, 1);
    }
    if (info.bLearned && allMet)
        line("EnableUpgrade", "DST_SKILL_SP_INFO_UPGRADE");
    SkillRedraw();
}

// ---- hit combinations and actions -------------------------------------------

void CInfoWindowGui::SetQZBSkillInfo(CQelSobQZBSkill* pQZBSkill)
{
    SkillClear();
    auto* attr = pQZBSkill ? dynamic_cast<CQelSobQZBSkillAttr*>(pQZBSkill->GetSobAttr()) : nullptr;
    if (!attr || !attr->m_pQZBSetTbl) {
        SkillError("Error", L"SetQZBSkillInfo CQelSobQZBSkill* pQZBSkill is NULL", 1, kText);
        return;
    }
    SetQZBInfo_NameGradeClass(attr->m_pQZBSetTbl, 1);
    SetQZBInfo_UseCondition(attr->m_pQZBSetTbl);
    SetQZBInfo_EffectData(attr->m_pQZBSetTbl);
    SetQZBInfo_ApplyParameter(pQZBSkill, attr->m_pQZBSetTbl);
    SkillRedraw();
}

void CInfoWindowGui::SetNotLearnQZBSkillInfo(sQZB_SET_TBLDAT* pData)
{
    SkillClear();
    if (!pData) {
        SkillError("Error", L"SetNotLearnQZBSkillInfo sQZB_SET_TBLDAT* pData is NULL", 1, kText);
        return;
    }
    // The same page as for a learned one, with the level condition added. The null skill passed
    // last means that no owner's factor is applied to the cooling time.
    SetQZBInfo_NameGradeClass(pData, 0);
    SetQZBInfo_LearnCondition(pData);
    SetQZBInfo_UseCondition(pData);
    SetQZBInfo_EffectData(pData);
    SetQZBInfo_ApplyParameter(nullptr, pData);
    SkillRedraw();
}

void CInfoWindowGui::SetQZBInfo_NameGradeClass(sQZB_SET_TBLDAT* pData, int learned)
{
    const unsigned int colour = learned ? kLearned : kNotLearned;
    SkillLine("SkillName", TableText(kQZBTexts, pData->dwQZB_Skill_Name), 1, kLeft, colour);
    std::wstring text;
    // The same text is used twice, once beside the name and once as the class line, under
    // different names so that the second does not replace the first. Either way a single gap
    // follows the heading.
    if (Display(text, "DST_SKILL_TYPE_QZB")) {
        SkillLine("grade", text, 0, kRight, colour, 10, 1);
        SkillBlankLine();
        SkillLine("SkillClass", text, 0, kCentre, kRp);
    } else {
        SkillBlankLine();
    }
    SkillBlankLine();
    SkillLine("SkillNote", TableText(kQZBTexts, pData->dwNote), 0, kLeft, kText);
}

void CInfoWindowGui::SetQZBInfo_LearnCondition(sQZB_SET_TBLDAT* pData)
{
    SkillBlankLine();
    std::wstring text;
    if (Display(text, "DST_SKILL_NEED_LEVEL", {static_cast<int>(pData->byRequire_Train_Level)}))
        SkillLine("RequireLevel", text, 0, kLeft, kLearned);
}

void CInfoWindowGui::SetQZBInfo_UseCondition(sQZB_SET_TBLDAT* pData)
{
    if (pData->wNeed_EP == 0)
        return;
    SkillBlankLine();
    std::wstring text;
    if (Display(text, "DST_SKILL_RP_CONSUMPTION", {static_cast<int>(pData->wNeed_EP)}))
        SkillLine("RequireRP", text, 0, kLeft, kRp);
}

// Shows one total for the whole combination. Steps of type 0 with a skill count, each with both
// its effect values: one step of 100 and 20 and another of 50 give 170. The values are the
// table's, without the owner's factors.
void CInfoWindowGui::SetQZBInfo_EffectData(sQZB_SET_TBLDAT* pData)
{
    SkillBlankLine();
    float sum = 0.0f;
    for (int step = 0; step < sQZB_SET_TBLDAT::kSteps; ++step) {
        const sQZB_SET_STEP& s = pData->aStep[step];
        if (s.byQZB_Type != 0 || s.skill_Tblidx == kNone)
            continue;
        const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(s.skill_Tblidx);
        if (!skill) {
            // The message has only plain ASCII characters, so it can be widened one character at a
            // time. The step is then left out of the total, and the others still count.
            char text[96];
            std::snprintf(text, sizeof text, "There is no %d field SkillSetID %u", step, s.skill_Tblidx);
            SkillError(Formatted("SkillTblId%dError", step, 0), std::wstring(text, text + std::strlen(text)), 0,
                       kWarning);
            continue;
        }
        // A value counts only if its effect is set, so a number left beside an unset effect does
        // not enter the total.
        if (skill->dwSkill_Effect_1 != kNone)
            sum += static_cast<float>(skill->dSkill_Effect_Value_1);
        if (skill->dwSkill_Effect_2 != kNone)
            sum += static_cast<float>(skill->dSkill_Effect_Value_2);
    }
    std::wstring text;
    if (Display(text, "DST_SKILL_TOTAL_DAMAGE", {static_cast<int>(sum)}))
        SkillLine("EffectTotal", text, 0, kLeft, kEffect);
}

void CInfoWindowGui::SetQZBInfo_ApplyParameter(CQelSobQZBSkill* pSkill, sQZB_SET_TBLDAT* pData)
{
    SkillBlankLine();
    std::wstring text;
    if (Display(text, "DST_SKILL_APPLY_INSTANCE_ENEMY"))
        SkillLine("QZBApply", text, 0, kLeft, kText);
    // No cooling time means no line, and the page ends with the target line above.
    if (pData->wCool_Time == 0)
        return;
    float t = pData->wCool_Time;
    unsigned int colour = kText;
    if (pSkill) {
        t *= Logic_GetCoolingTimeFactor(OwnerOf(pSkill->GetOwnerID()));
        colour = Decide(pData->wCool_Time, t, CGuiFunctor::DECISION_LOWER_IS_B, kWhite);
    }
    if (Display(text, "DST_SKILL_COOLTIME", {Logic_GetTimeStringWithMillisecond(t)}))
        SkillLine("CoolTime", text, 0, kLeft, colour);
}

// The page of an action: name, type, note and, for a social action, the chat commands that start
// it. Nothing here depends on an owner.
void CInfoWindowGui::SetActionSkillInfo(CQelSobActionSkill* pActionSkill)
{
    SkillClear();
    auto* attr = pActionSkill ? dynamic_cast<CQelSobActionSkillAttr*>(pActionSkill->GetSobAttr()) : nullptr;
    if (!attr || !attr->m_pActionTbl) {
        SkillError("Error", L"SetActionSkillInfo CQelSobActionSkill* pActionSkill is NULL", 1, kText);
        return;
    }
    const sACTION_TBLDAT& action = *attr->m_pActionTbl;
    SkillLine("Name", TableText(kActionTexts, action.dwAction_Name), 1, kLeft, kLearned);
    std::wstring text;
    // Another type has no name of its own: its line is left out.
    const char* typeKey = action.byAction_Type == 2   ? "DST_ACTION_TYPE_SOCIAL"
                          : action.byAction_Type == 1 ? "DST_ACTION_TYPE_NORMAL"
                                                      : nullptr;
    if (typeKey && Display(text, typeKey))
        SkillLine("Type", text, 0, kCentre, kActive);
    SkillBlankLine();
    SkillLine("Note", TableText(kActionTexts, action.dwNote), 0, kLeft, kText);
    if (action.byAction_Type == 2) {
        SkillBlankLine();
        // A social action without its command record shows no command line.
        if (const auto* commands = SLFindTableRecord<sCHAT_COMMAND_TBLDAT>(CTableContainer::TABLE_CHAT_COMMAND,
                                                                           action.dwChat_Command_Index)) {
            std::wstring list;
            // The first kNone ends the list, so commands stored after a gap are not shown. The ids
            // before it are joined with a slash each, in the manner of "/sit, /rest".
            for (unsigned int id : commands->adwChat_Command) {
                if (id == kNone)
                    break;
                list += (list.empty() ? L"/" : L", /") + TableText(kChatCommandTexts, id);
            }
            SkillLine("Commands", list, 0, kLeft, kText);
        }
    }
    SkillRedraw();
}
