#pragma once
// How quotation socket records travel: every record declares its fields once, as a list
// of (name, wire kind, member) in wire order, in a static template `fields(s, v)`. The
// visitors below turn that one declaration into reading, writing and the debug text, so
// a record's layout is never written twice and two records that differ only in the
// width of some fields (own-commodity rows and ranking rows) share one declaration.
//
//   v(name, Wire::Int, s.member)                      one scalar or string field
//   v.list(name, Wire::Int, s.items, Decl{}, cap)     a count, then that many items declared by Decl
//   v.counted(name, s.count, s.items, Decl{}, cap)    items whose count was an earlier field
//   v.values(name, Wire::Int, Wire::Utf, s.list, cap) a count, then that many plain values
//
// Every list read from the server names its cap (QuotationWireCaps): a count beyond it is
// refused before an item is read, so a hostile count cannot make the reader append for
// as long as bytes keep coming.
#include "HttpTrade/Streams.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <type_traits>

namespace qorv {

// Raised when the stream cannot be followed past a message: a type without a reader
// whose length is unknown, or a count beyond the cap of its list. Like a body cut short,
// such a message is never processed and the connection is given up; the next one starts
// in step again.
class Quotation_StreamOutOfStepException : public CommunicateException {
public:
    explicit Quotation_StreamOutOfStepException(QString reason)
        : CommunicateException(QStringLiteral("CommunicateException"), std::move(reason)) {}
};

// The most items a list of the server may hold, far above what a trading centre sends,
// so only a broken or hostile server meets them.
namespace QuotationWireCaps {
inline constexpr qint64 kMarkets = 1000;                 // the market list
inline constexpr qint64 kCommoditiesOfMarket = 20000;    // a market's properties, own-commodity rows
inline constexpr qint64 kNamesOfCommodity = 64;          // pinyin texts of one commodity
inline constexpr qint64 kSections = 64;                  // trade sections of a market or a commodity
inline constexpr qint64 kBookLevels = 64;                // order-book levels of a quote
inline constexpr qint64 kMinutePoints = 20000;           // minute points of one answer
inline constexpr qint64 kTicks = 100000;                 // ticks of one answer
inline constexpr qint64 kBars = 100000;                  // K-line bars of one answer
inline constexpr qint64 kRankingRows = 20000;            // rows of a ranking page
inline constexpr qint64 kDictionaryEntries = 20000;      // industry and region dictionaries
inline constexpr qint64 kRequestItems = 0x7fffffff;      // lists the client sends: not read
} // namespace QuotationWireCaps

// Wire kinds, all big-endian: byte (unsigned 8-bit), short, int (signed 32-bit; a wider
// member sends its low 32 bits), long, float, double, and a string as an unsigned 16-bit
// UTF-8 byte count and the bytes.
enum class Wire : quint8 { Byte, Short, Int, Long, Float, Double, Utf };

// The item declaration of a list whose items declare themselves.
template <class Item>
struct SelfDeclared {
    template <class S, class V>
    static void fields(S& s, V& v) { Item::fields(s, v); }
};

// Reads a declared body from a stream. A stream that ends early raises (the stream's own
// exception), so a body is either read whole or not at all.
class WireReader {
public:
    explicit WireReader(DataInputStream& in) : in_(in) {}

    template <class T>
    void operator()(const char*, Wire kind, T& member)
    {
        if constexpr (std::is_same_v<T, QString>) {
            member = in_.readUTF();
        } else if constexpr (std::is_same_v<T, bool>) {
            // Flags are true only for the value 1, as the server means them.
            member = integer(kind) == 1;
        } else if constexpr (std::is_floating_point_v<T>) {
            member = static_cast<T>(kind == Wire::Float ? in_.readFloat() : kind == Wire::Double ? in_.readDouble() : integer(kind));
        } else {
            member = static_cast<T>(integer(kind));
        }
    }

    template <class Item, class Decl>
    void list(const char* name, Wire countKind, QList<Item>& items, Decl decl, qint64 cap)
    {
        items.clear();
        readItems(name, capped(name, integer(countKind), cap), items, decl);
    }

    template <class Count, class Item, class Decl>
    void counted(const char* name, Count count, QList<Item>& items, Decl decl, qint64 cap)
    {
        items.clear();
        readItems(name, capped(name, static_cast<qint64>(count), cap), items, decl);
    }

    template <class T>
    void values(const char* name, Wire countKind, Wire itemKind, QList<T>& list, qint64 cap)
    {
        list.clear();
        const qint64 n = capped(name, integer(countKind), cap);
        for (qint64 i = 0; i < n; ++i) {
            T value{};
            (*this)(name, itemKind, value);
            list.append(value);
        }
    }

private:
    static qint64 capped(const char* name, qint64 n, qint64 cap)
    {
        if (n > cap)
            throw Quotation_StreamOutOfStepException(
                QStringLiteral("%1 items of %2, at most %3").arg(n).arg(QLatin1String(name)).arg(cap));
        return n;
    }

