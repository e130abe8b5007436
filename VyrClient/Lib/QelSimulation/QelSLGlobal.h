// Simulation-wide state: which object is the avatar.
#pragma once

class CQelSob;

class CQelSLGlobal
{
public:
    static CQelSLGlobal* GetInstance();

    // The avatar, or null while there is none; looked up through the object
    // manager, so a deleted avatar is never answered.
    CQelSob* GetSobAvatar();
    void SetAvatarSerial(unsigned int serial) { m_hAvatarSerial = serial; }

private:
    unsigned int m_hAvatarSerial = 0xFFFFFFFF;
};
