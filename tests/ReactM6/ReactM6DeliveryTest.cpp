// React's delivery: the delisting with delivery, the two applications of a holding and the
// application list, on a fake delivery server apart from the trade server.
#include "../QuoteTemplate/QuoteOrderScreensFixture.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "platform/NotificationCenter.h"
#include "ReactM6/ReactM6_DeliveryScreens.h"
#include "ReactM6/ReactM6_TradingRules.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/Bundle.h"
#include "SharedUI/UIKeyboardCustomView.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/TextField.h"
#include "TradeKit/Figure.h"
#include "support/QuantityTextCases.h"
#include "support/WholeText.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::ReactM6Delivery;

namespace {

// A commodity with fixed trading limits: 1 to 10 hands and a price difference of 1 to 8, which the
// delisting sheet shows as "(1-8)". The contract size varies between tests because goods are size
// times hands. Name and unit are Chinese, so the name is decoded as UTF-8 while the ID and size
// are plain Latin text.
std::shared_ptr<ReactM6_CommodityQueryInfo> deliveryCommodity(const char* id, const char* name, const char* size)
{
    auto c = std::make_shared<ReactM6_CommodityQueryInfo>();
    c->commodityID = QLatin1String(id);
    c->commodityName = QString::fromUtf8(name);
    c->spread = QStringLiteral("0.5");
    c->ctrtSize = QLatin1String(size);
    c->pMinOrder = QStringLiteral("1");
    c->pMaxOrder = QStringLiteral("10");
    c->userQuoteDotDiffMIN = QStringLiteral("1");
    c->userQuoteDotDiffMAX = QStringLiteral("8");
    c->userQuoteDotDiffDefault = QStringLiteral("5");
    c->commodityUnit = QStringLiteral("吨");
    c->quantityStand = QStringLiteral("国标");
    return c;
}

// The side is the listing's own, "1" for buy and "2" for sell, so a buyer is usually opened on a
// listing of side "2". The open and the listed quantity are given separately because the most a
// trader may take is the smaller of the two.
ReactM6_MemoryData::Listing listingOf(const char* id, const char* side, const char* open, const char* listed,
                                      const char* price, const char* member)
{
    auto l = std::make_shared<ReactM6_SpotPendingOrderQueryResponseResultListRecVO>();
    l->commodityID = QLatin1String(id);
    l->isBuySell = QLatin1String(side);
    l->reDeListingQuantity = QLatin1String(open);
    l->listingQuantity = QLatin1String(listed);
    l->listingPrice = QLatin1String(price);
    l->listingMemberID = QLatin1String(member);
    return l;
}

// The quantity stays text, so a test can pass 19 digits that a double would round, or a word that
// does not read as a number.
Receipt receipt(const char* id, const char* quantity)
{
    auto r = std::make_shared<ReactM6_DeliveryBillQueryResponseResultListRecVO>();
    r->orderID = QLatin1String(id);
    r->orderQuantity = QLatin1String(quantity);
    return r;
}

// Builds a reply that has a result and no rows. Extra elements passed in more land inside RESULT,
// behind the message.
QByteArray result(const char* protocol, qint64 code, const QString& message = {}, const QString& more = {})
{
    // The code is filled in first, then message and more together in one call. Filling them in one
    // pass keeps a percent sign inside the message from being taken for the next placeholder.
    return quoteReply(protocol, QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE>%3</RESULT>")
                                    .arg(code)
                                    .arg(message, more));
}

// Builds a reply with rows, where RESULTLIST stands beside RESULT and not inside it. With no rows
// the element is left out altogether, so the reader also meets a reply that has no list at all.
QByteArray listReply(const char* protocol, qint64 code, const QString& rows)
{
    return quoteReply(protocol, QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE></MESSAGE></RESULT>%2")
                                    .arg(code)
                                    .arg(rows.isEmpty() ? QString() : QStringLiteral("<RESULTLIST>%1</RESULTLIST>").arg(rows)));
}

// Turns pairs of receipt ID and quantity into rows, in the order given. That order matters to the
// tests, which tick receipts by row index.
QString receiptRows(const QList<QPair<const char*, const char*>>& receipts)
{
    QString out;
    for (const auto& [id, quantity] : receipts)
        out += QStringLiteral("<REC><BII>%1</BII><BQ>%2</BQ></REC>").arg(QLatin1String(id), QLatin1String(quantity));
    return out;
}

// One application of 3 hands of A1. The number is used twice, so "20" gives application 20 on
// holding H20. The defaults are a fee of "0.00", which the list shows as a dash, and side "1"; the
// margin is fixed at 12.5 and the other charges at 0.
QString applicationRow(const char* number, const char* state, const char* fee = "0.00", const char* side = "1")
{
    return QStringLiteral("<REC><DN>%1</DN><COI>A1</COI><DQ>3</DQ><BS>%4</BS><DP>4100</DP><HN>H%1</HN><DPM>0</DPM>"
                          "<DM>12.5</DM><DF>%3</DF><DTA>0</DTA><BR></BR><AT>2026-12-14 10:00:00</AT><DT>%2</DT>"
                          "<DTY>2</DTY><ON>t1</ON><BN></BN></REC>")
        .arg(QLatin1String(number), QLatin1String(state), QLatin1String(fee), QLatin1String(side));
}

// Runs the React screens against two fake servers: the trade server of the base class and a
// delivery server reached through the session's second connection. Keeping them apart lets a test
// prove where a request went by comparing the counts of both. Screens are presented on host or
// pushed on nav, and the counter of trade status posts tells an accepted delisting from one that
// failed.
class ReactDeliveryTest : public QuoteOrderScreensTest {
protected:
    ReactDeliveryTest() : QuoteOrderScreensTest(reactM6Profile()) {}
    void SetUp() override
    {
        // The base set-up comes first because the server, the memory and the window used below
        // belong to it.
        QuoteOrderScreensTest::SetUp();
        ReactM6Trade::registerScreens();
        // The trade server answers the listings query with an empty list, so a listing reaches a
        // screen only where a test hands it over or posts it.
        server.script(QStringLiteral("spot_pendingorder_query"), {listReply("spot_pendingorder_query", 0, QString())});
        auto session = sessionOf(QStringLiteral("t1"));
        // The delivery connection is put into the session before the session is handed to the
        // memory. Tests that need another server repeat this pair of steps with a new HttpTrade.
        session.secondHttpTrade = std::make_shared<HttpTrade>(delivery.url());
        memory->setSession(session);
        a1 = deliveryCommodity("A1", "白银", "10");
        f3 = deliveryCommodity("F3", "螺纹钢", "2.5");
        // The rows go out under both keys, the server's order and the plain commodity array, so
        // that a lookup under either finds A1 and F3. The rows hold shared pointers, so a test
        // that later changes a1 changes the published commodity too.
        memory->publish(QuoteTrade_MemoryData::kCommodityServerOrder, QuoteTrade_MemoryData::CommodityRows{a1, f3});
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, QuoteTrade_MemoryData::CommodityRows{a1, f3});
        memory->setCommodityInfo(a1);
        // The post announces an accepted delisting. Tests expect exactly one after a success and
        // none after a refusal, a dropped connection or a lost answer.
        ModuleNotifications::observe(profile.module, ReactM6SpotScreens::kTradeStatus, &observer,
                                     [this](const Notification&) { ++tradeStatusPosts; });
        host = new ViewController;
        nav = new NavigationController(host);
        window->setRootViewController(nav);
        settle();
    }
    void TearDown() override
    {
        // Held replies are let go first, since a request still waiting for its answer would keep
        // its worker busy while the retired threads are reaped. The base class is torn down after
        // that, and the module registry is emptied last.
        delivery.release();
        RetiredThreads::reapAll();
        QuoteOrderScreensTest::TearDown();
        ModuleRegistry::reset();
    }
    // Opens the delivery sheet the way the app does, by its screen name. The buy flag is the
    // trader's side, not the listing's. The cast gives null when nothing was presented or another
    // screen came up, which is why callers assert the result before using it.
    ReactM6_GDBJSViewController* openDelisting(bool buy, ReactM6_MemoryData::Listing listing)
    {
        ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kDeliveryDelisting, buy, std::move(listing));
        settle();
        return qobject_cast<ReactM6_GDBJSViewController*>(host->presentedViewController());
    }
    // A typed change of the hands.
    static void type(TextField* field, const QString& text)
    {
        // Setting the text stands for a change by the program; the signal after it stands for the
        // keystroke. The form recomputes its amounts and asks for receipts on the signal, so tests
        // that need either must use this helper instead of a bare setText.
        field->setText(text);
        emit field->textEdited(text);
    }
    QString sent(const char* protocol, int i = 0) const
    {
        // value() yields an empty body when there is no request with that index, so a missing
        // request shows up as a text mismatch and not as a crash.
        return elements(delivery.bodies(QLatin1String(protocol)).value(i));
    }
    QString bundle(const char* key) const { return profile.module.bundle().localizedString(QLatin1String(key)); }
    // Gives one text per alert, the title and then the button titles as displayed, for example
    // "title|cancel,confirm". The order of the buttons is thereby part of the comparison.
    static QStringList alertTitles()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->title() + u'|' + a->displayedActionTitles().join(u',');
        return out;
    }
    // The hands are passed as text so that a test can hand over what a server might send: a
    // fraction, an empty quantity, or more digits than 64 bits hold. The side is coded as "1" for
    // a buyer's holding and "2" for a seller's.
    QuoteTrade_HoldingDetailsInfo holding(const char* id, const char* commodity, const char* hands, bool buy)
    {
        QuoteTrade_HoldingDetailsInfo h;
        h.holdingID = QLatin1String(id);
        h.commodityID = QLatin1String(commodity);
        h.holdingQuantity = QLatin1String(hands);
        h.isBuySell = buy ? QStringLiteral("1") : QStringLiteral("2");
        return h;
    }

    QuoteTradeServer delivery;
    std::shared_ptr<ReactM6_CommodityQueryInfo> a1, f3;
    ViewController* host = nullptr;
    NavigationController* nav = nullptr;
    int tradeStatusPosts = 0;
};

} // namespace

// ------------------------------------------------------------------------------ rules

