// The in/out flow tab, the funds flow of a pool (key 3), the total funds (key 4) and
// the rows they show.
#include "BankM6/BankM6_FlowQueryVC.h"
#include "BankM6/BankM6_FundQueryVC.h"
#include "BankM6/BankM6_FundsRows.h"
#include "BankM6/BankM6_FundsSystemFlowQueryVC.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "BankM6ScreenFixture.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// An in/out flow page of the given flow IDs (status 1, money out, pool 11, bank 02500).
QString inoutPage(const QStringList& ids)
{
    QString rows;
    for (const QString& id : ids)
        rows += QStringLiteral("<REC><IID>%1</IID><AID>A%1</AID><TBI>02500</TBI><IOTY>1</IOTY><IOM>100.00</IOM>"
                               "<FEE>1.00</FEE><ST>1</ST><FPID>11</FPID><FB>T0101</FB><TR>成功</TR><FBT>1</FBT>"
                               "<OP>T0101</OP><OT>3</OT><IOT>2024-03-01 10:00:00</IOT><NOTE></NOTE></REC>")
                    .arg(id);
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>%1</TTLREC><TIOM>0</TIOM>"
                          "<TFEE>0</TFEE></RESULT><RESULTLIST>%2</RESULTLIST>")
        .arg(ids.size())
        .arg(rows);
}

QStringList shownIDs(const QList<QVariantMap>& rows, const char* key)
{
    QStringList out;
    for (const auto& r : rows) out << r.value(QString::fromLatin1(key)).toString();
    return out;
}

class BankM6FlowQueryTest : public BankM6ScreenTest {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        screen = push(new BankM6_FlowQueryVC);
    }
    void dates(const QString& start, const QString& end)
    {
        screen->list()->startDateField()->setText(start);
        screen->list()->endDateField()->setText(end);
    }
    void waitForRows(const QStringList& ids)
    {
        ASSERT_TRUE(pumpUntil([&] { return shownIDs(screen->list()->rows(), "BankFlowFundsFlowID") == ids; }))
            << shownIDs(screen->list()->rows(), "BankFlowFundsFlowID").join(u',').toStdString();
    }
    BankM6_FlowQueryVC* screen = nullptr;
};

} // namespace

// The first search asks the first page of today's transfers in every direction and state.
TEST_F(BankM6FlowQueryTest, FirstRequest)
{
    bank.script(QStringLiteral("m_inout_fundsflow_query"), {inoutPage({"1"})});
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(screen->list()->startDateField()->text(), today);
    EXPECT_EQ(screen->list()->filterField()->text(), QStringLiteral("全部"));
    EXPECT_EQ(bank.count(QStringLiteral("m_inout_fundsflow_query")), 0);
    ASSERT_TRUE(screen->searchBtnClicked());
    waitForRows({"1"});
    const auto e = [&](const char* element) {
        return bank.element(QStringLiteral("m_inout_fundsflow_query"), QString::fromLatin1(element));
    };
    EXPECT_EQ(e("U"), QStringLiteral("T0101"));
    EXPECT_EQ(e("SD"), today);
    EXPECT_EQ(e("ED"), today);
    EXPECT_EQ(e("IOTY"), QStringLiteral("-1"));
    EXPECT_EQ(e("TBI"), QStringLiteral("ALL"));
    EXPECT_EQ(e("ST"), QStringLiteral("-100"));
    EXPECT_EQ(e("IID"), QStringLiteral("0"));
    EXPECT_EQ(e("RC"), QStringLiteral("20"));
    EXPECT_EQ(e("SI"), QStringLiteral("7731"));

    // The row as the trader reads it.
    auto* cell = qobject_cast<BankM6_FundsFlowQueryCell*>(
        screen->list()->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->value(QStringLiteral("operateType")), QStringLiteral("出金"));
    EXPECT_EQ(cell->value(QStringLiteral("status")), QStringLiteral("转账成功"));
    EXPECT_EQ(cell->value(QStringLiteral("fundsPoolName")), QStringLiteral("挂牌交易资金池"));
    EXPECT_EQ(cell->value(QStringLiteral("transferBankID")), QStringLiteral("演示结算银行"));
    EXPECT_EQ(cell->value(QStringLiteral("fundsPoolOwnerType")), QStringLiteral("交易员"));
    EXPECT_EQ(cell->value(QStringLiteral("note")), QStringLiteral("--"));
}

