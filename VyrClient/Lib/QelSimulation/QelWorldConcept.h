// The world play concepts (time-machine quest, party dungeon, tournaments…)
// and their grades.
#pragma once

enum EWorldPlayConcept : unsigned int {
    WORLD_CONCEPT_FIRST_GRADE = 0x10000,
    WORLD_PLAY_TIME_MACHINE = 0x10002,
    WORLD_PLAY_PARTY_DUNGEON = 0x10005,
};

class CQelWorldConcept
{
public:
    static CQelWorldConcept* GetInstance();

    // True when the grade and the concept share a set bit.
    bool IsGrade(unsigned int grade, EWorldPlayConcept id) const { return (grade & id) != 0; }
};