TEST(ReactM6DeliveryRules, DelistableMost)
{
    // The most is the smaller of the open and the listed quantity and does not fall below 0: 3
    // open of 5 listed gives 3, and -2 open gives 0. Empty texts count as 0. A most of 0 makes the
    // form refuse whatever hands are typed, as the next test shows.
    const struct {
        const char *open, *listed;
        qint64 most;
    } cases[] = {
        {"12", "5", 5},   // open above listed: the listed quantity
        {"3", "5", 3},
        {"0", "5", 0},    // nothing open
        {"-2", "5", 0},   // a negative open quantity
        {"", "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(delistableMost(QLatin1String(c.open), QLatin1String(c.listed)), c.most) << c.open;
}

TEST(ReactM6DeliveryRules, DelistingChecksInOrder)
{
    // The starting form passes the checks, so a failure in a row comes from the change that row
    // makes. The expected value is the bundle key of the message, and an empty key means the form
    // may be sent.
    DelistingForm seller;
    seller.hands = QStringLiteral("2");
    seller.most = 5;
    seller.selling = true;
    seller.receiptsOffered = 3;
    // Two hands of size 10 need 20, which this sum meets exactly. The delisting check is stricter
    // than receiptsCover below: 19.5 is refused against 20 here, while 29.6 covers 30 there. In
    // the fractional rows 3 hands of 2.5 need 7.5, and 0.1 + 7.4 must pass in spite of binary
    // rounding.
    seller.tickedSum = 20;
    seller.ctrtSize = 10;
    seller.differMin = 1;
    seller.differMax = 8;
    const struct {
        const char* name;
        std::function<void(DelistingForm&)> change;
        const char* key;
    } cases[] = {
        {"a seller covering the hands", [](DelistingForm&) {}, ""},
        {"empty hands", [](DelistingForm& f) { f.hands.clear(); }, "sjorder_hands_error"},
        {"zero hands", [](DelistingForm& f) { f.hands = QStringLiteral("0"); }, "sjorder_hands_error"},
        {"above the most", [](DelistingForm& f) { f.hands = QStringLiteral("6"); }, "sjorder_hands_error"},
        {"most of 0", [](DelistingForm& f) { f.most = 0; }, "sjorder_hands_error"},
        {"no receipts offered", [](DelistingForm& f) { f.receiptsOffered = 0; }, "NO_select_sjorder_error"},
        {"receipts short", [](DelistingForm& f) { f.tickedSum = 19.5; }, "quite_tradeQuity_equal_BillQuity"},
        // A ticked receipt whose quantity does not read makes the sum "--": it covers no
        // quantity, not even one that is "--" too (read back as 0 both once matched).
        {"receipts of unknown quantity", [](DelistingForm& f) { f.tickedSum = std::nan(""); },
         "quite_tradeQuity_equal_BillQuity"},
        {"receipts and size both unknown",
         [](DelistingForm& f) {
             f.tickedSum = std::nan("");
             f.ctrtSize = std::nan("");
         },
         "quite_tradeQuity_equal_BillQuity"},
        {"fractional size met", [](DelistingForm& f) { f.ctrtSize = 2.5; f.hands = QStringLiteral("3"); f.tickedSum = 0.1 + 7.4; },
         ""},
        {"fractional size missed", [](DelistingForm& f) { f.ctrtSize = 2.5; f.tickedSum = 5.01; }, "quite_tradeQuity_equal_BillQuity"},
        {"a buyer needs no receipts", [](DelistingForm& f) { f.selling = false; f.receiptsOffered = 0; f.tickedSum = 0; }, ""},
        {"difference empty", [](DelistingForm& f) { f.differOn = true; }, "sjorder_differRange_error"},
        {"difference below its least", [](DelistingForm& f) { f.differOn = true; f.differ = QStringLiteral("0"); },
         "sjorder_differRange_error"},
        {"difference above its most", [](DelistingForm& f) { f.differOn = true; f.differ = QStringLiteral("9"); },
         "sjorder_differRange_error"},
        {"difference within", [](DelistingForm& f) { f.differOn = true; f.differ = QStringLiteral("8"); }, ""},
        {"difference unticked is not checked", [](DelistingForm& f) { f.differ = QStringLiteral("99"); }, ""},
    };
    for (const auto& c : cases) {
        // A fresh copy per row keeps the changes from piling up; otherwise the row that clears the
        // hands would spoil the ones after it.
        DelistingForm f = seller;
        c.change(f);
        EXPECT_EQ(delistingFailure(f), QLatin1String(c.key)) << c.name;
    }
}

// Hands and a difference typed as a word, "NaN" or an infinity are refused like empty
// ones, on the buyer's form too, which has no receipts to stop them.
TEST(ReactM6DeliveryRules, DelistingRefusesTypedWords)
{
    // A buyer's form with the difference switched on and filled in, so both typed fields are
    // checked. It is asserted to pass before the loop, which ties the failures below to the word
    // put in.
    DelistingForm buyer;
    buyer.hands = QStringLiteral("2");
    buyer.most = 5;
    buyer.ctrtSize = 10;
    buyer.differMin = 1;
    buyer.differMax = 8;
    buyer.differ = QStringLiteral("5");
    buyer.differOn = true;
    ASSERT_EQ(delistingFailure(buyer), QString());
    // "1e400" is past the range of a double and would turn into infinity, and the Chinese entry
    // spells a number in words. NaN deserves care because it compares false with both bounds, so a
    // plain "below the least or above the most" test would let it through.
    for (const char* word : {"abc", "十二点五", "NaN", "-nan", "inf", "-inf", "1e400", ""}) {
        DelistingForm hands = buyer;
        hands.hands = QString::fromUtf8(word);
        EXPECT_EQ(delistingFailure(hands), QStringLiteral("sjorder_hands_error")) << "hands " << word;
        // The difference is tried on its own copy with good hands; with bad hands in the same form
        // the hands message could hide the one expected here.
        DelistingForm differ = buyer;
        differ.differ = QString::fromUtf8(word);
        EXPECT_EQ(delistingFailure(differ), QStringLiteral("sjorder_differRange_error")) << "difference " << word;
    }
}

TEST(ReactM6DeliveryRules, ReceiptsTickedJoinedAndCovering)
{
    const Receipt r1 = receipt("R1", "12"), r2 = receipt("R2", "18"), r3 = receipt("R3", "0.5");
    QList<Receipt> ticked;
    // Ticking keeps the order of the taps, not the order of the IDs, so R2 stands before R1 in the
    // joined text. A second toggle of the same receipt takes it out.
    toggle(ticked, r2);
    toggle(ticked, r1);
    toggle(ticked, r3);
    toggle(ticked, r3);   // twice: off again
    // The separator follows each ID, the last one included. The delisting document uses the comma
    // and the application document the semicolon, as the requests compared further down show.
    EXPECT_EQ(joinedIDs(ticked, u','), QStringLiteral("R2,R1,"));
    EXPECT_EQ(joinedIDs(ticked, u';'), QStringLiteral("R2;R1;"));
    // 18 + 12 is 30; R3 with its 0.5 was ticked twice and does not count.
    EXPECT_DOUBLE_EQ(receiptSum(ticked), 30);
    EXPECT_TRUE(receiptsCover(30, 30));
    EXPECT_TRUE(receiptsCover(29.6, 30)) << "shown as 30";
    EXPECT_TRUE(receiptsCover(7.5, 7.5)) << "a fractional quantity shown the same way";
    EXPECT_FALSE(receiptsCover(0, 30));
    EXPECT_FALSE(receiptsCover(28, 30));
    // A sum that shows "--" covers nothing, not even a required quantity shown "--".
    EXPECT_FALSE(receiptsCover(std::nan(""), 0));
    EXPECT_FALSE(receiptsCover(std::nan(""), std::nan("")));
    EXPECT_FALSE(receiptsCover(0, std::nan("")));
    // One unreadable receipt makes the whole sum unknown. It is neither skipped, which would leave
    // 12, nor taken as 0.
    const Receipt word = receipt("R4", "abc");
    EXPECT_FALSE(receiptsCover(receiptSum({r1, word}), 0));
}

// Receipts of 19 digits cover the goods only when they are the same number: their doubles
// are one number for quantities one apart, so a seller one short would be let through.
TEST(ReactM6DeliveryRules, ReceiptsCoverTheGoodsExactly)
{
    const auto figure = [](const char* text) { return Figure::read(QString::fromUtf8(text)); };
    // Near 1.2e18 neighbouring doubles lie 256 apart, so quantities ending in 788 and 789 become
    // the same double. Figure keeps the digits, which lets the check tell them apart. It must
    // still accept 0.1 + 0.2 against 0.1 x 3, and 29.6 against 30, which are equal once shown as a
    // whole number.
    const struct {
        const char* name;
        QList<const char*> receipts;
        Figure required;
        bool covers;
    } cases[] = {
        {"one receipt of the goods", {"1234567890123456789"}, figure("1234567890123456789"), true},
        {"one short of 19 digits", {"1234567890123456788"}, figure("1234567890123456789"), false},
        {"two that sum to 19 digits", {"1234567890123456000", "789"}, figure("1234567890123456789"), true},
        {"two that sum one past", {"1234567890123456000", "790"}, figure("1234567890123456789"), false},
        {"tenths of the exact product", {"0.1", "0.2"}, figure("0.1") * Figure::ofWhole(3), true},
        {"shown as the same whole number", {"29.6"}, figure("30"), true},
        {"a receipt that does not read", {"12", "abc"}, figure("12"), false},
        {"goods unknown", {"12"}, Figure::unknown(), false},
    };
    for (const auto& c : cases) {
        QList<Receipt> ticked;
        int n = 0;
        // The receipts are numbered from 1 so that two in the same row have different IDs, as real
        // receipts would.
        for (const char* quantity : c.receipts) ticked.append(receipt(QByteArray::number(++n).constData(), quantity));
        EXPECT_EQ(receiptsCover(receiptTotal(ticked), c.required), c.covers) << c.name;
    }
    // The total is also compared as text, because the form shows it to the trader: the digits
    // 1234567890123456000 and 789 have to add up without loss.
    EXPECT_EQ(receiptTotal({receipt("R1", "1234567890123456000"), receipt("R2", "789")}).fixedText(0),
              QStringLiteral("1234567890123456789"))
        << "the total ticked, as the form shows it";
}

TEST(ReactM6DeliveryRules, ApplicationStatesTextsAndOrder)
{
    // Only the states 0 and 2 offer the trader something to do, withdrawing and paying. Code 8
    // stands for one the table does not know: it gives an empty text and no action, so an
    // unexpected state cannot bring up a button.
    const struct {
        const char* code;
        const char* text;
        Action action;
    } states[] = {
        {"0", "已申请", Action::Withdraw}, {"1", "审核驳回", Action::None}, {"2", "等待客户付款", Action::Pay},
        {"3", "客户违约", Action::None},   {"4", "会员违约", Action::None}, {"5", "双方违约", Action::None},
        {"6", "交收完成", Action::None},   {"7", "已撤销", Action::None},   {"8", "", Action::None},
    };
    for (const auto& s : states) {
        EXPECT_EQ(stateOf(QLatin1String(s.code)).text, QString::fromUtf8(s.text)) << s.code;
        EXPECT_EQ(stateOf(QLatin1String(s.code)).action, s.action) << s.code;
    }
    // A zero in either spelling, an empty text and a word are shown as a dash; other figures keep
    // the text the server sent, so 12.5 does not become 12.50.
    for (const char* none : {"0", "0.00", "", "abc"}) EXPECT_EQ(dashed(QLatin1String(none)), QStringLiteral("--")) << none;
    EXPECT_EQ(dashed(QStringLiteral("12.5")), QStringLiteral("12.5"));
    EXPECT_EQ(tradeTypeText(QStringLiteral("1")), QStringLiteral("现货可回购"));
    EXPECT_EQ(tradeTypeText(QStringLiteral("2")), QStringLiteral("现货即期"));
    EXPECT_EQ(tradeTypeText(QStringLiteral("3")), QString());
    // Goods are contract size times hands with two decimals: 2.5 x 3 is 7.50.
    EXPECT_EQ(goodsText(2.5, QStringLiteral("3")), QStringLiteral("7.50"));
    // An exact half goes to the even digit, as the C library prints it.
    EXPECT_EQ(goodsText(0.125, QStringLiteral("1")), QStringLiteral("0.12"));
    // 0.0625 x 10 is 0.625, a true half in binary, so it shows how ties are handled: 0.62 as
    // expected, where rounding halves up would print 0.63.
    EXPECT_EQ(goodsText(0.0625, QStringLiteral("10")), QStringLiteral("0.62"));
    QList<Application> list;
    // These numbers differ in length on purpose. Sorted as text in falling order the list would
    // read 9, 100, 10, while by number it is 100, 10, 9.
    for (const char* n : {"9", "100", "10"}) {
        auto a = std::make_shared<ReactM6_DeliveryQueryResponseResultListRecVO>();
        a->applyID = QLatin1String(n);
        list << a;
    }
    sortApplications(list);
    EXPECT_EQ((QStringList{list.at(0)->applyID, list.at(1)->applyID, list.at(2)->applyID}),
              (QStringList{"100", "10", "9"}));
}

// ------------------------------------------------------------------------------ delisting with delivery

// A buyer: the listing's figures, the stepper, no receipts asked, the literal document sent
// at once, the success alert closing the screen.
TEST_F(ReactDeliveryTest, BuyerDelistsAtOnce)
{
    // The buyer takes a sell listing with 12 open and 5 listed, so the open quantity is shown as
    // 12 but the range ends at 5. The price 12.5 is shown with two decimals.
    auto* screen = openDelisting(true, listingOf("A1", "2", "12", "5", "12.5", "M7"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->lastCount()->text(), QStringLiteral("12"));
    EXPECT_EQ(screen->handsRange()->text(), QStringLiteral("(1-5)"));
    EXPECT_EQ(screen->price()->text(), QStringLiteral("12.50"));
    EXPECT_EQ(screen->otherID()->text(), QStringLiteral("M7"));
    EXPECT_EQ(screen->labelDifferRange()->text(), QStringLiteral("(1-8)"));
    EXPECT_EQ(screen->qualityLab()->text(), QStringLiteral("国标"));
    // A height of 0 means that the receipt area takes no room, since a buyer has no receipts to
    // name.
    EXPECT_EQ(screen->billViewHight(), 0);
    // Stepper: plus on empty gives 1, minus on 1 stays, plus stops at the most.
    screen->btnAddClick();
    EXPECT_EQ(screen->hands()->text(), QStringLiteral("1"));
    screen->btnSubClick();
    EXPECT_EQ(screen->hands()->text(), QStringLiteral("1"));
    screen->hands()->setText(QStringLiteral("5"));
    screen->btnAddClick();
    EXPECT_EQ(screen->hands()->text(), QStringLiteral("5"));
    // Typing recomputes the amounts: 2 hands x 10 per contract x 12.5 gives 250.00, and the goods
    // are 2 x 10 = 20.00 with the unit of the commodity appended.
    type(screen->hands(), QStringLiteral("2"));
    EXPECT_EQ(screen->tradeFund()->text(), QStringLiteral("250.00"));
    EXPECT_EQ(screen->tradeQuity()->text(), QStringLiteral("20.00吨"));
    settle();
    // The events were settled before this count, so a receipts query started by the typing would
    // have had its chance to arrive.
    EXPECT_EQ(delivery.count(QStringLiteral("delivery_bill_query")), 0) << "a buyer names no receipts";

    delivery.script(QStringLiteral("spot_delivery_apply"), {result("spot_delivery_apply", 0, QString(), QStringLiteral("<DAN>77</DAN>"))});
    // Switches the form to sending at once, so the next tap goes out without the confirmation
    // sheet. The same call switches back, which the seller's test uses to reach the sheet.
    screen->btnOneOderClick();
    screen->btnBuyClick();
    // The server counts a request before its answer has been handled. Waiting for the in-flight
    // flag as well makes sure that the result has reached the screen before the alerts are
    // examined.
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("spot_delivery_apply")) == 1 && !screen->isOrderInFlight(); }));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("spot_delivery_apply")), 0) << "the delivery server, not the trade server";
    // The whole document is compared, order of elements included. The receipt element is present
    // but empty for a buyer, and the member of the listing goes out in BI. Sent at once, the price
    // has two decimals.
    EXPECT_EQ(sent("spot_delivery_apply"), QStringLiteral("<U>t1</U><COI>A1</COI><BIS></BIS><BS>1</BS><DQ>2</DQ>"
                                                          "<DP>12.50</DP><MP>0</MP><BI>M7</BI><SI>5001</SI>"));
    EXPECT_EQ(tradeStatusPosts, 1);
    ASSERT_EQ(alertMessages(), QStringList{bundle("getPad_delivery_application_success")});
    // The sheet stays up under the success alert and leaves when the alert is answered, so both
    // have to be gone after this press.
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

