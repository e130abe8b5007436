// A slot object that owns its icon: the icon is made with the object,
// created after it, updated with it and destroyed before it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"

#include <memory>

class CQelSobIconOwner : public CQelSob
{
public:
    // The slot objects' icons: icons/ sits above the objects it shows, so each asks here for its own.
    enum class EIcon { Item, QuestItem, Skill, QZBSkill, ActionSkill, Buff };
    static std::unique_ptr<CQelSobIcon> MakeIcon(EIcon kind);

    ~CQelSobIconOwner() override;

    void Destroy() override;
    void Update(float elapsed) override;
    CQelSobIcon* GetIcon() const override;

protected:
    explicit CQelSobIconOwner(std::unique_ptr<CQelSobIcon> icon);
    // Names the object, creates it and then its icon; 0 when the object fails.
    int CreateNamed(const char* className);

    std::unique_ptr<CQelSobIcon> m_pIcon;
};
