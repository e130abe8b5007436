// Palette quantiser over a 16-way colour tree. Node statistics are kept as
// weight, weighted sums and the second moment about the mean; box statistics
// are additive in (weight, sums, raw second moment), which lets the upper part
// of a cut come from the box minus its lower part.
#include "engine/RwPalQuant.h"

#include <cstring>

#include "engine/RwBase.h"
#include "engine/RwImage.h"

// Reduces the colours of one or more images to a palette of at most 256 entries and maps pixels to
// it. Added pixels collect in leaves of a six-level tree, where the top six bits of each channel
// choose the path and the low two go into the sums. Resolving gives each leaf its own entry if
// they fit, or else cuts the colour space into boxes, and leaves the index in the leaves for
// matching. The order is init, add, resolve once, match, term: resolving rewrites the leaf sums in
// place, so a second run would count the path part twice.
struct rwPalQuantOctNode {
    float weight;
    float sum[4];
    float variance; // the sum of weighted squares until the palette is resolved
    uint8_t palIndex;
    rwPalQuantOctNode* child[16];
};

namespace rwpalquant_detail {

// One level for each of the six bits kept per channel, so a leaf spans four byte values in each
// channel and a path fills 24 bits.
constexpr int kDepth = 6;
// Scales the channels before variances are taken, so errors in green and alpha weigh most and blue
// least. paletteColour divides the factors out again.
constexpr float kChannelWeight[4] = {0.5093697f, 1.0f, 0.19420783f, 1.0f};
uint32_t spread[64];
RwFreeList nodeListRecord;

// Places the six bits four apart with the highest bit lowest, so four channels can interleave into
// nibbles. For v = 33 (100001) the result is 0x100001: the top bit serves level 0 and the bottom
// bit level 5.
void buildSpreadTable()
{
    for (uint32_t v = 0; v < 64; ++v) {
        uint32_t s = 0;
        for (int level = 0; level < kDepth; ++level)
            s |= ((v >> (kDepth - 1 - level)) & 1u) << (4 * level);
        spread[v] = s;
    }
}

// The child indices of all levels for one colour, level 0 in the lowest nibble.
uint32_t pathOf(const uint8_t* rgba)
{
    // Red is bit 3 of each nibble and alpha bit 0, the order computeWeights and walkBox use to
    // rebuild coordinates. Colour (128, 0, 0, 255) gives 0x111119, so the root's child 9 comes
    // first.
    return spread[rgba[0] >> 2] << 3 | spread[rgba[1] >> 2] << 2 | spread[rgba[2] >> 2] << 1 | spread[rgba[3] >> 2];
}

// The node must be zeroed: null children mark absent branches and the sums are accumulated from
// zero. Null means the allocation failed.
rwPalQuantOctNode* newNode(RwPalQuant* pq)
{
    auto* node = static_cast<rwPalQuantOctNode*>(RwFreeListAlloc(pq->cubefreelist, 0x30411));
    if (node)
        std::memset(node, 0, sizeof *node);
    return node;
}

// Calls visit with the position and the four colour bytes, looked up in the palette where there is
// one. Another depth, or missing pixels or palette, visits nothing and reports nothing.
template <typename Visit>
void forEachPixel(const RwImage* img, Visit visit)
{
    const bool palettised = img->depth == 4 || img->depth == 8;
    if (!palettised && img->depth != 32)
        return;
    if (img->cpPixels == nullptr || (palettised && img->palette == nullptr))
        return;
    // Also used as a mask that keeps an index inside the palette: at depth 4 a byte of 0x1F reads
    // entry 15.
    const int32_t entries = palettised ? 1 << img->depth : 0;
    for (int32_t y = 0; y < img->height; ++y) {
        const uint8_t* row = img->cpPixels + static_cast<ptrdiff_t>(y) * img->stride;
        for (int32_t x = 0; x < img->width; ++x) {
            visit(x, y, palettised ? img->palette + 4 * (row[x] & (entries - 1)) : row + 4 * x);
        }
    }
}

void freeTree(RwPalQuant* pq, rwPalQuantOctNode* node)
{
    if (node == nullptr)
        return;
    for (rwPalQuantOctNode* c : node->child)
        freeTree(pq, c);
    // Freed after the children, because their pointers are stored in the node.
    RwFreeListFree(pq->cubefreelist, node);
}

// Works on the means, so both weights must be non-zero.
float squaredDistance(const float* a, float wa, const float* b, float wb)
{
    float d = 0;
    for (int k = 0; k < 4; ++k) {
        const float e = a[k] / wa - b[k] / wb;
        d += e * e;
    }
    return d;
}

// Bottom-up weights; `coord` is the node's path so far (6-bit units shifted
// by the remaining depth).
void computeWeights(rwPalQuantOctNode* node, int level, const int32_t* coord)
{
    if (level == kDepth) {
        if (node->weight > 0) {
            float norm = 0;
            for (float s : node->sum)
                norm += s * s;
            // Turns the sum of squares into the spread about the mean. This must precede the shift
            // of the sums below, since the squares were taken from the low two bits alone; a shift
            // does not alter the spread. Rounding can push it slightly negative, hence the clamp.
            const float v = node->variance - norm / node->weight;
            node->variance = v > 0 ? v : 0;
            for (int k = 0; k < 4; ++k)
                node->sum[k] += (coord[k] << 2) / 255.0f * kChannelWeight[k] * node->weight;
        }
        return;
    }
    // Inner nodes are rebuilt from their children, so whatever they held is discarded.
    node->weight = 0;
    std::memset(node->sum, 0, sizeof node->sum);
    node->variance = 0;
    for (int i = 0; i < 16; ++i) {
        rwPalQuantOctNode* c = node->child[i];
        if (c == nullptr)
            continue;
        const int32_t childCoord[4] = {coord[0] << 1 | (i >> 3 & 1), coord[1] << 1 | (i >> 2 & 1),
                                       coord[2] << 1 | (i >> 1 & 1), coord[3] << 1 | (i & 1)};
        computeWeights(c, level + 1, childCoord);
        if (c->weight <= 0)
            continue;
        // Joining two groups adds the spread between their means. Weights 1 and 1 with means 0 and
        // 1 add 1 / (1 + 1) = 0.5. It has to be computed before the child is merged into the
        // weight and sums.
        if (node->weight > 0) {
            node->variance +=
                squaredDistance(node->sum, node->weight, c->sum, c->weight) / (1.0f / node->weight + 1.0f / c->weight);
        }
        node->weight += c->weight;
        for (int k = 0; k < 4; ++k)
            node->sum[k] += c->sum[k];
        node->variance += c->variance;
    }
}

void paletteColour(uint8_t* entry, const float* sum, float weight)
{
    for (int k = 0; k < 4; ++k) {
        // The factor just under 256 keeps rounding error from dropping a value by one on
        // truncation: byte 200 returns as about 200.78 and becomes 200, while 255 reaches 255.99
        // and is clamped. Zero weight gives an all-zero entry.
        float v = weight > 0 ? sum[k] / weight / kChannelWeight[k] * 255.99f : 0.0f;
        if (v > 255.0f)
            v = 255.0f;
        if (v < 0.0f)
            v = 0.0f;
        entry[k] = static_cast<uint8_t>(v);
    }
}

// Counts colour cells, not distinct colours: red 200 and 203 share a leaf if the other channels
// match. A tree with no pixels has none.
int32_t countLeaves(const rwPalQuantOctNode* node, int level)
{
    if (level == kDepth)
        return 1;
    int32_t n = 0;
    for (const rwPalQuantOctNode* c : node->child)
        if (c)
            n += countLeaves(c, level + 1);
    return n;
}

// next runs on through the whole recursion. The caller makes sure that the leaves fit the palette,
// so the index fits a byte.
void assignLeaves(rwPalQuantOctNode* node, int level, uint8_t* palette, int32_t& next)
{
    if (level == kDepth) {
        node->palIndex = static_cast<uint8_t>(next);
        paletteColour(palette + 4 * next, node->sum, node->weight);
        ++next;
        return;
    }
    for (rwPalQuantOctNode* c : node->child)
        if (c)
            assignLeaves(c, level + 1, palette, next);
}

// Additive statistics of a region: weight, sums and raw second moment.
struct Moments {
    double weight = 0;
    double sum[4] = {0, 0, 0, 0};
    double second = 0;
    void add(const rwPalQuantOctNode* n)
    {
        if (n->weight <= 0)
            return;
        weight += n->weight;
        double norm = 0;
        for (int k = 0; k < 4; ++k) {
            sum[k] += n->sum[k];
            norm += static_cast<double>(n->sum[k]) * n->sum[k];
        }
        // Undoes the centring, because spreads about different means cannot simply be added while
        // raw moments can.
        second += n->variance + norm / n->weight;
    }
    // Only meaningful when o covers part of this same region; the rest then needs no tree walk of
    // its own.
    Moments minus(const Moments& o) const
    {
        Moments m;
        m.weight = weight - o.weight;
        for (int k = 0; k < 4; ++k)
            m.sum[k] = sum[k] - o.sum[k];
        m.second = second - o.second;
        return m;
    }
    double variance() const
    {
        if (weight <= 0)
            return 0;
        double norm = 0;
        for (double s : sum)
            norm += s * s;
        const double v = second - norm / weight;
        return v > 0 ? v : 0;
    }
};

// Boxes include col0 and exclude col1, so a node whose upper edge equals col1 is still inside.
bool inside(const int32_t* lo, const int32_t* hi, const rwPalQuantBox& box)
{
    for (int k = 0; k < 4; ++k)
        if (lo[k] < box.col0[k] || hi[k] > box.col1[k])
            return false;
    return true;
}

// Ranges that only touch share no colour, which is why equality counts as disjoint.
bool disjoint(const int32_t* lo, const int32_t* hi, const rwPalQuantBox& box)
{
    for (int k = 0; k < 4; ++k)
        if (hi[k] <= box.col0[k] || lo[k] >= box.col1[k])
            return true;
    return false;
}

// Walks the subtrees that meet the box: `whole` for a node entirely inside.
template <typename Whole>
void walkBox(rwPalQuantOctNode* node, int level, const int32_t* coord, const rwPalQuantBox& box, Whole whole)
{
    // The range a node covers on each axis, in six-bit units: at level 1, coordinate 1 covers 32
    // up to 64. A leaf is one unit wide and so is either inside or disjoint, which ends the
    // recursion there.
    const int shift = kDepth - level;
    int32_t lo[4], hi[4];
    for (int k = 0; k < 4; ++k) {
        lo[k] = coord[k] << shift;
        hi[k] = (coord[k] + 1) << shift;
    }
    if (disjoint(lo, hi, box))
        return;
    if (inside(lo, hi, box)) {
        whole(node, level);
        return;
    }
    for (int i = 0; i < 16; ++i) {
        if (node->child[i] == nullptr)
            continue;
        const int32_t childCoord[4] = {coord[0] << 1 | (i >> 3 & 1), coord[1] << 1 | (i >> 2 & 1),
                                       coord[2] << 1 | (i >> 1 & 1), coord[3] << 1 | (i & 1)};
        walkBox(node->child[i], level + 1, childCoord, box, whole);
    }
}

Moments boxMoments(RwPalQuant* pq, const rwPalQuantBox& box)
{
    Moments m;
    const int32_t origin[4] = {0, 0, 0, 0};
    walkBox(pq->root, 0, origin, box, [&m](rwPalQuantOctNode* n, int) { m.add(n); });
    return m;
}

void setIndex(rwPalQuantOctNode* node, int level, uint8_t index)
{
    if (level == kDepth) {
        node->palIndex = index;
        return;
    }
    for (rwPalQuantOctNode* c : node->child)
        if (c)
            setIndex(c, level + 1, index);
}

void storeStats(RwPalQuant* pq, int32_t box, const Moments& m)
{
    rwPalQuantStats& s = pq->Mstats[box];
    s.weight = static_cast<float>(m.weight);
    for (int k = 0; k < 4; ++k)
        s.sum[k] = static_cast<float>(m.sum[k]);
    s.variance = static_cast<float>(m.variance());
    // Mvv is the key by which the resolve loop picks the next box to cut.
    pq->Mvv[box] = s.variance;
}

// Tries a cut of `box` on every axis; returns false when none lowers its variance.
bool splitBox(RwPalQuant* pq, int32_t box, int32_t newBox)
{
    const rwPalQuantBox& b = pq->Mcube[box];
    const Moments whole = boxMoments(pq, b);
    double bestCost = 0;
    int bestAxis = -1;
    int32_t bestCut = 0;
    for (int axis = 0; axis < 4; ++axis) {
        int32_t lo = b.col0[axis];
        int32_t hi = b.col1[axis];
        // Halving search, at most six cuts for an axis 64 units wide. It moves towards the part
        // with the larger variance, so it samples likely cuts and does not try them all.
        while (hi - lo >= 2) {
            const int32_t mid = (lo + hi) / 2;
            rwPalQuantBox lower = b;
            lower.col1[axis] = mid;
            const Moments low = boxMoments(pq, lower);
            const Moments up = whole.minus(low);
            const double lowVar = low.variance();
            const double upVar = up.variance();
            // A cut with an empty side would waste a palette entry, so it cannot become the best.
            if (low.weight > 0 && up.weight > 0) {
                const double cost = lowVar + upVar;
                if (bestAxis < 0 || cost < bestCost) {
                    bestCost = cost;
                    bestAxis = axis;
                    bestCut = mid;
                }
            }
            if (low.weight <= 0 || lowVar < upVar)
                lo = mid;
            else
                hi = mid;
        }
    }
    if (bestAxis < 0 || bestCost >= whole.variance())
        return false;
    // b refers to the box being cut, so the copy must be taken before its upper edge moves;
    // otherwise the new box would lose its far side.
    pq->Mcube[newBox] = b;
    pq->Mcube[box].col1[bestAxis] = bestCut;
    pq->Mcube[newBox].col0[bestAxis] = bestCut;
    storeStats(pq, box, boxMoments(pq, pq->Mcube[box]));
    storeStats(pq, newBox, boxMoments(pq, pq->Mcube[newBox]));
    return true;
}

// Gives null for a colour whose cell was never added.
rwPalQuantOctNode* leafOf(RwPalQuant* pq, const uint8_t* rgba)
{
    uint32_t path = pathOf(rgba);
    rwPalQuantOctNode* node = pq->root;
    for (int level = 0; level < kDepth && node; ++level, path >>= 4)
        node = node->child[path & 15];
    return node;
}

} // namespace rwpalquant_detail

