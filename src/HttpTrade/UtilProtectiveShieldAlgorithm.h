#pragma once
// The answer to the platform server's numeric challenge ("islogon", "getnum", a market's
// question): a formula picked by the question's first digit combines the question with two
// seeds; the result's digits are swapped pairwise, salted and digested. The server computes
// the same, so the formulas and the salt are settings that must match the centre's.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace qorv {

namespace ChallengeSettingKeys {
// "challenge/formula1" to "challenge/formula9" and "challenge/formulaDefault" hold the
// formulas; the salt is SettingKeys::kChallengeSalt.
QString formulaKey(int firstDigit);   // 1..9, anything else the default entry
} // namespace ChallengeSettingKeys

namespace ChallengeDefaults {
inline constexpr const char* kSalt = "qorv#shield";
// Integer expressions over A, B (the seeds) and N (the question's value): +, -, *,
// parentheses and decimal constants, evaluated in wrapping signed 64-bit arithmetic.
const char* formula(int firstDigit);
} // namespace ChallengeDefaults

class UtilProtectiveShieldAlgorithm {
public:
    // 32 lower-case hexadecimal digits.
    static QString protectiveShieldAlgorithm(const QString& question, qint64 a, qint64 b);
    static QString md5(const QString& text);

    // The steps, open for tests and for the demo exchange's side of the exchange.
    static qint64 formulaValue(const QString& question, qint64 a, qint64 b);
    // "%.0f" of the value as a double, swapped pairwise (an odd last character stays).
    static QString swappedText(qint64 v);
    // Evaluates one formula; nullopt when it is not a valid expression.
    static std::optional<qint64> evaluate(const QString& formula, qint64 a, qint64 b, qint64 n);
};

} // namespace qorv
