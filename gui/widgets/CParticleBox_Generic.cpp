// Building a particle box's systems from a script group, and playing, stepping,
// placing and drawing them.
#include "gui/widgets/CParticleBox_Generic.h"

#include <algorithm>
#include <vector>

#include "gui/widgets/CParticle.h"
#include "gui/widgets/CParticleBox.h"
#include "gui/widgets/CParticleDoc.h"
#include "gui/widgets/CParticlePath.h"
#include "gui/widgets/CParticleSystem.h"

namespace gui {
// Turns one script group into a list of particle systems and drives that list for the owning box.
// Load finds the group in the shared document and calls Build once for each recipe; Play, Update,
// OnPaint and OnMove then loop over the result. The box forwards Load, Play and Update, while
// painting and moving arrive through the signals connected here. Play reaches just the systems
// already in the list, so it has to follow Load.
CParticleBox_Generic::CParticleBox_Generic(CParticleBox* owner) : m_pDoc(CParticleDoc::GetInstance()), m_pOwner(owner)
{
    m_slotSetOptions = owner->SigSetOptions().Connect(this, &CParticleBox_Generic::OnSetOptions);
    m_slotPaint = owner->SigPaint().Connect(this, &CParticleBox_Generic::OnPaint);
    m_slotMove = owner->SigMove().Connect(this, &CParticleBox_Generic::OnMove);
}

// Defined here because the header only forward-declares CParticleSystem, and destroying the list
// needs the complete type.
CParticleBox_Generic::~CParticleBox_Generic() = default;

void CParticleBox_Generic::Load(const char* group)
{
    // The old systems go before the lookup, so an unknown group name leaves the box empty instead
    // of showing the previous group.
    m_Systems.clear();
    CParticleGroup* found = m_pDoc->GetParticleGroup(group);
    if (!found)
        return;
    // The walk's cursor is stored in the group itself, so no other walk of the same group may
    // start before this one ends.
    for (CParticleItem* particle = found->GetFirstParticle(); particle; particle = found->GetNextParticle())
        m_Systems.push_back(Build(*particle));
}

// Every local is initialised before its GetValue call, so nothing indeterminate reaches the system
// whatever the script holds.
std::unique_ptr<CParticleSystem> CParticleBox_Generic::Build(CParticleItem& particle)
{
    CRectangle screen = m_pOwner->GetScreenRect();
    auto system = std::make_unique<CParticleSystem>(&screen, m_pOwner->GetSurfaceManager());
    // GetValueItem returns null only for kinds from kItemCount up, so the five kinds used in this
    // method can be dereferenced directly.
    const CValueItem& own = *particle.GetValueItem(CParticleItem::ITEM_PARTICLE);
    float life = 0.0f;
    int limit = 0;
    own.GetValue("particle_life", life);
    own.GetValue("particle_limit", limit);
    system->SetLife(life);
    system->SetLimit(limit);

    const CValueItem& emitter = *particle.GetValueItem(CParticleItem::ITEM_EMITTER);
    const bool point = emitter.GetName() == "point";
    // An emitter of another name, or one without settings, is not added, and the system then has
    // nothing to emit with.
    if ((point || emitter.GetName() == "box") && emitter.GetSize() > 0) {
        RwV2d position{0.0f, 0.0f}, direction{0.0f, 0.0f};
        float emissivity = 0.0f, angle = 0.0f;
        float lifeRange[2] = {0.0f, 0.0f}, velocity[2] = {0.0f, 0.0f}, spin[2] = {0.0f, 0.0f}, scale[2] = {0.0f, 0.0f};
        unsigned char lo[4] = {255, 255, 255, 255}, hi[4] = {255, 255, 255, 255};
        char file[32] = {}, name[32] = {};
        int width = 10, height = 10;
        emitter.GetValue("position", position);
        emitter.GetValue("emissivity", emissivity);
        emitter.GetValue("life", lifeRange[0], lifeRange[1]);
        emitter.GetValue("velocity", velocity[0], velocity[1]);
        emitter.GetValue("emit_dir", direction);
        emitter.GetValue("emit_angle", angle);
        emitter.GetValue("rot_rate", spin[0], spin[1]);
        emitter.GetValue("scale_rate", scale[0], scale[1]);
        emitter.GetValue("rgba_min", lo[0], lo[1], lo[2], lo[3]);
        emitter.GetValue("rgba_max", hi[0], hi[1], hi[2], hi[3]);
        emitter.GetValue("surface_file", file, int(sizeof file));
        emitter.GetValue("surface_name", name, int(sizeof name));
        // The script position is relative to the box's corner: with the corner at 100 and a
        // position of 20, the emitter starts at 120.
        const int x = screen.left + ParticleFloatToInt(position.x);
        const int y = screen.top + ParticleFloatToInt(position.y);
        if (point) {
            // lo and hi are indexed by channel, but the call wants each channel's minimum and
            // maximum side by side, hence the interleaving.
            system->AddPointEmitter(x, y, lifeRange[0], lifeRange[1], velocity[0], velocity[1], emissivity, direction,
                                    angle, spin[0], spin[1], scale[0], scale[1], lo[0], hi[0], lo[1], hi[1], lo[2],
                                    hi[2], lo[3], hi[3], file, name);
        } else {
            emitter.GetValue("width", width);
            emitter.GetValue("height", height);
            system->AddBoxEmitter(x, y, width, height, lifeRange[0], lifeRange[1], velocity[0], velocity[1], emissivity,
                                  direction, angle, spin[0], spin[1], scale[0], scale[1], lo[0], hi[0], lo[1], hi[1],
                                  lo[2], hi[2], lo[3], hi[3], file, name);
        }
    }

    const CValueItem& gravity = *particle.GetValueItem(CParticleItem::ITEM_GRAVITY);
    if (gravity.GetSize() > 0) {
        RwV2d direction{0.0f, 0.0f};
        float weight = 0.0f;
        gravity.GetValue("gravity_dir", direction);
        gravity.GetValue("gravity_weight", weight);
        system->AddGravityAffector(direction, weight);
    }

    const CValueItem& colour = *particle.GetValueItem(CParticleItem::ITEM_COLOR);
    if (colour.GetSize() > 0) {
        unsigned char c[4] = {0, 0, 0, 0};
        int on[4] = {};
        const char* keys[4] = {"red", "green", "blue", "alpha"};
        for (int i = 0; i < 4; ++i)
            on[i] = colour.GetValue(keys[i], c[i]);
        // GetValue's results travel as the on switches, so the affector can tell a channel set to
        // 0 from one whose call returned 0.
        system->AddColorAffector(c[0], c[1], c[2], c[3], on[0], on[1], on[2], on[3]);
    }

    const CValueItem& path = *particle.GetValueItem(CParticleItem::ITEM_PATH);
    if (path.GetSize() > 0) {
        SPathInfo info;
        path.GetValue("path_type", info.nType);
        path.GetValue("path_time", info.fTime);
        path.GetValue("path_ctrlnum", info.nCtrlNum);
        path.GetValue("path_curvesubnum", info.nCurveSubNum);
        // Counts from the file are kept to what a path holds; the array is as long as the count used.
        info.nCtrlNum = std::clamp(info.nCtrlNum, 1, CParticlePath::kMaxCtrlPoints);
        info.nCurveSubNum = std::clamp(info.nCurveSubNum, 1, CParticlePath::kMaxCurveSub);
        // Sized after the clamp, so the count given to GetValue matches the storage: a scripted
        // 500 becomes 64 and -3 becomes 1.
        std::vector<SCtrlPoint> points(size_t(info.nCtrlNum));
        path.GetValue("path_ctrlpoint", points.data(), info.nCtrlNum);
        // SetPath copies the description and the points, so both locals may end with this block.
        system->AddPath(info, points.data(), int(points.size()));
    }
    return system;
}

void CParticleBox_Generic::Play(int loop)
{
    // Restarts each system's clock without removing particles that are still alive.
    for (auto& system : m_Systems)
        system->Play(loop);
}

void CParticleBox_Generic::Update(float elapsed)
{
    for (auto& system : m_Systems)
        system->Update(elapsed);
}

void CParticleBox_Generic::OnPaint()
{
    // The list follows the group's name order, so systems are queued for drawing in that order
    // too.
    for (auto& system : m_Systems)
        system->Render();
}

void CParticleBox_Generic::OnMove(int, int)
{
    // The signal's arguments are ignored; the owner's screen rectangle supplies the absolute
    // corner that the systems work with.
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (auto& system : m_Systems)
        system->SetPosition(screen.left, screen.top);
}
} // namespace gui
