// The one information window: which state it shows and which dialog asked for
// it. Dialogs hide it only while it still answers their own id.
#pragma once

class CInfoWndManager
{
public:
    enum eINFOWNDSTATE { INFOWND_NOTSHOW = 0, INFOWND_FIRST_STATE = 1, INFOWND_LAST_STATE = 28 };
    static constexpr int kNoRequester = 255;

    static bool CreateInstance();
    static void DeleteInstance();
    static CInfoWndManager* GetInstance() { return m_pInstance; }

    void ShowInfoWindow(int bShow, int iState, int iX, int iY, void* pData, int iRequestGui);
    int GetInfoWndState() const { return m_eWndState; }
    int GetRequestGui() const { return m_iRequestGui; }

private:
    static CInfoWndManager* m_pInstance;
    int m_eWndState = INFOWND_NOTSHOW;
    int m_iRequestGui = kNoRequester;
};
