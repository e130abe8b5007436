// The public html box: its scroll bar along the right edge and the calls it
// forwards to its implementation.
#include "gui/richtext/CHtmlBox.h"

#include <cstdlib>

#include "gui/richtext/CHtmlBox_Generic.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/richtext/HtmlTextCodec.h"

namespace gui {
CHtmlBox::CHtmlBox(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr)
{
    m_pScrollBar = new CScrollBar(CRectangle(0, 0, 0, 0), false, this, surfaceMgr);
    m_pImpl = std::make_unique<CHtmlBox_Generic>(this);
    m_pScrollBar->Show(false);
    m_slotSetOption = SigSetOptions().Connect(this, &CHtmlBox::OnSetOption);
    m_slotResize = SigResize().Connect(this, &CHtmlBox::OnResize);
}

CHtmlBox::CHtmlBox(CRectangle const& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int sliderWidth)
    : CComponent(rect, parent, surfaceMgr)
{
    const CRectangle client = GetClientRect();
    m_pScrollBar = new CScrollBar(CRectangle(client.right - sliderWidth, client.top, client.right, client.bottom),
                                  false, this, surfaceMgr);
    m_pImpl = std::make_unique<CHtmlBox_Generic>(this);
    m_pScrollBar->Show(false);
    m_pImpl->CreateTextTexture();
    m_slotSetOption = SigSetOptions().Connect(this, &CHtmlBox::OnSetOption);
    m_slotResize = SigResize().Connect(this, &CHtmlBox::OnResize);
}

CHtmlBox::~CHtmlBox()
{
    m_slotSetOption = CSlot();
    m_slotResize = CSlot();
    m_pImpl.reset();
}

void CHtmlBox::OnSetOption(const CComponentOptions& options)
{
    CComponentOptions copy = options;
    for (const char* key : {"x", "y", "width", "height"})
        copy.RemoveOption(key);
    const int slider = options.Exists("slider_width") ? std::atoi(options.GetValue("slider_width", 0).c_str()) : 16;
    const CRectangle client = GetClientRect();
    copy.AddOption("x", client.right - slider);
    copy.AddOption("y", client.top);
    copy.AddOption("width", slider);
    copy.AddOption("height", client.GetHeight());
    m_pScrollBar->SigSetOptions().Call(copy);
    m_pScrollBar->SetRange(0, 0);
}

void CHtmlBox::OnResize(int, int)
{
    const CRectangle client = GetClientRect();
    const int width = m_pScrollBar->GetWidth();
    m_pScrollBar->SetPosition(CRectangle(client.right - width, client.top, client.right, client.bottom));
}

void CHtmlBox::SetHtmlFromFile(char const* file)
{
    m_pImpl->SetHtmlFromFile(file);
}

void CHtmlBox::SetHtmlFromFile(wchar_t const* file)
{
    std::string narrow;
    for (int i = 0; file && file[i] && i < 1023; ++i)
        narrow.push_back(static_cast<char>(file[i] & 0xFF));
    m_pImpl->SetHtmlFromFile(narrow.c_str());
}

void CHtmlBox::SetHtmlFromMemory(wchar_t const* text, int count)
{
    m_pImpl->SetHtmlFromMemory(text, count);
}

void CHtmlBox::SetHtmlFromMemory(char const* text, int)
{
    wchar_t wide[1024];
    MultiByteToWideChar(0, 0, text ? text : "", -1, wide, 1024);
    m_pImpl->SetHtmlFromMemory(wide, 1023);
}

bool CHtmlBox::SetFontRatio(float ratio)
{
    return m_pImpl->SetFontRatio(ratio);
}
void CHtmlBox::Clear()
{
    m_pImpl->Clear();
}
void CHtmlBox::SetLineSpace(int space)
{
    m_pImpl->SetLineSpace(space);
}
void CHtmlBox::SetDynamicMaxCX(int cx)
{
    m_pImpl->SetDynamicMaxCX(cx);
}
void CHtmlBox::SetTextBackgroundColor(unsigned int color)
{
    m_pImpl->SetTextBackgroundColor(color);
}
void CHtmlBox::SetIntervalTextEnable(float seconds)
{
    m_pImpl->SetIntervalTextEnable(seconds);
}
void CHtmlBox::SetIntervalTextDisable()
{
    m_pImpl->SetIntervalTextDisable();
}
void CHtmlBox::Update(float seconds)
{
    m_pImpl->Update(seconds);
}
int CHtmlBox::GetIntervalPageNums() const
{
    return m_pImpl->GetIntervalPageNums();
}
int CHtmlBox::GetCurrentPage() const
{
    return m_pImpl->GetCurrentPage();
}
bool CHtmlBox::SetNextPage()
{
    return m_pImpl->SetNextPage();
}
bool CHtmlBox::SetPrevPage()
{
    return m_pImpl->SetPrevPage();
}
bool CHtmlBox::SetSkipPage()
{
    return m_pImpl->SetSkipPage();
}
void CHtmlBox::SetImmediate(int immediate)
{
    m_pImpl->SetImmediate(immediate);
}
void CHtmlBox::SetPresentNum(int count)
{
    m_pImpl->SetPresentNum(count);
}
CSignal_v1<int>& CHtmlBox::SigPageDone()
{
    return m_pImpl->SigPageDone();
}
} // namespace gui
