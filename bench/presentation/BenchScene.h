// Pieces of a living scene on the no-op device, shared by the presentation
// benches: a crowd of figures, playing effects of eternal line bursts and
// placed objects, all made in the one engine a FigureWorld starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/RpQelAtomic.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/effects/records/QelResourceLineSystem.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/engine/PropModelWriter.h"

namespace bench_scene {

// Figures standing in a grid of 20 a row, 2 apart and 3 between rows, half
// of them idling and half walking.
inline std::vector<CQelPLCharacter*> MakeCrowd(FigureWorld& world, int count)
{
    std::vector<CQelPLCharacter*> crowd;
    world.property.m_TypeBoneData.bBoneScale = 1;
    for (int i = 0; i < count; ++i) {
        auto* character = new CQelPLCharacter;
        character->SetProperty(&world.property);
        const RwV3d position{static_cast<float>(i % 20) * 2.0f - 19.0f, 0, static_cast<float>(i / 20) * 3.0f};
        SPLCharacterCreateParam param;
        param.pPos = &position;
        if (character->Create(&param) != 1) {
            delete character;
            continue;
        }
        character->SetBaseAnimation(
            i % 2 == 0 ? vyr::tools::FigureModelWriter::kIdle : vyr::tools::FigureModelWriter::kWalk, 0.0f, 1);
        crowd.push_back(character);
    }
    return crowd;
}

inline void DeleteCrowd(std::vector<CQelPLCharacter*>& crowd)
{
    for (CQelPLCharacter* character : crowd) {
        character->Destroy();
        delete character;
    }
    crowd.clear();
}

// Effects of `parts` eternal line bursts each, 40 a row, run into their
// steady state (every ring full).
struct SEffects {
    SEffects(int count, int parts)
    {
        for (int p = 0; p < parts; ++p) {
            auto part = std::make_unique<CQelResourceLineSystem>(("part" + std::to_string(p)).c_str());
            part->m_bEternity = 1;
            part->m_EmitterStandard.nMaxLineCount = 20;
            part->m_EmitterStandard.fEmitterGap = 0.05f;
            definition.AddResourceSystem(std::move(part));
        }
        for (int i = 0; i < count; ++i) {
            auto* effect = new CQelInstanceEffect();
            effect->SetProperty(&definition);
            const RwV3d at{static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)};
            effect->SetPosition(&at);
            effects.push_back(effect);
        }
        for (int frame = 0; frame < 120; ++frame)
            for (CQelInstanceEffect* effect : effects)
                effect->Update(1.0f / 60.0f);
    }
    ~SEffects()
    {
        for (CQelInstanceEffect* effect : effects)
            delete effect;
    }
    SEffects(const SEffects&) = delete;
    SEffects& operator=(const SEffects&) = delete;

    CQelResourceEffect definition{"bench"};
    std::vector<CQelInstanceEffect*> effects;
};

// Placed objects of `atomicsPerObject` boxes with `materials` materials
// each, in a line 3 apart, tinted and half faded so that the render callback
// colours every material; each atomic's own draw only counts.
struct SYard {
    class CObject : public CQelPLObject
    {
    public:
        static void* operator new(std::size_t size) { return ::operator new(size); }
        static void operator delete(void* p) { ::operator delete(p); }
    };

    SYard(FigureWorld& world, int objectCount, int atomicsPerObject, int materials)
    {
        vyr::tools::PropModel model;
        for (int i = 0; i < atomicsPerObject; ++i)
            model.boxes.push_back(vyr::tools::PropBox{"panel" + std::to_string(i),
                                                      {static_cast<float>(i), 1, 0},
                                                      {0.4f, 0.4f, 0.4f},
                                                      {200, 180, 160, 255},
                                                      0,
                                                      materials});
        const std::string file = "yard_" + std::to_string(atomicsPerObject) + "_" + std::to_string(materials) + ".dff";
        FigureWorld::write(world.Root(), "object/" + file, vyr::tools::PropModelWriter::Clump(model));
        property.m_strOwnMeshPath = "object\\";
        property.SetName("yard");
        property.m_strMeshFileName = file;
        for (int i = 0; i < objectCount; ++i) {
            auto object = std::make_unique<CObject>();
            object->SetProperty(&property);
            const RwV3d at{0, 0, static_cast<float>(i) * 3.0f};
            _SPLObjectCreateParam param;
            param.pPos = &at;
            if (object->Create(&param) != 1)
                continue;
            object->SetColor(128, 200, 255);
            object->SetAlpha(128);
            for (RpAtomic* atomic : object->GetAtomics()) {
                RpQelAtomicSetRenderCallBack(atomic, &CountDraw);
                atomics.push_back(atomic);
            }
            objects.push_back(std::move(object));
        }
    }
    ~SYard()
    {
        for (auto& object : objects)
            object->Destroy();
    }
    SYard(const SYard&) = delete;
    SYard& operator=(const SYard&) = delete;

    static RpAtomic* CountDraw(RpAtomic* atomic)
    {
        ++draws;
        return atomic;
    }

    static inline long long draws = 0;
    CQelPLObjectProperty property;
    std::vector<std::unique_ptr<CObject>> objects;
    std::vector<RpAtomic*> atomics;
};

} // namespace bench_scene
