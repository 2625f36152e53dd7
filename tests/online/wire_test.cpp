// The co-op wire format: MessagePack maps, length-led frames on a stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wire.h"

namespace {

using eng::Value;
namespace wire = platform::wire;

// Checks the encoder, the decoder and the stream cutter against exact bytes and against each
// other. Hand-written byte lists pin what the encoder puts out, round trips through Enc and Decode
// show that values survive, and malformed input must come back as false with an error text. The
// framing tests build frames, feed them to a FrameCutter in chosen pieces and let Collected decode
// each payload handed out, so a cut in the wrong place shows up as a missing or a bad message.
std::vector<uint8_t> Bytes(std::initializer_list<int> b) {
    std::vector<uint8_t> out;
    for (int x : b) out.push_back(uint8_t(x));
    return out;
}

std::vector<uint8_t> Enc(const Value& v) {
    std::vector<uint8_t> out;
    wire::Encode(v, out);
    return out;
}

TEST(Wire, NumbersTakeTheSmallestIntegerFormOrAFloat) {
    struct Case {
        double n;
        std::vector<uint8_t> bytes;
    };
    // Values sit on both sides of a width change: 127 fits in the single byte 0x7f, 128 needs the
    // lead 0xcc and one more byte, 256 the lead 0xcd and two bytes, high byte first. Negatives do
    // the same: -32 is the one byte 0xe0, while -33 takes 0xd0 and 0xdf, which is 223 - 256.
    const std::vector<Case> cases = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7f})},
        {128, Bytes({0xcc, 0x80})},
        {255, Bytes({0xcc, 0xff})},
        {256, Bytes({0xcd, 0x01, 0x00})},
        {65536, Bytes({0xce, 0x00, 0x01, 0x00, 0x00})},
        {4294967296.0, Bytes({0xcf, 0, 0, 0, 1, 0, 0, 0, 0})},
        {-1, Bytes({0xff})},
        {-32, Bytes({0xe0})},
        {-33, Bytes({0xd0, 0xdf})},
        {-129, Bytes({0xd1, 0xff, 0x7f})},
        // An integral double is an integer on the wire.
        {3.0, Bytes({0x03})},
        {0.5, Bytes({0xcb, 0x3f, 0xe0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) EXPECT_EQ(Enc(c.n), c.bytes) << c.n;
}

TEST(Wire, EveryKindOfValueComesBackAsItWent) {
    // The nested record and the empty array inside an array send both encoder and decoder through
    // containers within containers. -70000 lies below the 16-bit range, so it needs a wider form
    // than the cases above reach for negatives.
    Value msg = Value::record({{"cmd", "sync"},
                               {"t", 1234567},
                               {"neg", -70000},
                               {"f", 0.25},
                               {"yes", true},
                               {"no", false},
                               {"none", Value::null()},
                               {"text", "grüße"},
                               {"list", Value::array({1, "two", 3.5, Value::array({})})},
                               {"rec", Value::record({{"a", 1}, {"b", Value::record({{"c", "d"}})}})}});
    Value back;
    std::string err;
    ASSERT_TRUE(wire::Decode(Enc(msg), back, err)) << err;
    EXPECT_EQ(back, msg);
    EXPECT_EQ(Enc(Value::null()), Bytes({0xc0}));
    EXPECT_EQ(Enc(true), Bytes({0xc3}));
    EXPECT_EQ(Enc(Value("ab")), Bytes({0xa2, 'a', 'b'}));
}

TEST(Wire, FunctionsAndHandlesAreNotWritten) {
    // Fields of these two kinds vanish together with their keys. The map header has to count just
    // the pairs written: if it announced 3 with 1 present, the decoder would run out of bytes and
    // fail.
    Value msg = Value::record({{"cmd", "x"}, {"fn", eng::FunctionId{3}}, {"h", eng::Handle{}}});
    Value back;
    std::string err;
    ASSERT_TRUE(wire::Decode(Enc(msg), back, err));
    EXPECT_EQ(back, Value::record({{"cmd", "x"}}));
}

TEST(Wire, UnknownFieldsSurviveAndBytesAfterTheMapAreNotRead) {
    std::vector<uint8_t> b = Enc(Value::record({{"cmd", "input"}, {"zzz", 9}}));
    b.push_back(0xc1);  // never a valid byte: not read
    Value back;
    std::string err;
    ASSERT_TRUE(wire::Decode(b, back, err)) << err;
    EXPECT_EQ(back.get("zzz").num(), 9);
}

TEST(Wire, TheDecoderRefusesWhatNoMessageHolds) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> deep;
    // Each 0x91 opens an array of one element, and the final 0x00 fills the innermost. The bytes
    // are complete and well formed, so depth is the one reason to refuse them.
    for (int i = 0; i < 40; ++i) deep.push_back(0x91);  // arrays in arrays
    deep.push_back(0x00);
    // Truncated cases promise more than they hold: 0x82 announces two pairs and one follows, 0xa5
    // announces five bytes of text and two follow. The huge header claims 2147483647 elements with
    // no bytes behind it, so the decoder must not size memory from the count alone.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"truncated map", Bytes({0x82, 0xa1, 'a', 0x01})},
        {"truncated text", Bytes({0xa5, 'a', 'b'})},
        {"binary", Bytes({0xc4, 0x01, 0x00})},
        {"extension", Bytes({0xd4, 0x01, 0x00})},
        {"number key", Bytes({0x81, 0x01, 0x02})},
        {"reserved byte", Bytes({0xc1})},
        {"too deep", deep},
        {"huge array header", Bytes({0xdd, 0x7f, 0xff, 0xff, 0xff})},
    };
    for (const Case& c : cases) {
        Value v;
        std::string err;
        EXPECT_FALSE(wire::Decode(c.bytes, v, err)) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
}

