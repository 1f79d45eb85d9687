// The open and close button of an expandable card: the bundle's arrow where it has one, a
// drawn arrow where it has none, never an empty button that nobody can see to tap. And the
// fields: every caption stands whole or shrunk in its own room, clear of its value.
#include "TradeKit/ExpandableCardList.h"
#include "platform/Paths.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QtMath>

#include <iterator>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class ListCardTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        const QString resources = tempPath() + QStringLiteral("/resources");
        // One bundle with both arrows, one with none.
        const QString arrows = resources + QStringLiteral("/ArrowBundle.bundle");
        ASSERT_TRUE(QDir().mkpath(arrows));
        ASSERT_TRUE(QDir().mkpath(resources + QStringLiteral("/BareBundle.bundle")));
        QImage picture(30, 30, QImage::Format_ARGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(arrows + QStringLiteral("/down.png")));
        ASSERT_TRUE(picture.save(arrows + QStringLiteral("/up.png")));
        Paths::setResources(resources);
    }
    static ListCard::Layout layout()
    {
        ListCard::Layout l;
        l.fields = {{QStringLiteral("price"), QStringLiteral("priceCaption")}};
        return l;
    }
};

} // namespace

TEST_F(ListCardTest, TheToggleButtonIsAlwaysSeen)
{
    struct Case {
        const char* name;
        const char* bundle;
        bool longCard;
        bool picture;
        QString title;
    } cases[] = {
        {"short card, bundle with arrows", "ArrowBundle", false, true, QString()},
        {"long card, bundle with arrows", "ArrowBundle", true, true, QString()},
        {"short card, bundle without arrows", "BareBundle", false, false, QStringLiteral("\u25BC")},
        {"long card, bundle without arrows", "BareBundle", true, false, QStringLiteral("\u25B2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListCard card(Bundle(QLatin1String(c.bundle)), QStringLiteral("cell"), layout(), c.longCard);
        Button* toggle = card.toggleButton();
        EXPECT_EQ(toggle->objectName(), c.longCard ? QStringLiteral("hideLongCellBtn") : QStringLiteral("showLongCellBtn"));
        EXPECT_EQ(!toggle->image().isNull(), c.picture);
        EXPECT_EQ(toggle->title(), c.title);
    }
}

// A caption and its value never touch, whatever their widths: a caption too long for its
// share of the column shrinks there, and the value starts a gap after it ("冻结保险费10.00"
// read as one word). A value never reaches the next column's caption.
TEST_F(ListCardTest, CaptionsKeepAGapBeforeTheirValues)
{
    struct Field {
        const char* caption;   // the bundle has no such key, so the key is the caption
        const char* value;
    };
    struct Case {
        const char* name;
        int width;
        int height;
        QList<Field> fields;
    } cases[] = {
        {"short captions, short values", 390, 205, {{"价格", "12.00"}, {"数量", "3"}}},
        {"a five-character caption beside a fee", 390, 205,
         {{"冻结保险费", "10.00"}, {"冻结仓储费", "8.00"}, {"冻结手续费", "1.20"}, {"数量", "100"}}},
        {"a caption far longer than its share", 390, 205,
         {{"冻结仓储费用合计金额", "1234567.89"}, {"申请时间", "2026-12-16 10:20:30"}}},
        {"long values on a narrow card", 300, 205,
         {{"更新时间", "2026-12-16 10:20:30"}, {"提货单号", "2026121600000012345"}, {"冻结保险费", "10.00"}}},
        // The short form of an order row: 82 points hold two lines under the name, not three.
        {"five fields on a one-line short card", 390, 82,
         {{"委托价", "268.02"}, {"委托量", "1"}, {"状态", "全部成交"}, {"委托单号", "260000001"},
          {"委托时间", "03:06:18"}}},
    };
    constexpr qreal kLeastGap = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListCard::Layout l;
        QVariantMap texts;
        for (qsizetype i = 0; i < c.fields.size(); ++i) {
            const QString key = QStringLiteral("field%1").arg(i);
            l.fields.append({key, QString::fromUtf8(c.fields.at(i).caption)});
            texts.insert(key, QString::fromUtf8(c.fields.at(i).value));
        }
        ListCard card(Bundle(QStringLiteral("BareBundle")), QStringLiteral("cell"), l, true);
        card.matchDataWith(texts);
        card.resize(c.width, c.height);
        card.show();
        ASSERT_TRUE(pumpUntil([&] { return card.captionLabels().first()->width() > 0; }));
        const QList<Label*> captions = card.captionLabels();
        ASSERT_EQ(captions.size(), c.fields.size());
        for (qsizetype i = 0; i < captions.size(); ++i) {
            SCOPED_TRACE(c.fields.at(i).caption);
            const Label* caption = captions.at(i);
            const Label* value = card.label(QStringLiteral("field%1").arg(i));
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(caption->text(), QString::fromUtf8(c.fields.at(i).caption));
            EXPECT_EQ(value->text(), QString::fromUtf8(c.fields.at(i).value));
            EXPECT_EQ(caption->y(), value->y());
            // The caption is drawn whole (shrunk if need be) inside its own label.
            const qreal drawn = QFontMetricsF(caption->effectiveFont()).horizontalAdvance(caption->text());
            EXPECT_LE(drawn, caption->width());
            // Captions are left-aligned: the text ends at x + drawn, the value starts after a gap.
            EXPECT_GE(value->x() - (caption->x() + drawn), kLeastGap);
            EXPECT_GE(value->x(), caption->geometry().right() + 1);
            // The value has room for a figure and ends before the next column begins.
            EXPECT_GE(value->width(), c.width / 6);
            for (const Label* next : captions) {
                if (next->y() == value->y() && next->x() > value->x()) {
                    EXPECT_LT(value->geometry().right(), next->x());
                }
            }
            EXPECT_LE(value->geometry().right(), card.width());
            // Every line stands whole inside the card, tall enough for its text.
            EXPECT_GE(value->height(), 14);
            EXPECT_LE(value->geometry().bottom(), card.height());
            EXPECT_LE(caption->geometry().bottom(), card.height());
        }
    }
}

namespace {

// At the phone's width a card's values that a trader reads whole or not at all stand
// whole in their half line: a date and time, a twelve-digit firm ID, a long order number;
// a short value keeps the card's font.
TEST_F(ListCardTest, DatesTimesAndIDsAreReadWholeInHalfALine)
{
    const struct {
        const char* caption;
        const char* value;
        bool keepsFont;
    } fields[] = {
        {"委托时间", "2026-12-18 09:30:00", false}, {"交易商代码", "880000000012", true},
        {"成交时间", "2026-12-18 14:59:59", false}, {"委托单号", "2612180000001234", false},
        {"价格", "12.00", true},                    {"数量", "3", true},
    };
    ListCard::Layout l;
    QVariantMap texts;
    for (qsizetype i = 0; i < std::size(fields); ++i) {
        const QString key = QStringLiteral("field%1").arg(i);
        l.fields.append({key, QString::fromUtf8(fields[i].caption)});
        texts.insert(key, QString::fromUtf8(fields[i].value));
    }
    ListCard card(Bundle(QStringLiteral("BareBundle")), QStringLiteral("cell"), l, true);
    card.matchDataWith(texts);
    card.resize(390, 205);
    card.show();
    ASSERT_TRUE(pumpUntil([&] { return card.captionLabels().first()->width() > 0; }));
    for (qsizetype i = 0; i < std::size(fields); ++i) {
        SCOPED_TRACE(fields[i].value);
        const Label* value = card.label(QStringLiteral("field%1").arg(i));
        ASSERT_NE(value, nullptr);
        const QFont shown = value->effectiveFont();
        EXPECT_LE(QFontMetricsF(shown).horizontalAdvance(value->text()), value->width()) << "cut";
        // Shrunk no further than a reader can take in at a glance.
        EXPECT_GE(shown.pixelSize(), qFloor(value->labelFont().pixelSize() * 0.8));
        if (fields[i].keepsFont) EXPECT_EQ(shown.pixelSize(), value->labelFont().pixelSize());
    }
}

} // namespace

// A card is reused for the next row drawn: the mark it shows is that row's, never the one
// it showed before. A side that does not read (a word, "3", a blank, none) shows no mark;
// a side without a readable open/close sign shows the side alone. Shown from the bundle
// without pictures, where the mark is written out.
TEST_F(ListCardTest, AReusedCardShowsItsOwnRowsSide)
{
    const QString buyOpen = Bundle(QStringLiteral("BareBundle")).localizedString(QStringLiteral("buyFlag")) +
                            QLatin1Char('\n') +
                            Bundle(QStringLiteral("BareBundle")).localizedString(QStringLiteral("contract"));
    const QString sellAlone = Bundle(QStringLiteral("BareBundle")).localizedString(QStringLiteral("sellFlag"));
    struct Case {
        const char* name;
        const char* side;   // nullptr: the row has no side at all
        const char* openClose;
        QString mark;       // empty: no mark shown
    } cases[] = {
        {"a word", "买", "1", QString()},
        {"a code out of the table", "3", "1", QString()},
        {"a blank", "", "1", QString()},
        {"no side at all", nullptr, nullptr, QString()},
        {"a sell whose open/close sign does not read", "2", "x", sellAlone},
        {"a sell without an open/close sign", "2", nullptr, sellAlone},
    };
    ListCard card(Bundle(QStringLiteral("BareBundle")), QStringLiteral("cell"), layout(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // First the row the card showed before: a buy to open.
        card.matchDataWith(QVariantMap{{QStringLiteral("buySign"), QStringLiteral("1")},
                                       {QStringLiteral("contractTransferSign"), QStringLiteral("1")}});
        ASSERT_FALSE(card.signLabel()->isHidden());
        ASSERT_EQ(card.signLabel()->text(), buyOpen);
        QVariantMap row{{QStringLiteral("price"), QStringLiteral("10.00")}};
        if (c.side) row.insert(QStringLiteral("buySign"), QString::fromUtf8(c.side));
        if (c.openClose) row.insert(QStringLiteral("contractTransferSign"), QString::fromUtf8(c.openClose));
        card.matchDataWith(row);
        if (c.mark.isEmpty()) {
            EXPECT_TRUE(card.signLabel()->isHidden());
            EXPECT_TRUE(card.signImageView()->isHidden());
        } else {
            EXPECT_FALSE(card.signLabel()->isHidden());
            EXPECT_EQ(card.signLabel()->text(), c.mark);
        }
    }
}
