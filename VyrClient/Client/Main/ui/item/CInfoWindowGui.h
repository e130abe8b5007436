// The information window: the one tooltip of the game screen, its two
// comparison windows, and the pages that describe what lies under the pointer.
// Each family of pages has its own source beside this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "shared/text/SVyrFormatArg.h"

namespace gui {
class CComponent;
class CMDStaticBox;
} // namespace gui
class CQelSobItem;
class CQelSobItemAttr;
class CQelSobAvatarAttr;
class CQelSobSkill;
class CQelSobBuff;
class CQelSobBuffAttr;
class CQelSobQZBSkill;
class CQelSobActionSkill;
struct sITEM_TBLDAT;
struct sQUESTITEM_TBLDAT;
struct sSKILL_TBLDAT;
struct sQZB_SET_TBLDAT;
struct sQelFakeBuff;
struct sVYR_BUFF_PARAMETER;
struct stSkillUpgradeInfo;
struct sCASHITEM;
struct sFriendMember;
struct sITEM_RECIPE_TBLDAT;
struct sMINIMAPINFO;
struct sQUEST_SEARCH_INFO;
struct stINFOWND_BATTLEATTR;
struct stINFOWND_REWARD;
struct stINFOWND_UPGRADE;

class CInfoWindowGui : public CQelPLGui, public IVyrInfoWindow
{
public:
    explicit CInfoWindowGui(const char* name);
    ~CInfoWindowGui() override;

    bool Create();
    void Destroy() override;
    void Show(bool bShow) override;
    void CalcPos(int iX, int iY) override;

    // IVyrInfoWindow
    CQelPLGui* AsGui() override { return this; }
    bool CreateWindow() override { return Create(); }
    void DestroyWindow() override { Destroy(); }
    void ShowWindow(bool bShow) override { Show(bShow); }
    bool FillState(int iState, void* pData) override;

    gui::CMDStaticBox* GetInfoBox() const { return m_pmdbInfo; }
    gui::CMDStaticBox* GetInfoBox2() const { return m_pmdbInfo2; }
    gui::CMDStaticBox* GetInfoBox3() const { return m_pmdbInfo3; }
    gui::CComponent* GetMain() const { return m_pdlgMain; }
    gui::CComponent* GetMain2() const { return m_pdlgMain2; }
    gui::CComponent* GetMain3() const { return m_pdlgMain3; }

    // Item information
    void SetItemInfo(CQelSobItem* pItem);
    void SetItemInfo(gui::CMDStaticBox* pBox, CQelSobItem* pItem, CQelSobItemAttr* pAttr, int bClear);
    void SetTableItemInfo(sITEM_TBLDAT* pData);
    void SetTableItemInfo(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, int bClear);
    void SetProfileItemInfo(sITEM_PROFILE* pProfile);
    void SetProfileItemInfo(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, sITEM_PROFILE* pProfile, int bClear);
    void SetUnIdentifiedInfo();
    void SetUnIdentifiedInfo(gui::CMDStaticBox* pBox);
    void SetJustItemNameInfo(sITEM_TBLDAT* pData);
    void SetQuestItemInfo(sQUESTITEM_TBLDAT* pData);
    void EquipInfoProc(sITEM_TBLDAT* pData);
    bool SetEquipInfo(gui::CMDStaticBox* pBox, unsigned int uiSerial);

    void SetItemInfo_Name(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byGrade,
                          std::uint8_t byRank);
    void SetItemInfo_CommonPointType(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData);
    void SetItemInfo_Attr_Info(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byAttribute);
    void SetItemInfo_EquipLimit(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, const CQelSobAvatarAttr* pAvatar);
    bool SetItemInfo_SpecialClass(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, const CQelSobAvatarAttr* pAvatar);
    void SetItemInfo_Parameter(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byGrade);
    void SetItemInfo_SpecialEffect(gui::CMDStaticBox* pBox);
    bool SetItemInfo_Option(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint32_t uiOption, bool bTitle,
                            bool bBlank, int iOptionNumber, unsigned int uiColor);
    bool SetItemInfo_RandomOption(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, const std::uint8_t* pOptionSet,
                                  int iFlag, bool bBlank, int iOptionNumber, unsigned int uiColor);
    // The sockets of an item that takes a bead (item objects only).
    void SetItemInfo_DogiBallEffect(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData,
                                    const CQelSobAvatarAttr* pAvatar, const CQelSobItemAttr* pItemAttr);
    void SetItemInfo_VehicleSpeed(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData);
    void SetItemInfo_RecipeInfo(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData);
    void SetItemInfo_Durablity(gui::CMDStaticBox* pBox, std::uint8_t byCurrent, std::uint8_t byMaximum,
                               bool bMaximumOnly);
    void SetItemInfo_SetItem(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData);
    bool SetItemInfo_LimitState(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, CQelSobItemAttr* pItemAttr,
                                sITEM_PROFILE* pProfile);
    void SetItemInfo_SellPrice(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, unsigned int uiStackCount);
    void SetItemInfo_RepairCost(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byCurrent,
                                std::uint8_t byMaximum);

