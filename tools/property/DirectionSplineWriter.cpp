// The direction spline file, little-endian, each field a tag byte and its value.
#include "tools/property/DirectionSplineWriter.h"

#include <cstring>
#include <fstream>

namespace vyr_property {

namespace dsfwriter_detail {

class Out
{
public:
    // Writes as many bytes as the argument's type has, in the host's order, so a field's declared
    // type is part of the format.
    template <class T>
    Out& Put(T v)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
        return *this;
    }
    Out& Tag(std::uint8_t tag) { return Put(tag); }
    Out& Floats(const float* v, int n)
    {
        for (int i = 0; i < n; ++i)
            Put(v[i]);
        return *this;
    }
    // Writes exactly `width` floats a row and no count: with width 7, a row of 3 floats gets 4
    // zeros, and one of 9 loses its last 2.
    Out& Rows(const std::vector<std::vector<float>>& rows, std::size_t width)
    {
        for (const auto& row : rows)
            for (std::size_t i = 0; i < width; ++i)
                Put(i < row.size() ? row[i] : 0.0f);
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};

} // namespace dsfwriter_detail

// The record has two parts, each closed by tag 255, and tag numbers start over in the second: 0 is
// first the name, then the curve type. The order of the fields is therefore part of their meaning.
std::vector<std::uint8_t> CDirectionSplineWriter::Record(const DirectionSpline& s)
{
    dsfwriter_detail::Out o;
    // The length excludes any terminator, and none is written.
    o.Tag(0).Put(static_cast<std::int32_t>(s.name.size()));
    o.bytes.insert(o.bytes.end(), s.name.begin(), s.name.end());
    o.Tag(1).Floats(s.rotate, 3).Floats(s.scale, 3).Floats(s.translate, 3);
    o.Tag(255);
    o.Tag(0).Put(s.curveType);
    o.Tag(1).Put(s.totalTime);
    // The row counts under tags 2 and 7 come ahead of the rows under 8 and 9, which carry no count
    // of their own.
    o.Tag(2).Put(static_cast<std::int32_t>(s.controls.size()));
    o.Tag(3).Put(s.perSegment);
    o.Tag(4).Put(s.radius);
    o.Tag(5).Put(s.turns);
    o.Tag(6).Put(s.height);
    o.Tag(7).Put(static_cast<std::int32_t>(s.curve.size()));
    o.Tag(8).Rows(s.controls, 7);
    o.Tag(9).Rows(s.curve, 8);
    o.Tag(10).Put(s.reserved);
    o.Tag(12).Put(s.uniformSpeed);
    o.Tag(13).Put(s.speed);
    o.Tag(100).Put(std::int32_t{68}).Put(static_cast<std::int32_t>(s.sounds.size()));
    // Each sound takes 72 bytes: the index, a zero word and a 64-byte name field.
    for (const auto& [index, file] : s.sounds) {
        o.Put(index).Put(std::uint32_t{0});
        char name[64] = {};
        // Copies at most 63 characters into the zeroed field, so the last byte stays 0 and longer
        // names are cut.
        std::strncpy(name, file.c_str(), sizeof name - 1);
        o.bytes.insert(o.bytes.end(), name, name + sizeof name);
    }
    o.Tag(255);
    return o.bytes;
}

std::vector<std::uint8_t> CDirectionSplineWriter::Bytes(std::uint32_t propKey,
                                                        const std::vector<DirectionSpline>& splines)
{
    dsfwriter_detail::Out o;
    o.Tag(0).Put(1.0f);
    o.Tag(1).Put(propKey);
    // Neither a count nor a record length is stored: tag 2 announces each spline and the final 255
    // ends the list. Without splines the file is 11 bytes.
    for (const DirectionSpline& spline : splines) {
        o.Tag(2);
        const std::vector<std::uint8_t> record = Record(spline);
        o.bytes.insert(o.bytes.end(), record.begin(), record.end());
    }
    o.Tag(255);
    return o.bytes;
}

bool CDirectionSplineWriter::WriteFile(const std::string& path, std::uint32_t propKey,
                                       const std::vector<DirectionSpline>& splines)
{
    const std::vector<std::uint8_t> bytes = Bytes(propKey, splines);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace vyr_property
