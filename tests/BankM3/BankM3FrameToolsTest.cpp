#include "BankM3/YR_BankMainVC.h"
#include "BankM3/YR_BankTools.h"
#include "BankM3Fixture.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QImage>

using namespace qorv;
using namespace qorv::test;

namespace {

// The colour a trader sees at the middle of a child of the title bar.
QColor seenOnBar(TitleTabBar* bar, const QWidget* child)
{
    const QImage picture = bar->grab().toImage();
    return picture.pixelColor(child->mapTo(bar, child->rect().center()));
}

} // namespace

// The main page makes its four tab screens once, at loading, shows the key's tab alone,
// and keeps the underline as wide as the chosen title's text, centred under it.
TEST_F(BankM3Test, MainPageTabsAndUnderline)
{
    openSession();
    auto* main = new YR_BankMainTraderVC;
    main->setSelectVC(2);
    push(main);
    ASSERT_EQ(main->pageCount(), 4);
    EXPECT_EQ(main->currentPage(), 2);
    QList<ViewController*> made;
    for (int i = 0; i < 4; ++i) {
        made << main->pageController(i);
        ASSERT_TRUE(made.last()) << i;
        EXPECT_EQ(made.last()->isVisible(), i == 2) << i;
    }
    const QStringList titles = {QStringLiteral("入金"), QStringLiteral("出金"), QStringLiteral("余额查询"),
                                QStringLiteral("流水查询")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(main->titleLabel(i)->text(), titles.at(i));

    const auto expectUnderlineUnder = [&](int index) {
        const QWidget* line = main->titleBar()->underline();
        const int w = main->titleBar()->width();
        EXPECT_EQ(line->width(), TitleTabBar::titleTextWidth(titles.at(index), YR_BankMainVC::kUnderlineTitlePixelSize));
        EXPECT_NEAR(line->geometry().center().x(), w * (2 * index + 1) / 8, 2);
    };
    expectUnderlineUnder(2);
    // "余额查询" is twice as wide as "入金": the line follows the text, not the slot.
    EXPECT_LT(main->titleBar()->underline()->width(), main->titleBar()->width() / 4);

    main->titleButton(0)->click();
    settle();
    EXPECT_EQ(main->currentPage(), 0);
    expectUnderlineUnder(0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(main->pageController(i), made.at(i)) << "made again: " << i;
        EXPECT_EQ(made.at(i)->isVisible(), i == 0) << i;
    }
}

// Transfer types and statuses by their codes' integer values, in any integral spelling.
TEST(BankM3Items, Lookups)
{
    YR_BankSelectItemsUtil::initialize();
    const SelectItems types = YR_BankSelectItemsUtil::getTransferType();
    const SelectItems statuses = YR_BankSelectItemsUtil::getTransferStatus();
    const struct {
        const char* name;
        const SelectItems& items;
        QString code;
        QString text;
    } rows[] = {
        {"type in", types, "0", "入金"},
        {"type out reversed", types, "5", "出金冲正"},
        {"a code with blanks", types, " 1 ", "出金"},
        {"a code with a leading zero", statuses, "02", "处理中"},
        {"status 3 shares its text", statuses, "3", "银行处理中"},
        {"status 13 shares it too", statuses, "13", "银行处理中"},
        {"status 7 is unknown", statuses, "7", ""},
        {"no code", statuses, "", ""},
        {"a code that is no number", types, "in", ""},
        {"a full-width digit is no integer", types, "１", ""},
        {"a fraction is no integer", statuses, "2.0", ""},
        {"a signed spelling", types, "+5", "出金冲正"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = YR_BankSelectItemsUtil::getSelectItemsValue(row.items, row.code);
        EXPECT_EQ(text, row.text);
        EXPECT_FALSE(text.isNull());
    }
    EXPECT_EQ(YR_BankSelectItemsUtil::getSelectItemsValue(statuses, qint64(6)), QStringLiteral("银行处理中"));
    EXPECT_EQ(YR_BankSelectItemsUtil::getSelectItemsValue(SelectItems(), qint64(0)), QStringLiteral(""));
    EXPECT_EQ(statuses.size(), 8);

    // The all-item in front, until dispose drops it; the lists stay.
    EXPECT_EQ(YR_BankSelectItemsUtil::getAllItemKey(), -1000);
    const SelectItems withAll = YR_BankSelectItemsUtil::addAllItemWithSelctItems(types);
    ASSERT_EQ(withAll.size(), types.size() + 1);
    EXPECT_EQ(withAll.at(0), (SelectItem{QStringLiteral("-1000"), QStringLiteral("全部")}));
    YR_BankSelectItemsUtil::dispose();
    EXPECT_FALSE(YR_BankSelectItemsUtil::getAllItemKey());
    EXPECT_EQ(YR_BankSelectItemsUtil::addAllItemWithSelctItems(types), types);
    EXPECT_EQ(YR_BankSelectItemsUtil::getTransferType(), types);
    YR_BankSelectItemsUtil::initialize();
    EXPECT_EQ(YR_BankSelectItemsUtil::getAllItemKey(), -1000);
}

TEST(BankM3Tools, NumericSort)
{
    const QStringList numbers = {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("-3"), QStringLiteral("100")};
    const QStringList ascending = {QStringLiteral("-3"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")};
    for (const char* type : {"int", "long", "longlong"})
        EXPECT_EQ(YR_BankTools::sortArrayStringForNumber(numbers, QString::fromLatin1(type)), ascending) << type;
    EXPECT_EQ(YR_BankTools::sortArrayStringForNumber(
                  {QStringLiteral("2.5"), QStringLiteral("10.25"), QStringLiteral("2.25")}, QStringLiteral("float")),
              (QStringList{QStringLiteral("2.25"), QStringLiteral("2.5"), QStringLiteral("10.25")}));
    // 2^40 does not fit an int, and still sorts by value.
    EXPECT_EQ(YR_BankTools::sortArrayStringForNumber({QStringLiteral("1099511627776"), QStringLiteral("5")},
                                                     QStringLiteral("longlong")),
              (QStringList{QStringLiteral("5"), QStringLiteral("1099511627776")}));
    EXPECT_EQ(YR_BankTools::sortArrayStringForNumber(numbers, QStringLiteral("string")), numbers);
}

class BankM3SettingsTest : public QorvTest {};

// Bank names per market: merged, a name given again replaced, an empty list changing
// nothing, markets kept apart, and kept under the module's own prefix.
TEST_F(BankM3SettingsTest, BankNamesPerMarket)
{
    using Names = QMap<QString, QString>;
    YR_BankSelectItemsUtil::setAllBanks({{QStringLiteral("005"), QStringLiteral("工商")}, {QStringLiteral("017"), QStringLiteral("建设")}},
                                        QStringLiteral("3086"));
    YR_BankSelectItemsUtil::setAllBanks({{QStringLiteral("017"), QStringLiteral("建设银行")}, {QStringLiteral("021"), QStringLiteral("招商银行")}},
                                        QStringLiteral("3086"));
    YR_BankSelectItemsUtil::setAllBanks({}, QStringLiteral("3086"));
    YR_BankSelectItemsUtil::setAllBanks({{QStringLiteral("005"), QStringLiteral("他市工商")}}, QStringLiteral("4100"));
    EXPECT_EQ(YR_BankSelectItemsUtil::getAllBanksWithkey(QStringLiteral("3086")),
              (Names{{QStringLiteral("005"), QStringLiteral("工商")},
                     {QStringLiteral("017"), QStringLiteral("建设银行")},
                     {QStringLiteral("021"), QStringLiteral("招商银行")}}));
    EXPECT_EQ(YR_BankSelectItemsUtil::getAllBanksWithkey(QStringLiteral("4100")),
              (Names{{QStringLiteral("005"), QStringLiteral("他市工商")}}));
    EXPECT_TRUE(YR_BankSelectItemsUtil::getAllBanksWithkey(QStringLiteral("9999")).isEmpty());
    // The bare market ID is no key among all settings.
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("3086")));
}

// The last bank per trader: one record each, the newest last; cleanUp removes it.
TEST_F(BankM3SettingsTest, LastBankPerTrader)
{
    YR_BankNSUserDefaultsTools::rememberLastBank(QStringLiteral("T1"), QStringLiteral("工商银行"));
    YR_BankNSUserDefaultsTools::rememberLastBank(QStringLiteral("T2"), QStringLiteral("建设银行"));
    YR_BankNSUserDefaultsTools::rememberLastBank(QStringLiteral("T1"), QStringLiteral("招商银行"));
    YR_BankNSUserDefaultsTools::rememberLastBank(QStringLiteral("T2"), QString());
    const QVariantList records = YR_BankNSUserDefaultsTools::lastBankInfoAndTradeID();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).toMap().value(QStringLiteral("lastTradeID")).toString(), QStringLiteral("T2"));
    EXPECT_EQ(records.at(1).toMap().value(QStringLiteral("lastTradeID")).toString(), QStringLiteral("T1"));
    EXPECT_EQ(records.at(1).toMap().value(QStringLiteral("lastBankName")).toString(), QStringLiteral("招商银行"));
    EXPECT_EQ(YR_BankNSUserDefaultsTools::lastBankOf(QStringLiteral("T2")), QStringLiteral("建设银行"));
    EXPECT_TRUE(YR_BankNSUserDefaultsTools::lastBankOf(QStringLiteral("T3")).isNull());
    YR_BankNSUserDefaultsTools::setFirstGotoBank(true);
    EXPECT_TRUE(YR_BankNSUserDefaultsTools::firstGotoBank());
    YR_BankNSUserDefaultsTools::cleanUp();
    EXPECT_TRUE(YR_BankNSUserDefaultsTools::lastBankInfoAndTradeID().isEmpty());
    EXPECT_FALSE(YR_BankNSUserDefaultsTools::firstGotoBank());
}

