// The sale M3 listings page's pick on a loopback M3 sale server: the count's step is the
// listing quote's MQ; the pick goes out as "order_submit" of mode "2" naming the listing at
// its price text as received; the listing-gone refusal closes the sheet once its alert has
// closed, any other refusal keeps the sheet for another try.
#include "ListingKit/Listing_QuoteTable.h"
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3TestSession.h"
#include "support/BoardPollFailureCases.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"


using namespace qorv;
using namespace qorv::test;

namespace {

QString bundleText(const char* key)
{
    return saleM3Profile().module.bundle().localizedString(QLatin1String(key));
}

class SaleM3BoardPickTest : public SaleM3SessionTest {
protected:
    void SetUp() override
    {
        SaleM3SessionTest::SetUp();
        // The frame makes its listing pages from the module's storyboard.
        SaleM3_Trade::registerScreens();
        servlet.script(QStringLiteral("sell_commodity_query"),
                       {protocolResult(QStringLiteral("sell_commodity_query"), 0, QString(), QStringLiteral("<C>1</C>"))});
        // The chart's year of prices: none.
        servlet.script(QStringLiteral("commodity_hisprice_query"),
                       {protocolResult(QStringLiteral("commodity_hisprice_query"), 0, QString(), QStringLiteral("<CNT>0</CNT>"))});
        // One sell listing of S3 at a price text with one decimal.
        const QString da = QStringLiteral("[{\"ON\":\"9001\",\"OP\":\"12.5\",\"OQ\":\"20\",\"SQ\":\"15\",\"BI\":\"M1\","
                                          "\"OT\":\"09:30\"}]");
        servlet.script(QStringLiteral("my_pending_order_query"),
                       {protocolResult(QStringLiteral("my_pending_order_query"), 0, QString(),
                                       QStringLiteral("<COI>S3</COI><SN>1</SN><EN>20</EN><IC>1</IC><T>1</T><ST>0</ST><DA>%1</DA>")
                                           .arg(da.toHtmlEscaped()))});
    }
    // The session, a listing quote of S3 with MQ 5, and S3's sell listings shown.
    SaleM3_DetilCommodityVC* openListings()
    {
        // The session alone, as a card's logon check loads it: no trading page asks anything.
        EXPECT_TRUE(runOnWorker([&] { return entry.isAllowLogin(trader(), url(), &host); }));
        EXPECT_TRUE(clock->waitForSleeps(1));
        const auto memory = SaleM3_MemoryData::GetInstance();
        auto q = std::make_shared<Listing_SellCommodityQueryInfo>();
        q->commodityID = QStringLiteral("S3");
        q->commodityName = QStringLiteral("白茶");
        q->minChangeQuantity = QStringLiteral("5");
        Listing_QuoteTable::merge(*memory, memory->epoch(), true, {q});
        auto* frame = new SaleM3_DetilMainCommodityViewController;
        frame->setFirstPageIndex(0);
        frame->setCommodityQuote(SaleM3_MemoryData::quotations()->quote(QStringLiteral("S3")));
        window->setRootViewController(new NavigationController(frame));
        settle();
        SaleM3_DetilCommodityVC* page = nullptr;
        EXPECT_TRUE(pumpUntil([&] { return (page = qobject_cast<SaleM3_DetilCommodityVC*>(frame->listingsPage(0))); }));
        if (!page) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 1; }, 10000))
            << servlet.count(QStringLiteral("my_pending_order_query"));
        return page;
    }
    // Types count in the pick sheet and submits; answers the alert's message (the refusal
    // of the count) or confirms the pick and answers the server's answer.
    QString pick(SaleM3_DetilCommodityVC* page, const char* count)
    {
        if (!page->pickSheet()) {
            page->pickOrderButtonClick(0);
            settle();
        }
        if (!page->pickSheet()) return QStringLiteral("(no sheet)");
        page->pickSheet()->pickOrderCountTF()->setText(QLatin1String(count));
        page->pickSheet()->buttonSubmitClick();
        settle();
        if (!page->affirmSheet()) return AlertController::topAlert() ? AlertController::topAlert()->message() : QString();
        const int sent = servlet.count(QStringLiteral("order_submit"));
        page->affirmSheet()->confirmBlock();
        pumpUntil([&] { return servlet.count(QStringLiteral("order_submit")) == sent + 1 && AlertController::topAlert(); }, 10000);
        return AlertController::topAlert() ? AlertController::topAlert()->message() : QStringLiteral("(no answer)");
    }
    void answerAlert()
    {
        if (AlertController::topAlert()) AlertController::topAlert()->pressAction(bundleText("confirmButtonTitile"));
        settle();
    }
};

} // namespace