// A start after the end shows the notice and sends nothing; equal dates are sent.
TEST_F(BankM6FlowQueryTest, DateOrder)
{
    bank.script(QStringLiteral("m_inout_fundsflow_query"), {inoutPage({})});
    dates(QStringLiteral("2024-03-02"), QStringLiteral("2024-03-01"));
    EXPECT_FALSE(screen->searchBtnClicked());
    EXPECT_EQ(infoFrameText(screen), QStringLiteral("开始日期不能晚于结束日期"));
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("m_inout_fundsflow_query")), 0);
    dates(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-01"));
    EXPECT_TRUE(screen->searchBtnClicked());
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("m_inout_fundsflow_query")) == 1; }));
    EXPECT_EQ(bank.element(QStringLiteral("m_inout_fundsflow_query"), QStringLiteral("SD")), QStringLiteral("2024-03-01"));
}

// Pages follow the last flow ID with the search's own dates and direction; a new search
// starts again at "0", with the direction chosen since, and replaces the list.
TEST_F(BankM6FlowQueryTest, PagingByTheLastFlowID)
{
    bank.script(QStringLiteral("m_inout_fundsflow_query"),
                {inoutPage({"7", "12345"}), inoutPage({"12346"}), inoutPage({}), inoutPage({"3"})});
    dates(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"));
    screen->searchBtnClicked();
    waitForRows({"7", "12345"});

    // The fields change; the pull-up still continues the search on screen.
    dates(QStringLiteral("2024-01-01"), QStringLiteral("2024-01-02"));
    screen->list()->selectFilter(2);
    screen->list()->tableView()->refreshFooter()->trigger();
    waitForRows({"7", "12345", "12346"});
    EXPECT_EQ(bank.element(QStringLiteral("m_inout_fundsflow_query"), QStringLiteral("IID"), 1), QStringLiteral("12345"));
    EXPECT_EQ(bank.element(QStringLiteral("m_inout_fundsflow_query"), QStringLiteral("SD"), 1), QStringLiteral("2024-03-01"));
    EXPECT_EQ(bank.element(QStringLiteral("m_inout_fundsflow_query"), QStringLiteral("IOTY"), 1), QStringLiteral("-1"));
    EXPECT_FALSE(screen->list()->tableView()->refreshFooter()->isRefreshing());

    // The page after the last: nothing added, the marker kept.
    screen->queryMore();
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("m_inout_fundsflow_query")) == 3; }));
    settle();
    EXPECT_EQ(bank.element(QStringLiteral("m_inout_fundsflow_query"), QStringLiteral("IID"), 2), QStringLiteral("12346"));
    EXPECT_EQ(screen->list()->rows().size(), 3);

    screen->searchBtnClicked();
    waitForRows({"3"});
    EXPECT_EQ(bank.element(QStringLiteral("m_inout_fundsflow_query"), QStringLiteral("IID"), 3), QStringLiteral("0"));
    EXPECT_EQ(bank.element(QStringLiteral("m_inout_fundsflow_query"), QStringLiteral("IOTY"), 3), QStringLiteral("1"));
    EXPECT_EQ(bank.element(QStringLiteral("m_inout_fundsflow_query"), QStringLiteral("SD"), 3), QStringLiteral("2024-01-01"));
}

// An empty first page shows the empty view; coming back hides it, and a search with
// rows keeps it hidden.
TEST_F(BankM6FlowQueryTest, EmptyViewComesAndGoes)
{
    bank.script(QStringLiteral("m_inout_fundsflow_query"), {inoutPage({}), inoutPage({"5"})});
    NoDataView* empty = screen->list()->noDataView();
    EXPECT_FALSE(empty->isVisible());
    screen->searchBtnClicked();
    ASSERT_TRUE(pumpUntil([&] { return empty->isVisible(); }));
    EXPECT_EQ(empty->label()->text(), QStringLiteral("暂无数据"));
    push(new ViewController);
    nav->popViewController(false);
    settle();
    EXPECT_FALSE(empty->isVisible());
    screen->searchBtnClicked();
    waitForRows({"5"});
    EXPECT_FALSE(empty->isVisible());
}

