// Memory streams over global memory: the copy in, the bytes out, refusals, and taking over a stream.
#include <gtest/gtest.h>

#include "gfx/gfx_memory_stream.h"
#include "gfx/gfx_object.h"

namespace {

const std::vector<uint8_t> kBytes = {1, 2, 3, 4, 5, 6, 7};

TEST(GfxMemoryStream, CopiesTheBytesAndGivesThemBack)
{
    struct Case
    {
        std::optional<int> size;
        std::vector<uint8_t> expected;
    } cases[] = {
        {std::nullopt, kBytes},
        {3, {1, 2, 3}},
        {7, kBytes},
        {0, {}},
    };
    for (const Case &c : cases)
    {
        GfxMemoryStream stream;
        ASSERT_NE(stream.CreateFromBytes(kBytes, c.size), nullptr);
        EXPECT_NE(stream.GetHGlobal(), nullptr);
        EXPECT_EQ(stream.GetSize(), static_cast<int>(c.expected.size()));
        EXPECT_EQ(stream.ToBytes(), c.expected);
    }
}

TEST(GfxMemoryStream, RefusesASizeBeyondTheBytesWithoutTouchingAnything)
{
    GfxMemoryStream stream;
    ASSERT_NE(stream.CreateFromBytes({9, 9}), nullptr);
    IStream *held = stream.GetStream();
    g_gfxLastStatus = 55;
    EXPECT_EQ(stream.CreateFromBytes(kBytes, 8), nullptr);
    EXPECT_EQ(stream.CreateFromBytes(kBytes, -1), nullptr);
    EXPECT_EQ(g_gfxLastStatus, 55);
    EXPECT_EQ(stream.GetStream(), held);
    EXPECT_EQ(stream.ToBytes(), (std::vector<uint8_t>{9, 9}));
}

TEST(GfxMemoryStream, EmptyBlockGrowsWithWhatIsWritten)
{
    GfxMemoryStream stream;
    IStream *com = stream.CreateFromBytes({});
    ASSERT_NE(com, nullptr);
    EXPECT_TRUE(stream.ToBytes().empty());
    const char text[] = "written";
    ULONG written = 0;
    ASSERT_EQ(com->Write(text, 7, &written), S_OK);
    EXPECT_EQ(stream.ToBytes(), std::vector<uint8_t>(text, text + 7));
}

TEST(GfxMemoryStream, ReleaseClearsStreamAndBlock)
{
    GfxMemoryStream stream;
    stream.Release(); // nothing held: nothing happens
    ASSERT_NE(stream.CreateFromBytes(kBytes), nullptr);
    stream.Release();
    EXPECT_EQ(stream.GetStream(), nullptr);
    EXPECT_EQ(stream.GetHGlobal(), nullptr);
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_TRUE(stream.ToBytes().empty());
}

TEST(GfxMemoryStream, AttachTakesOverAStreamOverGlobalMemory)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3);
    ASSERT_NE(block, nullptr);
    uint8_t *address = static_cast<uint8_t *>(GlobalLock(block));
    address[0] = 'a';
    address[1] = 'b';
    address[2] = 'c';
    GlobalUnlock(block);
    IStream *com = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &com), S_OK);

    GfxMemoryStream stream;
    EXPECT_TRUE(stream.AttachStream(com));
    EXPECT_EQ(stream.GetStream(), com);
    EXPECT_EQ(stream.GetHGlobal(), block);
    EXPECT_EQ(stream.ToBytes(), (std::vector<uint8_t>{'a', 'b', 'c'}));
    // The object now owns the reference and the block.

    GfxMemoryStream empty;
    EXPECT_FALSE(empty.AttachStream(nullptr));
}

} // namespace
