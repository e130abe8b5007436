// A block of named text items, each with its own font from the box's list,
// colour, alignment and effect, flowing one under the other or placed at fixed
// points, measured and drawn into one texture of the box's own.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "gui/core/CComponent.h"

namespace gui {
class CMDStaticBox_Generic;
struct CMDStaticBox_Item;

class CMDStaticBox : public CComponent
{
public:
    CMDStaticBox(CComponent* parent, CSurfaceManager* surfaceMgr);
    CMDStaticBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr);
    ~CMDStaticBox() override;

    int AddFont(const char* name, int height, int attribute);
    void SetItem(const wchar_t* text, const char* name, unsigned int fontIndex, unsigned int style, unsigned int color,
                 int indent, int attach);
    void SetItem(const wchar_t* text, const char* name, unsigned int fontIndex, unsigned int style, unsigned int color,
                 unsigned int effectColor, int effectMode, int effectValue, int indent, int attach);
    void SetItem(const char* text, const char* name, unsigned int fontIndex, unsigned int style, unsigned int color,
                 int indent, int attach);
    void SetItem(int number, const char* name, unsigned int fontIndex, unsigned int style, unsigned int color,
                 int indent, int attach);
    void Format(const char* name, unsigned int fontIndex, unsigned int style, unsigned int color, int indent,
                int attach, const char* format, ...);
    void Format(const char* name, unsigned int fontIndex, unsigned int style, unsigned int color, int indent,
                int attach, const wchar_t* format, ...);
    void SetItemXY(const char* text, const char* name, unsigned int fontIndex, int x, int y, unsigned int style,
                   unsigned int color);
    void SetBlankLine(int height);
    void SetMarginX(int margin);
    void SetMarginY(int margin);
    void SetInterval(int interval);
    void Clear();
    void DrawItem();

    // The layout (tests read it).
    const CMDStaticBox_Item* FindItem(const std::string& name) const;
    int GetFlowItemCount() const;
    // The flowing items in their order, blank lines included.
    const std::list<CMDStaticBox_Item>& GetFlowItems() const;
    int GetContentWidth() const;
    int GetMarginX() const;
    int GetMarginY() const;
    int GetContentHeight() const;

private:
    std::unique_ptr<CMDStaticBox_Generic> m_pImpl;
};
} // namespace gui
