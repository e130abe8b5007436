// The one tooltip window of the game screen: its text box takes the lines
// of whatever the pointer rests on, one family of setters per kind of thing.
#pragma once

#include <cstdint>
#include <list>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

namespace gui {
class CMDStaticBox;
}
struct sCASHITEM;
struct sFriendMember;
struct sITEM_TBLDAT;
struct sITEM_RECIPE_TBLDAT;
struct sMINIMAPINFO;
struct sQUEST_SEARCH_INFO;
struct stINFOWND_BATTLEATTR;
struct stINFOWND_REWARD;
struct stINFOWND_UPGRADE;

class CInfoWindowGui : public CQelPLGui
{
public:
    explicit CInfoWindowGui(const char* name) : CQelPLGui(name) {}

protected:
    gui::CMDStaticBox* m_pmdbInfo = nullptr;

    // Other information kinds: texts, rewards, map points, portals, friends, lines, attributes, quests, recipes
public:
    // Fills the box for one of the states below; false for a state of another family.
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
    // A held cash item's own lines below its item sections: the stack against
    // the record's, the preview hint, the sender and the day it came.
    void SetQmxItemInfo_Notes(const sCASHITEM& cashItem, const sITEM_TBLDAT& record, bool bLimitStateLine);

private:
    void SetBattleAttrChart();
};