// Overwrites the whole record, so one already in use must go through RwPalQuantTerm first or its
// tree is lost. Returns 0 with the free list released if the root cannot be made.
int32_t RwPalQuantInit(RwPalQuant* pq)
{
    rwpalquant_detail::buildSpreadTable();
    std::memset(pq, 0, sizeof *pq);
    pq->cubefreelist = RwFreeListCreate(static_cast<int32_t>(sizeof(rwPalQuantOctNode)), 1024, 4, 0x30411);
    if (pq->cubefreelist == nullptr)
        return 0;
    pq->root = rwpalquant_detail::newNode(pq);
    if (pq->root == nullptr) {
        RwFreeListDestroy(pq->cubefreelist);
        pq->cubefreelist = nullptr;
        return 0;
    }
    return 1;
}

void RwPalQuantAddImage(RwPalQuant* pq, const RwImage* img, float weight)
{
    rwpalquant_detail::forEachPixel(img, [&](int32_t, int32_t, const uint8_t* rgba) {
        uint32_t path = rwpalquant_detail::pathOf(rgba);
        rwPalQuantOctNode* node = pq->root;
        for (int level = 0; level < rwpalquant_detail::kDepth; ++level, path >>= 4) {
            // A reference to the parent's slot, so a new node is linked in as it is created. If
            // allocation fails, that pixel is left out and the walk goes on with the next.
            rwPalQuantOctNode*& child = node->child[path & 15];
            if (child == nullptr)
                child = rwpalquant_detail::newNode(pq);
            if (child == nullptr)
                return;
            node = child;
        }
        float norm = 0;
        node->weight += weight;
        for (int k = 0; k < 4; ++k) {
            // Only the low two bits are summed; computeWeights adds the other six back from the
            // path.
            const float c = (rgba[k] & 3) / 255.0f * rwpalquant_detail::kChannelWeight[k];
            node->sum[k] += weight * c;
            norm += c * c;
        }
        node->variance += weight * norm;
    });
}

