// What the two holders of a party match's spectator columns share: an
// invisible dialog that makes one row per fighter of its side when a stage
// of a watched party match begins, and removes them when the match leaves
// its stage states. Blue's column stands at the right edge, red's at the left.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <memory>
#include <vector>

class CQVTMatchTeamMemberGui;

class CQVTMatchTeamObGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kRowWidth = 127;
    static constexpr int kRowStep = 83;
    static constexpr int kRowGap = 38;

    ~CQVTMatchTeamObGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool) { return 1; }

    void CreateMemberGui();
    void DestroyMemberGui();

    bool IsMemberCreated() const { return m_bMemberCreated != 0; }
    std::uint8_t GetMemberCount() const { return m_byMemberCount; }
    // Row `index`, or null.
    CQVTMatchTeamMemberGui* GetMemberGui(int index) const;

protected:
    CQVTMatchTeamObGui(const char* name, bool blue);

private:
    std::unique_ptr<CQVTMatchTeamMemberGui> NewRow() const;

    const bool m_bBlue;
    // Owned; empty while there are no rows.
    std::vector<std::unique_ptr<CQVTMatchTeamMemberGui>> m_pMemberGui;
    std::uint8_t m_byMemberCount = 0;
    int m_bMemberCreated = 0;
    bool m_bLinked = false;
};
