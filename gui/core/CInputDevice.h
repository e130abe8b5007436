// The kind of device behind a key event.
#pragma once

class CInputDevice
{
public:
    enum EKind {
        KIND_MOUSE = 1,
        KIND_KEYBOARD = 2,
    };
    int m_nKind = KIND_KEYBOARD;
};