// "加载更多" stands under the list only while a next page may hold rows: not before the
// first search, not under a page shorter than the twenty asked for (the last one), again
// under a full page. Two rows came with "加载更多" under them.
TEST_F(BankM6FlowQueryTest, LoadMoreOnlyUnderAFullPage)
{
    QStringList twenty;
    for (int i = 1; i <= 20; ++i) twenty << QString::number(i);
    bank.script(QStringLiteral("m_inout_fundsflow_query"), {inoutPage({"1", "2"}), inoutPage(twenty), inoutPage({"21"})});
    const auto loadMoreShown = [&] {
        for (auto* b : screen->list()->tableView()->findChildren<Button*>())
            if (b->isVisibleTo(screen) && b->title() == QStringLiteral("加载更多")) return true;
        return false;
    };
    settle();
    EXPECT_FALSE(loadMoreShown());
    screen->searchBtnClicked();
    waitForRows({"1", "2"});
    settle();
    EXPECT_FALSE(loadMoreShown());
    screen->searchBtnClicked();
    waitForRows(twenty);
    settle();
    EXPECT_TRUE(loadMoreShown());
    screen->list()->tableView()->refreshFooter()->trigger();
    waitForRows(twenty + QStringList{"21"});
    settle();
    EXPECT_FALSE(loadMoreShown());
}

// A refusal keeps the rows and ends the pull.
TEST_F(BankM6FlowQueryTest, RefusalKeepsTheRows)
{
    bank.script(QStringLiteral("m_inout_fundsflow_query"),
                {inoutPage({"1"}), QStringLiteral("<RESULT><RETCODE>-9</RETCODE><MESSAGE>查询失败</MESSAGE></RESULT>")});
    screen->searchBtnClicked();
    waitForRows({"1"});
    screen->list()->tableView()->refreshFooter()->trigger();
    ASSERT_TRUE(pumpUntil([] { return messagesShown() == QStringList{QStringLiteral("查询失败")}; }));
    EXPECT_EQ(screen->list()->rows().size(), 1);
    EXPECT_FALSE(screen->list()->tableView()->refreshFooter()->isRefreshing());
}

// Codes as texts.
TEST(BankM6FlowTexts, StatusAndOperatorTexts)
{
    const struct {
        const char* code;
        const char *status, *operatorType, *operateType;
    } rows[] = {
        {"-1", "转账失败", "银行", "--"},
        {"0", "待审核", "市场管理员", "入金"},
        {"1", "转账成功", "会员管理员", "出金"},
        {"2", "银行处理中", "银行", "--"},
        {"3", "银行结果未知", "交易员", "--"},
        {"4", "被冲正", "银行", "--"},
        {"5", "审核拒绝", "银行", "--"},
        {"7", "审核拒绝", "银行", "--"},
        {"9", "审核拒绝", "银行", "--"},
        // Read by its integer value: an integral spelling is that code.
        {"02", "银行处理中", "银行", "--"},
        {"+1", "转账成功", "会员管理员", "出金"},
        {" -1 ", "转账失败", "银行", "--"},
        // A code that is no integer names no state: never the table's "any other".
        {"１", "--", "--", "--"},
        {"1.0", "--", "--", "--"},
        {"x", "--", "--", "--"},
        {"", "--", "--", "--"},
        {"1abc", "--", "--", "--"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        const QString code = QString::fromUtf8(r.code);
        EXPECT_EQ(BankM6_FlowQueryVC::statusText(code), QString::fromUtf8(r.status));
        EXPECT_EQ(BankM6_FlowQueryVC::operatorTypeText(code), QString::fromUtf8(r.operatorType));
        EXPECT_EQ(BankM6_FlowQueryVC::operateTypeText(code), QString::fromUtf8(r.operateType));
    }
}

// A record missing an element shows "--" for that value only; the row's later values stay.
TEST(BankM6FlowTexts, MissingElementShowsOnlyThatValueEmpty)
{
    BankM6_InoutFundsFlowQueryRepRecVO r;
    r.fundsFlowID = QStringLiteral("12");
    r.operateType = QStringLiteral("0");
    r.status = QStringLiteral("4");
    r.operater = QStringLiteral("T0101");
    r.operaterType = QStringLiteral("1");
    r.inOrOutMoneyDate = QStringLiteral("2024-03-01 10:00:00");
    r.note = QStringLiteral("");
    const QVariantMap row = BankM6_FlowQueryVC::flowRow(r, QStringLiteral("-1"));
    EXPECT_EQ(row.value(QStringLiteral("BankFlowInOrOutMoney")).toString(), QStringLiteral("--"));
    EXPECT_EQ(row.value(QStringLiteral("BankFlowFee")).toString(), QStringLiteral("--"));
    EXPECT_EQ(row.value(QStringLiteral("BankFlowStatus")).toString(), QStringLiteral("被冲正"));
    EXPECT_EQ(row.value(QStringLiteral("BankFlowOperater")).toString(), QStringLiteral("T0101"));
    EXPECT_EQ(row.value(QStringLiteral("BankFlowOperaterType")).toString(), QStringLiteral("会员管理员"));
    EXPECT_EQ(row.value(QStringLiteral("BankFlowInOrOutMoneyDate")).toString(), QStringLiteral("2024-03-01 10:00:00"));
    EXPECT_EQ(row.value(QStringLiteral("BankFlowNote")).toString(), QStringLiteral("--"));
    EXPECT_EQ(row.value(QStringLiteral("BankFlowSiftType")).toString(), QStringLiteral("-1"));
    BankM6_InoutFundsFlowQueryRepRecVO noStatus = r;
    noStatus.status = QString();
    EXPECT_EQ(BankM6_FlowQueryVC::flowRow(noStatus, QStringLiteral("0")).value(QStringLiteral("BankFlowStatus")).toString(),
              QStringLiteral("--"));
}

// ---------------------------------------------------------------- the funds flow of a pool

namespace {

QString systemFlowPage(const QStringList& ids, qint64 code = 0)
{
    QString rows;
    for (const QString& id : ids)
        rows += QStringLiteral("<REC><FID>%1</FID><SN>101</SN><SNA>出金</SNA><ON>9</ON><ONA>x</ONA><A>-10.00</A>"
                               "<B>1234.5</B><AA>6222</AA><O>T0101</O><CT>2024-03-01 10:00:00</CT></REC>")
                    .arg(id);
    return QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>流水查询结果%1</MESSAGE><TC>0</TC></RESULT>"
                          "<RESULTLIST>%2</RESULTLIST>")
        .arg(code)
        .arg(rows);
}

} // namespace