TEST_F(SaleM3BoardPickTest, TheStepComesFromTheQuoteAndTheListingGoneRefusalClosesTheSheet)
{
    SaleM3_DetilCommodityVC* page = openListings();
    ASSERT_TRUE(page) << alertMessages().join(u' ').toStdString();

    // The commodity record names no step: the quote row's MQ of 5 decides.
    EXPECT_EQ(pick(page, "7"), bundleText("tfQuityIsErrorWithSpread"));
    answerAlert();
    EXPECT_EQ(servlet.count(QStringLiteral("order_submit")), 0);

    servlet.script(QStringLiteral("order_submit"),
                   {protocolResult(QStringLiteral("order_submit"), -1, QStringLiteral("资金不足")),
                    protocolResult(QStringLiteral("order_submit"), -1681, QStringLiteral("挂单已被摘走"))});
    EXPECT_EQ(pick(page, "10"), QStringLiteral("资金不足")) << alertMessages().join(u'|').toStdString();
    const QString o = QStringLiteral("order_submit");
    EXPECT_EQ(servlet.element(o, QStringLiteral("OPT")), "2");
    EXPECT_EQ(servlet.element(o, QStringLiteral("PN")), "9001");
    EXPECT_EQ(servlet.element(o, QStringLiteral("BUY_SELL")), "1") << "a pick of a sell listing buys";
    EXPECT_EQ(servlet.element(o, QStringLiteral("PRICE")), "12.5") << "the listing's price text as received";
    ASSERT_TRUE(page->pickSheet());
    EXPECT_EQ(page->pickSheet()->label(QStringLiteral("pendingOrderPriceLabel"))->text(), "12.5") << "shown as sent";
    EXPECT_EQ(servlet.element(o, QStringLiteral("QTY")), "10");
    answerAlert();
    ASSERT_TRUE(page->pickSheet() && page->pickSheet()->isVisible()) << "another refusal keeps the sheet";

    EXPECT_EQ(pick(page, "10"), QStringLiteral("挂单已被摘走"));
    EXPECT_TRUE(page->pickSheet() && page->pickSheet()->isVisible()) << "the sheet stays under the alert";
    answerAlert();
    EXPECT_TRUE(pumpUntil([&] { return !page->pickSheet() || !page->pickSheet()->isVisible(); }))
        << "the listing is gone: its sheet closes with the alert";
}

