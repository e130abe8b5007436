// Payload records of the message boxes' messages.
#pragma once
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"

#include <cstdint>
#include <list>

// Carries a message box from request to answer: both records have a key and an sMsgBoxData
// pointer, and neither frees what its pointers lead to.
struct SVyrEventMsgBoxShow {
    const wchar_t* pwcText;
    const char* pcKey;
    std::int32_t bPopup;
    float fTime;
    std::int32_t bAllowDuplicate;
    std::int32_t bInput;
    sMsgBoxData* pData;
    std::int32_t bUpdate;
    std::list<sMsgBoxCustomBtn>* pButtons;
};

struct SVyrEventMsgBoxResult {
    std::int32_t iResult;
    const char* pcKey;
    sMsgBoxData* pData;
};
