#pragma once
// Small real PNG files for the tests that draw pictures: 8-bit RGBA rows in
// stored (uncompressed) deflate blocks, so no compressor is needed.
#include <algorithm>
#include <cstdint>
#include <string>

namespace test {

// A PNG of w x h pixels; px(x, y) gives each as 0xRRGGBBAA.
template <class Px>
std::string PngFile(int w, int h, Px px) {
    auto be32 = [](std::string& s, uint32_t v) {
        for (int sh = 24; sh >= 0; sh -= 8) s += char((v >> sh) & 0xFF);
    };
    auto crc = [](const std::string& s) {
        uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : s) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFFu;
    };
    std::string png = "\x89PNG\r\n\x1A\n";
    auto chunk = [&](const std::string& type, const std::string& data) {
        be32(png, uint32_t(data.size()));
        png += type + data;
        be32(png, crc(type + data));
    };
    std::string ihdr;
    be32(ihdr, uint32_t(w));
    be32(ihdr, uint32_t(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';
        for (int x = 0; x < w; ++x) be32(raw, px(x, y));  // R, G, B, A
    }
    std::string z = "\x78\x01";
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z += char(at + n >= raw.size() ? 1 : 0);
        z += char(n & 0xFF);
        z += char(n >> 8);
        z += char(~n & 0xFF);
        z += char((~n >> 8) & 0xFF);
        z += raw.substr(at, n);
    }
    be32(z, (b << 16) | a);
    chunk("IHDR", ihdr);
    chunk("IDAT", z);
    chunk("IEND", "");
    return png;
}

}  // namespace test
