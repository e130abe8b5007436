// The tournament entry dialog, dialog 80: the form that applies as a single
// fighter (the avatar's record) or as a team (its name and the members the
// server reports), and the ticket that shows an accepted entry. The mode
// follows the avatar's entry state at every refresh.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/core/CTexture.h"

#include <array>
#include <string>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

class CQVTRequestGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QVT_REQUEST;
    static constexpr int kMembers = 5;
    // The dojo-recommended entrant's guild emblem, from the dialog's top-left corner.
    static constexpr int kEmblemX = 79, kEmblemY = 208, kEmblemSize = 64;

    explicit CQVTRequestGui(const char* name);
    ~CQVTRequestGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void SetRequestType(std::uint8_t type) { m_byRequestType = type; }
    std::uint8_t GetRequestType() const { return m_byRequestType; }
    std::uint8_t GetMode() const { return m_byMode; }

    void UpdateInterface();
    void UpdateJoinInfo();
    void ClearRequestMemberInfo();
    void OnClickedBtnClose(gui::CComponent*);
    void OnClickedBtnAccept(gui::CComponent*);
    void OnMove(int, int);
    void OnPaint();

    const CSurfaceGui& GetEmblem() const { return m_surEmblem; }
    const CNumberGui& GetEntryNumber() const { return m_numEntry; }
    const std::string& GetEmblemName() const { return m_strEmblemName; }

private:
    void CloseIfOpen();
    void ShowEmblem();
    void ReleaseEmblem();
    gui::CStaticBox* Box(const std::string& name);

    std::uint8_t m_byMode = 0;
    std::uint8_t m_byRequestType = 0;
    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    gui::CButton* m_pbtnAccept = nullptr;
    gui::CComponent* m_pdlgIndividual = nullptr;
    gui::CComponent* m_pdlgTeam = nullptr;
    gui::CComponent* m_pdlgIndiTicket = nullptr;
    gui::CComponent* m_pdlgTeamTicket = nullptr;
    gui::CInputBox* m_pipbTeamName = nullptr;
    gui::CStaticBox* m_pstbTicketNumber = nullptr;
    gui::CStaticBox* m_pstbTicketTeamNumber = nullptr;
    // The entry number, drawn large where the ticket leaves room for it.
    CNumberGui m_numEntry;
    CSurfaceGui m_surEmblem;
    gui::CTexture m_EmblemTexture;
    std::string m_strEmblemName;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