    // Fills the box for a state of the skill, buff and skill-tree pages; false for another state.
    bool SetInfoByState(int state, void* data);

    // Skills, buffs and the skill tree.
    void SetSkillInfo(CQelSobSkill* pSkill);
    void SetNotLearnSkillInfo(sSKILL_TBLDAT* pData);
    void SetSkillRQInfo(int flags);
    void SetBuffInfo(CQelSobBuff* pBuff);
    void SetBuffInfo(sSKILL_TBLDAT* pData);
    void SetFakeBuffInfo(sQelFakeBuff* pBuff);
    void SetQZBSkillInfo(CQelSobQZBSkill* pQZBSkill);
    void SetNotLearnQZBSkillInfo(sQZB_SET_TBLDAT* pData);
    void SetActionSkillInfo(CQelSobActionSkill* pActionSkill);
    void SetSkillUpgradeInfo(stSkillUpgradeInfo* pInfo);
    void SetSkillInfo_NameGradeClass(sSKILL_TBLDAT* pData, int learned);
    void SetSkillInfo_UseCondition(sSKILL_TBLDAT* pShown, sSKILL_TBLDAT* pCheck, int grayed, CQelSobSkill* pSkill);
    void SetSkillInfo_EffectData(sSKILL_TBLDAT* pData, unsigned int colour, int lineIndex, CQelSobSkill* pSkill);
    void SetSkillInfo_AppointApply(sSKILL_TBLDAT* pShown, sSKILL_TBLDAT* pBase);
    void SetSkillInfo_AppointApplySetString(std::string key, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                            sSKILL_TBLDAT* pBase, int lineIndex);
    void SetSkillInfo_Parameter(CQelSobSkill* pSkill, sSKILL_TBLDAT* pShown, sSKILL_TBLDAT* pBase, int grayed);
    void SetSkillInfo_Usable(sSKILL_TBLDAT* pData);
    void SetSkillInfo_LearnCondition(sSKILL_TBLDAT* pData, int grayed);
    void SetBuffInfo_Common(sSKILL_TBLDAT* pData, float totalSeconds, sVYR_BUFF_PARAMETER* pParameter);
    void SetBuffInfo_Common(sITEM_TBLDAT* pItem);
    void SetBuffInfo_AutoRecover(CQelSobBuffAttr* pAttr);
    void SetBuffInfo_RemainTime(float total, float elapsed);
    void SetBuffInfo_DropInfo(CQelSobBuffAttr* pAttr);
    void SetQZBInfo_NameGradeClass(sQZB_SET_TBLDAT* pData, int learned);
    void SetQZBInfo_LearnCondition(sQZB_SET_TBLDAT* pData);
    void SetQZBInfo_UseCondition(sQZB_SET_TBLDAT* pData);
    void SetQZBInfo_EffectData(sQZB_SET_TBLDAT* pData);
    void SetQZBInfo_ApplyParameter(CQelSobQZBSkill* pSkill, sQZB_SET_TBLDAT* pData);

    // One line as the skill and buff setters wrote it, in order (blank lines too).
    struct SSkillLine {
        std::string strName;
        std::wstring strText;
        unsigned int uFont = 0;
        unsigned int uAlign = 0;
        unsigned int uColor = 0;
        int nX = 0;
        int bAttach = 0;
        int nBlank = 0; // the height of a blank line, 0 for a text line
    };
    const std::vector<SSkillLine>& GetSkillLines() const { return m_vecSkillLines; }
    // A developer build shows a missing display text as "String not found";
    // otherwise the line that needs it is left out.
    static void SetMissingTextsShown(bool shown);
    static bool AreMissingTextsShown();

