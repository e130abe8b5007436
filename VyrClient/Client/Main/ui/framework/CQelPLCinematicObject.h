// The one full-screen dialog on which cinematics and narrations are staged:
// the letterbox bars and backdrop, the speaker balloon with its picture, the
// player's line with its choices, the skip hint and the cancel log, and the
// movie clips. It keeps no story state: its drivers decide what shows.
#pragma once
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/QelCallback.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/core/PlaneSnapShot.h"

namespace gui {
// Names are enough for these classes because the header holds them by pointer; CSlot and
// PlaneSnapShot are members by value, so their full headers are included.
class CButton;
class CComponent;
class CDialog;
class CHtmlBox;
class COutputBox;
class CStaticBox;
class CTexture;
} // namespace gui
class CQelPLCinematicFlash;

// The constructor is private, so an instance can come only from the class's own functions. The
// base constructor puts it on the alive list under the name CinematicObject.
class CQelPLCinematicObject : public CQelPLGui, public RWS::CEventHandler
{
public:
    // GetInstance returns this pointer unchecked, so a caller must be ready for null when no
    // instance exists.
    static CQelPLCinematicObject* m_pInstance;

    static int CreateInstance();
    static void DeleteInstance();
    static CQelPLCinematicObject* GetInstance() { return m_pInstance; }

    ~CQelPLCinematicObject() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    int SwitchDialog(bool bOpen);
    void InitShowSetting();
    void FitSizeToScreen(int iWidth, int iHeight);

    void CinematicFadeIn(int bAlpha, int bImmediate);
    void CinematicFadeOut(int bAlpha, int bImmediate);
    void CinematicBackFadeIn(int bImmediate, float fTime);
    void CinematicBackFadeOut(int bImmediate, float fTime);

    void SetStaticText(const wchar_t* pText);
    void SetHtmlText(const wchar_t* pText, int iLength);
    // The balloon's text as last given, its mark-up and all.
    const std::wstring& GetHtmlText() const { return m_wstrHtmlText; }
    void SetName(const wchar_t* pName);
    void SetFocusOnNPCBar(int bFocus);
    // The argument is ignored, so a call has no effect on the balloon.
    void SetBalloonType(int) {}

    int LoadImageTexture(const char* pName);
    // Drops the int result of LoadImageTexture; a caller that must know whether it worked should
    // call that function directly.
    void SetImageTexture(const char* pName) { LoadImageTexture(pName); }
    int SetImageTexture(const char* pName, int iIndex);
    // Stores the value in the snapshot and nothing more; no repaint is requested here.
    void SetImageAlpha(unsigned char byAlpha) { m_ImageSnap.uAlpha = byAlpha; }
    void ShowImage(int bShow) { m_bShowImage = bShow; }

    void SetPCName(const wchar_t* pName);
    void SetPCMessage(const wchar_t* pText, int iLength);
    gui::CButton* GetPCSelect(unsigned char byIndex);
    void SetPCSelect(unsigned char byIndex, std::wstring text);
    void SetPCSelectRegion(unsigned char byCount, unsigned char byHeight, int bShow);
    void SetPCSelectValue(unsigned char byIndex);
    void DisableAllPCSelect();

    void AddFlashObject(CQelPLCinematicFlash* pFlash);
    void DeleteAllFlashObject();
    bool IsFlashObjectUpdated() const;

    void OnMove(int, int);
    void OnPaint();
    bool ShownPortrait(const gui::CComponent*& painter, CRectangle& rect) const override;

    gui::CSlot m_slotPaint;
    gui::CSlot m_slotMove;
    float m_fFadeClock = 0.0f;
    int m_iUpperShowY = 0;
    int m_iUpperHideY = 0;
    int m_iLowerShowY = 0;
    int m_iLowerHideY = 0;
    // The component pointers from here on start as null. The base's DestroyComponents resets
    // m_pRoot alone, so these keep their old values unless this class clears them.
    gui::CComponent* m_pBack = nullptr;
    gui::CComponent* m_pUpper = nullptr;
    gui::CComponent* m_pLower = nullptr;
    gui::CComponent* m_pBalloon = nullptr;
    gui::CHtmlBox* m_pHtmlText = nullptr;
    gui::CStaticBox* m_pStaticText = nullptr;
    gui::CDialog* m_pNameBar = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CComponent* m_pImageFrame = nullptr;
    PlaneSnapShot m_ImageSnap;
    gui::CTexture* m_pImageTexture = nullptr;
    int m_bShowImage = 0;
    gui::CComponent* m_pPCDialog = nullptr;
    gui::CHtmlBox* m_pPCHtml = nullptr;
    gui::CDialog* m_pPCNameBar = nullptr;
    gui::CStaticBox* m_pPCName = nullptr;
    // Four slots, so a choice index is valid from 0 to 3, although the unsigned char parameters
    // can carry up to 255.
    gui::CButton* m_pPCSelect[4] = {};
    gui::CComponent* m_pPCSelectFocus = nullptr;
    unsigned char m_byPCSelectValue = 0;
    unsigned char m_byPCSelectCount = 0;
    gui::CStaticBox* m_pSkipExplain = nullptr;
    gui::COutputBox* m_pCancelLog = nullptr;
    // Raw pointers: destroying or clearing the vector does not delete the clips they point to.
    std::vector<CQelPLCinematicFlash*> m_vecFlash;
    CQelCallbackParam1* m_pUpdateCallback = nullptr;

private:
    CQelPLCinematicObject() : CQelPLGui("CinematicObject") {}
    // The balloon grows up and left from its fixed bottom-right corner.
    void FitBalloonTo(const gui::CComponent* text);
    bool m_bLinked = false;
    // Adding to or clearing m_vecFlash during a loop over it would invalidate the loop's
    // iterators. This flag and the two members below hold what is needed to put such changes off
    // until the walk ends.
    bool m_bInWalk = false;
    bool m_bClearAfterWalk = false;
    std::vector<CQelPLCinematicFlash*> m_vecAddAfterWalk;
    // GetHtmlText hands out a reference to this string, not a copy, so a holder sees later changes
    // and must let go of it before the dialog is deleted.
    std::wstring m_wstrHtmlText;
};