// A seller: a receipts query per change of the hands, only the latest answer applied and
// each new list clearing the ticks; the goods check; the document through the sheet.
TEST_F(ReactDeliveryTest, SellerTicksReceiptsOfTheLatestHands)
{
    // The seller answers a buy listing with 6 open of 9 listed. The receipt area now has a height,
    // where the buyer's was 0.
    auto* screen = openDelisting(false, listingOf("A1", "1", "6", "9", "12.5", "M7"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->billViewHight(), 162);
    // The first answer is slow (a server that holds it): the second query's answer comes
    // first and stays when the first arrives at last.
    QuoteTradeServer slow;
    // A held request arrives and is counted, but its answer waits for release(). That makes the
    // order of the two answers certain instead of leaving it to timing.
    slow.hold(QStringLiteral("delivery_bill_query"));
    slow.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, receiptRows({{"OLD", "10"}}))});
    auto session = sessionOf(QStringLiteral("t1"));
    session.secondHttpTrade = std::make_shared<HttpTrade>(slow.url());
    memory->setSession(session);
    // The typed hands start the first receipts query while the session points at the slow server.
    type(screen->hands(), QStringLiteral("1"));
    // The query must have reached the slow server before the session is switched back, or it might
    // take the fast connection and leave no late answer to test.
    ASSERT_TRUE(pumpUntil([&] { return slow.count(QStringLiteral("delivery_bill_query")) == 1; }));
    session.secondHttpTrade = std::make_shared<HttpTrade>(delivery.url());
    memory->setSession(session);
    delivery.script(QStringLiteral("delivery_bill_query"),
                    {listReply("delivery_bill_query", 0, receiptRows({{"R1", "12"}, {"R2", "8"}, {"R3", "5"}}))});
    type(screen->hands(), QStringLiteral("2"));
    ASSERT_TRUE(pumpUntil([&] { return screen->receiptList()->receipts().size() == 3; }));
    // R3 is ticked before the late answer is let go. If that answer were applied, the list would
    // shrink to the one old receipt and the tick would be gone, so the two checks below catch it
    // from both sides.
    screen->receiptList()->addbuttonClick(2);
    slow.release();
    ASSERT_TRUE(pumpUntil([&] { return slow.bodies(QStringLiteral("delivery_bill_query")).size() == 1; }));
    // A dropped answer leaves nothing to wait for, so the test lets the events run for a fixed
    // time before it looks at the list again.
    pumpFor(500);
    ASSERT_EQ(screen->receiptList()->receipts().size(), 3) << "the earlier hands' answer is dropped";
    EXPECT_EQ(screen->receiptList()->ticked().size(), 1);
    // Takes the tick off R3 again, so that its 5 does not enter the sums that follow.
    screen->receiptList()->addbuttonClick(2);
    EXPECT_EQ(element(delivery.bodies(QStringLiteral("delivery_bill_query")).at(0), QStringLiteral("DQ")), QStringLiteral("2"));
    EXPECT_EQ(element(delivery.bodies(QStringLiteral("delivery_bill_query")).at(0), QStringLiteral("COI")), QStringLiteral("A1"));
    EXPECT_FALSE(screen->receiptList()->emptyLabel()->isVisible());

    // 12 alone is short of 20.
    screen->receiptList()->addbuttonClick(0);
    // The hands are 2, so 20 are needed. The check runs on this immediate road as well, and the
    // form must stop here with the message and send nothing.
    screen->btnOneOderClick();
    screen->btnBuyClick();
    EXPECT_EQ(alertMessages(), QStringList{bundle("quite_tradeQuity_equal_BillQuity")});
    AlertController::dismissPresentedAlerts();
    // The stepper asks again; the new list clears the tick.
    delivery.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, receiptRows({{"R1", "12"}, {"R2", "8"}}))});
    // Down to one hand starts another query. Ticks belong to the list they were made on, so the
    // answer has to clear them even though R1 and R2 appear in it again.
    screen->btnSubClick();
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_bill_query")) == 2; }));
    // The request count alone would be too early; the size of the list tells that the answer has
    // been applied, 2 receipts here and 3 after the next step.
    ASSERT_TRUE(pumpUntil([&] { return screen->receiptList()->receipts().size() == 2; }));
    EXPECT_TRUE(screen->receiptList()->ticked().isEmpty());
    // One hand of 10 is 12 short: back to two hands and 8 + 12.
    delivery.script(QStringLiteral("delivery_bill_query"),
                    {listReply("delivery_bill_query", 0, receiptRows({{"R1", "12"}, {"R2", "8"}, {"R4", "1"}}))});
    screen->btnAddClick();
    ASSERT_TRUE(pumpUntil([&] { return screen->receiptList()->receipts().size() == 3; }));
    // R2 is ticked before R1, 8 + 12 = 20 for two hands of 10. The order of the taps comes back in
    // the document as "R2,R1,".
    screen->receiptList()->addbuttonClick(1);
    screen->receiptList()->addbuttonClick(0);
    // The cell's button has to follow the tick, since it is the trader's view of what will be
    // sent.
    EXPECT_TRUE(screen->receiptList()->cell(0)->addButton()->isSelected());
    screen->btnOneOderClick();   // back to the sheet
    delivery.script(QStringLiteral("spot_delivery_apply"), {result("spot_delivery_apply", 0)});
    screen->btnBuyClick();
    settle();
    // The sheet lists the price and the hands, and nothing goes out until its confirm button is
    // clicked.
    EXPECT_EQ(cardValues(), (QStringList{"12.50", "2"}));
    card()->confirmButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("spot_delivery_apply")) == 1 && !screen->isOrderInFlight(); }));
    // Through the sheet the price is written with six decimals, 12.500000, while the immediate
    // road sends 12.50. Both texts are pinned, so a change in either formatting shows up here.
    EXPECT_EQ(sent("spot_delivery_apply"), QStringLiteral("<U>t1</U><COI>A1</COI><BIS>R2,R1,</BIS><BS>2</BS><DQ>2</DQ>"
                                                          "<DP>12.500000</DP><MP>0</MP><BI>M7</BI><SI>5001</SI>"));
}

