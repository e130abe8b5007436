// Who makes each stage's GUI group, by stage name; linked once at start-up from
// above the shell. A stage without a link runs without screens.
#pragma once
#include "VyrClient/Client/Main/shell/stage/IStageGuiGroup.h"

#include <memory>
#include <string>

class CStageGuiGroupLink
{
public:
    using Factory = std::unique_ptr<IStageGuiGroup> (*)();

    static void Link(const std::string& stage, Factory factory);
    static void UnLink(const std::string& stage);
    // A new group for the stage, not yet created; null without a link.
    static std::unique_ptr<IStageGuiGroup> Make(const std::string& stage);
};
