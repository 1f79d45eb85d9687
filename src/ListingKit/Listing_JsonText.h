#pragma once
// A listing row's JSON value as the text its listing keeps, one writer for every listing
// list of the market (the detail page's listings, a trader's own listings): a string as
// sent; a number as the figure writer writes a quantity (exact whole digits, a fraction
// without trailing zeros, never an exponent; "--" for a whole number past 64 bits, whose
// digits the parser did not keep); true and false as "1" and "0"; null as "<null>"; an
// array or object as its compact JSON; nothing for an undefined value.
//
// The parser keeps a whole number that fits in 64 bits as that integer, so a 19-digit
// quantity shows the digits sent. Any other number has been read into a double before
// this sees it (QJsonValue keeps no text): a fraction shows the shortest digits that read
// back as that double.
#include <QString>

class QJsonValue;

namespace qorv {

QString listingJsonText(const QJsonValue& value);

} // namespace qorv
