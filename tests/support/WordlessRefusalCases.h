#pragma once
// The refusals every module's error tool meets alike: one that says why, and those whose
// answer says nothing (an empty message, no message at all, blanks). Each is told in words
// (what the answer said, else a plain refusal that names the code) and its button runs the
// block the tool was handed. A tool's test raises each row through its tool; the codes are
// none of the modules' re-logon codes.
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "support/UiTestSupport.h"

#include <QString>
#include <functional>

#include <gtest/gtest.h>

namespace qorv::test {

// Raises the tool's refusal of code with said; block is what the alert's button runs (a tool
// that takes no block drops it).
using RaiseRefusal = std::function<void(qint64 code, const QString& said, std::function<void()> block)>;

// takesBlock: the tool runs a block from its button (else only the words are checked).
inline void expectEveryRefusalToldInWords(const RaiseRefusal& raise, bool takesBlock)
{
    const QString plain = Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("outcomeRefusedWithoutWords"));
    ASSERT_NE(plain, QStringLiteral("outcomeRefusedWithoutWords")) << "the kit has words for a refusal without any";
    const struct {
        const char* name;
        qint64 code;
        QString said;
        QString told;
    } rows[] = {
        {"a refusal that says why", -5, QStringLiteral("资金不足"), QStringLiteral("资金不足")},
        {"an empty message", -5, QStringLiteral(""), plain.arg(-5)},
        {"no message at all", -7, QString(), plain.arg(-7)},
        {"a message of blanks", -9, QStringLiteral("  "), plain.arg(-9)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int ran = 0;
        raise(row.code, row.said, [&ran] { ++ran; });
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        settle();
        ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
        AlertController* alert = AlertController::topAlert();
        EXPECT_EQ(alert->message(), row.told);
        ASSERT_FALSE(alert->actions().isEmpty());
        ASSERT_TRUE(alert->pressAction(0));
        settle();
        EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
        if (takesBlock) EXPECT_EQ(ran, 1) << "its button runs the block";
        else EXPECT_EQ(ran, 0);
    }
}

} // namespace qorv::test
