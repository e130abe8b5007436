// How both pet bars are made on first use: a bar whose scripts fail is not kept.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"

namespace cpetbars_detail {

// The pointer is set only after Create() succeeds, so a failed try leaves it null and the next
// call starts again with make().
template <class Bar>
inline Bar* MakeOnce(Bar*& instance, Bar* (*make)())
{
    if (instance)
        return instance;
    Bar* bar = make();
    if (!bar->Create()) {
        bar->Destroy();
        delete bar;
        return nullptr;
    }
    instance = bar;
    return instance;
}

// Nulling the pointer makes a second call do nothing and lets MakeOnce build a new bar.
template <class Bar>
inline void Forget(Bar*& instance)
{
    if (!instance)
        return;
    instance->Destroy();
    delete instance;
    instance = nullptr;
}

inline int CreateRooted(CQelPLGui& bar, gui::CComponent*& root, const char* srf, const char* frm, const char* rootName)
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    // The qualified name runs the base's Create, not the bar's own. Each step needs the one before
    // it, and the first failure ends the chain.
    if (!bridge || !bar.CQelPLGui::Create("", srf, frm) || !bar.CreateComponents(bridge->GetGuiManager()))
        return 0;
    root = bar.GetComponent(rootName);
    if (!root)
        return 0;
    root->Show(false);
    return 1;
}

} // namespace cpetbars_detail
