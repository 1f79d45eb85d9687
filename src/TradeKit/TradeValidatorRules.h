#pragma once
// Stateless text tests of the order and declaration forms, and the price-step test.
// Patterns follow the servers' and forms' expectations; "full match" means the whole text
// matches, "count" the number of non-overlapping matches anywhere in the text. A nil
// text (QString()) and an empty one are told apart where the forms tell them apart.
#include <QString>

namespace qorv {

class TradeValidatorRules {
public:
    static bool checkIfNotEmpty(const QString& text);
    static bool checkIfPositiveInteger(const QString& text);
    // Only ASCII letters (an empty text passes, a nil one does not).
    static bool checkIfAlphabetical(const QString& text);
    static bool checkIfAlphaNumeric(const QString& text);
    static bool checkIfEmailId(const QString& text);
    // One signed decimal integer, blanks around it allowed.
    static bool checkNumeric(const QString& text);
    static bool checkPostCode(const QString& text);
    // Between location and length characters on one line; (0, 0) accepts anything.
    static bool checkIfInRange(const QString& text, qsizetype location, qsizetype length);
    // The first link found in the text is a web (or other non-mail, non-ftp) link.
    static bool checkIfURL(const QString& text);
    static bool checkIfShorthandURL(const QString& text);
    static bool isNotEqualToString(const QString& first, const QString& second);
    static bool containsString(const QString& first, const QString& second);
    static bool isValidateMobile(const QString& text);
    static bool isValidatePhone(const QString& text);
    static bool validateIdentityCard(const QString& text);
    // The price and quantity test: a positive decimal without a leading zero, or "0."
    // followed by digits not all zero.
    static bool isDoubleValue(const QString& text);

    // Whether first is a whole multiple of second, judged as the quotient prints with six
    // decimals (so 0.3 / 0.1 counts as whole); a quotient that does not print as a number
    // (a zero divisor) counts as whole too.
    static bool canFirstNumberTimesSecondNumber(double first, double second);

    // Whether any character of the text (a composed sequence) is an emoji of the ranges
    // order forms refuse.
    static bool stringContainsEmoji(const QString& text);
};

} // namespace qorv
