// The in-game dialog set: built on the main thread once the world has loaded,
// destroyed with the stage or before an interface reset. The dialog manager and
// the framework's singletons live exactly as long as the set; each in-game
// dialog, side icon and view and concept window joins it as a line of the
// window list (GameWindowList.h).
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>

#include "VyrClient/Client/Main/ui/game/SGameGuiRow.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CDeliberationRankContainer;
class CQelPLCinematicGui;
class IVyrTouchTaker;
class CQuestGui;

// The dialogs that exist only while a state lasts, and the concept windows,
// in the order of their lines in the window list.
#define VYR_GAME_EVENT_KEY_Row(key)
#define VYR_GAME_EVENT_KEY_Event(key) GAMEGUI_EVENT_##key,
#define VYR_GAME_EVENT_KEY_SideIcon(key)
#define VYR_GAME_EVENT_KEY_SideView(key)
#define VYR_GAME_EVENT_KEY_Concept(key)
#define VYR_GAME_EVENT_KEY(kind, key, ...) VYR_GAME_EVENT_KEY_##kind(key)
enum EGameGuiEventDialog : int { VYR_GAME_WINDOWS(VYR_GAME_EVENT_KEY) GAMEGUI_EVENT_COUNT };
#undef VYR_GAME_EVENT_KEY_Row
#undef VYR_GAME_EVENT_KEY_Event
#undef VYR_GAME_EVENT_KEY_SideIcon
#undef VYR_GAME_EVENT_KEY_SideView
#undef VYR_GAME_EVENT_KEY_Concept
#undef VYR_GAME_EVENT_KEY

#define VYR_GAME_CONCEPT_KEY_Row(key)
#define VYR_GAME_CONCEPT_KEY_Event(key)
#define VYR_GAME_CONCEPT_KEY_SideIcon(key)
#define VYR_GAME_CONCEPT_KEY_SideView(key)
#define VYR_GAME_CONCEPT_KEY_Concept(key) GAMEGUI_CONCEPT_##key,
#define VYR_GAME_CONCEPT_KEY(kind, key, ...) VYR_GAME_CONCEPT_KEY_##kind(key)
enum EGameGuiConceptWindow : int { VYR_GAME_WINDOWS(VYR_GAME_CONCEPT_KEY) GAMEGUI_CONCEPT_COUNT };
#undef VYR_GAME_CONCEPT_KEY_Row
#undef VYR_GAME_CONCEPT_KEY_Event
#undef VYR_GAME_CONCEPT_KEY_SideIcon
#undef VYR_GAME_CONCEPT_KEY_SideView
#undef VYR_GAME_CONCEPT_KEY_Concept
#undef VYR_GAME_CONCEPT_KEY

class CGameGuiGroup : public RWS::CEventHandler
{
public:
    static constexpr int kSteps = 83;

    CGameGuiGroup();
    // Tests give their own tables; the game's are the default.
    CGameGuiGroup(std::span<const SGameGuiRow> rows, std::span<const SGameGuiLink> links,
                  std::span<const SGameGuiRow> eventRows, CQelPLCinematicGui* (*makeCinematic)() = nullptr,
                  bool questHub = false, std::span<const SGameTouchRoute> touchRoutes = {},
                  IVyrTouchTaker* touch = nullptr);
    ~CGameGuiGroup() override;
    CGameGuiGroup(const CGameGuiGroup&) = delete;
    CGameGuiGroup& operator=(const CGameGuiGroup&) = delete;

    // 1 when the whole set stands; 0 at the first step that fails, everything
    // made before it left for Destroy.
    int Create();
    // The set made a part at a time: each call goes on with its rows while goOn() answers true (one row at the
    // least, the managers being a part of their own) and answers as Create, or -1 while rows are left.
    int CreatePart(const std::function<bool()>& goOn);
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;

    // The dragged icon is drawn over everything the GUI root painted.
    void OnPaint();

