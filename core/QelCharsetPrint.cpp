// The overlay's text slots.
#include "core/QelCharsetPrint.h"

#include <cstdarg>
#include <cstdio>

// Hands out text slots by index: Acquire takes the lowest free one, Format fills it, and Release
// empties it for reuse.
CQelCharsetPrint* CQelCharsetPrint::GetInstance()
{
    static CQelCharsetPrint instance;
    return &instance;
}

int CQelCharsetPrint::Acquire()
{
    for (int i = 0; i < MAX_SLOT; ++i)
        if (!m_Slots[i].inUse) {
            m_Slots[i].inUse = true;
            return i;
        }
    return -1;
}

void CQelCharsetPrint::Release(int index)
{
    if (index < 0 || index >= MAX_SLOT)
        return;
    m_Slots[index].inUse = false;
    m_Slots[index].text.clear();
}

void CQelCharsetPrint::Format(int index, const char* format, ...)
{
    if (index < 0 || index >= MAX_SLOT || !format)
        return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    m_Slots[index].text = buffer;
}

bool CQelCharsetPrint::IsValid(unsigned int index) const
{
    // A negative index turns into a huge unsigned value, so Acquire's -1 is rejected here too.
    return index < MAX_SLOT && m_Slots[index].inUse;
}

const char* CQelCharsetPrint::GetString(unsigned int index) const
{
    // Null means only an index out of range, as the slot's use is not checked; the pointer lasts
    // until that slot's next Format or Release.
    return index < MAX_SLOT ? m_Slots[index].text.c_str() : nullptr;
}
