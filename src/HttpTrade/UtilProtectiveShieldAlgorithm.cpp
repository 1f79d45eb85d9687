#include "HttpTrade/UtilProtectiveShieldAlgorithm.h"

#include "HttpTrade/Crypto.h"
#include "HttpTrade/ProtocolInteger.h"
#include "platform/Settings.h"

#include <cstdio>

namespace qorv {

QString ChallengeSettingKeys::formulaKey(int firstDigit)
{
    if (firstDigit >= 1 && firstDigit <= 9) return QStringLiteral("challenge/formula%1").arg(firstDigit);
    return QStringLiteral("challenge/formulaDefault");
}

const char* ChallengeDefaults::formula(int firstDigit)
{
    static const char* const table[10] = {
        "N + A * 3 + B * 5",        // any other first character
        "A + B + N",
        "A * 2 + B + N * 3",
        "(A + N) * 3 + B",
        "A * B + N * 4",
        "N * 5 + A + B * 2",
        "N * 6 + A * B",
        "(N + 7) * (A + 1) + B",
        "A + B * 8 + N",
        "N * 9 + A * 7 - B",
    };
    return table[(firstDigit >= 1 && firstDigit <= 9) ? firstDigit : 0];
}

namespace {

// A small recursive-descent reader of the formula grammar:
//   expr := term (('+' | '-') term)*   term := factor ('*' factor)*
//   factor := number | 'A' | 'B' | 'N' | '(' expr ')' | '-' factor
class FormulaParser {
public:
    FormulaParser(const QString& text, qint64 a, qint64 b, qint64 n) : s_(text), a_(a), b_(b), n_(n) {}

    std::optional<qint64> run()
    {
        const auto v = expr();
        skipBlanks();
        if (!v || pos_ != s_.size()) return std::nullopt;
        return static_cast<qint64>(*v);
    }

private:
    // Unsigned arithmetic wraps like the server's 64-bit integers, without undefined behaviour.
    using U = quint64;

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_.at(pos_).isSpace()) ++pos_;
    }
    bool take(QChar c)
    {
        skipBlanks();
        if (pos_ < s_.size() && s_.at(pos_) == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::optional<U> expr()
    {
        if (++depth_ > 64) return std::nullopt;
        auto v = term();
        while (v) {
            if (take(u'+')) {
                const auto r = term();
                if (!r) return std::nullopt;
                *v += *r;
            } else if (take(u'-')) {
                const auto r = term();
                if (!r) return std::nullopt;
                *v -= *r;
            } else {
                break;
            }
        }
        --depth_;
        return v;
    }
    std::optional<U> term()
    {
        auto v = factor();
        while (v && take(u'*')) {
            const auto r = factor();
            if (!r) return std::nullopt;
            *v *= *r;
        }
        return v;
    }
    std::optional<U> factor()
    {
        skipBlanks();
        if (pos_ >= s_.size()) return std::nullopt;
        const QChar c = s_.at(pos_);
        if (c == u'A' || c == u'B' || c == u'N') {
            ++pos_;
            return static_cast<U>(c == u'A' ? a_ : c == u'B' ? b_ : n_);
        }
        if (c == u'(') {
            ++pos_;
            const auto v = expr();
            if (!v || !take(u')')) return std::nullopt;
            return v;
        }
        if (c == u'-') {
            if (++depth_ > 64) return std::nullopt;
            ++pos_;
            const auto v = factor();
            --depth_;
            if (!v) return std::nullopt;
            return U(0) - *v;
        }
        if (c.isDigit()) {
            U v = 0;
            while (pos_ < s_.size() && s_.at(pos_) >= u'0' && s_.at(pos_) <= u'9') {
                v = v * 10 + static_cast<U>(s_.at(pos_).unicode() - u'0');
                ++pos_;
            }
            return v;
        }
        return std::nullopt;
    }

    const QString& s_;
    qint64 a_, b_, n_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

} // namespace

std::optional<qint64> UtilProtectiveShieldAlgorithm::evaluate(const QString& formula, qint64 a, qint64 b, qint64 n)
{
    return FormulaParser(formula, a, b, n).run();
}

qint64 UtilProtectiveShieldAlgorithm::formulaValue(const QString& question, qint64 a, qint64 b)
{
    const qint64 n = parseLenientInt64(question);
    const QChar first = question.isEmpty() ? QChar() : question.at(0);
    const int k = (first >= u'0' && first <= u'9') ? first.unicode() - u'0' : 0;
    const QString configured = Settings::string(ChallengeSettingKeys::formulaKey(k));
    if (!configured.isEmpty()) {
        if (const auto v = evaluate(configured, a, b, n)) return *v;
        std::fprintf(stderr, "challenge: formula setting %s is not a valid expression; using the built-in one\n",
                     qPrintable(ChallengeSettingKeys::formulaKey(k)));
    }
    return evaluate(QString::fromLatin1(ChallengeDefaults::formula(k)), a, b, n).value_or(0);
}

QString UtilProtectiveShieldAlgorithm::swappedText(qint64 v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(v));
    QByteArray text(buffer);
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) std::swap(text[i], text[i + 1]);
    return QString::fromLatin1(text);
}

QString UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(const QString& question, qint64 a, qint64 b)
{
    const qint64 v = formulaValue(question, a, b);
    const qint64 m = parseLenientInt64(swappedText(v));
    const QString salt = Settings::string(QString::fromLatin1(SettingKeys::kChallengeSalt), QString::fromLatin1(ChallengeDefaults::kSalt));
    return md5(salt + QString::number(m));
}

QString UtilProtectiveShieldAlgorithm::md5(const QString& text)
{
    return QString::fromLatin1(crypto::md5(text.toUtf8()).toHex());
}

} // namespace qorv