// Title widths: equal shares when every name plus 10 fits the screen, else each name's own.
TEST(BankM6FundsSystemFlow, TitleWidths)
{
    const auto tenPerCharacter = [](const QString& s) { return qreal(s.size() * 10); };
    const struct {
        const char* name;
        QStringList names;
        bool equal;
        QList<int> widths;
    } rows[] = {
        {"short names", {"ab", "abcd"}, true, {195, 195}},
        {"exactly the width", {QString(19, u'x'), QString(18, u'x')}, true, {195, 195}},
        {"over the width", {QString(19, u'x'), QString(19, u'x')}, false, {200, 200}},
        {"long names", {QString(30, u'x'), "ab", QString(20, u'x')}, false, {310, 30, 210}},
        {"one pool", {"ab"}, true, {390}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto w = BankM6_FundsSystemFlowQueryVC::titleWidths(r.names, 390, tenPerCharacter);
        EXPECT_EQ(w.equal, r.equal);
        EXPECT_EQ(w.widths, r.widths);
    }
}

// The first pool's first page at once; a pull-up continues after the last flow ID; another
// pool restarts at its first page; the chosen title again sends nothing.
TEST_F(BankM6ScreenTest, FundsFlowPagesAndPools)
{
    bank.script(QStringLiteral("m_fundsflow_query"),
                {systemFlowPage({"1", "2"}), systemFlowPage({"3"}), systemFlowPage({"90"})});
    auto* page = push(new BankM6_FundsSystemFlowQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return page->rows().size() == 2; }));
    EXPECT_TRUE(page->titlesHaveEqualWidth());
    ASSERT_EQ(page->titleButtons().size(), 2);
    EXPECT_EQ(page->titleButtons()[1]->x(), page->titleButtons()[0]->width());
    EXPECT_EQ(page->readView()->geometry(), QRect(5, 37, page->titleButtons()[0]->width() - 10, 2));
    const auto e = [&](const char* element, int n) {
        return bank.element(QStringLiteral("m_fundsflow_query"), QString::fromLatin1(element), n);
    };
    EXPECT_EQ(e("FPI", 0), QStringLiteral("11"));
    EXPECT_EQ(e("FID", 0), QStringLiteral("0"));
    EXPECT_EQ(e("RC", 0), QStringLiteral("20"));
    EXPECT_TRUE(e("PN", 0).isNull());
    EXPECT_FALSE(bank.documents(QStringLiteral("m_fundsflow_query"))[0].contains(QStringLiteral("<PS")));

    page->gridView()->refreshFooter()->trigger();
    ASSERT_TRUE(pumpUntil([&] { return page->rows().size() == 3; }));
    EXPECT_EQ(e("FID", 1), QStringLiteral("2"));
    EXPECT_EQ(page->recordedFlowNum(), QStringLiteral("3"));

    page->buttonTitleClicked(1);
    ASSERT_TRUE(pumpUntil([&] { return shownIDs(page->rows(), "systemFlowFlowID") == QStringList{"90"}; }));
    EXPECT_EQ(e("FPI", 2), QStringLiteral("99"));
    EXPECT_EQ(e("FID", 2), QStringLiteral("0"));
    EXPECT_EQ(page->readView()->x(), page->titleButtons()[1]->x() + 5);
    page->buttonTitleClicked(1);
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("m_fundsflow_query")), 3);

    // The row shows the balance with two decimals.
    auto* cell = qobject_cast<BankM6_FundsSystemFlowQueryCell*>(page->gridView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->value(QStringLiteral("balance")), QStringLiteral("1234.50"));
    EXPECT_EQ(cell->value(QStringLiteral("summarizeName")), QStringLiteral("出金"));
}

