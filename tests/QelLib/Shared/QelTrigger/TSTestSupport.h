// Shared pieces of the trigger engine tests: a receiver that records its
// visits, standard-output capture and a script parsed into roots.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactory.h"
#include "QelLib/Shared/QelTrigger/QelTSRecv.h"
#include "QelLib/Shared/QelTrigger/QelTSScrParser.h"

namespace ts_test {

// Records "S:" or "R:" with the class name of every visited entity and
// answers each visit with the result set for its class (0 otherwise).
class CRecordingRecv : public CQelTSRecv
{
public:
    unsigned int Search(CQelTSEntity* entity, void*) override
    {
        visits.push_back(std::string("S:") + entity->GetClassName());
        return entity->GetEntityType() == answerType ? answer : 0;
    }
    unsigned int Run(CQelTSEntity* entity, void*) override
    {
        visits.push_back(std::string("R:") + entity->GetClassName());
        return entity->GetEntityType() == answerType ? answer : 0;
    }
    std::vector<std::string> visits;
    unsigned int answerType = 0xFFFFFFFE;
    unsigned int answer = 0;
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

// The engine's base factory, registered.
struct CBaseFactory : CQelTSEntityFactory {
    CBaseFactory() { RegisterEntityType(); }
};

// Parses a script held in memory; the roots are deleted with the fixture.
class CParsedScript
{
public:
    CParsedScript(CQelTSEntityFactory& factory, const std::string& text) : m_factory(factory)
    {
        CQelTSScrParser parser(&factory);
        CStdoutCapture capture;
        ok = parser.Parsing("test.t", text.data(), static_cast<int>(text.size()), roots);
        output = capture.Text();
    }
    ~CParsedScript()
    {
        for (CQelTSScrObject* root : roots)
            m_factory.DeleteObj(root);
    }
    CParsedScript(const CParsedScript&) = delete;
    CParsedScript& operator=(const CParsedScript&) = delete;

    template <class T>
    T* Root(size_t i) const
    {
        return i < roots.size() ? dynamic_cast<T*>(roots[i]) : nullptr;
    }

    bool ok = false;
    std::vector<CQelTSScrObject*> roots;
    std::string output;

private:
    CQelTSEntityFactory& m_factory;
};

} // namespace ts_test
