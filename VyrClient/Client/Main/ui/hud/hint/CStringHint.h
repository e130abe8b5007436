// A hint with its own title (64 characters at most) and text (128), which
// may close its view by itself after its lifetime.
#pragma once
#include <string>

#include "VyrClient/Client/Main/ui/hud/hint/CHint.h"

class CStringHint : public CHint
{
public:
    CStringHint(const std::wstring& title, const std::wstring& text, bool immediate, float lifeTime)
        : CHint(HINT_STRING), m_wstrTitle(title.substr(0, 64)), m_wstrText(text.substr(0, 128)),
          m_bImmediate(immediate ? 1 : 0), m_fLifeTime(lifeTime)
    {}

    const wchar_t* GetTitle() const { return m_wstrTitle.c_str(); }
    const wchar_t* GetBuffer() const { return m_wstrText.c_str(); }
    int GetImmdiate() const { return m_bImmediate; }
    float GetLifeTime() const { return m_fLifeTime; }

private:
    std::wstring m_wstrTitle;
    std::wstring m_wstrText;
    int m_bImmediate;
    float m_fLifeTime;
};