// A pick refused without words is told all the same, and its button runs what the code
// asks: the listing gone is told in the module's own words and closes the sheet, so no
// second confirm picks again; any other code is a plain refusal naming it, the sheet kept
// with its count for another try.
TEST_F(SaleM3BoardPickTest, APickRefusedWithoutWordsIsToldAndItsButtonRunsItsBlock)
{
    const struct {
        const char* name;
        qint64 code;
        QString told;
        bool closes;
    } rows[] = {
        // In this order, on one sheet: the first keeps it for the second.
        {"another refusal", -1, Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("outcomeRefusedWithoutWords")).arg(-1), false},
        {"the listing gone", -1681, bundleText("retCode-1681"), true},
    };
    ASSERT_NE(bundleText("retCode-1681"), QStringLiteral("retCode-1681")) << "the module has words for the code";
    SaleM3_DetilCommodityVC* page = openListings();
    ASSERT_TRUE(page) << alertMessages().join(u' ').toStdString();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = servlet.count(QStringLiteral("order_submit"));
        servlet.script(QStringLiteral("order_submit"), {protocolResult(QStringLiteral("order_submit"), row.code, QString())});
        EXPECT_EQ(pick(page, "10"), row.told);
        EXPECT_EQ(servlet.count(QStringLiteral("order_submit")), before + 1);
        answerAlert();
        if (row.closes) {
            EXPECT_TRUE(pumpUntil([&] { return !page->pickSheet() || !page->pickSheet()->isVisible(); }))
                << "the button closes the sheet";
        } else {
            ASSERT_TRUE(page->pickSheet() && page->pickSheet()->isVisible());
            EXPECT_EQ(page->pickSheet()->pickOrderCountTF()->text(), "10") << "kept for another try";
        }
        settle();
        EXPECT_EQ(servlet.count(QStringLiteral("order_submit")), before + 1) << "nothing more goes out";
        EXPECT_EQ(alertMessages(), QStringList{});
    }
}

// A pick whose answer is lost after it went out may have been taken: the sheet stays for
// the trader to read the listings again, but without the count, so that a second confirm
// cannot pick the same listing twice; the listings are asked again.
TEST_F(SaleM3BoardPickTest, APickWhoseAnswerIsLostLeavesNoCountToSendAgain)
{
    SaleM3_DetilCommodityVC* page = openListings();
    ASSERT_TRUE(page) << alertMessages().join(u' ').toStdString();
    servlet.script(QStringLiteral("order_submit"), {QByteArray()});
    const int listingsAsked = servlet.count(QStringLiteral("my_pending_order_query"));
    pick(page, "10");
    ASSERT_EQ(servlet.count(QStringLiteral("order_submit")), 1);
    ASSERT_TRUE(page->pickSheet()) << "the sheet stays under the alert";
    EXPECT_TRUE(page->pickSheet()->pickOrderCountTF()->text().isEmpty());
    EXPECT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("my_pending_order_query")) > listingsAsked; }, 10000));
    answerAlert();
    // Confirming again is refused for the missing count: nothing more goes out.
    page->pickSheet()->buttonSubmitClick();
    settle();
    if (page->affirmSheet()) page->affirmSheet()->confirmBlock();
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("order_submit")), 1);
}

// A pick sheet does not outlive its listings page: once the page leaves the screen (another
// screen pushed over it, the module closed), the sheet goes with it instead of offering a
// listing the trader no longer sees.
TEST_F(SaleM3BoardPickTest, ThePickSheetLeavesWithItsListingsPage)
{
    SaleM3_DetilCommodityVC* page = openListings();
    ASSERT_TRUE(page) << alertMessages().join(u' ').toStdString();
    page->pickOrderButtonClick(0);
    settle();
    ASSERT_TRUE(page->pickSheet() && page->pickSheet()->isVisible());
    page->navigationController()->pushViewController(new ViewController, false);
    settle();
    EXPECT_TRUE(pumpUntil([&] { return !page->pickSheet() || !page->pickSheet()->isVisible(); }));
    EXPECT_EQ(servlet.count(QStringLiteral("order_submit")), 0);
}

// The board (card key 5) on the session's one quotation poller: every poll failing for a
// minute is one alert where the market tells it (a refusal; a transport failure it only
// logs), and after one press the trader leaves the board, whose hold on the poller goes.
TEST_F(SaleM3BoardPickTest, AMinuteOfFailingBoardPollsIsOneAlertAndThePageCanBeLeft)
{
    boardpolls::everyCaseOnANewStack(
        saleM3Profile().module.moduleKey(), QStringLiteral("sell_commodity_query"), false,
        [&] { return runOnWorker([&] { return entry.gotoSaleCommodityByTraderVO(trader(), 5, url(), &host); }); },
        servlet, *clock, *window);
}
