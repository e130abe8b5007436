// The frame in memory: header layout, length word rules and validity.
#include "network/QelPacket.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a little-endian 16-bit value together from two bytes, whatever the byte order of the host:
// the bytes 0xFF 0x7F give 0x7FFF. The top bit is not masked off, so callers see the flag bit as
// well as the length.
unsigned short Word(const unsigned char* p)
{
    return static_cast<unsigned short>(p[0] | (p[1] << 8));
}

TEST(QelPacket, TwoByteBodyMakesAnEighteenByteFrame)
{
    const unsigned char body[2] = {0x01, 0x00};
    CQelPacket packet(body, 2);
    ASSERT_TRUE(packet.IsValidPacket());
    EXPECT_EQ(packet.GetUsedSize(), 18);
    const unsigned char* frame = packet.GetPacketBuffer();
    EXPECT_EQ(frame[0], 0x02);
    EXPECT_EQ(frame[1], 0x00);
    for (int i = 2; i < 16; ++i)
        EXPECT_EQ(frame[i], 0) << "byte " << i;
    EXPECT_EQ(packet.GetPacketData(), frame + 16);
    EXPECT_EQ(packet.GetPacketData()[0], 0x01);
    // The end pointer names the last byte of the frame, 16 + 2 - 1 = 17, and not the place one
    // past it. The write position does stand one past the body, at 18.
    EXPECT_EQ(packet.GetPacketEnd(), frame + 17);
    EXPECT_EQ(packet.GetReadPos(), packet.GetPacketData());
    EXPECT_EQ(packet.GetWritePos(), packet.GetPacketData() + 2);
}

TEST(QelPacket, SendingLengthsTable)
{
    struct Case {
        unsigned short length;
        bool valid;
        // Read only for the valid rows; the refused ones carry a plain 0 here.
        unsigned short lengthWord;
    };
    // Above 15 bits the header could not describe the body: refused outright.
    const Case cases[] = {
        {0, true, 0},      {1, true, 1},      {4078, true, 4078}, {32767, true, 0x7FFF}, {32768, false, 0},
        {40000, false, 0}, {65519, false, 0}, {65520, false, 0},  {65535, false, 0},
    };
    for (const Case& c : cases) {
        // The filler is not zero, so finding it in the last body byte proves the copy reached the
        // end. For length 0 the vector's pointer may be null, and the packet must still be valid.
        std::vector<unsigned char> body(c.length, 0xAB);
        CQelPacket packet(body.data(), c.length);
        EXPECT_EQ(packet.IsValidPacket(), c.valid) << c.length;
        if (c.valid) {
            EXPECT_EQ(Word(packet.GetPacketBuffer()), c.lengthWord) << c.length;
            EXPECT_EQ(packet.GetUsedSize(), c.length + 16) << c.length;
            EXPECT_EQ(packet.GetPacketDataSize(), c.length) << c.length;
            if (c.length > 0) {
                EXPECT_EQ(packet.GetPacketData()[c.length - 1], 0xAB) << c.length;
            }
        } else {
            // Whatever is left must never claim a shorter body than the bytes behind it.
            EXPECT_TRUE(!packet.GetPacketHeader() || packet.GetPacketDataSize() >= c.length) << c.length;
        }
    }
}

TEST(QelPacket, SetPacketLenKeepsTheFlagBit)
{
    const unsigned char body[4] = {};
    CQelPacket packet(body, 4);
    unsigned char* header = packet.GetPacketHeader();

    // Too long a length is clamped, not masked: cutting 40000 to 15 bits would leave 7232 in the
    // word instead of 0x7FFF.
    packet.SetPacketLen(40000);
    EXPECT_EQ(Word(header), 0x7FFF);
    // The word is stored low byte first, so its top bit, the flag, sits in the second header byte.
    header[1] |= 0x80;
    packet.SetPacketLen(40000);
    EXPECT_EQ(Word(header), 0xFFFF);
    packet.SetPacketLen(5);
    EXPECT_EQ(Word(header), 0x8005);
    EXPECT_EQ(packet.GetPacketDataSize(), 5);
}

TEST(QelPacket, ReceivingFormIsZeroedWithItsLength)
{
    CQelPacket packet(static_cast<unsigned short>(100));
    ASSERT_TRUE(packet.IsValidPacket());
    EXPECT_EQ(packet.GetUsedSize(), 116);
    EXPECT_EQ(packet.GetPacketDataSize(), 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(packet.GetPacketData()[i], 0);
}

TEST(QelPacket, ReceivingLengthsThatWrapBelowAHeaderMakeNoFrame)
{
    // 65,520 and more wrap the 16-bit total to less than a header.
    for (unsigned length : {65520u, 65525u, 65535u}) {
        // 65520 + 16 is 65536, which wraps to 0, and 65535 + 16 wraps to 15; both are less than
        // the 16 bytes of a header.
        CQelPacket packet(static_cast<unsigned short>(length));
        EXPECT_FALSE(packet.IsValidPacket()) << length;
        EXPECT_EQ(packet.GetPacketBuffer(), nullptr) << length;
        EXPECT_EQ(packet.GetUsedSize(), 0) << length;
    }
}

TEST(QelPacket, AttachDescribesAForeignFrame)
{
    std::vector<unsigned char> frame(116, 0);
    frame[0] = 100;
    frame[1] = 0x80; // the flag bit is not part of the length
    const unsigned char body[2] = {};
    CQelPacket packet(body, 2);
    // Taken before Attach, because afterwards the same getter answers with the foreign frame.
    unsigned char* owned = packet.GetPacketBuffer();
    packet.Attach(frame.data());
    // Attach gets a bare pointer, so the size comes from the frame's own length word: 0x8064
    // without the flag is 100, and 100 + 16 = 116.
    EXPECT_EQ(packet.GetUsedSize(), 116);
    EXPECT_EQ(packet.GetPacketBuffer(), frame.data());
    EXPECT_EQ(packet.GetPacketData(), frame.data() + 16);
    EXPECT_EQ(packet.GetPacketEnd(), frame.data() + 115);
    EXPECT_EQ(packet.GetPacketDataSize(), 100);
    EXPECT_TRUE(packet.IsValidPacket());
    EXPECT_NE(owned, frame.data());
}

} // namespace
