// Payload records of the dialogs' messages.
#pragma once
#include <cstdint>

struct SVyrEventDialog {
    std::int32_t iType;
    std::int32_t iSrcDialog;
    std::int32_t iDestDialog;
    std::int32_t iUserData;
    std::int32_t iUserData2;
    std::uint32_t uiUserData3;
    std::uint32_t uiUserData4;
};

// The kinds of g_EventDialog (its iType) that windows answer.
enum eDialogEventType : std::int32_t {
    DIALOG_EVENT_CLOSE_REQUEST = 0, // the avatar left the NPC, escape, or every dialog closes
    DIALOG_EVENT_REFUSED = 7,       // the server refused the NPC's service
    DIALOG_EVENT_SKIP_ESCAPE = 8,   // the chat input gave up the keyboard on escape
    DIALOG_EVENT_REPAIR_DONE = 14,
    DIALOG_EVENT_REPAIR_ALL_DONE = 15,
    DIALOG_EVENT_CREATE_DOJO_DIALOGS = 16, // the NPC's menu is about to open a dojo dialog
};

// Posted whole, so its size is the one the queue copies.
static_assert(sizeof(SVyrEventDialog) == 28);

struct SVyrEventCharObjDelete {
    std::uint32_t uiSerial;
    bool operator==(const SVyrEventCharObjDelete&) const = default;
};

struct SVyrNPCDialogOpen {
    std::uint32_t hSerial; // -1 when opened from a side icon
    std::int32_t eDialog;
    bool operator==(const SVyrNPCDialogOpen&) const = default;
};

struct SVyrEventSideDialog {
    std::uint8_t byMessage;
    std::uint32_t uiSrcSDialog;
    std::uint32_t uiDestSDialog;
    std::uint32_t uiExData;
    bool operator==(const SVyrEventSideDialog&) const = default;
};