    template <class Item, class Decl>
    void readItems(const char*, qint64 n, QList<Item>& items, Decl)
    {
        // Within its cap the count is still the server's word only: items are appended as
        // they arrive, so a count over a short body fails at the end of the bytes, not in
        // an allocation.
        for (qint64 i = 0; i < n; ++i) {
            items.append(Item{});
            Decl::fields(items.last(), *this);
        }
    }

    qint64 integer(Wire kind)
    {
        switch (kind) {
        case Wire::Byte: return in_.readByte();
        case Wire::Short: return in_.readShort();
        case Wire::Int: return in_.readInt();
        case Wire::Long: return in_.readLong();
        case Wire::Float: return static_cast<qint64>(in_.readFloat());
        case Wire::Double: return static_cast<qint64>(in_.readDouble());
        case Wire::Utf: in_.readUTF(); return 0;
        }
        return 0;
    }

    DataInputStream& in_;
};

// Writes a declared body. Declarations are walked on const records.
class WireWriter {
public:
    explicit WireWriter(DataOutputStream& out) : out_(out) {}

    template <class T>
    void operator()(const char*, Wire kind, const T& member)
    {
        if constexpr (std::is_same_v<T, QString>) {
            out_.writeUTF(member);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (kind == Wire::Float) out_.writeFloat(static_cast<float>(member));
            else if (kind == Wire::Double) out_.writeDouble(static_cast<double>(member));
            else integer(kind, static_cast<qint64>(member));
        } else {
            integer(kind, static_cast<qint64>(member));
        }
    }

    template <class Item, class Decl>
    void list(const char*, Wire countKind, const QList<Item>& items, Decl, qint64)
    {
        // A byte count carries at most 255 items; the rest are not sent.
        const qsizetype n = countKind == Wire::Byte ? std::min<qsizetype>(items.size(), 255) : items.size();
        integer(countKind, n);
        for (qsizetype i = 0; i < n; ++i) Decl::fields(items.at(i), *this);
    }

    template <class Count, class Item, class Decl>
    void counted(const char*, Count, const QList<Item>& items, Decl, qint64)
    {
        for (const Item& item : items) Decl::fields(item, *this);
    }

    template <class T>
    void values(const char* name, Wire countKind, Wire itemKind, const QList<T>& list, qint64)
    {
        integer(countKind, list.size());
        for (const T& value : list) (*this)(name, itemKind, value);
    }

private:
    void integer(Wire kind, qint64 v)
    {
        switch (kind) {
        case Wire::Byte: out_.writeByte(static_cast<quint8>(v & 0xff)); break;
        case Wire::Short: out_.writeShort(static_cast<qint16>(v & 0xffff)); break;
        case Wire::Int: out_.writeInt(v); break;
        case Wire::Long: out_.writeLong(v); break;
        case Wire::Float: out_.writeFloat(static_cast<float>(v)); break;
        case Wire::Double: out_.writeDouble(static_cast<double>(v)); break;
        case Wire::Utf: out_.writeUTF(QString()); break;
        }
    }

    DataOutputStream& out_;
};

// The debug text of a declared record: "_name:value," per field; a list shows its items'
// texts in brackets.
class WireDescriber {
public:
    template <class T>
    void operator()(const char* name, Wire, const T& member)
    {
        text_ += QLatin1Char('_') + QLatin1String(name) + QLatin1Char(':');
        if constexpr (std::is_same_v<T, QString>) text_ += member;
        else if constexpr (std::is_same_v<T, bool>) text_ += member ? QLatin1Char('1') : QLatin1Char('0');
        else text_ += QString::number(member);
        text_ += QLatin1Char(',');
    }

    template <class Item, class Decl>
    void list(const char* name, Wire, const QList<Item>& items, Decl, qint64 = 0)
    {
        text_ += QLatin1Char('_') + QLatin1String(name) + QStringLiteral(":[");
        for (const Item& item : items) {
            WireDescriber inner;
            Decl::fields(item, inner);
            text_ += QLatin1Char('{') + inner.text() + QStringLiteral("},");
        }
        text_ += QStringLiteral("],");
    }

    template <class Count, class Item, class Decl>
    void counted(const char* name, Count, const QList<Item>& items, Decl decl, qint64)
    {
        list(name, Wire::Int, items, decl);
    }

    template <class T>
    void values(const char* name, Wire, Wire, const QList<T>& list, qint64)
    {
        QStringList parts;
        for (const T& v : list) {
            if constexpr (std::is_same_v<T, QString>) parts << v;
            else parts << QString::number(v);
        }
        text_ += QLatin1Char('_') + QLatin1String(name) + QStringLiteral(":[") + parts.join(QLatin1Char(',')) +
                 QStringLiteral("],");
    }

    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace qorv
