// The tutorial timeline as the tutorial concept runs it: made when the
// tutorial world has loaded, updated and fed events while it is active.
#pragma once

#include <memory>

class CVyrTLController;
class CVyrTLLoader;
namespace RWS {
class CMsg;
}

class CVyrTLSystem
{
public:
    CVyrTLSystem();
    ~CVyrTLSystem();

    // 1 once the timeline script is loaded; 0 leaves nothing to play.
    int Create();
    void SetActive(int active) { m_bActive = active; }
    void Update(float dt);
    void HandleEvents(RWS::CMsg& msg);
    void Skip();
    bool IsSkipping() const;

private:
    int m_bActive = 0;
    // The loader owns the steps the controller plays, so it goes after it.
    std::unique_ptr<CVyrTLLoader> m_pLoader;
    std::unique_ptr<CVyrTLController> m_pController;
};
