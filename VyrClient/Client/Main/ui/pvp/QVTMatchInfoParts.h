// What the tournament's match side dialogs have alike: the match they read,
// which member states count as out of the fight, and their counters.
#pragma once
#include <cstdint>

class CNumberGui;
class CQelWorldConceptQVT;

namespace qvt_matchinfo {

// The running match, or null after logging `missing`.
CQelWorldConceptQVT* Match(const char* missing);

// Knocked out, out of the area, gave up or out.
inline bool IsOut(std::uint8_t state)
{
    return state == 2 || state == 3 || state == 4 || state == 8;
}

// A centred, top-aligned counter of at least one digit without signs, its
// digits `digits`0 to 9 of the common number page, anchored at (x, y) of the
// dialog's top-left corner.
bool MakeCounter(CNumberGui& number, const char* digits, int gap, int x, int y);

} // namespace qvt_matchinfo