TEST(Wire, AFrameIsTheLittleEndianLengthThenTheMap) {
    std::vector<uint8_t> f = wire::Frame(Value::record({{"cmd", "ping"}}));
    // ReadLength takes a bare pointer and needs four bytes behind it, so a shorter frame has to
    // end the test here.
    ASSERT_GE(f.size(), 4u);
    EXPECT_EQ(wire::ReadLength(f.data()), f.size() - 4);
    // The last length byte is the highest one in little-endian order and is zero for so short a
    // map. Written the other way round it would hold the length itself, which the ReadLength check
    // alone would not reveal if writer and reader shared the mistake.
    EXPECT_EQ(f[3], 0);
    Value back;
    std::string err;
    ASSERT_TRUE(wire::Decode(std::span(f).subspan(4), back, err));
    EXPECT_EQ(back.get("cmd").str(), "ping");
}

// Receives payloads from a cutter, without their length bytes, and decodes them within the call,
// so no span is kept after it returns. Pass it through std::ref: a copy would collect the messages
// and leave the test's own object empty.
struct Collected {
    std::vector<Value> msgs;
    int bad = 0;
    void operator()(std::span<const uint8_t> p) {
        Value v;
        std::string err;
        if (wire::Decode(p, v, err)) msgs.push_back(v);
        else ++bad;
    }
};

TEST(Wire, TheCutterHoldsTailsAcrossArrivals) {
    std::vector<uint8_t> a = wire::Frame(Value::record({{"cmd", "a"}}));
    std::vector<uint8_t> b = wire::Frame(Value::record({{"cmd", "b"}}));
    std::vector<uint8_t> c = wire::Frame(Value::record({{"cmd", "c"}, {"pad", std::string(40, 'x')}}));
    // Two whole frames and the first 3 bytes of a third.
    std::vector<uint8_t> first = a;
    first.insert(first.end(), b.begin(), b.end());
    // Three bytes are less than the length field itself, so the cutter cannot yet know how long
    // the third frame is.
    first.insert(first.end(), c.begin(), c.begin() + 3);
    wire::FrameCutter cut;
    Collected got;
    ASSERT_TRUE(cut.feed(first, std::ref(got)));
    ASSERT_EQ(got.msgs.size(), 2u);
    EXPECT_EQ(cut.tailSize(), 3u);
    // Length there, payload short by its last 1 to 4 bytes: still held.
    for (size_t missing = 4; missing >= 1; --missing) {
        wire::FrameCutter part;
        Collected none;
        ASSERT_TRUE(part.feed(std::span(c).first(c.size() - missing), std::ref(none)));
        EXPECT_TRUE(none.msgs.empty());
        EXPECT_EQ(part.tailSize(), c.size() - missing);
    }
    // Back to the first cutter, which still holds the 3 bytes; the rest of c completes that frame
    // and brings the count from 2 to 3.
    ASSERT_TRUE(cut.feed(std::span(c).subspan(3), std::ref(got)));
    ASSERT_EQ(got.msgs.size(), 3u);
    EXPECT_EQ(got.msgs[2].get("cmd").str(), "c");
    EXPECT_EQ(cut.tailSize(), 0u);
    // Byte by byte gives the same.
    wire::FrameCutter slow;
    Collected one;
    // Each span points at a loop variable that is gone on the next turn, so the cutter has to keep
    // its own copy of the bytes it holds back.
    for (uint8_t byte : a) ASSERT_TRUE(slow.feed(std::span(&byte, 1), std::ref(one)));
    EXPECT_EQ(one.msgs.size(), 1u);
    EXPECT_EQ(slow.tailSize(), 0u);
}

TEST(Wire, ABadPayloadDoesNotPutTheStreamOutOfStep) {
    // The length says 3 and three bytes follow that the decoder refuses. The cutter goes by the
    // length and not by the content, so the next frame is still found at byte 7.
    std::vector<uint8_t> junk = Bytes({3, 0, 0, 0, 0xc1, 0xc1, 0xc1});
    std::vector<uint8_t> good = wire::Frame(Value::record({{"cmd", "after"}}));
    junk.insert(junk.end(), good.begin(), good.end());
    wire::FrameCutter cut;
    Collected got;
    ASSERT_TRUE(cut.feed(junk, std::ref(got)));
    EXPECT_EQ(got.bad, 1);
    ASSERT_EQ(got.msgs.size(), 1u);
    EXPECT_EQ(got.msgs[0].get("cmd").str(), "after");
}

TEST(Wire, AFrameAboveOneMebibyteIsRefused) {
    wire::FrameCutter cut;
    Collected got;
    std::vector<uint8_t> head(4);
    wire::WriteLength(head.data(), uint32_t(wire::kMaxFrame + 1));
    // Four length bytes are enough for the refusal; it does not wait for a payload. Nothing is
    // held back afterwards.
    EXPECT_FALSE(cut.feed(head, std::ref(got)));
    EXPECT_EQ(cut.tailSize(), 0u);
    // Exactly the limit is still a frame (here only its head has come).
    wire::WriteLength(head.data(), uint32_t(wire::kMaxFrame));
    wire::FrameCutter ok;
    EXPECT_TRUE(ok.feed(head, std::ref(got)));
    // And the encoder never makes a frame it would refuse.
    std::vector<uint8_t> out;
    // The text alone fills the limit, so the key and the headers push the map over it. A refused
    // message must leave the output without a half-written frame.
    EXPECT_FALSE(wire::AppendFrame(Value::record({{"big", std::string(wire::kMaxFrame, 'x')}}), out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
