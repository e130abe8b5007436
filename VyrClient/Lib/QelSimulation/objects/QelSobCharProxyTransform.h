// The transformations of a character (forms, candy, giant size, cinematic
// scale). So far it keeps whom it works on and takes the messages; no form is
// applied yet.
#pragma once
#include "core/RwsMsg.h"

class CQelPLCharacter;
class CQelSob;

class CQelSobCharProxyTransform
{
public:
    CQelSobCharProxyTransform(CQelSob* owner, CQelPLCharacter* character) : m_pSobObj(owner), m_pCharacter(character)
    {
    }

    void HandleEvents(RWS::CMsg&) {}
    void Update(float) {}
    void AddWorld() {}
    void RemoveWorld() {}
    void SetActor(CQelSob* owner, CQelPLCharacter* character)
    {
        m_pSobObj = owner;
        m_pCharacter = character;
    }
    void PostChangeAdult() {}
    // Whether a form is applied now.
    int IsTransform() const { return m_bIsTransform; }
    CQelPLCharacter* GetCharacter() const { return m_pCharacter; }

private:
    CQelSob* m_pSobObj;
    CQelPLCharacter* m_pCharacter;
    int m_bIsTransform = 0;
};