// No receipts offered: the empty text, and submitting says none was chosen.
TEST_F(ReactDeliveryTest, SellerWithoutReceipts)
{
    auto* screen = openDelisting(false, listingOf("A1", "1", "6", "9", "12.5", "M7"));
    ASSERT_NE(screen, nullptr);
    // The empty answer is scripted before the typing because the typing sends the query.
    delivery.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, QString())});
    type(screen->hands(), QStringLiteral("1"));
    // The visible label tells that the empty answer has been applied. Submitting earlier would
    // test a form still waiting for its receipts.
    ASSERT_TRUE(pumpUntil([&] { return screen->receiptList()->emptyLabel()->isVisible(); }));
    EXPECT_EQ(screen->receiptList()->emptyLabel()->text(), QStringLiteral("暂无仓单可供选择"));
    // With no receipts offered the form reports that none was chosen. That is another message than
    // the one for receipts that fall short of the goods.
    screen->btnBuyClick();
    EXPECT_EQ(alertMessages(), QStringList{bundle("NO_select_sjorder_error")});
}

// The poller's listings: the last record of the commodity is the listing now (its member
// goes out in BI; the line keeps the member shown on opening), its price coloured by its move.
TEST_F(ReactDeliveryTest, ListingFollowsTheLastRecordOfItsCommodity)
{
    auto* screen = openDelisting(true, listingOf("A1", "2", "12", "5", "12.5", "M7"));
    ASSERT_NE(screen, nullptr);
    // The list holds nothing for A1, which must not be read as an empty listing: the form keeps
    // the figures it opened with.
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kSpotListings,
                              ReactM6_MemoryData::ListingList{listingOf("F3", "2", "1", "1", "99", "X")});
    settle();
    EXPECT_EQ(screen->price()->text(), QStringLiteral("12.50")) << "no record of its commodity";
    // Two records of A1 arrive in one list, and the later one counts: 3 open of 4 listed at 12,
    // giving the range (1-3). Taking the first would show 9 at 13, and adding them up would show
    // 12 open.
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kSpotListings,
                              ReactM6_MemoryData::ListingList{listingOf("A1", "2", "9", "9", "13", "M8"),
                                                              listingOf("A1", "2", "3", "4", "12", "M9")});
    settle();
    EXPECT_EQ(screen->lastCount()->text(), QStringLiteral("3"));
    EXPECT_EQ(screen->handsRange()->text(), QStringLiteral("(1-3)"));
    EXPECT_EQ(screen->price()->text(), QStringLiteral("12.00"));
    // The price went from 12.5 to 12, hence the falling colour. The skipped record at 13 would
    // have meant a rise.
    EXPECT_EQ(screen->price()->textColor(), ReactM6Spot::kFallColour);
    EXPECT_EQ(screen->otherID()->text(), QStringLiteral("M7"));
    delivery.script(QStringLiteral("spot_delivery_apply"), {result("spot_delivery_apply", 0)});
    screen->hands()->setText(QStringLiteral("3"));
    screen->btnOneOderClick();
    screen->btnBuyClick();
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("spot_delivery_apply")) == 1 && !screen->isOrderInFlight(); }));
    // The document names the member of the current listing, M9, although the line on the form
    // still shows M7. The order would otherwise go to a member whose listing has been replaced.
    EXPECT_EQ(element(delivery.bodies(QStringLiteral("spot_delivery_apply")).at(0), QStringLiteral("BI")), QStringLiteral("M9"));
}

// A refusal keeps the screen with its message; a re-logon code goes to the host; a
// transport failure is shown and never taken for success; the form stays locked meanwhile.
TEST_F(ReactDeliveryTest, DelistingRefusalRelogonAndFailure)
{
    auto* screen = openDelisting(true, listingOf("A1", "2", "12", "5", "12.5", "M7"));
    ASSERT_NE(screen, nullptr);
    // The answer is held so that the test can tap a second time while the first request is still
    // under way.
    delivery.hold(QStringLiteral("spot_delivery_apply"));
    // The replies are used in order: the first tap is refused and the later one gets the re-logon
    // code. Had the tap during the flight gone out, it would have used up the second reply.
    delivery.script(QStringLiteral("spot_delivery_apply"),
                    {result("spot_delivery_apply", -5, QStringLiteral("可摘数量不足")),
                     result("spot_delivery_apply", -102130040002, QStringLiteral("请重新登录"))});
    screen->hands()->setText(QStringLiteral("1"));
    screen->btnOneOderClick();
    screen->btnBuyClick();
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("spot_delivery_apply")) == 1; }));
    EXPECT_TRUE(screen->isOrderInFlight());
    // This tap falls into the flight and must be ignored. The count of 1 after the release proves
    // that it sent nothing and was not queued for later.
    screen->btnBuyClick();
    delivery.release();
    ASSERT_TRUE(pumpUntil([&] { return !screen->isOrderInFlight(); }));
    settle();
    EXPECT_EQ(delivery.count(QStringLiteral("spot_delivery_apply")), 1);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("可摘数量不足")});
    // After a refusal the sheet stays, so the trader can correct the order and tap again.
    EXPECT_EQ(host->presentedViewController(), screen);
    AlertController::dismissPresentedAlerts();
    // The sheet may be deleted when the session ends, so it is watched through a QPointer; the
    // wait below accepts either a deleted sheet or one whose request has finished.
    const QPointer<ReactM6_GDBJSViewController> open(screen);
    screen->btnBuyClick();
    // The re-logon ends the session, and the sheet goes with it.
    ASSERT_TRUE(pumpUntil([&] {
        return delivery.count(QStringLiteral("spot_delivery_apply")) == 2 && (!open || !open->isOrderInFlight());
    }));
    ASSERT_TRUE(pumpUntil([&] { return host->presentedViewController() == nullptr; }));
    settle();
    // The message of the re-logon code goes to the host and not into an alert of the module, so
    // the trader is not told twice.
    EXPECT_EQ(facade.reLogonMessages(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_EQ(tradeStatusPosts, 0);
}

// The centre restarted while the trader had the 摘牌交收 sheet open: the sheet goes with the
// session, whichever way its end is learnt, and nothing is sent from it. Left up, its
// 买入摘牌 answered "请输入正确的手数" over the password screen.
TEST_F(ReactDeliveryTest, TheDelistingSheetGoesWithItsSession)
{
    const struct {
        const char* name;
        // Each row ends the session in its own way. The number at the end says how many re-logon
        // messages the host must receive: none when the news came from trade management itself,
        // one when the module learnt it first.
        std::function<void(ReactDeliveryTest&)> end;
        int reLogons;
    } rows[] = {
        {"trade management raises its logon-again alert",
         [](ReactDeliveryTest&) { NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification); }, 0},
        // A poller met the re-logon code: the module told trade management once and ended.
        {"the module's re-logon ended the session", [](ReactDeliveryTest&) {
             ReactM6_ProcessErrorTool().processErrorResponse(AlertCause::outcome(), -102130040002, QStringLiteral("请重新登录"), nullptr);
         }, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<ReactM6_GDBJSViewController> screen = openDelisting(true, listingOf("A1", "2", "12", "5", "12.5", "M7"));
        ASSERT_FALSE(screen.isNull());
        // The hands are filled in, so the form is ready to send when its session ends. That
        // nothing goes out is then due to the sheet closing and not to a failed check.
        screen->hands()->setText(QStringLiteral("1"));
        // The messages pile up over the rows, so the count before the event is kept and the
        // difference compared.
        const qsizetype told = facade.reLogonMessages().size();
        row.end(*this);
        ASSERT_TRUE(pumpUntil([&] { return host->presentedViewController() == nullptr; })) << "the sheet closed";
        settle();
        EXPECT_EQ(delivery.count(QStringLiteral("spot_delivery_apply")), 0);
        EXPECT_TRUE(alertMessages().isEmpty()) << "the module says nothing of its own";
        EXPECT_EQ(facade.reLogonMessages().size() - told, row.reLogons) << "trade management told once, or not at all";
        // The next session of the module.
        memory = QuoteTrade_MemoryData::forProfile(profile);
        // The ended session is replaced by a new one, which needs its connection to the delivery
        // server, its commodities and the chosen commodity again before the next row can open a
        // sheet.
        memory->initializeData();
        auto session = sessionOf(QStringLiteral("t1"));
        session.secondHttpTrade = std::make_shared<HttpTrade>(delivery.url());
        memory->setSession(session);
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, QuoteTrade_MemoryData::CommodityRows{a1, f3});
        memory->setCommodityInfo(a1);
    }
}

TEST_F(ReactDeliveryTest, DelistingTransportFailureIsNoSuccess)
{
    auto* screen = openDelisting(true, listingOf("A1", "2", "12", "5", "12.5", "M7"));
    ASSERT_NE(screen, nullptr);
    // An empty scripted reply drops the connection, so the form learns neither success nor
    // refusal.
    delivery.script(QStringLiteral("spot_delivery_apply"), {QByteArray()});   // the connection drops
    screen->hands()->setText(QStringLiteral("1"));
    screen->btnOneOderClick();
    screen->btnBuyClick();
    ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
    // What matters here is that the alert is not the success text. The wording for a lost answer
    // is pinned by the test that follows.
    EXPECT_NE(alertMessages(), QStringList{bundle("getPad_delivery_application_success")});
    EXPECT_EQ(tradeStatusPosts, 0);
    EXPECT_EQ(host->presentedViewController(), screen);
}

// A delisting whose answer was lost may stand: the hands and ticked receipts go, the lists
// ask again, and a second tap has nothing to send.
TEST_F(ReactDeliveryTest, ALostDelistingAnswerLeavesNothingToSendAgain)
{
    // localizedString() gives back the key when the bundle has no text for it. The assertion makes
    // sure that the module has one, or the alert would be compared with a bare key.
    const QString unknown = profile.module.bundle().localizedString(InFlightLock::kUnknownOutcomeKey);
    ASSERT_NE(unknown, InFlightLock::kUnknownOutcomeKey);
    for (const bool buyer : {true, false}) {
        SCOPED_TRACE(buyer ? "buyer" : "seller");
        auto* screen = openDelisting(buyer, listingOf("A1", "2", "12", "5", "12.5", "M7"));
        ASSERT_NE(screen, nullptr);
        if (!buyer) {
            // The receipts must be scripted before the hands are typed. 12 + 8 covers the 20
            // needed for two hands of 10, so the seller's form passes its checks the first time.
            delivery.script(QStringLiteral("delivery_bill_query"),
                            {listReply("delivery_bill_query", 0, receiptRows({{"R1", "12"}, {"R2", "8"}}))});
        }
        type(screen->hands(), QStringLiteral("2"));
        if (!buyer) {
            ASSERT_TRUE(pumpUntil([&] { return screen->receiptList()->receipts().size() == 2; }));
            screen->receiptList()->addbuttonClick(0);
            screen->receiptList()->addbuttonClick(1);
        }
        // The counters run on through both rounds, so the values before the tap are kept and only
        // the increase is compared.
        const int posts = orderStatusPosts;
        const int applied = delivery.count(QStringLiteral("spot_delivery_apply"));
        delivery.script(QStringLiteral("spot_delivery_apply"), {QByteArray()});   // the answer is lost
        screen->btnOneOderClick();
        screen->btnBuyClick();
        ASSERT_TRUE(pumpUntil([&] { return !screen->isOrderInFlight() && !alertMessages().isEmpty(); }));
        settle();
        EXPECT_EQ(delivery.count(QStringLiteral("spot_delivery_apply")), applied + 1);
        EXPECT_EQ(alertMessages(), QStringList{unknown});
        // An order status post makes the other screens load their data again, which is how the
        // trader finds out whether the delisting stands. The trade status post would announce a
        // success and must not come.
        EXPECT_EQ(orderStatusPosts, posts + 1) << "the holdings and orders ask again";
        EXPECT_EQ(tradeStatusPosts, 0) << "never told as done";
        // Emptying the hands and the ticks is what keeps a second tap from repeating an order that
        // may have been accepted: the checks refuse the empty form.
        EXPECT_EQ(screen->hands()->text(), QString());
        EXPECT_TRUE(screen->receiptList()->ticked().isEmpty());
        EXPECT_EQ(host->presentedViewController(), screen);
        AlertController::dismissPresentedAlerts();
        // The second tap: the checks stop it, nothing goes out.
        screen->btnBuyClick();
        settle();
        // Should a confirmation sheet come up, it is cancelled; the count after it still shows
        // whether the tap alone sent something.
        if (card()) card()->cancelButton()->click();
        AlertController::dismissPresentedAlerts();
        settle();
        EXPECT_EQ(delivery.count(QStringLiteral("spot_delivery_apply")), applied + 1);
        screen->dismissViewController(false);
        settle();
    }
}

