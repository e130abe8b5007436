// The dialog base: thin operations on its pages and its root component.
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"

#include <algorithm>
#include <iterator>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CComponentManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "shared/io/QelSerializer.h"

namespace {
// The list is built on first use, so even a dialog constructed during static initialisation finds
// it ready. It is complete before that dialog's constructor ends, so at exit it also outlives a
// static dialog.
std::vector<CQelPLGui*>& AliveList()
{
    static std::vector<CQelPLGui*> alive;
    return alive;
}
} // namespace

CQelPLGui::CQelPLGui() : m_strName("BLANK")
{
    AliveList().push_back(this);
}

// A null name becomes BLANK, since building a std::string from a null pointer is undefined.
CQelPLGui::CQelPLGui(const char* name) : m_strName(name ? name : "BLANK")
{
    AliveList().push_back(this);
}

// This is the live list in order of construction. Creating or deleting a dialog while looping over
// it changes the vector and invalidates the loop's iterators.
const std::vector<CQelPLGui*>& CQelPLGui::Alive()
{
    return AliveList();
}

// Pages are not released here: Destroy has to run first for that. The GUI manager is used without
// a null check, so it must outlive the dialogs.
CQelPLGui::~CQelPLGui()
{
    std::erase(AliveList(), this);
    UnLinkAll();
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    // Departure [dialog-leaves-before-camera-list]: a dialog deleted while still on the before-camera list
    // leaves it too, so the next pass never calls a deleted dialog.
    CQelPLGuiManager::GetInstance()->RemoveUpdateBeforeFuncWithoutRefCheck(this);
}

// The flag is only ever raised here and stays up until the next Create, so one failed page is not
// hidden by a later one that loads. Callers count a missing manager as a failure too.
void CQelPLGui::Failed(bool failed, const std::string& path)
{
    if (!failed)
        return;
    m_bPageFailed = true;
    CQelPLGuiManager::GetInstance()->NoteFailedPage(path);
}

void CQelPLGui::AddResPage(const std::string& path)
{
    auto* m = CQelPLGuiManager::GetInstance()->GetResourceManager();
    Failed(!m || !m->AddPage(path), path);
    m_strResPage = path;
}

// The same path may be added twice; it then has two entries, and each needs its own removal.
void CQelPLGui::AddSurPage(const std::string& path)
{
    auto* m = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    Failed(!m || !m->AddPage(path), path);
    if (m)
        m_vecSurPages.push_back(path);
    m_strSurPage = path;
}

void CQelPLGui::AddCompPage(const std::string& path)
{
    // Component pages are addressed by handle, not by path. AddPage's handle does not itself tell
    // whether the page was read, so IsPageRead is asked afterwards.
    auto* m = CQelPLGuiManager::GetInstance()->GetComponentManager();
    if (m)
        m_hCompPage = m->AddPage(path);
    Failed(!m || !m->IsPageRead(m_hCompPage), path);
    m_strCompPage = path;
}

void CQelPLGui::RemoveResPage(const std::string& path)
{
    if (auto* m = CQelPLGuiManager::GetInstance()->GetResourceManager())
        m->RemovePage(path);
    // Cleared last because Destroy passes this very string as the path; clearing it earlier would
    // hand RemovePage an empty name.
    m_strResPage.clear();
}

void CQelPLGui::RemoveSurPage(const std::string& named)
{
    // A copy: the name may be one of the list's own entries, which the erase frees.
    const std::string path = named;
    // One reference of the path goes; a path this dialog never added is not its to remove.
    const auto held = std::find(m_vecSurPages.rbegin(), m_vecSurPages.rend(), path);
    if (held == m_vecSurPages.rend())
        return;
    // The search runs from the back, and next().base() turns the reverse iterator into a forward
    // one on the same entry. With {a, b, a}, removing a erases index 2, leaves {a, b}, and
    // m_strSurPage becomes b.
    m_vecSurPages.erase(std::next(held).base());
    if (auto* m = CQelPLGuiManager::GetInstance()->GetSurfaceManager())
        m->RemovePage(path);
    m_strSurPage = m_vecSurPages.empty() ? std::string() : m_vecSurPages.back();
}

// The path is ignored; the page is found through m_hCompPage.
void CQelPLGui::RemoveCompPage(const std::string&)
{
    if (auto* m = CQelPLGuiManager::GetInstance()->GetComponentManager())
        m->RemovePage(m_hCompPage);
}

