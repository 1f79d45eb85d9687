#pragma once
// Reads the value maps that the client's own files hold (keyed archives, user defaults)
// in QDataStream's format, when the bytes on disk may be damaged or planted.
//
// Qt's own reader trusts the file: it reserves room for a list's declared count before it
// reads a single element (nine bytes that claim four thousand million entries ask for
// 128 GB and end the process), and it follows nested lists as deep as the bytes go, until
// the stack runs out. This reader takes the same format but never reserves ahead of what
// it has read, stops at a nesting no file of ours reaches, and refuses value types whose
// own readers it cannot bound (user types, the GUI's polygons and the like): such a file
// reads as damaged, as a cut one does.
#include <QDataStream>
#include <QVariant>
#include <QVariantMap>

namespace qorv::VariantStream {

// Nesting of lists and maps beyond this many levels marks the bytes as damaged.
inline constexpr int kMaxDepth = 64;

// The map `in >> map` would read; false, with the stream's status ReadCorruptData unless
// it was already failed, when the bytes are cut, damaged or hold a refused type.
bool readMap(QDataStream& in, QVariantMap& map);
// One value as `in >> value` would read it, under the same rules.
bool readVariant(QDataStream& in, QVariant& value);

} // namespace qorv::VariantStream