// ------------------------------------------------------------------------------ applications

TEST_F(ReactDeliveryTest, BuyerAppliesForTheWholeHolding)
{
    // The buyer's screen has no hands to type: the 3 of the holding are shown and sent as they
    // are. No receipts are named, so BII goes out empty.
    ReactM6Trading::openDeliveryApplication(holding("H5", "A1", "3", true), host);
    settle();
    auto* screen = qobject_cast<ReactM6_BuyApplyViewController*>(host->presentedViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->commodityName()->text(), QString::fromUtf8("白银"));
    EXPECT_EQ(screen->holdId()->text(), QStringLiteral("H5"));
    EXPECT_EQ(screen->holdQuity()->text(), QStringLiteral("3"));
    delivery.script(QStringLiteral("delivery_apply"), {result("delivery_apply", 0, QStringLiteral("申请已受理"))});
    screen->sendApply();
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_apply")) == 1 && !screen->isApplicationInFlight(); }));
    settle();
    EXPECT_EQ(sent("delivery_apply"), QStringLiteral("<U>t1</U><SI>5001</SI><HN>H5</HN><DQ>3</DQ><BII></BII>"));
    // The alert carries the server's own message here. The seller's screen shows a text of the
    // module instead, even when the server sends one.
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("申请已受理")});
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

// The seller's receipts: asked once for the holding, ticked twice off again, summed and
// counted; a confirmation on a mismatch sends nothing; a nearly whole sum passes.
TEST_F(ReactDeliveryTest, SellerNamesReceiptsCoveringTheGoods)
{
    // The screen asks for receipts as it opens, so the answer has to be scripted before that.
    delivery.script(QStringLiteral("delivery_bill_query"),
                    {listReply("delivery_bill_query", 0, receiptRows({{"R1", "12"}, {"R2", "17.6"}, {"R3", "5"}}))});
    ReactM6Trading::openDeliveryApplication(holding("H6", "A1", "3", false), host);
    settle();
    auto* screen = qobject_cast<ReactM6_SellAppleViewController*>(host->presentedViewController());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->receiptList()->receipts().size() == 3; }));
    // The query names the hands of the holding and the commodity. It is sent once, since the hands
    // cannot change on this form.
    EXPECT_EQ(sent("delivery_bill_query"), QStringLiteral("<U>t1</U><SI>5001</SI><DQ>3</DQ><COI>A1</COI>"));
    EXPECT_EQ(screen->tableViewHight(), 162);
    EXPECT_EQ(screen->tradeUtil()->text(), QStringLiteral("10.00"));
    // 3 hands of size 10 need 30, written without decimals when the product is whole, while the
    // contract size beside it is shown as 10.00.
    EXPECT_EQ(screen->tradeQuity()->text(), QStringLiteral("30"));
    EXPECT_EQ(screen->haveQutiy()->text(), QStringLiteral("0"));

    // A tick updates both figures at once: the sum of the quantities, 12, and the number of
    // receipts, 1.
    screen->addbuttonClick(0);
    EXPECT_EQ(screen->haveQutiy()->text(), QStringLiteral("12"));
    EXPECT_EQ(screen->haveTradeID()->text(), QStringLiteral("1"));
    // Short of 30: the confirmation says so and its confirm sends nothing.
    screen->sendApply();
    ASSERT_EQ(alertMessages(), QStringList{bundle("quite_tradeQuity_equal_BillQuity")});
    const Bundle main = Bundle::main();
    EXPECT_EQ(alertTitles(), QStringList{main.localizedString(QStringLiteral("promptInfo")) + u'|' +
                                         main.localizedString(QStringLiteral("cancelButtonTitile")) + u',' +
                                         main.localizedString(QStringLiteral("confirmButtonTitile"))});
    // Index 0 picks the confirm action, not the cancel that stands first among the displayed
    // titles. Even confirmed, an application short of its goods must not go out.
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(delivery.count(QStringLiteral("delivery_apply")), 0);

    screen->addbuttonClick(2);
    screen->addbuttonClick(2);   // twice: off again
    screen->addbuttonClick(1);   // 12 + 17.6 shows 30
    // 29.6 is shown as 30 and also passes as 30. The check follows what the trader reads, since a
    // form that shows 30 of 30 and still refuses could not be understood.
    EXPECT_EQ(screen->haveQutiy()->text(), QStringLiteral("30"));
    EXPECT_EQ(screen->haveTradeID()->text(), QStringLiteral("2"));
    delivery.script(QStringLiteral("delivery_apply"), {result("delivery_apply", 0, QStringLiteral("ok"))});
    screen->sendApply();
    ASSERT_EQ(alertMessages(), QStringList{bundle("quity_Trade_Apply")});
    // With the goods covered the alert is a real question, and the application is sent on its
    // confirm action.
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_apply")) == 1 && !screen->isApplicationInFlight(); }));
    settle();
    // The receipts are joined by semicolons in the order they were ticked. R3 was ticked and
    // unticked, so it is missing.
    EXPECT_EQ(sent("delivery_apply"), QStringLiteral("<U>t1</U><SI>5001</SI><HN>H6</HN><DQ>3</DQ><BII>R1;R2;</BII>"));
    // The reply said "ok", but the seller is shown the module's own success text.
    EXPECT_EQ(alertMessages(), QStringList{bundle("delivery_application_success")});
}

// The gate that offers an application and the screen that sends it read the hands one way,
// as the 64-bit whole number they are: a holding of 20 digits, of 2.5 hands, or with its
// quantity left out is offered nothing, and a screen opened for one anyway shows "--" and
// sends nothing (never <DQ>0</DQ>, which the centre refuses). Every digit of a 19-digit
// holding shows and goes out.
TEST_F(ReactDeliveryTest, HandsReadOneWayForTheOfferAndTheApplication)
{
    // A 64-bit signed number ends at 9223372036854775807, so the 20-digit holding does not fit
    // while the 19-digit one does. "5.00" is a whole number in spite of its decimals and is read
    // as 5; "2.5" is not, and is neither rounded nor cut.
    const struct {
        const char* hands;
        const char* shown;   // nullptr: nothing offered
    } cases[] = {
        {"12345678901234567890", nullptr}, {"2.5", nullptr}, {"", nullptr}, {"abc", nullptr}, {"0", nullptr},
        {"1234567890123456789", "1234567890123456789"}, {"5.00", "5"}, {"100000", "100000"},
    };
    delivery.script(QStringLiteral("delivery_apply"), {result("delivery_apply", 0, QStringLiteral("ok"))});
    int applied = 0;
    for (const auto& c : cases) {
        for (const bool buy : {true, false}) {
            SCOPED_TRACE(std::string(c.hands) + (buy ? " buyer" : " seller"));
            const QuoteTrade_HoldingDetailsInfo held = holding("H8", "A1", c.hands, buy);
            // The gate is asked about the same holding that the screen is opened with, so the two
            // cannot drift apart in how they read the hands unnoticed.
            EXPECT_EQ(ReactM6Trading::deliveryApplicable(held), c.shown != nullptr);
            // The count is taken before the screen opens, because opening it may already send the
            // query.
            const int billQueries = delivery.count(QStringLiteral("delivery_bill_query"));
            delivery.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, QString())});
            // The screen is opened whatever the gate said. It must hold on its own, since its
            // figures and its button are checked for unusable hands as well.
            ReactM6Trading::openDeliveryApplication(held, host);
            settle();
            auto* screen = qobject_cast<ReactM6_DeliveryApplyVC*>(host->presentedViewController());
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->holdQuity()->text(), c.shown ? QLatin1String(c.shown) : QLatin1String("--"));
            EXPECT_EQ(screen->applyButton()->isEnabled(), c.shown != nullptr);
            if (!buy && c.shown) {
                EXPECT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_bill_query")) == billQueries + 1; }))
                    << "the receipts for the hands";
            } else if (!buy) {
                // A query that must not come cannot be waited for, so the events get a short fixed
                // time to show one.
                pumpFor(50);
                EXPECT_EQ(delivery.count(QStringLiteral("delivery_bill_query")), billQueries) << "no receipts for no hands";
            }
            if (!c.shown) {
                // The button is disabled, so the method is called directly. The refusal has to sit
                // in the sending itself and not just in the button.
                screen->sendApply();
                settle();
                EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
                EXPECT_EQ(delivery.count(QStringLiteral("delivery_apply")), applied) << "nothing goes out";
            } else if (buy) {
                // Only the buyer sends in this loop: the seller was given an empty receipt list
                // and has nothing to cover the goods with.
                delivery.script(QStringLiteral("delivery_apply"), {result("delivery_apply", 0, QStringLiteral("ok"))});
                screen->sendApply();
                ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_apply")) == applied + 1; }));
                ++applied;
                // The request of this round is the last one, at index applied - 1. The hands in it
                // must be the text the form showed, digit for digit.
                EXPECT_EQ(sent("delivery_apply", applied - 1),
                          QStringLiteral("<U>t1</U><SI>5001</SI><HN>H8</HN><DQ>%1</DQ><BII></BII>").arg(QLatin1String(c.shown)));
                ASSERT_TRUE(pumpUntil([&] { return !screen->isApplicationInFlight(); }));
            }
            AlertController::dismissPresentedAlerts();
            screen->dismissViewController(false);
            settle();
        }
    }
}

