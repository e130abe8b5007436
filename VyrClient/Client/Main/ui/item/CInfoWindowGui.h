// The one tooltip window of the game screen: the information manager fills
// its text box through the setter of the state it was asked for.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

namespace gui {
class CMDStaticBox;
}
class CQelSobSkill;
class CQelSobBuff;
class CQelSobBuffAttr;
class CQelSobQZBSkill;
class CQelSobActionSkill;
struct sSKILL_TBLDAT;
struct sITEM_TBLDAT;
struct sQZB_SET_TBLDAT;
struct sQelFakeBuff;
struct sVYR_BUFF_PARAMETER;
struct stSkillUpgradeInfo;

class CInfoWindowGui : public CQelPLGui
{
public:
    explicit CInfoWindowGui(const char* name) : CQelPLGui(name) {}

    // Fills the box for a state; false for a state no setter answers.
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

protected:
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
};