// A reply for the pool left behind is dropped, whenever it comes.
TEST_F(BankM6ScreenTest, FundsFlowLateReplyOfAnotherPoolIsDropped)
{
    // Answers go in the order requests go ahead: the held one for pool 11 comes second.
    bank.script(QStringLiteral("m_fundsflow_query"), {systemFlowPage({"90"}), systemFlowPage({"1", "2"})});
    bank.hold(QStringLiteral("<FPI>11</FPI>"));
    auto* page = push(new BankM6_FundsSystemFlowQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == 1; }));
    page->buttonTitleClicked(1);
    ASSERT_TRUE(pumpUntil([&] { return page->rows().size() == 1; }));
    bank.release();
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("m_fundsflow_query")) == 2; }));
    pumpFor(200);
    settle();
    EXPECT_EQ(shownIDs(page->rows(), "systemFlowFlowID"), QStringList{"90"});
    EXPECT_EQ(page->recordedFlowNum(), QStringLiteral("90"));
    EXPECT_FALSE(page->isActivityIndicatorShown());
}

// Any code but 0 is a failure on this page: its message shows and the rows stay.
TEST_F(BankM6ScreenTest, FundsFlowPositiveCodeIsAFailure)
{
    bank.script(QStringLiteral("m_fundsflow_query"), {systemFlowPage({"1"}), systemFlowPage({"2"}, 3)});
    auto* page = push(new BankM6_FundsSystemFlowQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return page->rows().size() == 1; }));
    page->gridView()->refreshHeader()->trigger();
    ASSERT_TRUE(pumpUntil([] { return messagesShown() == QStringList{QStringLiteral("流水查询结果3")}; }));
    EXPECT_EQ(shownIDs(page->rows(), "systemFlowFlowID"), QStringList{"1"});
    EXPECT_FALSE(page->gridView()->refreshHeader()->isRefreshing());
}

// Without a pool: the empty view, no title, nothing asked.
TEST_F(BankM6ScreenTest, FundsFlowWithoutPools)
{
    BankM6_MemoryData::existing()->publish(BankM6_MemoryData::kFundsPoolArray, BankM6_MemoryData::PoolRows());
    auto* page = push(new BankM6_FundsSystemFlowQueryVC);
    settle();
    EXPECT_TRUE(page->titleButtons().isEmpty());
    EXPECT_TRUE(page->noresultView()->isVisible());
    EXPECT_EQ(page->noresultView()->label()->text(), QStringLiteral("暂无数据"));
    page->gridView()->refreshFooter()->trigger();
    page->gridView()->refreshHeader()->trigger();
    settle();
    EXPECT_EQ(bank.server.requestCount(), 0);
}

