// The base of a mood source of the mood music.
#pragma once

namespace RWS {
class CMsg;
}

class CQelSoundNode
{
public:
    virtual ~CQelSoundNode() = default;
    virtual bool Create() = 0;
    virtual void Update(float elapsedSeconds) = 0;
    virtual void Destory() = 0;
    virtual void HandleEvents(RWS::CMsg& msg) = 0;
};
