#include "platform/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace qorv {

namespace {

// printf's %f, %e and %g without its locale: std::to_chars is specified to print as printf
// does in the C locale, whatever LC_NUMERIC the application set (a decimal comma would
// break every amount the server reads back).
QString realText(double value, std::chars_format form, int precision)
{
    // A figure that is no finite number (a reply's "NaN", an overflow, a sum or ratio
    // taken from one) is shown as unknown; no text of the client reads "nan" or "inf".
    if (!std::isfinite(value)) return QStringLiteral("--");
    if (precision < 0) precision = 6;
    std::array<char, 128> small;
    auto written = std::to_chars(small.data(), small.data() + small.size(), value, form, precision);
    if (written.ec == std::errc()) return QString::fromLatin1(small.data(), written.ptr - small.data());
    // Large magnitudes in fixed form run to hundreds of digits.
    std::string big(400 + static_cast<size_t>(precision), '\0');
    written = std::to_chars(big.data(), big.data() + big.size(), value, form, precision);
    if (written.ec != std::errc()) return QString();
    return QString::fromLatin1(big.data(), written.ptr - big.data());
}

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
        return fixedDecimals(a.real(), 6);
    }
    return {};
}

} // namespace

QString fixedDecimals(double value, int decimals)
{
    return realText(value, std::chars_format::fixed, decimals);
}

QString groupedDecimals(double value, int decimals)
{
    if (!std::isfinite(value)) return QStringLiteral("--");
    const QString fixed = fixedDecimals(std::fabs(value), decimals);
    qsizetype point = fixed.indexOf(QLatin1Char('.'));
    if (point < 0) point = fixed.size();
    QString grouped;
    grouped.reserve(fixed.size() + point / 3);
    for (qsizetype i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0) grouped.append(QLatin1Char(','));
        grouped.append(fixed.at(i));
    }
    grouped.append(QStringView(fixed).mid(point));
    return grouped;
}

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
        bool unknown = false;   // a real that is no finite number: "--", never padded with zeros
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
        // not a figure's text: the printf formatter's own %g, for a format that names it
        case 'g':
        case 'e': {
            a = take();
            const double v = a ? a->real() : 0.0;
            // not a figure's text: the printf formatter's own %g
            const auto form = conv == u'g' ? std::chars_format::general
                              : conv == u'e' ? std::chars_format::scientific : std::chars_format::fixed;
            piece = realText(v, form, precision);
            unknown = !std::isfinite(v);
            if (!unknown && !piece.startsWith(u'-')) {
                if (flags.contains(u'+')) piece.prepend(u'+');
                else if (flags.contains(u' ')) piece.prepend(u' ');
            }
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
        const bool zero = flags.contains(u'0') && !left && !unknown;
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
