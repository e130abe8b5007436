// The dice dialogs by work id (dialog 14): the manager lines them up and
// cancels them together when the dialogs close.
#pragma once
#include <map>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"

class CDiceGui;

class CDiceManager : public CQelPLGui, public IVyrCancelAllWindow
{
public:
    static bool CreateInstance();
    static void DeleteInstance();
    static CDiceManager* GetInstance() { return m_pInstance; }

    // Opening or closing id 14 has nothing to show of its own.
    int SwitchDialog(bool) { return 1; }
    void Close(unsigned char workId);
    void Cancel(unsigned char workId) { Close(workId); }
    void CancelAll() override;

private:
    CDiceManager() : CQelPLGui("DiceManager") {}
    static CDiceManager* m_pInstance;
    std::map<int, CDiceGui*> m_mapDice;
};
