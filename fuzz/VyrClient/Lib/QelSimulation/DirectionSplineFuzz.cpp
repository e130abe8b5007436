// Outside bytes as the direction spline file, and as one spline record: what
// loads saves to bytes that load the same, and plays on an object to its end.
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTSpline.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTSplineNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "shared/io/QelSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Sizes the buffer from what Save() wrote, so two results can be compared byte for byte.
std::vector<std::uint8_t> Saved(CQelDTSpline& spline)
{
    CQelSerializer out;
    spline.Save(out);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(out.GetDataSize()));
    out.Out(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Caps the input at 1 MiB, which also keeps the casts of size to int in range.
    if (size > (1u << 20))
        return 0;
    CQelSerializer file;
    file.In(data, static_cast<int>(size));
    CQelDTContainer container;
    container.Load(file);
    container.Destroy();

    // The same bytes again in a fresh serializer, since the container has already read from the
    // first.
    CQelSerializer record;
    record.In(data, static_cast<int>(size));
    CQelDTSpline spline;
    if (!spline.Load(record))
        return 0;
    // The two saves are compared with each other, not with the input, which may hold bytes the
    // spline doesn't keep.
    const std::vector<std::uint8_t> first = Saved(spline);
    CQelSerializer again;
    again.In(first.data(), static_cast<int>(first.size()));
    CQelDTSpline copy;
    if (!copy.Load(again) || Saved(copy) != first)
        std::abort();

    CQelSob sob;
    CQelDTSplineNode node;
    node.SetData(&spline, &sob, RwV3d{1, 2, 3}, RwV3d{0, 0, 1}, RwV3d{5, 2, 3},
                 size % 2 ? DIRECT_LOOKAT_TARGET : DIRECT_LOOKAT_DYNAMIC);
    // Input bytes serve as time steps, from 0 to 15.9375: a byte of 40 advances 2.5. They repeat
    // when the input is short, and 64 steps bound a spline that doesn't finish.
    for (int i = 0; i < 64 && !node.IsFinish(); ++i)
        node.Update(static_cast<float>(data[i % size]) / 16.0f);
    return 0;
}
