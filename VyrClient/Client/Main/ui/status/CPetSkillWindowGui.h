// The pets' skill bar (dialog 46): one instance, made with its scripts on first
// use. Its info flag holds a bit per kind of pet it shows.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"

class CPetSkillWindowGui : public CQelPLGui, public IVyrDefaultShownWindow
{
public:
    enum EPetType : std::uint8_t { PETTYPE_SUMMON = 1, PETTYPE_ITEM = 2 };

    // Null when the bar's scripts do not load.
    static CPetSkillWindowGui* GetInstance();
    static void DeleteInstance();

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void SetPetID(std::uint32_t serial, EPetType type);
    int GetInfoFlag() const { return m_iInfoFlag; }
    // Shown by default while it shows a pet of some kind.
    bool ShowsByDefault() const override { return m_iInfoFlag != 0; }

private:
    CPetSkillWindowGui() : CQelPLGui("Pet Skill Bar") {}
    static CPetSkillWindowGui* m_pInstance;
    int m_iInfoFlag = 0;
    std::uint32_t m_uiSummonPet = 0xFFFFFFFF;
    std::uint32_t m_uiItemPet = 0xFFFFFFFF;
};
