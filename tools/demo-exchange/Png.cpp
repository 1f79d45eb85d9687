/*
 * Draws a badge pixel by pixel into a raw RGBA buffer, compresses it with zlib and wraps the
 * result as a PNG in memory. pngBadge does the drawing and writes the signature, then passes
 * header, pixels and end mark through chunk, which frames each of them. No state is kept between
 * calls.
 */
#include "Png.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace demo {

namespace {

void put32(QByteArray& out, uint32_t v)
{
    out.append(static_cast<char>((v >> 24) & 0xff));
    out.append(static_cast<char>((v >> 16) & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
    out.append(static_cast<char>(v & 0xff));
}

// The length counts the data alone, while the CRC covers type and data; body joins those two so
// that one buffer serves both the output and the checksum.
void chunk(QByteArray& out, const char* type, const QByteArray& data)
{
    put32(out, static_cast<uint32_t>(data.size()));
    QByteArray body(type, 4);
    body += data;
    out += body;
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(body.constData()), static_cast<uInt>(body.size()));
    put32(out, static_cast<uint32_t>(crc));
}

} // namespace

QByteArray pngBadge(int size, uint32_t rgb)
{
    const double c = (size - 1) / 2.0;
    const double outer = size / 2.0 - 0.5;
    // For size 32, c and outer are 15.5 and ring is 13.5, a white band 2 pixels wide; below 16
    // pixels the band stays at 1.
    const double ring = outer - std::max(1.0, size / 16.0);
    QByteArray raw;
    raw.reserve((size * 4 + 1) * size);
    for (int y = 0; y < size; ++y) {
        raw.append('\0');   // filter: none
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c);
            uint8_t r = 0, g = 0, b = 0, a = 0;
            if (d <= ring) {
                r = (rgb >> 16) & 0xff;
                g = (rgb >> 8) & 0xff;
                b = rgb & 0xff;
                a = 255;
            } else if (d <= outer) {
                r = g = b = a = 255;
            }
            raw.append(static_cast<char>(r));
            raw.append(static_cast<char>(g));
            raw.append(static_cast<char>(b));
            raw.append(static_cast<char>(a));
        }
    }
    // zlen goes in as the room available and comes back as the bytes written, which is why z is
    // cut to it afterwards.
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    QByteArray z(static_cast<qsizetype>(zlen), '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &zlen, reinterpret_cast<const Bytef*>(raw.constData()),
              static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    z.truncate(static_cast<qsizetype>(zlen));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    put32(ihdr, static_cast<uint32_t>(size));
    put32(ihdr, static_cast<uint32_t>(size));
    ihdr.append('\x08');   // bit depth
    ihdr.append('\x06');   // RGBA
    ihdr.append('\0');
    ihdr.append('\0');
    ihdr.append('\0');
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", QByteArray());
    return png;
}

} // namespace demo