// The seller's goods needed (contract size x hands) are written from their own digits:
// 40000 hands of 2.5 need 100000 (once "1e+05"), a size of 19 digits keeps all of them.
TEST_F(ReactDeliveryTest, SellerWritesTheGoodsNeededFromTheirOwnDigits)
{
    // The size is written into the commodity that the memory shares with the test, so the screen
    // opened next works with it. Each call opens a form, reads the goods needed and closes it
    // again.
    const auto needed = [&](const QString& size, const char* hands) {
        a1->ctrtSize = size;
        delivery.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, QString())});
        ReactM6Trading::openDeliveryApplication(holding("H9", "A1", hands, false), host);
        settle();
        auto* screen = qobject_cast<ReactM6_SellAppleViewController*>(host->presentedViewController());
        // The fatal assertions of gtest cannot be used in a function that returns a value, so a
        // missing screen is reported through a text that matches no expected figure.
        if (!screen) return QStringLiteral("<no screen>");
        const QString text = screen->tradeQuity()->text();
        AlertController::dismissPresentedAlerts();
        screen->dismissViewController(false);
        settle();
        return text;
    };
    // With one hand the goods needed equal the contract size, so the shared table of quantity
    // texts can be used as it stands.
    for (const auto& c : test::kQuantityTextCases) EXPECT_EQ(needed(QLatin1String(c.sent), "1"), QLatin1String(c.shown)) << c.sent;
    EXPECT_EQ(needed(QStringLiteral("2.5"), "40000"), QStringLiteral("100000"));
    // The product has 19 digits. A double would have to round it, and its final digits would no
    // longer be those of the sum the seller has to reach.
    EXPECT_EQ(needed(QStringLiteral("10"), "123456789012345678"), QStringLiteral("1234567890123456780"));
    EXPECT_EQ(needed(QStringLiteral("10"), "20000"), QStringLiteral("200000"));
}

// The goods needed are the exact product of the contract size's digits and the hands: a
// double makes 0.1 x 3 into 0.30000000000000004 and drops the last digits of a product past
// 2^53, and the form would ask the seller for goods no receipt holds.
TEST_F(ReactDeliveryTest, SellerNeedsTheExactProductOfSizeAndHands)
{
    // 2.5 x 3602879701896397 is 9007199254740992.5, half a unit past 2^53, where doubles no longer
    // hold halves. "0.07" x 100 must come out as a plain 7 without trailing digits, and the comma
    // in "1,000.25" is read as a group separator, giving 4001 for 4 hands.
    const struct {
        const char* size;
        const char* hands;
        const char* needed;
    } cases[] = {
        {"0.1", "3", "0.3"},
        {"1.1", "3", "3.3"},
        {"0.07", "100", "7"},
        {"0.3", "3", "0.9"},
        {"2.5", "3602879701896397", "9007199254740992.5"},
        {"0.5", "1234567890123456789", "617283945061728394.5"},
        {"1,000.25", "4", "4001"},
        {"3", "1234567890123456789", "3703703670370370367"},
    };
    for (const auto& c : cases) {
        a1->ctrtSize = QString::fromUtf8(c.size);
        delivery.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, QString())});
        ReactM6Trading::openDeliveryApplication(holding("H9", "A1", c.hands, false), host);
        settle();
        auto* screen = qobject_cast<ReactM6_SellAppleViewController*>(host->presentedViewController());
        ASSERT_NE(screen, nullptr) << c.size << " x " << c.hands;
        EXPECT_EQ(screen->tradeQuity()->text(), QString::fromUtf8(c.needed)) << c.size << " x " << c.hands;
        // The screen is closed before the next case, since host can present the next form only
        // after this one has gone.
        screen->dismissViewController(false);
        settle();
    }
}

// The seller's form shows a holding and the goods it needs of 16 digits and more whole at
// every phone width.
TEST_F(ReactDeliveryTest, SellerShowsLongQuantitiesWholeAtEveryPhoneWidth)
{
    // Half of a 19-digit holding gives 617283945061728394.5, a text of 20 characters that stands
    // on the same form as the 19 digits of the holding.
    a1->ctrtSize = QStringLiteral("0.5");
    delivery.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, QString())});
    ReactM6Trading::openDeliveryApplication(holding("H9", "A1", "1234567890123456789", false), host);
    settle();
    auto* screen = qobject_cast<ReactM6_SellAppleViewController*>(host->presentedViewController());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->tradeQuity()->text(), QStringLiteral("617283945061728394.5"));
    for (int width : {320, 375, 390, 430}) {
        SCOPED_TRACE(width);
        // Only the width changes; settling lets the layout catch up before anything is measured.
        window->resize(width, window->height());
        settle();
        // The screen must have followed the window. Were it to keep its old width, the checks
        // below would pass without testing the narrow phones.
        ASSERT_EQ(screen->width(), width);
        EXPECT_TRUE(test::showsWholeText(*screen->tradeQuity()));
        EXPECT_TRUE(test::showsWholeText(*screen->holdQuity()));
    }
    screen->dismissViewController(false);
    settle();
}

// A fractional contract size: 3 hands of 2.5 need 7.5, which a whole-number text could
// never match; receipts of 2.5 and 5 cover it.
TEST_F(ReactDeliveryTest, SellerOfAFractionalContract)
{
    delivery.script(QStringLiteral("delivery_bill_query"),
                    {listReply("delivery_bill_query", 0, receiptRows({{"F1", "2.5"}, {"F2", "5"}}))});
    ReactM6Trading::openDeliveryApplication(holding("H7", "F3", "3", false), host);
    settle();
    auto* screen = qobject_cast<ReactM6_SellAppleViewController*>(host->presentedViewController());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->receiptList()->receipts().size() == 2; }));
    // 2.5 x 3 keeps its fraction. The receipts of 2.5 and 5 add up to the same 7.5, so the form
    // gets as far as its confirmation question.
    EXPECT_EQ(screen->tradeQuity()->text(), QStringLiteral("7.5"));
    screen->addbuttonClick(0);
    screen->addbuttonClick(1);
    screen->sendApply();
    EXPECT_EQ(alertMessages(), QStringList{bundle("quity_Trade_Apply")});
}

// An application whose answer comes after the trader closed its screen is still told:
// the acceptance as its alert, a refusal as its message, a re-logon code on the module's
// re-logon road, a lost answer as an unknown outcome with the holdings asked again.
TEST_F(ReactDeliveryTest, ApplicationAnsweredAfterItsScreenLeft)
{
    // The module's own text for a lost answer, else the trade kit's.
    const QString moduleUnknown = profile.module.bundle().localizedString(InFlightLock::kUnknownOutcomeKey);
    // localizedString() returns the key itself when a bundle lacks the text, so comparing with the
    // key tells whether the module has wording of its own.
    const QString unknown = moduleUnknown != InFlightLock::kUnknownOutcomeKey
                                ? moduleUnknown
                                : Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    // The alerts and re-logon messages are the ones that one round must add, and statusPosts is
    // the expected increase of the order status counter. Just the lost answer raises it, because
    // its outcome has to be looked up again.
    struct Case {
        const char* name;
        bool buyer;
        QByteArray reply;
        QStringList alerts;
        QStringList reLogons;
        int statusPosts;
    } cases[] = {
        {"buyer accepted", true, result("delivery_apply", 0, QStringLiteral("申请已受理")), {"申请已受理"}, {}, 0},
        {"seller accepted", false, result("delivery_apply", 0), {bundle("delivery_application_success")}, {}, 0},
        {"refused", true, result("delivery_apply", -3, QStringLiteral("持仓已冻结")), {"持仓已冻结"}, {}, 0},
        {"answer lost", true, QByteArray(), {unknown}, {}, 1},
        // Last: it ends the module's session.
        {"re-logon code", true, result("delivery_apply", -102130040002, QStringLiteral("请重新登录")), {}, {"请重新登录"}, 0},
    };
    // A single receipt of 30 covers 3 hands of size 10, so the seller's rounds need one tick.
    delivery.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, receiptRows({{"R1", "30"}}))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int posts = orderStatusPosts;
        const QStringList reLogonsBefore = facade.reLogonMessages();
        delivery.script(QStringLiteral("delivery_apply"), {c.reply});
        ReactM6Trading::openDeliveryApplication(holding("H5", "A1", "3", c.buyer), host);
        settle();
        QPointer<ReactM6_DeliveryApplyVC> screen = qobject_cast<ReactM6_DeliveryApplyVC*>(host->presentedViewController());
        ASSERT_TRUE(screen);
        const int applied = delivery.count(QStringLiteral("delivery_apply"));
        // Holding the answer opens the gap in which the screen can be closed. The hold is set
        // before the application is sent, or the answer could win the race.
        delivery.hold(QStringLiteral("delivery_apply"));
        // The seller has to tick the receipt and confirm the question first, while the buyer's
        // application goes out directly.
        if (auto* seller = qobject_cast<ReactM6_SellAppleViewController*>(screen.data())) {
            ASSERT_TRUE(pumpUntil([&] { return seller->receiptList()->receipts().size() == 1; }));
            seller->addbuttonClick(0);
            seller->sendApply();
            ASSERT_TRUE(AlertController::topAlert());
            AlertController::topAlert()->pressAction(0);
        } else {
            screen->sendApply();
        }
        ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_apply")) == applied + 1; }));
        screen->cancelButton();
        // The QPointer turns null when the screen has been deleted. Waiting for that, and not
        // merely for a hidden screen, means that the answer arrives with no screen object left to
        // handle it.
        ASSERT_TRUE(pumpUntil([&] { return !screen; })) << "the screen is gone before the answer";
        delivery.release();
        // The re-logon round shows no alert, so the wait ends on either sign: an alert or a new
        // message to the host.
        ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty() || facade.reLogonMessages() != reLogonsBefore; }));
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        // The messages of earlier rounds are cut off, leaving those that this answer caused.
        EXPECT_EQ(facade.reLogonMessages().mid(reLogonsBefore.size()), c.reLogons);
        EXPECT_EQ(orderStatusPosts, posts + c.statusPosts);
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// A lost answer leaves the screen open without a second application: the buyer's apply is
// off for good, the seller's ticks are gone and the receipts asked again.
TEST_F(ReactDeliveryTest, LostApplicationAnswerOffersNoSecond)
{
    for (const bool buyer : {true, false}) {
        SCOPED_TRACE(buyer ? "buyer" : "seller");
        delivery.script(QStringLiteral("delivery_bill_query"), {listReply("delivery_bill_query", 0, receiptRows({{"R1", "30"}}))});
        delivery.script(QStringLiteral("delivery_apply"), {QByteArray()});
        ReactM6Trading::openDeliveryApplication(holding("H5", "A1", "3", buyer), host);
        settle();
        auto* screen = qobject_cast<ReactM6_DeliveryApplyVC*>(host->presentedViewController());
        ASSERT_TRUE(screen);
        auto* seller = qobject_cast<ReactM6_SellAppleViewController*>(screen);
        // The opening query is counted here once its list is in, so that the query made after the
        // lost answer can be told from it.
        int queries = 0;
        if (seller) {
            ASSERT_TRUE(pumpUntil([&] { return seller->receiptList()->receipts().size() == 1; }));
            queries = delivery.count(QStringLiteral("delivery_bill_query"));
            seller->addbuttonClick(0);
            seller->sendApply();
            AlertController::topAlert()->pressAction(0);
        } else {
            screen->sendApply();
        }
        ASSERT_TRUE(pumpUntil([&] { return !screen->isApplicationInFlight() && !alertMessages().isEmpty(); }));
        settle();
        // The count runs on from the buyer's round into the seller's, so the value reached here is
        // kept and compared at the end.
        const int applied = delivery.count(QStringLiteral("delivery_apply"));
        ASSERT_GE(applied, 1);
        AlertController::dismissPresentedAlerts();
        // The screen remembers that it does not know the outcome. Its button goes off because the
        // application may already be with the server, and a second one would ask for the same
        // holding again.
        EXPECT_TRUE(screen->isOutcomeUnknown());
        EXPECT_FALSE(screen->applyButton()->isEnabled());
        if (seller) {
            EXPECT_TRUE(seller->receiptList()->ticked().isEmpty());
            EXPECT_EQ(seller->haveQutiy()->text(), QStringLiteral("0"));
            EXPECT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_bill_query")) > queries; }))
                << "the receipts are asked again";
            // The seller ticks the receipt once more, so the form would be complete again and
            // something other than a missing receipt has to stop the application.
            seller->addbuttonClick(0);
        }
        // The call goes past the disabled button, and the alert that may follow is confirmed too.
        // Neither may raise the count.
        screen->sendApply();
        settle();
        if (AlertController::topAlert()) AlertController::topAlert()->pressAction(0);
        settle();
        EXPECT_EQ(delivery.count(QStringLiteral("delivery_apply")), applied);
        AlertController::dismissPresentedAlerts();
        screen->cancelButton();
        settle();
    }
}

