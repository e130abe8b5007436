// The base of every dialog: its three script pages, its component tree under the
// GUI root, its root component, the dialogs linked to it and its position record.
// A dialog takes its id by name from the dialog ids.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/VyrDialogIds.h"
#include "gui/core/CRectangle.h"

namespace gui {
class CComponent;
class CDialog;
} // namespace gui
class CQelSerializer;

class CQelPLGui
{
public:
    CQelPLGui();
    explicit CQelPLGui(const char* name);
    virtual ~CQelPLGui();
    CQelPLGui(const CQelPLGui&) = delete;
    CQelPLGui& operator=(const CQelPLGui&) = delete;

    virtual void AddResPage(const std::string& path);
    virtual void AddSurPage(const std::string& path);
    virtual void AddCompPage(const std::string& path);
    virtual void RemoveResPage(const std::string& path);
    virtual void RemoveSurPage(const std::string& path);
    virtual void RemoveCompPage(const std::string& path);
    virtual int Create(const std::string& rsr, const std::string& srf, const std::string& frm);
    virtual void Destroy();
    virtual void Update(float fElapsed) {}
    virtual void UpdateBeforeCamera(float fElapsed) {}
    virtual void Render() {}
    virtual int LoadUserOption(CQelSerializer& s);
    virtual int SaveUserOption(CQelSerializer& s);
    virtual int CreateComponents(gui::CComponent* parent);
    virtual void DestroyComponents();
    virtual gui::CComponent* GetComponent(const std::string& name);
    virtual void Resize(int, int);
    virtual void RaiseTop();
    virtual void Lower();
    virtual void Popup(bool popup);
    virtual void Show(bool show);
    virtual bool IsShow();
    virtual void Enable(bool enable);
    virtual bool IsEnable();
    virtual void SetMovable(int movable);
    virtual void SetPosition(int x, int y);
    virtual void SetPosition(const CRectangle& rect);
    virtual CRectangle GetPosition();
    virtual int GetWidth();
    virtual int GetHeight();
    virtual void SetAlpha(unsigned char alpha);
    // True while the window's own paint fills its whole root opaque under its components, a back no
    // surface of theirs shows: what it stands over is hidden there.
    virtual bool PaintsOpaqueBack() const { return false; }
    // The speaker's portrait the window's own paint draws, while it is shown: the component whose paint
    // draws it and its place on the screen.
    virtual bool ShownPortrait(const gui::CComponent*& painter, CRectangle& rect) const { return false; }

    void SetName(const char* name) { m_strName = name ? name : ""; }
    const std::string& GetName() const { return m_strName; }
    gui::CComponent* GetRoot() const { return m_pRoot; }
    void CenterAlign(unsigned int uiWidth, unsigned int uiHeight);
    void Link(gui::CDialog* pDialog);
    void UnLink(gui::CDialog* pDialog);
    void UnLinkAll();
    void RaiseLinked();
    // A press that lands on this window first raises it with its linked
    // dialogs, and the dialog manager records the raise under the id.
    void RaiseOnUserPress(float x, float y, int dialogId);
    void MoveLinkedPLGui(int dx, int dy);
    CRectangle GetLinkedArea();
    const std::list<gui::CDialog*>& GetLinked() const { return m_listLinked; }
    void EnableSerialize(int bEnable) { m_bSerialize = bEnable; }
    // The movable flag last given; the dialog component keeps its own once it has one.
    int GetMovable() const { return m_bMovable; }
    // Every dialog alive, for a view over all of them (a screenshot's layout of its texts).
    static const std::vector<CQelPLGui*>& Alive();

protected:
    std::string m_strName;
    std::string m_strSurPage;
    // Every surface page added, also those a dialog adds before Create: Destroy removes each.
    std::vector<std::string> m_vecSurPages;
    std::string m_strResPage;
    std::string m_strCompPage;
    unsigned long m_hCompPage = 0;
    int m_bSerialize = 0;
    gui::CComponent* m_pRoot = nullptr;
    std::list<gui::CDialog*> m_listLinked;
    int m_bMovable = 0;
    bool m_bPageFailed = false;

private:
    void Failed(bool failed, const std::string& path);
};
