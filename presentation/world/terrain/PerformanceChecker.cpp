// CPerformanceChecker: milliseconds of the timer's clock since construction.
#include "presentation/world/terrain/PerformanceChecker.h"

#include "core/QelTimer.h"

// Times one stretch of work at a time: Run marks the start, Stop takes the difference and, while
// enabled, updates the statistics.
CPerformanceChecker performaceChecker;

namespace {

std::int64_t checkerNowNs()
{
    return CQelTimer::GetClockNs();
}

} // namespace

CPerformanceChecker::CPerformanceChecker() : m_iCreated(checkerNowNs()) {}

double CPerformanceChecker::NowMs() const
{
    return static_cast<double>(checkerNowNs() - m_iCreated) / 1000000.0;
}

void CPerformanceChecker::Run()
{
    m_dStart = NowMs();
}

void CPerformanceChecker::Stop()
{
    m_dStop = NowMs();
    if (!m_bEnable)
        return;
    m_dLast = m_dStop - m_dStart;
    if (m_dLast > m_dMaximum)
        m_dMaximum = m_dLast;
    // A running blend, not the mean: 10, 20 and 40 give 10, 15, then 27.5.
    m_dAverage = m_iCount == 0 ? m_dLast : (m_dLast + m_dAverage) * 0.5;
    ++m_iCount;
}
