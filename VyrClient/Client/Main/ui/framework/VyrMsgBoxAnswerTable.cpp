// The answer table, made from the answer list.
#include "VyrClient/Client/Main/ui/framework/VyrMsgBoxAnswerTable.h"

#include "VyrClient/Client/Main/ui/framework/answers/VyrMsgBoxAnswers.h"

namespace vyr_answers {

// Each entry of the answer list becomes one line of a constant array, pairing a box's key with a
// function that reads the box's data as a typed view and then answers. Lookups return pointers
// into that array, so they stay valid for the whole run.
void AnswerNothing(const SMsgBoxAnswer&, const sMsgBoxNoView&) {}

} // namespace vyr_answers

namespace {

template <class View, void (*Answer)(const SMsgBoxAnswer&, const View&)>
void ReadThenAnswer(const SMsgBoxAnswer& answer)
{
    Answer(answer, View::Read(answer.pData));
}

#define VYR_MSGBOX_ANSWER(key, View, Answer)                                                                           \
    SMsgBoxAnswerLine{key, #View, #Answer, &ReadThenAnswer<View, &vyr_answers::Answer>},
// A window's line has a null function, so test pfnAnswer before calling it.
#define VYR_MSGBOX_WINDOW(key, View, Handler) SMsgBoxAnswerLine{key, #View, #Handler, nullptr},
constexpr SMsgBoxAnswerLine kLines[] = {
#include "VyrClient/Client/Main/ui/framework/VyrMsgBoxAnswerList.h"
};
#undef VYR_MSGBOX_WINDOW
#undef VYR_MSGBOX_ANSWER

} // namespace

std::span<const SMsgBoxAnswerLine> VyrMsgBoxAnswerLines()
{
    return kLines;
}

const SMsgBoxAnswerLine* VyrFindMsgBoxAnswer(std::string_view key)
{
    for (const SMsgBoxAnswerLine& line : kLines)
        if (key == line.pcKey)
            return &line;
    return nullptr;
}
