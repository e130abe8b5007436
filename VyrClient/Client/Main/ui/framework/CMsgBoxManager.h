// The owner of every message box: builds, stacks, updates and deletes them on
// request messages, and answers the keys its answer list gives it.
#pragma once
#include <list>
#include <string>

#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "core/RwsEventHandler.h"

class CMsgBoxGui;
class CFilterManager;
struct SVyrEventMsgBoxResult;

class CMsgBoxManager : public RWS::CEventHandler
{
public:
    static bool CreateInstance();
    static void DeleteInstance();
    static CMsgBoxManager* GetInstance() { return m_pInstance; }

    CMsgBoxGui* CreateMsgBox(int popup, const char* key);
    void MsgBoxShowProc(int popup, int input, std::list<sMsgBoxCustomBtn>* buttons, const wchar_t* text,
                        const char* key, sMsgBoxData* data, float time, int allowDuplicate, int update);
    void DeleteMsgBox(const char* key);
    void DeleteMsgBox(CMsgBoxGui* box);
    void DeleteAllMsgBox();
    void DeleteNetConnectBox();
    void DeleteAllMsgBoxExceptNetConnectBox();
    CMsgBoxGui* GetMsgBox(const char* key, std::list<CMsgBoxGui*>* found = nullptr);
    bool IsShowMsgBox() const;
    // Return (accept) or escape for the box on top; false when none is shown.
    bool AnswerTopBox(bool accept);
    void HandleEvents(RWS::CMsg& msg) override;

    // An answer is being delivered: deletions wait until the boxes' next update.
    void BeginAnswer() { ++m_iAnswering; }
    void EndAnswer() { --m_iAnswering; }

    const std::list<CMsgBoxGui*>& GetNormalBoxes() const { return m_listMsgBox; }
    const std::list<CMsgBoxGui*>& GetPopupBoxes() const { return m_listPopupMsgBox; }

private:
    CMsgBoxManager() = default;
    ~CMsgBoxManager() override;
    enum EDeleteKind { DELETE_ANSWERING, DELETE_SILENT };
    void RemoveBox(std::list<CMsgBoxGui*>& list, std::list<CMsgBoxGui*>::iterator it, EDeleteKind kind);
    void ReactivatePopups(bool removedFront);
    void DeleteEvery(EDeleteKind kind, bool restorePopups);
    void Answer(const SVyrEventMsgBoxResult& result);

    static CMsgBoxManager* m_pInstance;
    std::list<CMsgBoxGui*> m_listMsgBox;
    std::list<CMsgBoxGui*> m_listPopupMsgBox;
    int m_iAnswering = 0;
};

CFilterManager* GetChattingFilter();
