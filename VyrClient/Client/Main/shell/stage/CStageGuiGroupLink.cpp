// The stage GUI factories; start-up links them before the first stage exists.
#include "VyrClient/Client/Main/shell/stage/CStageGuiGroupLink.h"

#include <map>

namespace cstageguigrouplink_detail {
// Keeps one process-wide table from stage name to factory: Link adds or replaces an entry, UnLink
// drops it, and Make returns null for an unknown name or a null factory. The map is built on first
// use, so callers need no set-up order.
std::map<std::string, CStageGuiGroupLink::Factory>& Factories()
{
    static std::map<std::string, CStageGuiGroupLink::Factory> factories;
    return factories;
}
} // namespace cstageguigrouplink_detail

void CStageGuiGroupLink::Link(const std::string& stage, Factory factory)
{
    cstageguigrouplink_detail::Factories()[stage] = factory;
}

void CStageGuiGroupLink::UnLink(const std::string& stage)
{
    cstageguigrouplink_detail::Factories().erase(stage);
}

std::unique_ptr<IStageGuiGroup> CStageGuiGroupLink::Make(const std::string& stage)
{
    const auto& factories = cstageguigrouplink_detail::Factories();
    const auto it = factories.find(stage);
    return it != factories.end() && it->second ? it->second() : nullptr;
}
