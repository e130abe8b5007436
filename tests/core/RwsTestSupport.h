// Shared fixture pieces for the core framework tests: an open framework over
// pooling free lists, a recording handler, and capture of assertion reports.
#pragma once

#include "core/RwsDebugStream.h"
#include "core/RwsEventHandler.h"
#include "core/RwsLinkedMsg.h"
#include "core/RwsRegisteredMsgs.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rwstest {

// Assertion reports written on the debug stream while it lives.
class ReportCapture
{
public:
    ReportCapture()
    {
        static const bool added = [] {
            RWS::cdbg().GetBuffer().AddOutputCallback(&ReportCapture::Collect);
            return true;
        }();
        (void)added;
        Current() = this;
    }
    ~ReportCapture() { Current() = nullptr; }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    std::string Text() const { return m_text; }

private:
    static ReportCapture*& Current()
    {
        static ReportCapture* current = nullptr;
        return current;
    }
    static void Collect(const char* text)
    {
        if (Current())
            Current()->m_text += text;
    }
    std::string m_text;
};

inline int CountUsed(RwFreeList* list)
{
    if (!list)
        return 0;
    int count = 0;
    RwFreeListForAllUsed(
        list, [](void*, void* data) { ++*static_cast<int*>(data); }, &count);
    return count;
}

inline int LiveLinks()
{
    return CountUsed(RWS::CLinkedMsg::m_pFreeList);
}

// Records its calls into a shared log and runs an optional action inside them.
class RecordingHandler : public RWS::CEventHandler
{
public:
    RecordingHandler(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void HandleEvents(RWS::CMsg& msg) override
    {
        m_lastData = msg.pData;
        ++m_calls;
        if (m_log)
            m_log->push_back(m_name);
        if (m_action)
            m_action(msg);
    }
    std::string m_name;
    std::vector<std::string>* m_log;
    std::function<void(RWS::CMsg&)> m_action;
    int m_calls = 0;
    void* m_lastData = nullptr;
};

// Memory and framework open with pooling on, closed again afterwards.
class FrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _rwMemoryOpen(nullptr);
        _rwFreeListEnable(1);
        RwMemoryInstance.freeListAlloc = _rwFreeListAllocReal;
        RwMemoryInstance.freeListFree = _rwFreeListFreeReal;
        RWS::CEventHandler::Open(0, 0);
    }
    void TearDown() override
    {
        RWS::CEventHandler::Close();
        _rwMemoryClose();
    }
};

} // namespace rwstest
