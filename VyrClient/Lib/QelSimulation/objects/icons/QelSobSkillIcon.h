// The icon of a skill. What the layer needs of it so far: the pending
// skill request that holds back a second one until the reply or a time-out.
#pragma once

class CQelSobSkillIcon
{
public:
    static bool m_bSkillRequest;
    static float m_fSkillRequestTimeOut; // seconds since the request
};
