#pragma once
// How long a typed money amount may be, for every amount field of the bank screens: no
// money amount a trader moves needs more than ten characters ("9999999.99"), and a field
// that takes more lets a figure through that no confirmation shows whole and no server
// means.
#include <QString>
#include <QtGlobal>

namespace qorv::BankKit_AmountText {

inline constexpr int kMaxLength = 10;

// Whether an amount field holding current stays within the length with replacement over
// [location, location + length). Shortening is always allowed.
inline bool fits(const QString& current, int location, int length, const QString& replacement)
{
    const int at = qBound(0, location, static_cast<int>(current.size()));
    const int span = qBound(0, length, static_cast<int>(current.size()) - at);
    const qsizetype after = current.size() - span + replacement.size();
    return after <= kMaxLength || after <= current.size();
}

// Whether a whole amount text is within the length (a check at submission).
inline bool fits(const QString& amount)
{
    return amount.size() <= kMaxLength;
}

} // namespace qorv::BankKit_AmountText
