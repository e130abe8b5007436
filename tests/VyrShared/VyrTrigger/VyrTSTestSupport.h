// Shared pieces of the game-side trigger tests: a trigger main whose log is
// recorded, hand-built trigger trees and a controller on a test clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/VyrTSMain.h"
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"

namespace vyrts_test {

class CRecordingLog : public CQelTSLog
{
public:
    void OnLogEvent(const char* line) override { lines.push_back(line); }
    bool Has(const std::string& text) const
    {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

class CTestMain : public CVyrTSMain
{
public:
    bool LoadLog() override
    {
        auto log = std::make_unique<CRecordingLog>();
        m_pRecording = log.get();
        SetLog(std::move(log));
        return true;
    }
    CRecordingLog& Log() { return *m_pRecording; }

private:
    CRecordingLog* m_pRecording = nullptr;
};

class CStdoutCapture
{
public:
    CStdoutCapture()
    {
        std::fflush(stdout);
        testing::internal::CaptureStdout();
    }
    std::string Text()
    {
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }
};

// A container that answers a catalogue container type.
class CTypedCont : public CQelTSCont
{
public:
    explicit CTypedCont(unsigned int type) : m_uiType(type) {}
    unsigned int GetEntityType() const override { return m_uiType; }

private:
    unsigned int m_uiType;
};

// A trigger whose group 0 holds containers of the given types under ids 0, 1, ...
class CTestTree
{
public:
    CTestTree(unsigned short tid, const std::vector<unsigned int>& types)
    {
        trigger.SetID(tid);
        group.SetID(0);
        for (size_t i = 0; i < types.size(); ++i) {
            conts.push_back(std::make_unique<CTypedCont>(types[i]));
            conts.back()->SetID(static_cast<unsigned char>(i));
            group.AttachChildForScript(conts.back().get());
        }
        trigger.AttachChildForScript(&group);
    }
    CQelTSCont* Cont(size_t i) { return conts[i].get(); }
    void Attach(size_t cont, CQelTSEntity* entity) { conts[cont]->AttachChildForScript(entity); }

    CQelTSTrigger trigger;
    CQelTSGroup group;
    std::vector<std::unique_ptr<CTypedCont>> conts;
};

// Answers every run with a fixed result and counts the runs.
class CCountingRecv : public CVyrTSTRecv
{
public:
    unsigned int Run(CQelTSEntity*, void* param) override
    {
        ++runs;
        lastParam = param;
        return answer;
    }
    int runs = 0;
    unsigned int answer = 0;
    void* lastParam = nullptr;
};

// Controllers on a clock the test moves.
template <class BASE>
class CClockCtrl : public BASE
{
public:
    std::uint32_t GetCurTime() override { return now; }
    std::uint32_t now = 1000;
};

} // namespace vyrts_test
