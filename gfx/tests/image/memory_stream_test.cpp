// Memory streams over global memory: the copy in, the bytes out, refusals, and taking over a stream.
#include <gtest/gtest.h>

#include "gfx/gfx_memory_stream.h"
#include "gfx/gfx_object.h"

namespace
{

// Seven distinct values, so a truncated, shifted or reordered copy cannot compare equal. The sizes
// tried below are chosen around this length: 0, 3 and 7 fit, 8 is one too many.
const std::vector<uint8_t> kBytes = {1, 2, 3, 4, 5, 6, 7};

TEST(GfxMemoryStream, CopiesTheBytesAndGivesThemBack)
{
    struct Case
    {
        // No value means the whole array is taken. A size of 0 is a valid request, not a refusal:
        // the call still returns a stream and a block, and only the contents are empty.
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
    // 55 is a marker planted before the two refused calls. If either of them recorded a status,
    // the marker would be gone.
    g_gfxLastStatus = 55;
    EXPECT_EQ(stream.CreateFromBytes(kBytes, 8), nullptr);
    EXPECT_EQ(stream.CreateFromBytes(kBytes, -1), nullptr);
    EXPECT_EQ(g_gfxLastStatus, 55);
    // The same pointer and the same two bytes show that the size is checked before the old stream
    // is let go.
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
    // Seven leaves out the terminating zero of the eight-byte array. The write goes straight to
    // the COM interface, past the object, so ToBytes has to ask for the stream's present contents
    // and not rely on the size at creation.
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

// Reads the whole of a stream from its start; what a later holder of the stream (GDI+) would see.
std::vector<uint8_t> ReadAll(IStream *com, size_t count)
{
    // Room for one byte more than expected, so a stream that is too long shows up: with a count of
    // 7, eight bytes are asked for and exactly seven must arrive.
    std::vector<uint8_t> bytes(count + 1);
    LARGE_INTEGER start{};
    ULONG read = 0;
    // The read position belongs to the stream and is shared by its holders, so it is rewound
    // first. A failure of either call yields an empty vector.
    if (FAILED(com->Seek(start, STREAM_SEEK_SET, nullptr)) ||
        FAILED(com->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)))
        read = 0;
    bytes.resize(read);
    return bytes;
}

// Another holder of the stream keeps its block alive after the object let go: released, refilled or ended.
TEST(GfxMemoryStream, BlockLivesUntilTheStreamsFinalRelease)
{
    // 0 releases explicitly, 1 refills the object with other bytes, and 2 does neither, leaving
    // the release to the destructor at the end of the inner scope.
    for (int letGo = 0; letGo < 3; ++letGo)
    {
        IStream *held = nullptr;
        {
            GfxMemoryStream stream;
            held = stream.CreateFromBytes(kBytes);
            ASSERT_NE(held, nullptr);
            // This reference is the test's own. Without it the stream would end with the object,
            // and the reads after the scope would use a dead pointer.
            held->AddRef();
            if (letGo == 0)
            {
                stream.Release();
            }
            else if (letGo == 1)
            {
                ASSERT_NE(stream.CreateFromBytes({8, 8}), nullptr);
            }
        }
        EXPECT_EQ(ReadAll(held, kBytes.size()), kBytes) << letGo;
        HGLOBAL block = nullptr;
        EXPECT_EQ(GetHGlobalFromStream(held, &block), S_OK);
        EXPECT_EQ(GlobalSize(block), kBytes.size()) << letGo;
        // Release returns the references left. Zero proves that the object gave up its own
        // reference.
        EXPECT_EQ(held->Release(), 0u);
    }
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
    // TRUE hands the block to the stream, which frees it on its final release, so the test never
    // calls GlobalFree once this has succeeded.
    ASSERT_EQ(CreateStreamOnHGlobal(block, TRUE, &com), S_OK);

    {
        GfxMemoryStream stream;
        EXPECT_TRUE(stream.AttachStream(com));
        EXPECT_EQ(stream.GetStream(), com);
        EXPECT_EQ(stream.GetHGlobal(), block);
        EXPECT_EQ(stream.ToBytes(), (std::vector<uint8_t>{'a', 'b', 'c'}));
        com->AddRef(); // the object owns the caller's reference; this one is a later holder's
    }
    EXPECT_EQ(ReadAll(com, 3), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(com->Release(), 0u);

    GfxMemoryStream empty;
    EXPECT_FALSE(empty.AttachStream(nullptr));
}

} // namespace