// ------------------------------------------------------------------------------ application list

// Numeric order, the state texts and actions, the dash rule, one expanded row.
TEST_F(ReactDeliveryTest, ApplicationListRows)
{
    // The rows come in the order 9, 100, 10, so the list has to sort them by number itself. Row
    // 100 is the one with a fee and the sell side.
    delivery.script(QStringLiteral("delivery_query"),
                    {listReply("delivery_query", 0,
                               applicationRow("9", "0") + applicationRow("100", "2", "3.5", "2") + applicationRow("10", "3"))});
    auto* list = new ReactM6_TradeApplyVC;
    nav->pushViewController(list, false);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }));
    settle();
    EXPECT_EQ(sent("delivery_query"), QStringLiteral("<U>t1</U><SI>5001</SI>"));
    QStringList ids, states;
    for (int i = 0; i < 3; ++i) {
        ids << list->cell(i)->label(QStringLiteral("applyID"))->text();
        states << list->cell(i)->label(QStringLiteral("deliveryStatus"))->text();
    }
    EXPECT_EQ(ids, (QStringList{"100", "10", "9"}));
    EXPECT_EQ(states, (QStringList{"等待客户付款", "客户违约", "已申请"}));
    // isVisibleTo() asks whether the button would show if its cell did, so the answer does not
    // depend on the cell being on screen.
    EXPECT_TRUE(list->cell(0)->payCancleButton()->isVisibleTo(list->cell(0)));
    EXPECT_EQ(list->cell(0)->payCancleButton()->title(), QStringLiteral("付款"));
    EXPECT_FALSE(list->cell(1)->payCancleButton()->isVisibleTo(list->cell(1)));
    // The same button serves both actions: it pays in state 2 and withdraws in state 0, and in
    // state 3 it is hidden.
    EXPECT_EQ(list->cell(2)->payCancleButton()->title(), QStringLiteral("撤销"));
    ReactM6_TradeApplyCell* first = list->cell(0);
    EXPECT_EQ(first->label(QStringLiteral("deliveryFee"))->text(), QStringLiteral("3.5"));
    EXPECT_EQ(list->cell(1)->label(QStringLiteral("deliveryFee"))->text(), QStringLiteral("--"));
    EXPECT_EQ(first->label(QStringLiteral("penalty"))->text(), QStringLiteral("--"));
    EXPECT_EQ(first->label(QStringLiteral("deliveryMoney"))->text(), QStringLiteral("--"));
    EXPECT_EQ(first->label(QStringLiteral("deliveryMargin"))->text(), QStringLiteral("12.5"));
    // The row carries 3 hands, and A1 has the size 10, hence 30.00. The cell looks the size up in
    // the commodities, since the application does not bring it along.
    EXPECT_EQ(first->label(QStringLiteral("tradeDeliQuity"))->text(), QStringLiteral("30.00"));
    EXPECT_EQ(first->label(QStringLiteral("tradetype"))->text(), QStringLiteral("现货即期"));
    EXPECT_EQ(first->buySellImageName(), QStringLiteral("bluecircle.png"));
    // The time of an application is read whole at the phone's width, in a collapsed row too.
    first->resize(390, ReactM6_TradeApplyCell::kHeight);
    const Label* time = first->label(QStringLiteral("applyTime"));
    EXPECT_EQ(time->text(), QStringLiteral("2026-12-14 10:00:00"));
    // A label that cannot fit its text would still return it whole from text(), so the width of
    // the text is measured in the font really used and compared with the label.
    EXPECT_LE(QFontMetricsF(time->effectiveFont()).horizontalAdvance(time->text()), time->width());
    EXPECT_LE(time->geometry().bottom(), ReactM6_TradeApplyCell::kHeight);
    // One expanded row at a time.
    list->upDownButtonClick(0);
    list->upDownButtonClick(2);
    // Opening row 2 has closed row 0. A single index holds the open row, so two cannot be open
    // together, and -1 means none after the second tap on the same row.
    EXPECT_EQ(list->index(), 2);
    EXPECT_EQ(list->heightForRowAtIndexPath(nullptr, {0, 0}), ReactM6_TradeApplyCell::kHeight);
    EXPECT_EQ(list->heightForRowAtIndexPath(nullptr, {2, 0}), ReactM6_TradeApplyCell::kExpandedHeight);
    list->upDownButtonClick(2);
    EXPECT_EQ(list->index(), -1);
}

// The server's "no application" code is an empty list without an alert; another refusal
// keeps the list and shows its message.
TEST_F(ReactDeliveryTest, ApplicationListEmptyAndRefused)
{
    // The three replies answer the opening query and the two that follow, in this order.
    delivery.script(QStringLiteral("delivery_query"),
                    {listReply("delivery_query", 0, applicationRow("5", "6")),
                     result("delivery_query", -7, QStringLiteral("系统忙")),
                     result("delivery_query", ReactM6DeliveryScreens::kNoApplications, QStringLiteral("没有交收申请"))});
    auto* list = new ReactM6_TradeApplyVC;
    nav->pushViewController(list, false);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }));
    list->queryOrderData();
    ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("系统忙")});
    // The refused query must not wipe the list: the one row loaded before is still there.
    EXPECT_EQ(list->dataArray().size(), 1);
    AlertController::dismissPresentedAlerts();
    list->queryOrderData();
    // The code for "no applications" comes as a failure with a message, yet it is treated as an
    // answer: the rows go, the message is not shown, and the header of the empty list appears.
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().isEmpty(); }));
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_TRUE(list->headerView()->isVisible());
}

// Payment and withdrawal act on the application shown at the tap, though a pull reordered
// the list before the confirmation; success asks the list again.
TEST_F(ReactDeliveryTest, PayAndWithdrawTheApplicationTapped)
{
    delivery.script(QStringLiteral("delivery_query"),
                    {listReply("delivery_query", 0, applicationRow("20", "2") + applicationRow("10", "0")),
                     listReply("delivery_query", 0, applicationRow("30", "0") + applicationRow("20", "2") + applicationRow("10", "0"))});
    auto* list = new ReactM6_TradeApplyVC;
    nav->pushViewController(list, false);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2; }));
    settle();
    list->payCanCelClick(0);   // 20, waiting for payment
    ASSERT_EQ(alertMessages(), QStringList{bundle("If_payment_is_determined")});
    list->queryOrderData();    // a pull puts 30 first meanwhile
    // Waiting for three rows makes sure that row 0 is now application 30 when the confirmation is
    // pressed.
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }));
    delivery.script(QStringLiteral("payment"), {result("payment", 0)});
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("payment")) == 1 && !list->isRequestInFlight(); }));
    // The document names 20, the application that was tapped, and not 30, which has taken its row.
    // The confirmation must hold on to the application and not to a row number.
    EXPECT_EQ(sent("payment"), QStringLiteral("<U>t1</U><SI>5001</SI><DN>20</DN>"));
    // The third query follows the opening one and the pull. It is the one that a successful
    // payment starts.
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_query")) == 3; })) << "asked again";
    settle();
    EXPECT_EQ(alertMessages(), QStringList{bundle("payment_is_determined_success")});
    AlertController::dismissPresentedAlerts();

    // A refused withdrawal keeps the list and asks nothing more.
    list->payCanCelClick(2);   // 10, applied for
    ASSERT_EQ(alertMessages(), QStringList{bundle("Whether_determine_to_cancel_delivery_application")});
    delivery.script(QStringLiteral("delivery_withdraw"), {result("delivery_withdraw", -9, QStringLiteral("不能撤销"))});
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return delivery.count(QStringLiteral("delivery_withdraw")) == 1 && !list->isRequestInFlight(); }));
    settle();
    EXPECT_EQ(sent("delivery_withdraw"), QStringLiteral("<U>t1</U><SI>5001</SI><DN>10</DN>"));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("不能撤销")});
    // The count stays at 3, because a refusal changes nothing on the server that would need
    // loading.
    EXPECT_EQ(delivery.count(QStringLiteral("delivery_query")), 3);
    // A state without an action asks nothing.
    AlertController::dismissPresentedAlerts();
    // Row 99 lies past the three rows. A tap with no application behind it has to return without
    // an alert.
    list->payCanCelClick(99);
    EXPECT_TRUE(alertMessages().isEmpty());
}

// The confirmations of a payment and of a withdrawal go with the session the list was
// shown in: when trade management raises its logon-again alert they close first, sending
// nothing; a tap that reaches one after the trader has logged on again sends nothing on the
// new session and says the old one has ended.
TEST_F(ReactDeliveryTest, ApplicationConfirmationsGoWithTheirSession)
{
    // With the two applications below, row 0 is number 20 waiting for payment and row 1 is number
    // 10 that can be withdrawn, so each protocol is reached through its own row.
    const struct {
        const char* name;
        const char* protocol;
        int row;
    } cases[] = {{"payment", "payment", 0}, {"withdrawal", "delivery_withdraw", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString protocol = QLatin1String(c.protocol);
        delivery.script(QStringLiteral("delivery_query"),
                        {listReply("delivery_query", 0, applicationRow("20", "2") + applicationRow("10", "0"))});
        delivery.script(protocol, {result(c.protocol, 0)});
        auto* list = new ReactM6_TradeApplyVC;
        nav->pushViewController(list, false);
        // The rows can be there while the list is still busy; the indicator has to be gone as well
        // before a row is tapped.
        ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2 && !list->isActivityIndicatorShown(); }));
        settle();

        list->payCanCelClick(c.row);
        // The alert may be deleted when it closes, so it is held in a QPointer, and the wait
        // accepts a deleted alert or one that is no longer presented.
        QPointer<AlertController> asked = AlertController::topAlert();
        ASSERT_TRUE(asked);
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        ASSERT_TRUE(pumpUntil([&] { return !asked || !AlertController::presentedAlerts().contains(asked.data()); }))
            << "the confirmation closed before the logon-again alert";
        settle();
        EXPECT_EQ(delivery.count(protocol), 0);

        list->payCanCelClick(c.row);
        QPointer<AlertController> confirmation = AlertController::topAlert();
        ASSERT_TRUE(confirmation);
        // The second tap must have raised an alert of its own, not brought back the one closed by
        // the notification.
        ASSERT_NE(confirmation.data(), asked.data());
        const QString ended = ConfirmationSession::endedText(profile.module);
        // Logged on again: the module's next session.
        memory->dispose();
        // After the old memory has been disposed of, asking for the profile again gives the
        // module's next session. The confirmation on screen still belongs to the one before.
        memory = QuoteTrade_MemoryData::forProfile(profile);
        memory->initializeData();
        auto session = sessionOf(QStringLiteral("t1"));
        session.secondHttpTrade = std::make_shared<HttpTrade>(delivery.url());
        memory->setSession(session);
        ASSERT_TRUE(confirmation);
        // The press must really reach the alert, or the missing request would prove nothing.
        ASSERT_TRUE(confirmation->pressAction(0));
        // The trader is told that the old session has ended. The user is the same in both
        // sessions, so the user ID alone could not tell them apart.
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == ended; }));
        settle();
        EXPECT_EQ(delivery.count(protocol), 0) << "nothing sent on the new session";
        AlertController::dismissPresentedAlerts();
        nav->popViewController(false);
        settle();
    }
}

