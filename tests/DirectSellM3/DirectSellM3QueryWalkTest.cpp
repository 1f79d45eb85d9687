// The direct-sell M3 query page and delivery declarations against the built demo exchange
// serving an M3 market: after a listing and a pick, the trader opens all nine queries from
// the main frame's menu, filters the listing orders and the deals by side, goes from a
// holding to its quotation and to a preset order page, then declares from the card's
// declaration key, withdraws the declaration and finds it in the declaration query.
#include "DirectSellM3WalkFixture.h"
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_Delay.h"
#include "DirectSellM3/DirectSellM3_OrderEntry.h"
#include "DirectSellM3/DirectSellM3_Query.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "HttpTrade/Record.h"
#include "DirectSellM3/DirectSellM3_Records.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Walks one trader's session through the real screens, with a test host standing in for trade
// management. The fixture class holds the host and the module entry, and its helpers post another
// member's listing, confirm order sheets and move between the menu and its pages. The single test
// is one long chain: the listing and pick made first supply the rows that the later queries, the
// holding shortcuts and the preset sell page rely on. Replies arrive asynchronously, so nearly
// every step pumps until a visible result appears before reading it.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Looks the key up in the module's own string bundle, so expected messages follow the module's
// wording instead of literals repeated in the test.
QString text(const char* key)
{
    return directSellM3Profile().module.bundle().localizedString(QString::fromLatin1(key));
}

// Trade management answering a quotation screen for every commodity.
class QuotingHost : public RecordingHost {
public:
    // Records the commodity asked for and hands back a fresh blank screen, so the caller has
    // something to push and the test can check both the request and the navigation.
    ViewController* gotoQuotation(const TradeVO& trade) override
    {
        asked.append(trade.commodityID);
        return new ViewController;
    }
    QStringList asked;
};

// Adds to the shared walk fixture the steps repeated in the test: a raw order from a second
// member, the confirm-and-wait cycle, and opening and leaving a query page.
class DirectSellM3QueryWalkTest : public DirectSellM3WalkTest {
protected:
    // Another member lists a sell of the commodity at the price; its order number.
    QString listSell(const TraderVO& member, const QString& commodityID, const QString& price)
    {
        HttpTrade transport(url);
        DirectSellM3_OrderSubmitRequsetVO request;
        request.userID = member.traderID;
        request.sessionID = member.sessionID;
        request.commodityID = commodityID;
        // Side "2" is sell, the same code the listing filter is checked against later; order mode
        // "1" below makes this a listing, where "2" would be a pick.
        request.bsFlag = QStringLiteral("2");
        request.orderType = QStringLiteral("1");
        request.orderPrice = price;
        request.orderQuantitiy = QStringLiteral("1");
        request.orderMode = QStringLiteral("1");
        // The request goes straight through the transport with the other member's session,
        // bypassing the screens, which belong to the trader who is walking.
        const auto reply = runOnWorker([&] {
            return transport.awaitAction<M3Trade_OrderSubmitResponseVO>(
                std::make_shared<const DirectSellM3_OrderSubmitRequsetVO>(request));
        });
        // A transport failure, a reply without a result and a negative return code all become an
        // empty string, so the caller needs just one check. On success the return text carries the
        // order number.
        if (!reply.ok() || !reply->result || reply->result->retCode() < 0) return QString();
        return reply->result->retCodeText;
    }
    UtilTradeOrderAlertViewController* presentedSheet() const
    {
        // Climbs the presentation chain from the root, testing what each controller presents. The
        // sheet may sit above another modal, and the one nearest the root wins; null means none is
        // up yet.
        for (ViewController* v = window->rootViewController(); v; v = v->presentedViewController())
            if (auto* sheet = qobject_cast<UtilTradeOrderAlertViewController*>(v->presentedViewController())) return sheet;
        return nullptr;
    }
    // Confirms the order sheet and waits for the outcome's alert; its message.
    QString confirmAndAnswer()
    {
        // The wait's lambda assigns the sheet as it polls, so the pointer is set once the wait
        // succeeds. A timeout returns "no sheet: " plus the current alerts, which makes the
        // caller's failed comparison show the reason.
        UtilTradeOrderAlertViewController* sheet = nullptr;
        if (!pumpUntil([&] { return (sheet = presentedSheet()) != nullptr; })) return u("no sheet: ") + alerts().join(u' ');
        sheet->okbuttonCilck();
        if (!pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }, 15000)) return u("no outcome");
        const QString message = AlertController::topAlert()->message();
        // Clears the outcome alert after copying its message; left up, it would satisfy the next
        // call's wait before that order had been answered.
        AlertController::dismissPresentedAlerts();
        settle();
        return message;
    }
    template <typename Screen>
    Screen* openFromMenu(NavigationController* nav, M3Trade_MainListsVC* menu, int section, int row)
    {
        // Drives the menu through its row-selection handler, as a tap would. The cast then yields
        // null if the screen on top is of another type, so the caller's assertion also verifies
        // which page the row opens.
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), IndexPath{section, row});
        settle();
        return qobject_cast<Screen*>(nav->topViewController());
    }
    void back(NavigationController* nav)
    {
        nav->popViewController(false);
        settle();
    }

    // Declared before the entry object, so it is destroyed after it; the entry calls receive its
    // address.
    QuotingHost host;
    DirectSellM3_TradeInterface entry;
};

