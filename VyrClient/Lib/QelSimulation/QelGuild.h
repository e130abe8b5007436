// The avatar's view of its guild; the avatar passes it the guild messages.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

#include <string>

class CQelGuild : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();

    // Empty while the avatar is in no guild; null stands for none.
    void SetGuildName(const wchar_t* name) { m_wstrGuildName = name ? name : L""; }
    const wchar_t* GetGuildName() const { return m_wstrGuildName.c_str(); }

private:
    std::wstring m_wstrGuildName;
};
