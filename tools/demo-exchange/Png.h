#pragma once
// Small PNG pictures for the file server (market logo, trade-mode icons), drawn here so
// the exchange ships no image files.
#include <QByteArray>
#include <cstdint>

namespace demo {

// A square of `size` pixels: a filled disc of `rgb` on a transparent ground with a white
// ring, enough to tell the icons apart on screen.
QByteArray pngBadge(int size, uint32_t rgb);

} // namespace demo