// Names wider than the screen give fitted titles.
TEST_F(BankM6ScreenTest, FundsFlowFittedTitles)
{
    bank.script(QStringLiteral("m_fundsflow_query"), {systemFlowPage({})});
    BankM6_MemoryData::existing()->publish(
        BankM6_MemoryData::kFundsPoolArray,
        BankM6_MemoryData::PoolRows{bankM6Pool("11", "挂牌交易第一资金池名称很长很长"), bankM6Pool("12", "挂牌交易第二资金池名称很长很长"),
                                    bankM6Pool("99", "现货")});
    auto* page = push(new BankM6_FundsSystemFlowQueryVC);
    EXPECT_FALSE(page->titlesHaveEqualWidth());
    const auto buttons = page->titleButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[2]->width(), qCeil(BankM6_FundsSystemFlowQueryVC::stringWidthWithString(QStringLiteral("现货")) + 10));
    EXPECT_EQ(buttons[1]->x(), buttons[0]->width());
    EXPECT_GT(buttons[2]->x() + buttons[2]->width(), 390);
    ASSERT_TRUE(pumpUntil([&] { return page->noresultView()->isVisible(); }));
}

// ---------------------------------------------------------------- total funds

// The sum of the balances: a balance left out counts nothing, a grouped one what it shows;
// one that is a word, a number with text after it or no finite number is unknown, and so is
// the sum (a total without that pool would understate the trader's money).
TEST(BankM6TotalFunds, SumOfBalances)
{
    const struct {
        const char* name;
        QStringList balances;
        const char* total;
    } rows[] = {
        {"two balances", {"1000.5", "20.25"}, "1020.75"},
        {"three decimals round", {"1", "2.5", "0.126"}, "3.63"},
        {"no rows", {}, "0.00"},
        {"blanks count nothing, a grouped balance what it shows", {"", " 5 ", "12,000.00"}, "12005.00"},
        {"a number with text after it", {"12abc", "5"}, "--"},
        {"a word", {"abc", " 5 "}, "--"},
        {"a word that spells a number", {"十二点五", "1"}, "--"},
        {"not finite", {"nan", "inf", "-inf", "1"}, "--"},
        {"overflowing", {"1e400", "1"}, "--"},
        {"negative", {"-3.5", "1"}, "-2.50"},
        // Printed as the C library does: an exact half to the even digit, a loss that
        // rounds to nothing keeps its sign.
        {"exact half", {"0.125"}, "0.12"},
        {"exact half up to even", {"0.375"}, "0.38"},
        {"negative to zero", {"-0.004"}, "-0.00"},
        {"long amount", {"123456789.125"}, "123456789.12"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QList<std::shared_ptr<BankM6_TotalFundsQueryRepRecVO>> records;
        for (const QString& b : r.balances) {
            records << std::make_shared<BankM6_TotalFundsQueryRepRecVO>();
            records.last()->balance = b;
        }
        EXPECT_EQ(BankM6_FundQueryVC::totalOfBalances(records), QString::fromLatin1(r.total));
    }
}

// One query at load; the cards show the texts as received and the total the sum.
TEST_F(BankM6ScreenTest, TotalFundsPage)
{
    bank.script(QStringLiteral("totalfunds_query"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                "<REC><FPN>挂牌交易资金池</FPN><B>1000.5</B><AF>900.5</AF><FF>100</FF></REC>"
                                "<REC><FPN>现货资金池</FPN><B>20.25</B><AF>--</AF><FF>0</FF></REC></RESULTLIST>")});
    auto* page = push(new BankM6_FundQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return page->fundInfoArray().size() == 2; }));
    EXPECT_EQ(page->allFundsLabel->text(), QStringLiteral("1020.75"));
    EXPECT_EQ(page->title(), QStringLiteral("资金总览"));
    auto* cell = qobject_cast<BankM6_FundQueryCell*>(page->fundContentTableView->cellForRowAtIndexPath(IndexPath{1, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->systemTitleLabel->text(), QStringLiteral("现货资金池"));
    EXPECT_EQ(cell->value(QStringLiteral("balanceLabel")), QStringLiteral("20.25"));
    EXPECT_EQ(cell->value(QStringLiteral("availableFundLabel")), QStringLiteral("--"));
    EXPECT_EQ(bank.count(QStringLiteral("totalfunds_query")), 1);
}

// An empty reply shows no card and 0.00; a refusal keeps the labels and alerts.
TEST_F(BankM6ScreenTest, TotalFundsEmptyAndRefused)
{
    bank.script(QStringLiteral("totalfunds_query"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>"),
                 QStringLiteral("<RESULT><RETCODE>-2</RETCODE><MESSAGE>查询资金失败</MESSAGE></RESULT>")});
    auto* page = push(new BankM6_FundQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return page->allFundsLabel->text() == QStringLiteral("0.00"); }));
    EXPECT_EQ(page->fundContentTableView->numberOfSections(), 0);

    auto* refused = push(new BankM6_FundQueryVC);
    const QString before = refused->allFundsLabel->text();
    ASSERT_TRUE(pumpUntil([] { return messagesShown() == QStringList{QStringLiteral("查询资金失败")}; }));
    EXPECT_EQ(refused->allFundsLabel->text(), before);
    EXPECT_TRUE(refused->fundInfoArray().isEmpty());
}

