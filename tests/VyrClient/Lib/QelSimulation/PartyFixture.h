// The avatar (serial 70) on the object manager, with its party, for the party's tests.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <string>
#include <vector>

namespace sltest {

class PartyFixture : public ObjectsFixture
{
protected:
    static constexpr std::uint32_t kAvatar = 70;

    void SetUp() override
    {
        ObjectsFixture::SetUp();
        global.GetAvatarInfo()->uiSerialID = kAvatar;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        party = avatar->GetParty();
    }
    // The members' names in the party's order.
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        for (auto it = party->Begin(); it != party->End(); ++it)
            names.emplace_back((*it)->wszMemberName);
        return names;
    }

    CQelSLGlobal global;
    CQelSobAvatar* avatar = nullptr;
    CQelParty* party = nullptr;
};

} // namespace sltest
