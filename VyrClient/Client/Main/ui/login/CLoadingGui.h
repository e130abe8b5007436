// The loading screen: a page movie chosen by the kind of loading, the world
// and the avatar, with a game tip; over it a random full-screen image when
// there is one, a "Cargando..." line and a bar that fills by time (never to
// its end).
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <string>
#include <vector>

class CKey;
namespace gui {
class CComponent;
class CFlash;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

enum eLOADING_PAGE_TYPE : int {
    LOADING_PAGE_LOADING = 0,
    LOADING_PAGE_TUTORIAL_1 = 1,
    LOADING_PAGE_TUTORIAL_2 = 2,
    LOADING_PAGE_NONE = 3,
};

class CLoadingGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    using PageType = eLOADING_PAGE_TYPE;

    explicit CLoadingGui(const char* name);
    ~CLoadingGui() override;

    virtual int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void Render() override;
    // While its picture or an opaque movie fills the screen: the windows under it do not show.
    bool PaintsOpaqueBack() const override;
    // Wholly opaque over the whole screen: nothing drawn under it shows.
    bool HidesWhatIsUnder() const;
    void HandleEvents(RWS::CMsg& msg) override;

    void Load_LoadingPage(eLOADING_PAGE_TYPE page);
    int LoadPage_GameTip();
    int LoadPage_Region();
    int LoadPage_Job();
    void SetGameTipText();
    void LocateComponent(int width, int height);
    void LocateLoadingArt(int width, int height);
    void OnMovieEnd(gui::CComponent* component);
    void OnMouseDown(const CKey&) {}

    gui::CPanel* GetArtPanel() const { return m_pArt; }
    gui::CPanel* GetProgressBar() const { return m_pBar; }
    gui::CPanel* GetProgressFill() const { return m_pFill; }
    gui::CStaticBox* GetLoadingLine() const { return m_pLine; }
    gui::CStaticBox* GetTipText() const { return m_pTipText; }
    gui::CFlash* GetMovie() const { return m_pMovie; }
    int GetCurrentPage() const { return m_iPage; }
    int GetFirstTipId() const { return m_iFirstTip; }
    int GetLastTipId() const { return m_iLastTip; }

    // A file name from data for the movie folder: converted and refused when it
    // would leave the folder (separators, "..", a drive) or is empty. Tests use it.
    // Departure [path-climb-refused]: a world or quest record cannot name a movie elsewhere.
    static bool MovieNameFromData(const char16_t* name, std::size_t units, std::string& out);

private:
    // Whether the art or the movie's frame fills the screen with every alpha over it at least opaque.
    bool Covers(int opaque) const;
    bool LoadFlash(const std::string& file);
    void ShowTip(bool show);
    void ScreenSize(int& width, int& height) const;
    bool FindTip(int first, int last, int start, std::wstring& text) const;
    void WrapTip(const std::wstring& text);

    gui::CPanel* m_pArt = nullptr;
    gui::CPanel* m_pTipBack = nullptr;
    gui::CPanel* m_pBar = nullptr;
    gui::CPanel* m_pFill = nullptr;
    gui::CStaticBox* m_pLine = nullptr;
    gui::CFlash* m_pMovie = nullptr;
    gui::CStaticBox* m_pTipTitle = nullptr;
    gui::CStaticBox* m_pTipText = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    gui::CTexture* m_pArtTexture = nullptr;
    int m_iPage = LOADING_PAGE_NONE;
    float m_fElapsed = 0.0f;
    int m_iArtWidth = 0;
    int m_iArtHeight = 0;
    int m_iFirstTip = -1;
    int m_iLastTip = -1;
    bool m_bLinked = false;
};
