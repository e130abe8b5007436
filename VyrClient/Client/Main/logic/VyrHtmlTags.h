// The rich-text boxes' callbacks: a user tag becomes the text it names (an
// NPC, a monster, a place, the avatar's name ...), and a link either loads an
// HTML file into its box or raises the script link it names.
#pragma once
#include <string>

namespace gui {
class CComponent;
} // namespace gui

void Logic_CallbackHtmlUserTag(const wchar_t* tag, unsigned int id, std::wstring& out);
void Logic_CallbackHtmlLinkTag(gui::CComponent* component, unsigned char linkType, unsigned int id,
                               std::wstring& value);