// An empty name skips that page. A failure does not stop the later pages from being tried, so
// every bad path is noted. Components are not built here; CreateComponents does that from the page
// handle set by AddCompPage.
int CQelPLGui::Create(const std::string& rsr, const std::string& srf, const std::string& frm)
{
    // Departure [dialog-page-failure-reported]: a page that does not load makes Create answer 0, where it
    // would answer 1 whatever loaded, so the creator stops at a dialog that cannot work and names its page.
    m_bPageFailed = false;
    if (!rsr.empty())
        AddResPage(rsr);
    if (!srf.empty())
        AddSurPage(srf);
    if (!frm.empty())
        AddCompPage(frm);
    return m_bPageFailed ? 0 : 1;
}

void CQelPLGui::Destroy()
{
    // Ends because each call erases one entry: back() is by definition in the list.
    while (!m_vecSurPages.empty())
        RemoveSurPage(m_vecSurPages.back());
    if (!m_strResPage.empty())
        RemoveResPage(m_strResPage);
    if (!m_strCompPage.empty())
        RemoveCompPage(m_strCompPage);
}

// Reads the tagged values that SaveUserOption writes. For a root at (120, 45) these are tag 0,
// 120, tag 1, 45, then 0xFF. The position is applied when y arrives, so x must come first or it
// counts as 0. An unknown tag, or fewer than 4 bytes left for a value, ends the loop.
int CQelPLGui::LoadUserOption(CQelSerializer& s)
{
    int x = 0;
    int y = 0;
    while (s.GetDataSize() > 0) {
        unsigned char tag = 0;
        s >> tag;
        if (tag == 0x00 && s.GetDataSize() >= 4)
            s >> x;
        else if (tag == 0x01 && s.GetDataSize() >= 4) {
            s >> y;
            if (m_pRoot)
                m_pRoot->SetPosition(x, y);
        } else
            break;
    }
    return 0;
}

int CQelPLGui::SaveUserOption(CQelSerializer& s)
{
    if (m_pRoot) {
        const CRectangle rect = m_pRoot->GetPosition();
        s << static_cast<unsigned char>(0x00) << static_cast<int>(rect.left) << static_cast<unsigned char>(0x01)
          << static_cast<int>(rect.top);
    }
    // Written even without a root, so that loading always meets an end mark.
    s << static_cast<unsigned char>(0xFF);
    return 1;
}

// Needs the component page added beforehand. It does not set m_pRoot, and the root operations
// below do nothing until that is assigned.
int CQelPLGui::CreateComponents(gui::CComponent* parent)
{
    CQelPLGuiManager* manager = CQelPLGuiManager::GetInstance();
    if (!manager->GetComponentManager())
        return 0;
    return manager->GetComponentManager()->CreateComponents(m_hCompPage, parent, manager->GetSurfaceManager()) ? 1 : 0;
}

void CQelPLGui::DestroyComponents()
{
    if (auto* m = CQelPLGuiManager::GetInstance()->GetComponentManager())
        m->DestroyComponents(m_hCompPage);
    // The root may belong to the page just destroyed; with null, the calls below turn into no-ops
    // instead of touching a dead component.
    m_pRoot = nullptr;
}

// The lookup is confined to this dialog's own page. Null comes back when there is no component
// manager.
gui::CComponent* CQelPLGui::GetComponent(const std::string& name)
{
    auto* m = CQelPLGuiManager::GetInstance()->GetComponentManager();
    return m ? m->GetComponent(m_hCompPage, name) : nullptr;
}

void CQelPLGui::Resize(int, int)
{
    if (m_pRoot)
        m_pRoot->SetPosition(m_pRoot->GetClientRect());
}

void CQelPLGui::RaiseTop()
{
    if (m_pRoot)
        m_pRoot->Raise();
}

void CQelPLGui::Lower()
{
    if (m_pRoot)
        m_pRoot->Lower();
}

void CQelPLGui::Popup(bool popup)
{
    if (m_pRoot)
        m_pRoot->Popup(popup);
}

void CQelPLGui::Show(bool show)
{
    if (m_pRoot)
        m_pRoot->Show(show);
}

// Without a root this answers false; likewise the size getters below give 0 and GetPosition an
// empty rectangle.
bool CQelPLGui::IsShow()
{
    return m_pRoot && m_pRoot->IsVisible();
}

void CQelPLGui::Enable(bool enable)
{
    if (m_pRoot)
        m_pRoot->Enable(enable);
}

