// Call-stack dump: the message framework records no call depth, so only the
// opening and closing entries are ever written.
#include "core/QelCallStack.h"

#include <cstring>

#include "core/QelLog.h"

namespace qelcallstack_detail {
int RecordedDepth()
{
    return 0;
}
} // namespace qelcallstack_detail

CQelCallStack::CQelCallStack()
{
    std::memset(m_chStack, 0, sizeof m_chStack);
}

CQelCallStack* CQelCallStack::GetInstance()
{
    static CQelCallStack instance;
    return &instance;
}

void CQelCallStack::LogFilePrint()
{
    QelLogFilePrint(" === Vyr Function CallStack Start === ");
    int depth = qelcallstack_detail::RecordedDepth();
    if (depth > MaxFrames)
        depth = MaxFrames;
    for (int i = 0; i < depth; ++i)
        QelLogFilePrint(m_chStack[i]);
    QelLogFilePrint(" === Vyr Function CallStack End === ");
}
