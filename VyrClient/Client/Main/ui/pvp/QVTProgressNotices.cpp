// The running tournament's steps as notices: a start and an end with the
// caution notice, every other step one or two action notice lines naming the
// avatar and the stages.
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/text/VyrTextFormat.h"

#include <string>
#include <vector>

namespace qvtprogress_detail {

// Limits in characters: the format is cut before it is filled, the finished text afterwards.
constexpr std::size_t kFormatRoom = 1023;
constexpr std::size_t kTextRoom = 255;

// What fills a notice's format: the avatar's name or another key's text.
enum class EArg { None, Avatar, Minor, Last32, Last16, Last8, Semi, EntryMinor, EntryMajor };

// Codes fills this by position, so the field order matters: the key, the two arguments in the
// order the format receives them, then the caution flag.
struct SNotice {
    const char* key = nullptr; // none: no notice
    EArg first = EArg::None;
    EArg second = EArg::None;
    bool caution = false;
};

// A default SNotice has a null key, which Send skips, so a code with one notice leaves `second`
// empty.
struct SCode {
    SNotice first;
    SNotice second;
};

constexpr const char* kEnd = "DST_TOLVAR_PROGRESS_MESSAGE_MATCH_END";
constexpr const char* kWinner = "DST_TOLVAR_PROGRESS_MESSAGE_MATCH_WINNER";
constexpr const char* kLoser = "DST_TOLVAR_PROGRESS_MESSAGE_MATCH_LOSER";
constexpr const char* kAllFinished = "DST_TOLVAR_PROGRESS_MESSAGE_MATCH_ALL_FINISHED";
constexpr const char* kNext = "DST_TOLVAR_PROGRESS_MESSAGE_MATCH_DECISION_NEXT";
constexpr const char* kTenSeconds = "DST_TOLVAR_PROGRESS_MESSAGE_MATCH_BEFORE_10SEC";

// Codes 3 to 18: for each stage played, the avatar won, lost, everybody finished, the next starts soon.
constexpr SCode Block(int i, EArg played, EArg next)
{
    // `i` picks the event within a stage. Code 9 is entry 6 of the blocks, so stage 1 and `i` 2:
    // it says the last 32 have finished and names the last 16 as next.
    switch (i) {
    case 0: return {{kEnd, EArg::Avatar, played}, {kWinner, next}};
    case 1: return {{kEnd, EArg::Avatar, played}, {kLoser, next}};
    case 2:
        // Code 5 closes the minor stage and uses the entry texts instead: Minor becomes EntryMinor
        // and Last32 becomes EntryMajor. Later stages keep their own names.
        return {{kAllFinished, played == EArg::Minor ? EArg::EntryMinor : played},
                {kNext, next == EArg::Last32 && played == EArg::Minor ? EArg::EntryMajor : next}};
    default: return {{kTenSeconds, next}, {}};
    }
}

// The code received is the index into this list, so inserting or moving an entry changes the
// meaning of those after it. The list is built on the first call and reused: codes 0 to 2 open the
// tournament, 3 to 18 come from the blocks and 19 to 21 close it.
const std::vector<SCode>& Codes()
{
    static const std::vector<SCode> codes = [] {
        std::vector<SCode> list = {
            {{"DST_TOLVAR_PROGRESS_MESSAGE_START", EArg::None, EArg::None, true},
             {"DST_TOLVAR_PROGRESS_MESSAGE_RECEIVE_NEWS"}},
            {{"DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_ENTERING"}, {"DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_ENTERING2"}},
            {{"DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_BEFORE_1MIN"},
             {"DST_TOLVAR_PROGRESS_MESSAGE_MINORMATCH_BEFORE_1MIN2"}},
        };
        const EArg stages[] = {EArg::Minor, EArg::Last32, EArg::Last16, EArg::Last8, EArg::Semi};
        // Stops at four because each block also needs the following stage; Semi serves only as the
        // last `next`.
        for (int stage = 0; stage < 4; ++stage)
            for (int i = 0; i < 4; ++i)
                list.push_back(Block(i, stages[stage], stages[stage + 1]));
        list.push_back({{"DST_TOLVAR_PROGRESS_MESSAGE_SEMI_FINAL_RUNNING"}, {}});
        list.push_back(
            {{"DST_TOLVAR_PROGRESS_MESSAGE_FINAL_WAIT_LOSER"}, {"DST_TOLVAR_PROGRESS_MESSAGE_FINAL_WAIT_LOSER1"}});
        list.push_back({{"DST_TOLVAR_PROGRESS_MESSAGE_END", EArg::None, EArg::None, true}, {}});
        return list;
    }();
    return codes;
}

std::wstring ArgText(EArg arg)
{
    switch (arg) {
    case EArg::Avatar: {
        const wchar_t* name = Logic_GetAvatarName();
        // A null name becomes an empty one, since a wstring must not be built from a null pointer.
        return name ? name : L"";
    }
    case EArg::Minor: return DisplayText("DST_TOLVAR_PROGRESS_MESSAGE_MINOR");
    case EArg::Last32: return DisplayText("DST_TOLVAR_PROGRESS_MESSAGE_32");
    case EArg::Last16: return DisplayText("DST_TOLVAR_PROGRESS_MESSAGE_16");
    case EArg::Last8: return DisplayText("DST_TOLVAR_PROGRESS_MESSAGE_8");
    case EArg::Semi: return DisplayText("DST_TOLVAR_PROGRESS_MESSAGE_SF");
    case EArg::EntryMinor: return DisplayText("DST_TOLVAR_REQUEST_MINOR");
    case EArg::EntryMajor: return DisplayText("DST_TOLVAR_REQUEST_MAJOR");
    case EArg::None: break;
    }
    return {};
}

void Send(const SNotice& notice)
{
    if (!notice.key)
        return;
    std::wstring format = DisplayText(notice.key);
    if (format.size() > kFormatRoom)
        format.resize(kFormatRoom);
    std::vector<SVyrFormatArg> args;
    // The order is kept and None is dropped, so a lone argument is always the format's first.
    for (EArg arg : {notice.first, notice.second})
        if (arg != EArg::None)
            args.emplace_back(ArgText(arg));
    std::wstring text;
    // Without arguments the text is used unformatted. When filling fails, the raw format is shown
    // rather than losing the notice.
    if (args.empty())
        text = format;
    else if (!VyrFormatText(format, args, text))
        text = format;
    if (text.size() > kTextRoom)
        text.resize(kTextRoom);
    if (notice.caution)
        CVyrEventGenerator::TimeFixedNotifyMessage(1, notice.key, text.c_str());
    else
        CVyrEventGenerator::NotifyMessage(0, text.c_str());
}

} // namespace qvtprogress_detail

void CQVTGui::ProgressMessageNotify(unsigned char code)
{
    const auto& codes = qvtprogress_detail::Codes();
    // Codes above 21 have no entry and are ignored.
    if (code >= codes.size())
        return;
    qvtprogress_detail::Send(codes[code].first);
    qvtprogress_detail::Send(codes[code].second);
}
