// The presence service of the desktop client; empty here so callers stay unchanged.
#pragma once
#include <string>

class CDiscord
{
public:
    virtual ~CDiscord() = default;
    static bool CreateInstance();
    static void DestroyInstance();
    static CDiscord* GetInstance() { return m_pInstance; }
    void UpdateDiscordConnection() {}
    void SetUseDiscord(bool) {}
    void SetHideName(bool, bool) {}
    void LoginAuthServer() {}
    void LoginCharServer() {}
    void LoginChannel(...) {}
    void UpdateLevel(int) {}

private:
    static CDiscord* m_pInstance;
    std::string m_strState, m_strDetails, m_strLargeText;
};
