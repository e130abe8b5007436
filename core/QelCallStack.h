// The call-stack table that the crash handler prints to the log file.
#pragma once

class CQelCallStack
{
public:
    static constexpr int MaxFrames = 128;
    static constexpr int FrameLength = 1024;

    static CQelCallStack* GetInstance();

    void LogFilePrint();

private:
    CQelCallStack();

    char m_chStack[MaxFrames][FrameLength];
};
