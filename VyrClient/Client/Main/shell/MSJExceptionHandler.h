// The exception-filter registry of the desktop client: it keeps the filter, nothing reads it.
#pragma once

class MSJExceptionHandler
{
public:
    typedef long (*FILTER)(void* exceptionInfo);
    static void SetApplicationFilter(FILTER filter) { m_pFilter = filter; }
    static FILTER GetApplicationFilter() { return m_pFilter; }

private:
    static inline FILTER m_pFilter = nullptr;
};
