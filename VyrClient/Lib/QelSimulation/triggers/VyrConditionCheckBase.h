// A watcher of the tutorial: it looks at the frames and the messages for one
// thing the player is asked to do and announces it as a tutorial condition.
#pragma once

namespace RWS {
class CMsg;
}

class CVyrConditionCheckBase
{
public:
    virtual ~CVyrConditionCheckBase() = default;
    virtual void Update(float) {}
    virtual void HandleEvents(RWS::CMsg&) {}

protected:
    // An object of that serial exists and is a monster.
    static bool IsMonster(unsigned int serial);
};
