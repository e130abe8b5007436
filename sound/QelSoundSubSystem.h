// The services the sound manager starts with: the sound event handler, the
// fade manager and the resident sound pool.
#pragma once

class CQelSoundEventHandler;

class CQelSoundSubSystem
{
public:
    virtual ~CQelSoundSubSystem();

    bool Create();
    void Destroy();

private:
    CQelSoundEventHandler* m_pEventHandler = nullptr;
};
