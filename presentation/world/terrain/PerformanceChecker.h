// The stopwatch every world loading step is bracketed with.
#pragma once

#include <cstdint>

class CPerformanceChecker
{
public:
    CPerformanceChecker();
    virtual ~CPerformanceChecker() = default;
    void Run();
    void Stop();
    void Print(const char*) {}

    double GetLast() const { return m_dLast; }
    double GetAverage() const { return m_dAverage; }
    double GetMaximum() const { return m_dMaximum; }
    int GetCount() const { return m_iCount; }

    int m_bEnable = 1;

private:
    double NowMs() const;

    std::int64_t m_iCreated;
    double m_dStart = 0.0;
    double m_dStop = 0.0;
    double m_dAverage = 0.0;
    double m_dMaximum = 0.0;
    double m_dLast = 0.0;
    int m_iCount = 0;
};

extern CPerformanceChecker performaceChecker;

// Runs one loading step between Run and Stop of the stopwatch, then prints it under `pLabel`.
template <class Step>
int PerformanceChecked(const char* pLabel, Step step)
{
    performaceChecker.Run();
    const int result = step();
    performaceChecker.Stop();
    performaceChecker.Print(pLabel);
    return result;
}
