// The answer functions of the answer list, declared from the list itself.
#pragma once
#include "VyrClient/Client/Main/ui/framework/VyrMsgBoxAnswerTable.h"

namespace vyr_answers {

#define VYR_MSGBOX_ANSWER(key, View, Answer) void Answer(const SMsgBoxAnswer& answer, const View& view);
#define VYR_MSGBOX_WINDOW(key, View, Handler)
#include "VyrClient/Client/Main/ui/framework/VyrMsgBoxAnswerList.h"
#undef VYR_MSGBOX_WINDOW
#undef VYR_MSGBOX_ANSWER

} // namespace vyr_answers