    void UnloadCommonScript();

    CQelPLGui* GetStepDialog(int step) const;
    CQelPLGui* GetEventDialog(EGameGuiEventDialog which) const { return m_apEvent[which]; }
    CQelPLCinematicGui* GetCinematicGui() const { return m_pCinematicGui; }
    CQuestGui* GetQuestGui() const { return m_pQuestGui; }
    bool IsCreated() const { return m_bCreated; }

private:
    // The managers and links the rows' dialogs rely on, and what follows the last row: the first managers and
    // the common resource page, whose textures are read in parts before the rest.
    void BeginManagers();
    bool CreateManagers();
    int CreateEnd();
    bool CreateStep(const SGameGuiRow& row);
    // The touch layer takes the ids its windows stand for.
    void RegistTouch() const;
    // The drivers due between the steps done and the next one.
    bool CreateDrivers(int done, int next);
    bool CreateCinematic();
    bool CreateQuestHub();
    bool CreateDeliberationRank();
    // The links due after the steps in (afterStep, upToStep].
    void MakeLinks(int afterStep, int upToStep);
    void RemoveStep(int step);
    // A dialog whose class has no row adds nothing; a restart first removes
    // the one held.
    bool AddEventDialog(EGameGuiEventDialog which, bool restart = false);
    void RemoveEventDialog(EGameGuiEventDialog which);
    const SGameGuiRow* EventRow(EGameGuiEventDialog which) const;
    // A concept window is made and ended through its line.
    const SGameGuiRow* ConceptLine(EGameGuiConceptWindow which) const;
    void MakeConceptWindow(EGameGuiConceptWindow which) const;
    void EndConceptWindow(EGameGuiConceptWindow which) const;
    // One made elsewhere and registered by the set, under its line's id.
    void RegistConceptWindow(EGameGuiConceptWindow which, CQelPLGui* dialog) const;
    void LayOut() const;
    void LinkMessages();
    void UnLinkMessages();

    void OnWorldConceptState(unsigned int worldConcept, unsigned int state);
    void OnPetition(int kind);
    void OnVehicleEngine(unsigned int rider, unsigned char kind, unsigned int item);
    void OnSummonPet(int summon, unsigned int pet);

    std::span<const SGameGuiRow> m_rows;
    std::span<const SGameGuiLink> m_links;
    std::span<const SGameGuiRow> m_eventRows;
    std::span<const SGameGuiRow> m_concepts;
    std::span<const SGameTouchRoute> m_touchRoutes;
    IVyrTouchTaker* m_pTouch = nullptr;
    CQelPLCinematicGui* (*m_pfnMakeCinematic)() = nullptr;
    // Step 45: a driver, not a dialog; neither added nor registered.
    CQelPLCinematicGui* m_pCinematicGui = nullptr;
    // Step 21: the quest dialogs' owner, which adds and registers them itself.
    bool m_bQuestHub = false;
    CQuestGui* m_pQuestGui = nullptr;
    std::array<CQelPLGui*, kSteps + 1> m_apStep{};
    std::array<CQelPLGui*, GAMEGUI_EVENT_COUNT> m_apEvent{};
    // The hourly deliberation rank panel's timer and panel.
    std::unique_ptr<CDeliberationRankContainer> m_pDeliberationRank;
    std::array<const SGameGuiRow*, kSteps + 1> m_apStepRow{};
    gui::CSlot m_slotPaint;
    bool m_bCreated = false;
    // How far a creation made a part at a time has come: the next row, and the last step it made.
    bool m_bBegun = false;
    bool m_bManagersMade = false;
    std::size_t m_uNextRow = 0;
    int m_iDoneStep = 0;
    bool m_bLinked = false;
    bool m_bCommonResources = false;
    bool m_bCommonSurfaces = false;
    // The common page's textures read in one part: some 3 ms, near a row's cost.
    static constexpr std::size_t kCommonTexturesPerPart = 32;
};
