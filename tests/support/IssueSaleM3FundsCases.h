#pragma once
// What the funds screen of an M3 issue or sale module must let a trader read, whichever of
// the two it is: the firm's ID with its whole name, the firm's category under a caption
// that names a category, and money with thousands separated.
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace qorv::test {

// A firm whose name is long, of category 0, with half a million of funds.
inline QString issueSaleM3LongFirmFields()
{
    return QString::fromUtf8("<FI>demo001</FI><FN>演示交易员一号有限责任公司</FN><TP>0</TP><UF>500000</UF>"
                             "<OC>0</OC><JYSQY>500000</JYSQY>");
}

// Whether a label shows its whole text within its bounds.
inline bool issueSaleShowsWhole(const Label& label)
{
    const QFontMetricsF metrics(label.effectiveFont());
    if (label.numberOfLines() == 1) return metrics.horizontalAdvance(label.text()) <= label.width() + 0.5;
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, label.width(), 100000), Qt::TextWordWrap, label.text());
    return needed.height() <= label.height() + 0.5 && needed.width() <= label.width() + 0.5;
}

// The screen after the answer of issueSaleM3LongFirmFields.
inline void expectIssueSaleM3FundsReadable(const IssueSale_FirmInfoVC& screen, const Bundle& bundle)
{
    const Label* firm = screen.label(QStringLiteral("tradeIDAndName"));
    ASSERT_TRUE(firm);
    EXPECT_EQ(firm->text(), QString::fromUtf8("demo001(演示交易员一号有限责任公司)"));
    EXPECT_TRUE(issueSaleShowsWhole(*firm)) << "the firm's line is cut";
    EXPECT_EQ(screen.caption(QStringLiteral("tradeIDAndName"))->text(), QString::fromUtf8("交易商"));
    EXPECT_EQ(screen.caption(QStringLiteral("tradeType"))->text(), QString::fromUtf8("交易商类别"));
    EXPECT_EQ(screen.label(QStringLiteral("tradeType"))->text(), bundle.localizedString(QStringLiteral("brokerCategory")));
    EXPECT_EQ(screen.label(QStringLiteral("tradeType"))->text(), QString::fromUtf8("经纪会员"));
    EXPECT_EQ(screen.label(QStringLiteral("realFund"))->text(), QStringLiteral("500,000.00"));
    EXPECT_EQ(screen.label(QStringLiteral("jysqy"))->text(), QStringLiteral("500,000.00"));
    // The wrapped line pushes the lines under it down, so none lies over another.
    const Label* category = screen.caption(QStringLiteral("tradeType"));
    EXPECT_GE(category->y(), firm->geometry().bottom());
}

} // namespace qorv::test
