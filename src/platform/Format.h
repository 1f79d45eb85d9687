#pragma once
// Renders the Objective-C style format strings the client's texts are written in,
// so literal formats (log lines, record descriptions, messages) are copied verbatim.
//   %@    a text (a null QString prints "(null)") or anything with a description
//   %d %ld %lld %i %u %lu %llu   integers
//   %s    a C string (nullptr prints "(null)")
//   %f %.Nf %e %g   floating point, as the C library prints them (fixedDecimals)
//   %%    a percent sign
#include <QString>
#include <QByteArray>
#include <initializer_list>
#include <functional>
#include <cstdint>

namespace qorv {

class FormatArg {
public:
    enum class Kind { Text, Integer, Unsigned, Real, CString };
    FormatArg(const QString& s) : kind_(Kind::Text), text_(s) {}
    FormatArg(const char* s) : kind_(Kind::CString), cstr_(s) {}
    FormatArg(int v) : kind_(Kind::Integer), i_(v) {}
    FormatArg(long v) : kind_(Kind::Integer), i_(v) {}
    FormatArg(long long v) : kind_(Kind::Integer), i_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned long long v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(double v) : kind_(Kind::Real), d_(v) {}
    FormatArg(float v) : kind_(Kind::Real), d_(v) {}
    FormatArg(bool v) : kind_(Kind::Integer), i_(v ? 1 : 0) {}

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    const char* cstr() const { return cstr_; }
    // A real that is no finite number, or beyond the range, counts as 0 (a cast would be undefined).
    long long integer() const
    {
        if (kind_ == Kind::Unsigned) return static_cast<long long>(u_);
        if (kind_ != Kind::Real) return i_;
        return d_ > -9.2e18 && d_ < 9.2e18 ? static_cast<long long>(d_) : 0;
    }
    unsigned long long unsignedValue() const { return kind_ == Kind::Unsigned ? u_ : static_cast<unsigned long long>(integer()); }
    double real() const { return kind_ == Kind::Real ? d_ : static_cast<double>(integer()); }

private:
    Kind kind_;
    QString text_;
    const char* cstr_ = nullptr;
    long long i_ = 0;
    unsigned long long u_ = 0;
    double d_ = 0;
};

// A number with N decimals exactly as the C library's "%.Nf" prints it in the C locale:
// the binary value rounded to nearest, an exact half to the even digit ("%.0f" of 2.5 is
// "2", "%.2f" of 0.125 is "0.12"; 2.675 is just below the half and gives "2.67"), a
// negative that rounds to zero keeps its "-". Every fixed-decimal text of the client is
// made here, so one amount never prints two ways on two screens. decimals below 0 count
// as 6, as "%f". A value that is no finite number (NaN, an infinity) prints "--", here and
// in every real conversion of format().
QString fixedDecimals(double value, int decimals);

// |value| as fixedDecimals prints it, with "," between groups of three whole digits
// counted from the point ("1,234,567.89"); the sign is the caller's to place. "--" for a
// value that is no finite number.
QString groupedDecimals(double value, int decimals);

// Missing arguments render as "(null)" / 0 rather than reading past the list.
QString formatList(const QString& format, std::initializer_list<FormatArg> args);

template <typename... Args>
QString format(const QString& fmt, const Args&... args)
{
    return formatList(fmt, {FormatArg(args)...});
}

} // namespace qorv
