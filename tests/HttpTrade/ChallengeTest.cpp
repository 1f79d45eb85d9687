// The challenge answer. Expected answers were worked out by hand from the built-in formula
// table and salt ("qorv#shield"): value, "%.0f" text, pairwise swap, leading number, then
// the MD5 of salt + number (the digests computed with a separate MD5 tool).
#include "HttpTrade/UtilProtectiveShieldAlgorithm.h"
#include "platform/Settings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

class ChallengeTest : public qorv::test::QorvTest {};

TEST_F(ChallengeTest, AnswersForWorkedExamples)
{
    const struct {
        const char* name;
        const char* question;
        qint64 a, b;
        qint64 value;
        const char* answer;
    } cases[] = {
        // "0" first: the default entry N + 3A + 5B = 123; "123" -> "213".
        {"first digit 0 uses the default entry", "0123", 0, 0, 123, "a39eef3e83b6f5c6fc87bd3cac2731da"},
        // 5N + A + 2B = 28390 + 2 + 6 = 28398; odd length: "28398" -> "82938".
        {"entry 5 with seeds, odd length", "5678", 2, 3, 28398, "06538c59d76b9da0cc509d26f7969b33"},
        // A non-digit first character is the default entry; "-7" -> "7-" reads 7.
        {"negative question", "-7", 0, 0, -7, "2463cfb39360459cd433aec6ab104dce"},
        // A + B + N = -99; "-99" -> "9-9" reads 9.
        {"negative value", "1", -100, 0, -99, "8c02e6470de3dbdbcd0793b3f0afe7f6"},
        // 9N wraps to 2^63 - 9, which as a double prints 9223372036854775808.
        {"wrapping arithmetic", "9223372036854775807", 0, 0, 9223372036854775799LL, "4b4a298973554b267dcee84ad8331a60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString q = QString::fromLatin1(c.question);
        EXPECT_EQ(UtilProtectiveShieldAlgorithm::formulaValue(q, c.a, c.b), c.value);
        EXPECT_EQ(UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(q, c.a, c.b), QString::fromLatin1(c.answer));
    }
}

TEST_F(ChallengeTest, SwapRules)
{
    const struct {
        qint64 v;
        const char* text;
    } cases[] = {
        {12345, "21435"},          // the odd last digit stays
        {1234, "2143"},
        {7, "7"},
        {0, "0"},
        {-12, "1-2"},              // the sign moves behind the first digit
        {-5, "5-"},
        {9007199254740993LL, "0970912945479029"},   // 2^53 + 1 prints as ...992 through the double
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(UtilProtectiveShieldAlgorithm::swappedText(c.v), QString::fromLatin1(c.text));
    }
}

TEST_F(ChallengeTest, FormulasAndSaltComeFromTheSettings)
{
    const QString question = QStringLiteral("5678");
    const QString builtIn = UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(question, 2, 3);

    Settings::setValue(QString::fromLatin1(SettingKeys::kChallengeSalt), QStringLiteral("SALT"));
    // Same value 28398 -> m 82938, digested with the new salt.
    EXPECT_EQ(UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(question, 2, 3),
              UtilProtectiveShieldAlgorithm::md5(QStringLiteral("SALT82938")));
    Settings::setValue(QString::fromLatin1(SettingKeys::kChallengeSalt), QVariant());

    // A centre's own formula for first digit 5: 5678 - 5465 = 213, which swaps to "123".
    Settings::setValue(ChallengeSettingKeys::formulaKey(5), QStringLiteral("N - 5465"));
    EXPECT_EQ(UtilProtectiveShieldAlgorithm::formulaValue(question, 2, 3), 213);
    EXPECT_EQ(UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(question, 2, 3),
              UtilProtectiveShieldAlgorithm::md5(QStringLiteral("qorv#shield123")));

    // A setting that is no formula falls back to the built-in entry, never to 0.
    Settings::setValue(ChallengeSettingKeys::formulaKey(5), QStringLiteral("N * ("));
    EXPECT_EQ(UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(question, 2, 3), builtIn);
}

TEST_F(ChallengeTest, FormulaGrammar)
{
    const struct {
        const char* formula;
        std::optional<qint64> value;   // with A = 3, B = -4, N = 10
    } cases[] = {
        {"A + B + N", 9},
        {"A * 2 + B * N", -34},
        {"(A + N) * 3", 39},
        {"-A * -B", -12},
        {"N - A - B", 11},
        {"  7  ", 7},
        {"A +", std::nullopt},
        {"(A", std::nullopt},
        {"A B", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(UtilProtectiveShieldAlgorithm::evaluate(QString::fromLatin1(c.formula), 3, -4, 10), c.value);
    }
    // Deep nesting is refused rather than exhausting the stack.
    EXPECT_FALSE(UtilProtectiveShieldAlgorithm::evaluate(QString(10000, u'(') + u'1' + QString(10000, u')'), 0, 0, 0));
}

TEST_F(ChallengeTest, AnswerIsLowerCaseMd5)
{
    EXPECT_EQ(UtilProtectiveShieldAlgorithm::md5(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    const QString answer = UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(QStringLiteral("not a number"), 0, 0);
    EXPECT_EQ(answer, UtilProtectiveShieldAlgorithm::md5(QStringLiteral("qorv#shield0")));
}