    // Other information kinds: texts, rewards, map points, portals, friends, lines, attributes, quests, recipes.
    // Fills the box for one of these states; false for a state of another family.
    bool SetOtherKindInfo(int iState, void* pData);
    void SetJustWTextInfo(const wchar_t* pwszText);
    void SetRewardInfo(const stINFOWND_REWARD* pReward);
    void SetRewardInfo_Exp(int iValue);
    void SetRewardInfo_Kolda(int iValue);
    void SetRewardInfo_Class(const wchar_t* pwszClass);
    void SetRewardInfo_Reputation(int iValue);
    void SetMiniMapInfo(const std::list<sMINIMAPINFO>* pList);
    void SetPortalInfo(unsigned int uiPortal, int iKind, unsigned int uiCost);
    void SetFriendInfo(const sFriendMember* pMember);
    void SetUpgradeInfo(const stINFOWND_UPGRADE* pUpgrade);
    void SetBattleAttributeDisplay(const stINFOWND_BATTLEATTR* pInfo);
    void SetBattleAttrInfo_Weapon(std::uint8_t byAttribute);
    void SetBattleAttrInfo_Upgrade(std::uint8_t byAttribute);
    void SetQuestSearch(const std::list<sQUEST_SEARCH_INFO>* pList);
    void SetQuestIndicateInfo(unsigned int uiTitle, unsigned int uiGoal);
    void SetRecipeInfo(const sITEM_RECIPE_TBLDAT* pRecipe);
    // A cash item held in the cash warehouse: its item sections as a table record's, then its notes.
    void SetQmxItemInfo(const sCASHITEM* pCashItem);
    // A held cash item's own lines below its item sections: the stack against
    // the record's, the preview hint, the sender and the day it came.
    void SetQmxItemInfo_Notes(const sCASHITEM& cashItem, const sITEM_TBLDAT& record, bool bLimitStateLine);

    // The common line helpers every page family uses: the one place a display
    // text is looked up and a missing one is shown or left out.
    // A display text by key: "String not found" in a developer build when the key is missing, else null.
    static const wchar_t* InfoText(const std::string& key);
    // A display text with values put into it by the checked formatter (at most
    // maxLength characters); false when the key has no text and its line is left out.
    static bool FormatText(const std::string& key, std::initializer_list<SVyrFormatArg> args, std::wstring& out,
                           std::size_t maxLength = 1023);
    // A line of a display text; a missing key leaves the line out outside developer builds.
    static void AddKeyLine(gui::CMDStaticBox* pBox, const char* name, const std::string& key, unsigned int uiFont,
                           unsigned int uiStyle, unsigned int uiColor, int iX = 0, int bAttach = 0);
    // A line of a display text formatted by the checked formatter with the given values.
    static void AddFormatLine(gui::CMDStaticBox* pBox, const char* name, const std::string& key,
                              std::initializer_list<long long> numbers, std::initializer_list<std::wstring> texts,
                              unsigned int uiFont, unsigned int uiStyle, unsigned int uiColor, int iX = 0,
                              int bAttach = 0);
    static void AddTextLine(gui::CMDStaticBox* pBox, const char* name, const std::wstring& text, unsigned int uiFont,
                            unsigned int uiStyle, unsigned int uiColor, int iX = 0, int bAttach = 0);
    // The text of an entry of a game text table (its category), empty when missing.
    static std::wstring TableText(int iCategory, std::uint32_t uiIndex);

protected:
    // The main box: the page tests write into one of their own.
    gui::CMDStaticBox* m_pmdbInfo = nullptr;

private:
    // Skills, buffs and the skill tree: the box's writers.
    void SkillClear();
    void SkillLine(const std::string& name, const std::wstring& text, unsigned int font, unsigned int align,
                   unsigned int colour, int x = 0, int attach = 0);
    void SkillBlankLine();
    void SkillRedraw();
    void SkillError(const std::string& name, const std::wstring& text, unsigned int font, unsigned int colour);
    std::vector<SSkillLine> m_vecSkillLines;

    void SetBattleAttrChart();
    void ErrorLine(const char* text);
    void ItemObjectForm(gui::CMDStaticBox* pBox, CQelSobItemAttr* pAttr, int bClear);

    gui::CComponent* m_pdlgMain = nullptr;
    gui::CComponent* m_pdlgMain2 = nullptr;
    gui::CComponent* m_pdlgMain3 = nullptr;
    gui::CMDStaticBox* m_pmdbInfo2 = nullptr;
    gui::CMDStaticBox* m_pmdbInfo3 = nullptr;
};

// An item data record (132 bytes) as the profile the item pages read.
sITEM_PROFILE Vyr_ItemDataToProfile(const std::uint8_t* data);
