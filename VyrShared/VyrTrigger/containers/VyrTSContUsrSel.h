// The user-selection container: a quest (window type 0) or narration (1)
// dialog that offers up to ten choices, each a next container with the text
// that describes it, and the cancel and login links.
#pragma once

#include <cstdint>
#include <map>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

class CVyrTSContUsrSel : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000006;
    static constexpr int MAX_NEXT_LINK = 10;
    using NEXT_LINK_MAP = std::map<std::uint8_t, std::uint32_t>;

    ~CVyrTSContUsrSel() override;
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::int32_t GetUserSelType() const { return m_nUserSelType; }
    std::int32_t GetUserSelProgState() const { return m_nProgState; }
    std::int32_t GetSelType() const { return m_nSelType; }
    std::int32_t GetSelIdx() const { return m_nSelIdx; }
    std::int32_t GetDesc() const { return m_nDesc; }
    std::uint8_t GetCancelLink() const { return m_byCancelLink; }
    std::uint8_t GetLogInLink() const { return m_byLogInLink; }

    // A choice; false for link 255 and once ten are held, even for one held already.
    bool AttachNextLink(std::uint8_t link, std::uint32_t textIdx);
    bool IsNextLink(std::uint8_t link) const { return m_mapNextLink.count(link) != 0; }
    NEXT_LINK_MAP::const_iterator GetNextLinkBegin() const { return m_mapNextLink.begin(); }
    NEXT_LINK_MAP::const_iterator GetNextLinkEnd() const { return m_mapNextLink.end(); }

private:
    std::int32_t m_nUserSelType = 0;
    std::int32_t m_nProgState = -1;
    std::int32_t m_nSelType = -1;
    std::int32_t m_nSelIdx = -1;
    std::int32_t m_nDesc = -1;
    NEXT_LINK_MAP m_mapNextLink;
    std::uint8_t m_byCancelLink = 255;
    std::uint8_t m_byLogInLink = 255;
};