// ---------------------------------------------------------------- rows

// A balance left out shows 0.00, one that is a word "--" (never 0.00, an amount the server
// did not send); an unknown pool shows "--", also in a row that showed a known pool before.
TEST_F(BankM6ScreenTest, RowsWithUnknownValues)
{
    BankM6_FundsSystemFlowQueryCell flow;
    for (const auto& [balance, shown] : {std::pair{"1234.5", "1234.50"}, std::pair{"", "0.00"}, std::pair{"abc", "--"},
                                         std::pair{"12,000.00", "12000.00"}, std::pair{"12abc", "--"}}) {
        flow.matchaData({{QStringLiteral("systemFlowBalance"), QString::fromLatin1(balance)}});
        EXPECT_EQ(flow.value(QStringLiteral("balance")), QString::fromLatin1(shown)) << balance;
    }
    flow.matchaData({});
    EXPECT_EQ(flow.value(QStringLiteral("balance")), QStringLiteral("0.00"));

    BankM6_TranferFlowQueryCell transfer;
    transfer.matchaData({{QStringLiteral("TransferFlowTransferOutFundsPoolID"), QStringLiteral("11")},
                         {QStringLiteral("TransferFlowTransferInFundsPoolID"), QStringLiteral("99")}});
    EXPECT_EQ(transfer.value(QStringLiteral("transferOutFundsPoolName")), QStringLiteral("挂牌交易资金池"));
    EXPECT_EQ(transfer.value(QStringLiteral("transferInFundsPoolName")), QStringLiteral("现货资金池"));
    transfer.matchaData({{QStringLiteral("TransferFlowTransferOutFundsPoolID"), QStringLiteral("77")},
                         {QStringLiteral("TransferFlowTransferInFundsPoolID"), QStringLiteral("11")}});
    EXPECT_EQ(transfer.value(QStringLiteral("transferOutFundsPoolName")), QStringLiteral("--"));
    EXPECT_EQ(transfer.value(QStringLiteral("transferInFundsPoolName")), QStringLiteral("挂牌交易资金池"));

    BankM6_FundsFlowQueryCell inout;
    inout.matchaData({{QStringLiteral("BankFlowFundsPoolID"), QStringLiteral("11")},
                      {QStringLiteral("BankFlowTransferBankID"), QStringLiteral("02500")}});
    inout.matchaData({{QStringLiteral("BankFlowFundsPoolID"), QStringLiteral("12")},
                      {QStringLiteral("BankFlowTransferBankID"), QStringLiteral("88888")}});
    EXPECT_EQ(inout.value(QStringLiteral("fundsPoolName")), QStringLiteral("--"));
    EXPECT_EQ(inout.value(QStringLiteral("transferBankID")), QStringLiteral("--"));

    // The amounts of the flow rows as received; one that is a word or names no finite
    // number shows "--" (a word such as "十二点五" a trader would read as an amount).
    BankM6_FundsSystemFlowQueryCell system;
    const struct {
        const char* text;
        const char* shown;
    } amounts[] = {{"1234.5", "1234.5"}, {"-20", "-20"}, {"", "--"}, {"abc", "--"}, {"十二点五", "--"},
                   {"NaN", "--"}, {"1e400", "--"}, {"-inf", "--"}};
    for (const auto& a : amounts) {
        const QString text = QString::fromUtf8(a.text), expected = QString::fromUtf8(a.shown);
        transfer.matchaData({{QStringLiteral("TransferFlowTransferMoney"), text}});
        EXPECT_EQ(transfer.value(QStringLiteral("transferMoney")), expected) << a.text;
        system.matchaData({{QStringLiteral("systemFlowAmountIncurred"), text}});
        EXPECT_EQ(system.value(QStringLiteral("amountIncurred")), expected) << a.text;
        inout.matchaData({{QStringLiteral("BankFlowInOrOutMoney"), text}, {QStringLiteral("BankFlowFee"), text}});
        EXPECT_EQ(inout.value(QStringLiteral("inOrOutMoney")), expected) << a.text;
        EXPECT_EQ(inout.value(QStringLiteral("fee")), expected) << a.text;
    }

    // The pool's title is as wide as its name plus three points.
    BankM6_FundQueryCell fund;
    BankM6_TotalFundsQueryRepRecVO row;
    row.fundsPoolName = QStringLiteral("一个名字很长很长的资金池");
    row.balance = QStringLiteral("abc");
    fund.setDataWithVO(row);
    EXPECT_EQ(fund.systemTitleLabelWidthConstraint,
              qCeil(QFontMetricsF(fund.systemTitleLabel->labelFont()).horizontalAdvance(row.fundsPoolName)) + 3);
    EXPECT_EQ(fund.value(QStringLiteral("balanceLabel")), QStringLiteral("--")) << "a word is no balance";
}