// A payment or withdrawal whose answer is lost after it went out may have been done: the
// trader hears the outcome is unknown, the list asks again at once, and no row takes a tap
// until that answer is in; then the rows stand as the server holds them and take taps again.
TEST_F(ReactDeliveryTest, ALostRowActionHoldsTheRowsUntilTheListAnswers)
{
    const struct {
        const char* name;
        const char* protocol;
        int row;
    } cases[] = {{"payment", "payment", 0}, {"withdrawal", "delivery_withdraw", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString protocol = QLatin1String(c.protocol);
        delivery.script(QStringLiteral("delivery_query"),
                        {listReply("delivery_query", 0, applicationRow("20", "2") + applicationRow("10", "0"))});
        // The empty reply lets the request arrive and then drops the connection, which leaves open
        // whether the action was carried out.
        delivery.script(protocol, {QByteArray()});
        auto* list = new ReactM6_TradeApplyVC;
        nav->pushViewController(list, false);
        ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2 && !list->isActivityIndicatorShown(); }));
        settle();
        const int queries = delivery.count(QStringLiteral("delivery_query"));

        // The hold is set after the first list has been loaded. It keeps the new query unanswered,
        // so the time in which the rows are held lasts long enough to be examined.
        delivery.hold(QStringLiteral("delivery_query"));
        list->payCanCelClick(c.row);
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(0);
        ASSERT_TRUE(pumpUntil([&] {
            // The action must have gone out, its flight must have ended and the list query must
            // have started, though no answer to that query can have come yet.
            return delivery.count(protocol) == 1 && !list->isRequestInFlight() &&
                   delivery.count(QStringLiteral("delivery_query")) == queries + 1;
        })) << "the list is asked again at once";
        settle();
        const QString unknown = profile.module.bundle().localizedString(InFlightLock::kUnknownOutcomeKey);
        ASSERT_NE(unknown, InFlightLock::kUnknownOutcomeKey);
        EXPECT_EQ(alertMessages(), QStringList{unknown});
        AlertController::dismissPresentedAlerts();
        EXPECT_TRUE(list->areRowsHeld());
        // Both rows are held, not just the one tapped, because the list as a whole is out of date
        // until the server answers.
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(list->cell(i)->payCancleButton()->isEnabled()) << i;
        // A tap on either row meanwhile asks nothing.
        list->payCanCelClick(0);
        list->payCanCelClick(1);
        settle();
        EXPECT_TRUE(alertMessages().isEmpty());
        EXPECT_EQ(delivery.count(protocol), 1);

        // The new list is scripted before the release, so the held query is answered with it.
        // Application 20 is missing from it, which leaves one row.
        delivery.script(QStringLiteral("delivery_query"), {listReply("delivery_query", 0, applicationRow("10", "0"))});
        delivery.release();
        ASSERT_TRUE(pumpUntil([&] { return !list->areRowsHeld(); }));
        settle();
        ASSERT_EQ(list->dataArray().size(), 1);
        EXPECT_TRUE(list->cell(0)->payCancleButton()->isEnabled());
        // Row 0 is now application 10, so the tap asks about a withdrawal. The question proves
        // that the rows take taps again and that they follow the new list.
        list->payCanCelClick(0);
        EXPECT_EQ(alertMessages(), QStringList{bundle("Whether_determine_to_cancel_delivery_application")});
        AlertController::dismissPresentedAlerts();
        nav->popViewController(false);
        settle();
    }
}

// The immediate page's row and the listing detail open the delisting with delivery on the
// listing's side with the listing, its commodity chosen.
TEST_F(ReactDeliveryTest, OpenedFromTheListingsAndTheDetail)
{
    // F3 is chosen first, so that A1 as the current commodity afterwards can only come from
    // opening the sheet.
    memory->setCommodityInfo(f3);
    auto* page = new ReactM6_ExpireVC;
    nav->pushViewController(page, false);
    // The page's own query answered (no listings) before the poller's list comes.
    ASSERT_TRUE(pumpUntil([&] { return !page->headerView()->isHidden(); }));
    settle();
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kSpotListings,
                              ReactM6_MemoryData::ListingList{listingOf("A1", "1", "4", "4", "12.5", "M7")});
    settle();
    ASSERT_EQ(page->tableView()->numberOfSections(), 1);
    page->cell(0)->guapaiJiaoShouButton()->click();
    auto* screen = qobject_cast<ReactM6_GDBJSViewController*>(page->presentedViewController());
    ASSERT_NE(screen, nullptr);
    // The sheet takes the side "1" of the listing as the trader's side and gets the listing
    // itself, which its member ID shows.
    EXPECT_TRUE(screen->isbuy());
    EXPECT_EQ(screen->info()->listingMemberID, QStringLiteral("M7"));
    EXPECT_EQ(memory->commodityInfo()->commodityID, QStringLiteral("A1"));
    page->dismissViewController(false);
    settle();

    auto* detail = new ReactM6_ZPXQViewController;
    // The detail page passes on its own side, set to sell here, together with its listing. M8
    // tells this listing from the one used on the page before.
    detail->setIsBuy(false);
    detail->setVcType(QStringLiteral("现货即期"));
    detail->setInfo(listingOf("A1", "2", "4", "4", "12.5", "M8"));
    nav->pushViewController(detail, false);
    settle();
    detail->zhaipaiButton()->click();
    screen = qobject_cast<ReactM6_GDBJSViewController*>(detail->presentedViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isbuy());
    EXPECT_EQ(screen->info()->listingMemberID, QStringLiteral("M8"));
}

// ------------------------------------------------------------------------------ the sheets and the keyboard

namespace {
// Where a widget lies in its window.
QRect inWindow(const QWidget* w)
{
    // Mapping to window coordinates makes rectangles comparable between widgets that have
    // different parents, such as a button on the sheet and the keyboard panel.
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}
} // namespace

// Every delisting sheet of the market, with each of its fields: a click on the field opens
// the keyboard with its done bar, and the sheet stands on the bar, its buttons and the field
// in sight; the bar's done item ends the editing and takes the sheet back down. The bar lay
// over 取消 and the submit button, and its done item did not end the editing; the fields a
// sheet adds to the shared ones had no bar at all.
TEST_F(ReactDeliveryTest, EachSheetStandsOnTheKeyboardWhileAFieldIsEdited)
{
    // The fields are given by object name and looked up in the sheet. Both market sides are
    // listed, and the limit sheet has a price and a period besides the shared hands.
    const struct {
        const char* sheet;
        bool buy;
        QStringList fields;
    } sheets[] = {
        {ReactM6SpotScreens::kMarketDelisting, true, {"txHands", "txMaxDiffer"}},
        {ReactM6SpotScreens::kMarketDelisting, false, {"txHands", "txMaxDiffer"}},
        {ReactM6SpotScreens::kLimitDelisting, true, {"txHands", "tf_price", "theEffective"}},
        {ReactM6SpotScreens::kDeliveryDelisting, true, {"txHands", "txMaxDiffer"}},
    };
    for (const auto& s : sheets) {
        for (const QString& name : s.fields) {
            SCOPED_TRACE(std::string(s.sheet) + (s.buy ? " buy " : " sell ") + name.toStdString());
            // The listing is handed over for the delivery sheet alone; the other sheets open
            // without one.
            ReactM6SpotScreens::presentDelisting(host, s.sheet, s.buy,
                                                 QLatin1String(s.sheet) == QLatin1String(ReactM6SpotScreens::kDeliveryDelisting)
                                                     ? listingOf("A1", "2", "12", "5", "12.5", "M7")
                                                     : nullptr);
            settle();
            auto* sheet = qobject_cast<ViewController*>(host->presentedViewController());
            ASSERT_NE(sheet, nullptr);
            QWidget* form = sheet->findChild<QWidget*>(QStringLiteral("mainView"));
            auto* field = sheet->findChild<TextField*>(name);
            ASSERT_NE(form, nullptr);
            ASSERT_NE(field, nullptr);
            // A locked field (the price difference until its box is ticked) opens by its box.
            if (auto* box = sheet->findChild<Button*>(QStringLiteral("btnAllowMassage")); box && name == "txMaxDiffer")
                box->click();
            settle();
            const int windowBottom = window->height();
            // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
            // hence the + 1. The sheet has to start at the lower edge of the window, or its later
            // move would prove little.
            ASSERT_EQ(inWindow(form).bottom() + 1, windowBottom);

            tapOnTop(field, QPoint(5, 5));
            settle();
            QWidget* keyboard = InputViews::activePanel();
            ASSERT_NE(keyboard, nullptr);
            EXPECT_EQ(InputViews::activeField(), field);
            auto* bar = keyboard->findChild<UIKeyboardCustomView*>();
            ASSERT_NE(bar, nullptr);
            // The form's lower edge and the top of the keyboard must meet exactly: a gap would
            // show the page behind, and an overlap would cover the buttons.
            EXPECT_EQ(inWindow(form).bottom() + 1, inWindow(keyboard).top());
            // The two buttons are checked one by one, because a form moved to the right place
            // could still have laid them out under the panel.
            for (const char* button : {"cancelButton", "quickbutton"}) {
                auto* b = sheet->findChild<Button*>(QLatin1String(button));
                ASSERT_NE(b, nullptr) << button;
                EXPECT_FALSE(inWindow(b).intersects(inWindow(keyboard))) << button;
            }
            EXPECT_FALSE(inWindow(field).intersects(inWindow(keyboard)));

            // Done is given through the bar, as a tap on it would be. It has to end the editing,
            // close the panel and bring the sheet back to the window's edge.
            bar->toolbarButtonTap(bar->doneItem());
            settle();
            EXPECT_EQ(InputViews::activePanel(), nullptr);
            EXPECT_EQ(inWindow(form).bottom() + 1, windowBottom);
            sheet->dismissViewController(false);
            settle();
        }
    }
}
