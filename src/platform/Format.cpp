#include "platform/Format.h"

#include <vector>
#include <cstdio>

namespace qorv {

namespace {

QString textOf(const FormatArg& a)
{
    switch (a.kind()) {
    case FormatArg::Kind::Text:
        return a.text().isNull() ? QStringLiteral("(null)") : a.text();
    case FormatArg::Kind::CString:
        return a.cstr() ? QString::fromUtf8(a.cstr()) : QStringLiteral("(null)");
    case FormatArg::Kind::Integer:
        return QString::number(a.integer());
    case FormatArg::Kind::Unsigned:
        return QString::number(a.unsignedValue());
    case FormatArg::Kind::Real:
        return QString::number(a.real(), 'f', 6);
    }
    return {};
}

} // namespace

QString formatList(const QString& format, std::initializer_list<FormatArg> argList)
{
    const std::vector<FormatArg> args(argList);
    QString out;
    out.reserve(format.size() + 16 * static_cast<int>(args.size()));
    size_t next = 0;
    auto take = [&]() -> const FormatArg* { return next < args.size() ? &args[next++] : nullptr; };

    const int n = format.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = format.at(i);
        if (c != u'%' || i + 1 >= n) {
            out.append(c);
            continue;
        }
        int j = i + 1;
        if (format.at(j) == u'%') {
            out.append(u'%');
            i = j;
            continue;
        }
        // Flags, width and precision: [-+ 0#]*[0-9]*(.[0-9]+)?
        QString flags;
        while (j < n && QStringLiteral("-+ 0#").contains(format.at(j))) flags.append(format.at(j++));
        int width = 0;
        while (j < n && format.at(j).isDigit()) width = width * 10 + format.at(j++).digitValue();
        int precision = -1;
        if (j < n && format.at(j) == u'.') {
            ++j;
            int p = 0;
            while (j < n && format.at(j).isDigit()) p = p * 10 + format.at(j++).digitValue();
            precision = p;
        }
        // Length modifiers are accepted and ignored: arguments carry their own width.
        while (j < n && QStringLiteral("hlqLzjt").contains(format.at(j))) ++j;
        if (j >= n) {
            out.append(format.mid(i));
            break;
        }
        const QChar conv = format.at(j);
        const FormatArg* a = nullptr;
        QString piece;
        switch (conv.unicode()) {
        case '@':
        case 's':
            a = take();
            piece = a ? textOf(*a) : QStringLiteral("(null)");
            break;
        case 'd':
        case 'i':
            a = take();
            piece = QString::number(a ? a->integer() : 0);
            break;
        case 'u':
            a = take();
            piece = QString::number(a ? a->unsignedValue() : 0ULL);
            break;
        case 'x':
        case 'X':
            a = take();
            piece = QString::number(a ? a->unsignedValue() : 0ULL, 16);
            if (conv == u'X') piece = piece.toUpper();
            break;
        case 'f':
        case 'F':
        case 'g':
        case 'e': {
            a = take();
            const double v = a ? a->real() : 0.0;
            piece = QString::number(v, conv == u'g' ? 'g' : (conv == u'e' ? 'e' : 'f'), precision < 0 ? 6 : precision);
            break;
        }
        case 'c':
            a = take();
            piece = a ? QString(QChar(static_cast<char16_t>(a->integer()))) : QString();
            break;
        default:
            // Unknown conversion: copy it as it stands.
            out.append(format.mid(i, j - i + 1));
            i = j;
            continue;
        }
        // Width with zero or left padding.
        const bool left = flags.contains(u'-');
        const bool zero = flags.contains(u'0') && !left;
        if (piece.size() < width) {
            const QString pad(width - piece.size(), zero ? u'0' : u' ');
            if (left) piece += pad;
            else if (zero && (piece.startsWith(u'-') || piece.startsWith(u'+'))) piece.insert(1, pad);
            else piece.prepend(pad);
        }
        out.append(piece);
        i = j;
    }
    return out;
}

} // namespace qorv