int32_t RwPalQuantResolvePalette(uint8_t* palette, int32_t maxcols, RwPalQuant* pq)
{
    // Indices are stored in one byte.
    if (maxcols > 256)
        maxcols = 256;
    if (maxcols <= 0)
        return 0;
    // Entries that receive no colour stay zero.
    std::memset(palette, 0, static_cast<size_t>(maxcols) * 4);
    const int32_t origin[4] = {0, 0, 0, 0};
    rwpalquant_detail::computeWeights(pq->root, 0, origin);
    const int32_t leaves = rwpalquant_detail::countLeaves(pq->root, 0);
    // Every cell gets its own entry, with no cutting, and the count returned may be below maxcols.
    if (leaves <= maxcols) {
        int32_t next = 0;
        rwpalquant_detail::assignLeaves(pq->root, 0, palette, next);
        return leaves;
    }
    pq->Mcube[0] = rwPalQuantBox{{0, 0, 0, 0}, {64, 64, 64, 64}};
    rwpalquant_detail::storeStats(pq, 0, rwpalquant_detail::boxMoments(pq, pq->Mcube[0]));
    int32_t boxes = 1;
    while (boxes < maxcols) {
        int32_t chosen = -1;
        // Picks the box with the largest remaining variance; none above zero means further cuts
        // would gain nothing.
        for (int32_t i = 0; i < boxes; ++i)
            if (pq->Mvv[i] > 0 && (chosen < 0 || pq->Mvv[i] > pq->Mvv[chosen]))
                chosen = i;
        if (chosen < 0)
            break;
        if (rwpalquant_detail::splitBox(pq, chosen, boxes))
            ++boxes;
        else
            pq->Mvv[chosen] = 0;
    }
    for (int32_t j = 0; j < boxes; ++j) {
        const int32_t origin2[4] = {0, 0, 0, 0};
        // The boxes split the space without overlap, so each leaf receives exactly one index.
        rwpalquant_detail::walkBox(pq->root, 0, origin2, pq->Mcube[j], [j](rwPalQuantOctNode* n, int level) {
            rwpalquant_detail::setIndex(n, level, static_cast<uint8_t>(j));
        });
        rwpalquant_detail::paletteColour(palette + 4 * j, pq->Mstats[j].sum, pq->Mstats[j].weight);
    }
    // Returned even if cutting stopped early; the entries beyond the last box are then zero.
    return maxcols;
}

