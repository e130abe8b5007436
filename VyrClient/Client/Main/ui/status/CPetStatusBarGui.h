// The pet's status bar (dialog 45): one instance, made with its scripts on first use.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"

class CPetStatusBarGui : public CQelPLGui, public IVyrDefaultShownWindow
{
public:
    static constexpr std::uint32_t INVALID_SERIAL = 0xFFFFFFFF;

    // Null when the bar's scripts do not load.
    static CPetStatusBarGui* GetInstance();
    static void DeleteInstance();

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void SetPetID(std::uint32_t serial) { m_uiPetID = serial; }
    std::uint32_t GetPetID() const { return m_uiPetID; }
    // Shown by default while it has a pet.
    bool ShowsByDefault() const override { return m_uiPetID != INVALID_SERIAL; }

private:
    CPetStatusBarGui() : CQelPLGui("PetStatusBar") {}
    static CPetStatusBarGui* m_pInstance;
    std::uint32_t m_uiPetID = INVALID_SERIAL;
};