// Every value of a flow card shows whole at the phone's width: a date and time is read whole
// or not at all, a twelve-digit trader ID too, and a pool's long name shrinks rather than
// losing its end.
TEST_F(BankM6ScreenTest, FlowCardsShowTheirValuesWhole)
{
    const QString time = QStringLiteral("2026-12-15 20:51:10");
    const QString trader = QStringLiteral("880000000012");
    auto inout = std::make_unique<BankM6_FundsFlowQueryCell>();
    inout->matchaData({{QStringLiteral("BankFlowFundsPoolID"), QStringLiteral("11")},
                       {QStringLiteral("BankFlowInOrOutMoneyDate"), time},
                       {QStringLiteral("BankFlowOperater"), trader},
                       {QStringLiteral("BankFlowInOrOutMoney"), QStringLiteral("1234567.89")}});
    auto transfer = std::make_unique<BankM6_TranferFlowQueryCell>();
    transfer->matchaData({{QStringLiteral("TransferFlowTransferOutFundsPoolID"), QStringLiteral("11")},
                          {QStringLiteral("TransferFlowTransferInFundsPoolID"), QStringLiteral("99")},
                          {QStringLiteral("TransferFlowTransferOutOwner"), trader},
                          {QStringLiteral("TransferFlowTransferInOwner"), trader},
                          {QStringLiteral("TransferFlowOperater"), trader},
                          {QStringLiteral("TransferFlowTransferTime"), time}});
    auto system = std::make_unique<BankM6_FundsSystemFlowQueryCell>();
    system->matchaData({{QStringLiteral("systemFlowOperateTime"), time}});
    const struct {
        const char* name;
        BankKit_RowCell* cell;
        qreal height;
        QStringList fields;
    } cards[] = {
        {"money in and out", inout.get(), BankM6_FundsFlowQueryCell::height(),
         {QStringLiteral("inOrOutMoneyDate"), QStringLiteral("fundsPoolName"), QStringLiteral("inOrOutMoney"),
          QStringLiteral("operater")}},
        {"pool transfer", transfer.get(), BankM6_TranferFlowQueryCell::height(),
         {QStringLiteral("transferTime"), QStringLiteral("transferOutFundsPoolName"),
          QStringLiteral("transferInFundsPoolName"), QStringLiteral("transferOutOwner"),
          QStringLiteral("transferInOwner"), QStringLiteral("opeater")}},
        {"a pool's bookings", system.get(), BankM6_FundsSystemFlowQueryCell::height(),
         {QStringLiteral("operateTime")}},
    };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.name);
        c.cell->resize(390, qCeil(c.height));
        c.cell->show();   // a hidden row is laid out only when it shows
        for (const QString& field : c.fields) {
            SCOPED_TRACE(field.toStdString());
            Label* value = c.cell->label(field);
            ASSERT_TRUE(value);
            EXPECT_LE(QFontMetricsF(value->effectiveFont()).horizontalAdvance(value->text()), value->width());
            EXPECT_LE(value->geometry().bottom(), c.cell->height());
        }
    }
}