// Run this after the palette is resolved, as it reads the indices left in the leaves. Colours
// without a leaf get index 0.
void RwPalQuantMatchImage(uint8_t* dstpixels, int32_t dststride, int32_t dstdepth, int32_t dstPacked, RwPalQuant* pq,
                          const RwImage* img)
{
    const bool packed = dstdepth == 4 && dstPacked;
    rwpalquant_detail::forEachPixel(img, [&](int32_t x, int32_t y, const uint8_t* rgba) {
        const rwPalQuantOctNode* leaf = rwpalquant_detail::leafOf(pq, rgba);
        const uint8_t index = leaf ? leaf->palIndex : 0;
        uint8_t* row = dstpixels + static_cast<ptrdiff_t>(y) * dststride;
        if (packed) {
            // Even x uses the low nibble and odd x the high one, keeping the neighbour's: x = 5
            // with index 3 puts 0x30 into byte 2. Indices above 15 would lose bits, so resolve
            // with at most 16 colours for this layout.
            uint8_t& byte = row[x >> 1];
            byte = (x & 1) ? static_cast<uint8_t>((byte & 0x0F) | (index << 4))
                           : static_cast<uint8_t>((byte & 0xF0) | (index & 0x0F));
        } else {
            row[x] = index;
        }
    });
}

// Nodes go back to the list before the list is destroyed. Clearing both pointers makes a second
// call do nothing.
void RwPalQuantTerm(RwPalQuant* pq)
{
    rwpalquant_detail::freeTree(pq, pq->root);
    pq->root = nullptr;
    if (pq->cubefreelist)
        RwFreeListDestroy(pq->cubefreelist);
    pq->cubefreelist = nullptr;
}
