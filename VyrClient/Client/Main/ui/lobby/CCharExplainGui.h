// What the race and class explanation panels share: a framed panel with a
// title, the chosen name and its description, following the make message.
#pragma once

#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CHtmlBox;
class CStaticBox;
} // namespace gui
struct SVyrEventCharMake;

class CCharExplainGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    ~CCharExplainGui() override;

    int Create();
    void Destroy() override;
    void SetPosition(int x, int y) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void OnPaint();

    gui::CStaticBox* GetNameBox() const { return m_pName; }
    const std::wstring& GetDescription() const { return m_strDescription; }

protected:
    CCharExplainGui(const char* name, const char* page, const char* title, bool titleTakesInput);
    // The value the panel follows, its name, and its description key (null when unknown).
    virtual std::uint8_t ValueOf(const SVyrEventCharMake& make) const = 0;
    virtual std::wstring NameOf(std::uint8_t value) const = 0;
    virtual const char* DescriptionKeyOf(std::uint8_t value) const = 0;
    virtual const char* UnknownText() const = 0;

private:
    std::string m_strPage;
    const char* m_pcTitle;
    bool m_bTitleInput;
    gui::CSlot m_slotPaint;
    CWindowby3 m_Background;
    CSurfaceGui m_srfNameBar;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CHtmlBox* m_pHtml = nullptr;
    std::wstring m_strDescription;
    bool m_bLinked = false;
};