bool CQelPLGui::IsEnable()
{
    return m_pRoot && m_pRoot->IsEnabled();
}

// The value is remembered even when the root is missing or is not a CDialog; the cast then gives
// null and nothing else happens.
void CQelPLGui::SetMovable(int movable)
{
    m_bMovable = movable;
    if (auto* dialog = dynamic_cast<gui::CDialog*>(m_pRoot))
        dialog->SetMovable(movable);
}

void CQelPLGui::SetPosition(int x, int y)
{
    if (m_pRoot)
        m_pRoot->SetPosition(x, y);
}

void CQelPLGui::SetPosition(const CRectangle& rect)
{
    if (m_pRoot)
        m_pRoot->SetPosition(rect);
}

CRectangle CQelPLGui::GetPosition()
{
    return m_pRoot ? m_pRoot->GetPosition() : CRectangle(0, 0, 0, 0);
}

int CQelPLGui::GetWidth()
{
    return m_pRoot ? m_pRoot->GetWidth() : 0;
}

int CQelPLGui::GetHeight()
{
    return m_pRoot ? m_pRoot->GetHeight() : 0;
}

void CQelPLGui::SetAlpha(unsigned char alpha)
{
    if (m_pRoot)
        m_pRoot->SetAlpha(alpha, 1);
}

void CQelPLGui::CenterAlign(unsigned int uiWidth, unsigned int uiHeight)
{
    const CRectangle rect = GetPosition();
    // The casts to int come before the subtraction, so a dialog wider than the area gets a
    // negative x rather than a wrapped unsigned one: 800 against 1000 gives -100, while 1024
    // against 300 gives 362.
    const int x = (static_cast<int>(uiWidth) - rect.GetWidth()) / 2;
    const int y = (static_cast<int>(uiHeight) - rect.GetHeight()) / 2;
    SetPosition(x, y);
}

// Duplicates are refused, otherwise MoveLinkedPLGui would shift a dialog twice per move. The
// pointers are not owned and are used unchecked, so pass no null and unlink a dialog before it is
// deleted.
void CQelPLGui::Link(gui::CDialog* pDialog)
{
    if (std::find(m_listLinked.begin(), m_listLinked.end(), pDialog) == m_listLinked.end())
        m_listLinked.push_back(pDialog);
}

void CQelPLGui::UnLink(gui::CDialog* pDialog)
{
    m_listLinked.remove(pDialog);
}

void CQelPLGui::UnLinkAll()
{
    m_listLinked.clear();
}

void CQelPLGui::RaiseOnUserPress(float fx, float fy, int dialogId)
{
    gui::CComponent* parent = m_pRoot ? m_pRoot->GetParent() : nullptr;
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    // A press counts only if the parent reports this root as its child at that point and the point
    // lies inside the root's screen rectangle. A non-null parent implies a non-null root, so the
    // order of the tests matters.
    if (!parent || parent->GetChildComponentReverseAt(x, y) != m_pRoot || !m_pRoot->GetScreenRect().PtInRect(x, y))
        return;
    RaiseLinked();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RaiseDialogbyUser(dialogId);
}

// The root goes first and the linked dialogs follow in link order, so they are raised after it and
// the last one linked is raised last.
void CQelPLGui::RaiseLinked()
{
    if (m_pRoot)
        m_pRoot->Raise();
    for (gui::CDialog* d : m_listLinked)
        d->Raise();
}

// Moves the linked dialogs but not the root. Shifting all four edges keeps the size: 10 to 110
// across, moved by 5, becomes 15 to 115.
void CQelPLGui::MoveLinkedPLGui(int dx, int dy)
{
    for (gui::CDialog* d : m_listLinked) {
        CRectangle r = d->GetPosition();
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
        d->SetPosition(r);
        d->Raise();
    }
}

// Grows the root's rectangle to enclose every linked dialog: a root spanning 100 to 300 and a
// linked one spanning 280 to 400 give 100 to 400.
CRectangle CQelPLGui::GetLinkedArea()
{
    CRectangle area = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle(0, 0, 0, 0);
    for (gui::CDialog* d : m_listLinked) {
        const CRectangle r = d->GetPosition();
        area.left = std::min(area.left, r.left);
        area.top = std::min(area.top, r.top);
        area.right = std::max(area.right, r.right);
        area.bottom = std::max(area.bottom, r.bottom);
    }
    return area;
}
