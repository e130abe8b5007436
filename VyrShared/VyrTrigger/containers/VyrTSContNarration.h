// A narration page: who speaks and how, the text, the balloon style and a
// lifetime, then the links for OK, cancel and a quest restored at login.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

// Keeps the values of one narration page as plain numbers. They have getters but no setters, so
// they change through ApplyScriptDataForScript, and TakeScriptDataForScript writes them out again.
// The members' initial values describe a page before loading.
class CVyrTSContNarration : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000007;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::int32_t GetProgState() const { return m_nProgState; }
    std::int32_t GetOwnerType() const { return m_nOwnerType; }
    std::int32_t GetOwnerIdx() const { return m_nOwnerIdx; }
    std::int32_t GetOwnerState() const { return m_nOwnerState; }
    std::int32_t GetDialogDirType() const { return m_nDialogDirType; }
    // This is a number, not the text itself; it is -1 until a dialog is loaded.
    std::int32_t GetDialog() const { return m_nDialog; }
    std::int32_t GetGUIType() const { return m_nGUIType; }
    std::int32_t GetMaxLifeTime() const { return m_nMaxLifeTime; }
    std::uint8_t GetOkLink() const { return m_byOkLink; }
    std::uint8_t GetCancelLink() const { return m_byCancelLink; }
    std::uint8_t GetLogInLink() const { return m_byLogInLink; }

private:
    std::int32_t m_nProgState = 0;
    std::int32_t m_nOwnerType = 0;
    // Starts at -1 rather than 0, so an owner index of 0 can be told from none.
    std::int32_t m_nOwnerIdx = -1;
    std::int32_t m_nOwnerState = 0;
    std::int32_t m_nDialogDirType = 0;
    std::int32_t m_nDialog = -1;
    std::int32_t m_nGUIType = 0;
    // The same starting value keeps a lifetime of 0 distinct from one not given.
    std::int32_t m_nMaxLifeTime = -1;
    // 255 is the value other containers test for as an empty link, so a link to container 255
    // cannot be told from none.
    std::uint8_t m_byOkLink = 255;
    std::uint8_t m_byCancelLink = 255;
    std::uint8_t m_byLogInLink = 255;
};
