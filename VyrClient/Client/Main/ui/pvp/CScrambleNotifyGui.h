// The dojo scramble's notices (dialog 48): full-screen movies for the two
// guilds and the rules while the scramble gets ready, the battle's start, a
// warning when the other side pulls ahead, each seal taken, the conclusion for
// the winning guild and the result with its reward and a narrating NPC. It
// opens itself for each movie and closes when the movie ends; it sends
// nothing to the server.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gui {
class CComponent;
class CDialog;
class CFlash;
class CHtmlBox;
class CStaticBox;
} // namespace gui

class CResultNarrationGui;

class CScrambleNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_SCRAMBLE_NOTIFY;
    static constexpr std::uint32_t kNoItem = 0xFFFFFFFF;
    static constexpr float kWarningCooldown = 180.0f;
    static constexpr std::int64_t kPointLead = 91;
    static constexpr int kSealLead = 5;

    explicit CScrambleNotifyGui(const char* name);
    ~CScrambleNotifyGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    bool LoadFlash(gui::CFlash* movie, const char* file);
    void FinishFlash();
    void LocateComponent();
    void OnFSCallback_StartWidget(const char* command, const char* argument);
    void OnFSCallback_RewardWidget(const char* command, const char* argument);
    void OnMovieEnd_Notify(gui::CComponent* component);
    void OnMovieEnd_Reward(gui::CComponent* component);
    void OnPaint();
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);

    const std::string& GetCurrentMovie() const { return m_strMovie; }
    float GetCooldown() const { return m_fCooldown; }
    gui::CStaticBox* GetStartBox(int which) const { return m_StartWidget.apBox[static_cast<std::size_t>(which)]; }
    gui::CStaticBox* GetRewardItemBox() const { return m_pRewardItem; }
    gui::CStaticBox* GetRewardReputationBox() const { return m_pRewardReputation; }
    std::uint32_t GetRewardItem() const { return m_uiRewardItem; }
    std::uint32_t GetReputation() const { return m_uiReputation; }
    CResultNarrationGui* GetNarration() const { return m_pNarration; }

private:
    void OpenNotice();
    void CloseNotice();
    void PlayNotice(const char* file);
    void PointsWarning(const std::uint8_t* record);
    void ShowReward();
    void EndNarration();

    gui::CFlash* m_pNotify = nullptr;
    gui::CFlash* m_pNotify2 = nullptr;
    struct sSTART_WIDGET {
        gui::CDialog* pDialog = nullptr;
        gui::CFlash* pFlash = nullptr;
        // Offence name, defence name, rule title.
        std::array<gui::CStaticBox*, 3> apBox{};
        gui::CHtmlBox* pRule = nullptr;
        // The movie's command and its end.
        std::vector<gui::CSlot> vecSlots;
    };
    sSTART_WIDGET m_StartWidget;
    gui::CDialog* m_pRewardDialog = nullptr;
    gui::CFlash* m_pReward = nullptr;
    std::vector<gui::CStaticBox*> m_vecRewardBoxes;
    gui::CStaticBox* m_pGuildName = nullptr;
    gui::CStaticBox* m_pDojoName = nullptr;
    gui::CStaticBox* m_pRewardReputation = nullptr;
    gui::CStaticBox* m_pRewardItem = nullptr;
    CRegularSlotGui m_slot;
    bool m_bPaintSlot = false;
    CResultNarrationGui* m_pNarration = nullptr;
    std::uint32_t m_uiReputation = 0;
    std::uint32_t m_uiRewardItem = kNoItem;
    std::uint8_t m_byRewardCount = 0;
    std::string m_strMovie;
    int m_bSealWarningArmed = 1;
    int m_bPointWarningArmed = 1;
    float m_fCooldown = 0.0f;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
    bool m_bUpdating = false;
};