// Reads one field from every card in display order; no cards give an empty list.
QStringList column(const ExpandableCardList& list, const char* key)
{
    QStringList out;
    for (const CardRow& row : list.rows()) out.append(row.text(u(key)));
    return out;
}

} // namespace

// The order of the blocks matters: the pick creates the deal and the holding queried later, and
// each page is popped before the next menu row is chosen.
TEST_F(DirectSellM3QueryWalkTest, NineQueriesAHoldingsShortcutsAndADeclaration)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    ASSERT_TRUE(setMode("0", "0"));

    // The main frame on its query page (key 4 in a market listing both sides).
    ViewController* frameScreen = runOnWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, 4, &host); });
    ASSERT_NE(frameScreen, nullptr) << alerts().join(u' ').toStdString();
    auto* frame = dynamic_cast<M3Trade_MainVC*>(frameScreen);
    ASSERT_TRUE(frame);
    auto* nav = new NavigationController(frame);
    window->setRootViewController(nav);
    settle();
    // Alerts left from opening the frame would be mistaken for the outcome of the first order.
    AlertController::dismissPresentedAlerts();

    // A sell listing, another member's listing at the same price, and a pick of it.
    {
        // The order cells are driven on their own, outside their pages, and are destroyed at the
        // end of this block, before the menu walk begins.
        auto sell = std::make_unique<DirectSellM3_SellOrderCell>();
        sell->resize(390, 420);
        sell->lowestBtnClicked();
        // The price filled in by the lowest-price button is kept so that the second member lists
        // at exactly the same figure.
        const QString price = sell->priceTF()->text();
        ASSERT_FALSE(price.isEmpty());
        sell->quantityTF()->setText(QStringLiteral("2"));
        sell->submitOrderClicked();
        ASSERT_EQ(confirmAndAnswer(), text("orderSuccess"));
        const std::optional<TraderVO> member = logon(QStringLiteral("demo003"), QStringLiteral("demo3003"));
        ASSERT_TRUE(member);
        ASSERT_FALSE(listSell(*member, sell->info()->commodityID, price).isEmpty());
        auto buy = std::make_unique<DirectSellM3_BuyOrderCell>();
        buy->resize(390, 420);
        buy->highestBtnClicked();
        buy->quantityTF()->setText(QStringLiteral("1"));
        // Buying one unit by picking a listing yields the buy deal and the holding that the deal
        // and holding sections below need.
        buy->buttonPickUpBillClicked();
        ASSERT_EQ(confirmAndAnswer(), text("pickBillSuccess"));
    }

    M3Trade_MainListsVC* menu = nullptr;
    // The menu may not exist as soon as the frame does, so the search is repeated until it turns
    // up.
    ASSERT_TRUE(pumpUntil([&] { return (menu = frame->findChild<M3Trade_MainListsVC*>()) != nullptr; }, 15000));
    frame->goToTargetPageWithIndex(4);
    settle();

    // Commodity parameters and funds.
    auto* parameters = openFromMenu<DirectSellM3_CommodityInfoQueryVC>(nav, menu, 0, 0);
    ASSERT_TRUE(parameters);
    EXPECT_FALSE(parameters->currentCommodityID().isEmpty());
    back(nav);
    auto* funds = openFromMenu<DirectSellM3_FirmInfoQueryVC>(nav, menu, 0, 1);
    ASSERT_TRUE(funds);
    // The label shows "--" until figures arrive, so a change of text marks the answer.
    ASSERT_TRUE(pumpUntil([&] { return funds->figures()->label(u("right"))->text() != u("--"); }, 15000))
        << alerts().join(u' ').toStdString();
    back(nav);

    // Listing orders, filtered to sells; pick orders.
    auto* listings = openFromMenu<DirectSellM3_PendingOrderInfoVC>(nav, menu, 1, 0);
    ASSERT_TRUE(listings);
    ASSERT_TRUE(pumpUntil([&] { return !listings->cardList().rows().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(listings->btnItem());
    // Row 2 of the filter selects sells and row 1 buys, matching side codes "2" and "1".
    listings->lcSetViewWithDidSelectRow(IndexPath{0, 2});
    // Requires at least one row, since the loop below checks nothing on an empty list.
    ASSERT_FALSE(listings->cardList().rows().isEmpty()) << "the sell listing";
    for (const QString& side : column(listings->cardList(), "bsFlag")) EXPECT_EQ(side, u("2"));
    listings->lcSetViewWithDidSelectRow(IndexPath{0, 1});
    for (const QString& side : column(listings->cardList(), "bsFlag")) EXPECT_EQ(side, u("1"));
    back(nav);
    auto* picks = openFromMenu<DirectSellM3_PickOrderInfoVC>(nav, menu, 1, 1);
    ASSERT_TRUE(picks);
    ASSERT_TRUE(pumpUntil([&] { return !picks->cardList().rows().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    // Every pick row is an order of mode "2" in the shared cache.
    const QStringList pickNumbers = column(picks->cardList(), "orderNumber");
    // Cross-checks the page against the cache by order number: cached orders shown on the page
    // must have mode "2", and orders not shown are skipped.
    for (const auto& row : *M3Trade_MemoryData::existingFor(directSellM3Profile())->snapshot(M3Trade_MemoryData::kOrderArray)) {
        if (pickNumbers.contains(row->stringValue(u("OR_N")))) {
            EXPECT_EQ(row->stringValue(u("OPT")), u("2"));
        }
    }
    back(nav);

    // Deals of listings (none of ours was picked: the list answers) and of picks, filtered.
    auto* listingDeals = openFromMenu<DirectSellM3_PendingOrderDealDetailVC>(nav, menu, 2, 0);
    ASSERT_TRUE(listingDeals);
    // Either a visible header view or some rows count as an answer, because this trader's listing
    // was not dealt.
    ASSERT_TRUE(pumpUntil([&] { return listingDeals->headerView() && listingDeals->headerView()->isVisible(); }, 15000) ||
                !listingDeals->cardList().rows().isEmpty());
    back(nav);
    auto* pickDeals = openFromMenu<DirectSellM3_PickOrderDealDetailVC>(nav, menu, 2, 1);
    ASSERT_TRUE(pickDeals);
    ASSERT_TRUE(pumpUntil([&] { return !pickDeals->cardList().rows().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_NE(column(pickDeals->cardList(), "pendingOrderNum").value(0), u("--")) << "the listing picked";
    // The sell filter must empty the list and the buy filter must bring the row back, which shows
    // the rows were hidden and not lost.
    pickDeals->lcSetViewWithDidSelectRow(IndexPath{0, 2});
    EXPECT_TRUE(pickDeals->cardList().rows().isEmpty()) << "the pick bought: no sell deal";
    pickDeals->lcSetViewWithDidSelectRow(IndexPath{0, 1});
    EXPECT_FALSE(pickDeals->cardList().rows().isEmpty());
    back(nav);

    // The holding the pick opened: its quotation, then the preset buy order page.
    auto* summary = openFromMenu<DirectSellM3_HoldingCollectQueryVC>(nav, menu, 3, 0);
    ASSERT_TRUE(summary);
    ASSERT_TRUE(pumpUntil([&] { return !summary->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    summary->removeImage();
    // Copied now, as it is compared after the summary page has been left.
    const QString held = summary->dataArray().first().commodityID;
    summary->goQuotation(0);
    settle();
    // Equality with a one-item list also proves the quotation was requested exactly once.
    EXPECT_EQ(host.asked, QStringList{held});
    EXPECT_NE(nav->topViewController(), summary) << "the quotation pushed";
    back(nav);
    // The pick bought: the transfer sells, preset from the holding on the sell page.
    const qint64 canSell = summary->dataArray().first().canBuyGoods.value_or(-1);
    summary->goRotSell(0);
    settle();
    // The shortcut has to leave the summary page and return to the frame, which then switches to
    // its sell page.
    EXPECT_EQ(nav->topViewController(), frame);
    EXPECT_EQ(frame->currentPage(), 1) << "the sell page";
    auto* sellPage = frame->findChild<DirectSellM3_SellOrderVC*>();
    ASSERT_TRUE(sellPage && sellPage->orderCell());
    // The cell's commodity can be filled in later than the page appears, so a null info just means
    // keep waiting.
    EXPECT_TRUE(pumpUntil([&] { return sellPage->orderCell()->info() && sellPage->orderCell()->info()->commodityID == held; },
                          5000));
    EXPECT_EQ(sellPage->orderCell()->quantityTF()->text(), QString::number(canSell));
    // The hand-off from the holding must be gone once the sell page has taken it, or a later visit
    // could be preset again.
    EXPECT_TRUE(M3Trade_NSUserDefaultsTools(directSellM3Profile()).isFromHoilding().isEmpty()) << "read once";
    frame->goToTargetPageWithIndex(4);
    settle();

    // Holding detail and condition orders answer.
    auto* detail = openFromMenu<DirectSellM3_HoldingDetailVC>(nav, menu, 3, 1);
    ASSERT_TRUE(detail);
    ASSERT_TRUE(pumpUntil([&] { return !detail->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    back(nav);
    auto* conditions = openFromMenu<DirectSellM3_ConditionOrderQueryVC>(nav, menu, 4, 0);
    ASSERT_TRUE(conditions);
    // No rows are required here, so there is nothing to wait for; a short pump gives a failure
    // time to raise an alert.
    pumpFor(300);
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
    back(nav);

    // The card's declaration key opens the frame on the declaration page.
    ViewController* delivery = runOnWorker([&] { return entry.gotoSettlementViewByTraderVO(*trader, url, 6, &host); });
    ASSERT_NE(delivery, nullptr);
    auto* dnav = new NavigationController(delivery);
    // The second frame replaces the first as root, and from here on the walk uses just this
    // navigation controller.
    window->setRootViewController(dnav);
    settle();
    DirectSellM3_DelayVC* declare = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (declare = delivery->findChild<DirectSellM3_DelayVC*>()) != nullptr; }, 15000));
    ASSERT_TRUE(pumpUntil([&] { return !declare->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    declare->delayBtnClicked(0);
    ASSERT_TRUE(pumpUntil([&] { return declare->submitView() && declare->submitView()->isVisible(); }, 15000));
    // The page offers one of two submit forms. Whichever exists is used through the common form
    // type, and the submit call below must belong to the same form.
    M3Trade_DelayForm* form = declare->pSubmitView() ? static_cast<M3Trade_DelayForm*>(declare->pSubmitView())
                                                     : static_cast<M3Trade_DelayForm*>(declare->zSubmitView());
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->priceField()) << "declarations carry no price";
    form->quantityField()->setText(u("1"));
    if (declare->pSubmitView()) declare->submitOrderClicked();
    else declare->zSubmitBtnClicked();
    ASSERT_EQ(confirmAndAnswer(), text("delaySuccess"));

    auto* withdraw = new DirectSellM3_DelayCancelVC;
    dnav->pushViewController(withdraw, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !withdraw->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    // The order number is saved before withdrawing, because the row may leave this list
    // afterwards.
    const QString number = withdraw->dataArray().first().orderNumber;
    withdraw->cancelBtnClicked(0);
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(text("confirmButtonTitile")));
    // The confirmation alert may linger, so the wait ends when a single alert remains and it
    // carries the success message. Testing the size first also ensures there is a top alert to
    // read.
    ASSERT_TRUE(pumpUntil([] { return AlertController::presentedAlerts().size() == 1 &&
                                      AlertController::topAlert()->message() == text("cancelOrderSuccess"); }, 15000))
        << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    back(dnav);
    auto* declarations = new DirectSellM3_DelayQueryVC;
    dnav->pushViewController(declarations, false);
    settle();
    EXPECT_TRUE(pumpUntil(
        [&] {
            // Matches by order number, as the query may hold other declarations too.
            for (const auto& r : declarations->dataArray())
                if (r.orderNumber == number) return true;
            return false;
        },
        15000))
        << "the withdrawn declaration is in the query";
}
