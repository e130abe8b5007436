// Pages counted by file name (owning) and found by short name; the resource
// and surface managers keep their pages this way.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "gui/core/GuiPageName.h"

namespace gui {
template <class Page>
class GuiPageBook
{
public:
    // A file already added is counted again instead of loaded twice; a new page is made from the file and args.
    template <class... Args>
    Page* AddPage(const std::string& file, Args&&... args)
    {
        auto it = m_stlPage.find(file);
        if (it != m_stlPage.end()) {
            ++it->second->m_nRef;
            return it->second.get();
        }
        auto page = std::make_unique<Page>(file, std::forward<Args>(args)...);
        Page* added = page.get();
        m_stlShortPage.emplace(GuiPageShortName(file), added);
        m_stlPage.emplace(file, std::move(page));
        return added;
    }

    Page* FindByFile(const std::string& file) const
    {
        auto it = m_stlPage.find(file);
        return it == m_stlPage.end() ? nullptr : it->second.get();
    }

    // The page goes with its last reference.
    void RemovePage(const std::string& file)
    {
        auto it = m_stlPage.find(file);
        if (it == m_stlPage.end())
            return;
        Page* page = it->second.get();
        const int before = page->m_nRef;
        if (page->m_nRef > 0)
            --page->m_nRef;
        if (before >= 2)
            return;
        // Departure [short-name-kept-by-holder]: only the page's own short-name entry goes; another
        // page of the same short name that holds the entry keeps it, where removing it would leave
        // that loaded page unreachable and its surfaces without pictures.
        auto shortIt = m_stlShortPage.find(GuiPageShortName(file));
        if (shortIt != m_stlShortPage.end() && shortIt->second == page)
            m_stlShortPage.erase(shortIt);
        m_stlPage.erase(it);
    }

    Page* FindByShortName(const std::string& page) const
    {
        // Looked up by a view: a surface lookup every frame allocates nothing.
        auto it = m_stlShortPage.find(GuiPageShortNameView(page));
        return it == m_stlShortPage.end() ? nullptr : it->second;
    }

    void Clear()
    {
        m_stlShortPage.clear();
        m_stlPage.clear();
    }

    std::map<std::string, std::unique_ptr<Page>> m_stlPage;
    std::map<std::string, Page*, std::less<>> m_stlShortPage;
};
} // namespace gui
