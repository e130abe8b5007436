// The dialogs of the "LogIn" stage, made with the stage and driven by its
// messages: the logo dialog, the contract screen and the login screen.
#pragma once

class CLogoGui;
class CContractGui;
class CLogInGui;

class CLogInGuiGroup
{
public:
    CLogInGuiGroup() = default;
    CLogInGuiGroup(const CLogInGuiGroup&) = delete;
    CLogInGuiGroup& operator=(const CLogInGuiGroup&) = delete;

    // 1, or 0 when a dialog's Create failed (that dialog is gone; earlier ones stay until Destroy).
    int Create();
    void Destroy();

    CLogoGui* GetLogo() const { return m_pLogo; }
    CContractGui* GetContract() const { return m_pContract; }
    CLogInGui* GetLogIn() const { return m_pLogIn; }

private:
    CLogoGui* m_pLogo = nullptr;
    CContractGui* m_pContract = nullptr;
    CLogInGui* m_pLogIn = nullptr;
};