// The error tool called from a worker: the alert is made on the GUI thread, its code is
// recorded, and dispose forgets it.
TEST_F(BankM3Test, ErrorToolFromAWorker)
{
    EXPECT_FALSE(YR_BankTools::alertView());
    std::thread worker([] { YR_BankTools::processErrorResponse(AlertCause::outcome(), -7, QStringLiteral("余额不足")); });
    worker.join();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController* alert = AlertController::topAlert();
    EXPECT_EQ(alert->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(alert->message(), QStringLiteral("余额不足"));
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    ASSERT_TRUE(YR_BankTools::alertView());
    EXPECT_EQ(YR_BankTools::alertView()->errorCode, -7);
    YR_BankTools::dispose();
    EXPECT_FALSE(YR_BankTools::alertView());
}

// The tabs wear the bank's own colours: the chosen title and its underline red 233, 48, 56,
// the others black, the lines between titles grey 203, 204, 204.
TEST_F(BankM3Test, MainPageTabColours)
{
    openSession();
    auto* main = new YR_BankMainTraderVC;
    main->setSelectVC(1);
    push(main);
    TitleTabBar* bar = main->titleBar();
    const QColor red(233, 48, 56), grey(203, 204, 204);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(main->titleLabel(i)->textColor(), i == 1 ? red : QColor(Qt::black)) << i;
    EXPECT_EQ(seenOnBar(bar, bar->underline()), red);
    const QWidget* between = bar->button(0)->findChild<QWidget*>(QStringLiteral("separator"));
    ASSERT_TRUE(between);
    EXPECT_EQ(seenOnBar(bar, between), grey);
}
