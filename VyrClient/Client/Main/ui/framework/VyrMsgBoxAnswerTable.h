// The table the answer list makes: a box's key looked up to the line that
// answers it, and the lines themselves for those who walk them.
#pragma once
#include <span>
#include <string_view>

#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"

// One answer as its function sees it: the player's choice and the box's own data.
struct SMsgBoxAnswer {
    const char* pcKey = nullptr;
    bool bOk = false; // OK or a custom button; false: Cancel or refused
    const sMsgBoxData* pData = nullptr;
    const wchar_t* pwcText = nullptr; // the typed text or pressed button key, or null
};

struct SMsgBoxAnswerLine {
    const char* pcKey;
    const char* pcView;   // the key data view the answer reads
    const char* pcAnswer; // the answer function, or the window handler that answers
    // Null when the window that asked answers in its own handler.
    void (*pfnAnswer)(const SMsgBoxAnswer&);
};

// Every line in list order.
std::span<const SMsgBoxAnswerLine> VyrMsgBoxAnswerLines();
// The first line of the key (exact, case-sensitive), or null.
const SMsgBoxAnswerLine* VyrFindMsgBoxAnswer(std::string_view key);
