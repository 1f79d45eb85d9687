/*
 * Adds the module's screens to the gallery as named factories that run when an entry is opened.
 * Most factories first set up a demo market for the turn-date profile, then build the page and put
 * it in a window, some with a follow-up step that types or taps. The sample servlet is installed
 * before any entry is added, so requests from the forms have something to answer them. The query
 * screens are added by a second function called at the end.
 */
#include "YR_TurnDate/YR_TurnDate_Gallery.h"

#include "M3TradeTemplate/M3DeclarationGallery.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "YR_TurnDate/YR_TurnDate_LogonVC.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/TextField.h"

namespace qorv {

void registerTurnDateGallery()
{
    using namespace m3gallery;
    // The forms on their own ask the gallery's M3 trade servlet.
    installSampleServlet();
    const QString group = QStringLiteral("YR_TurnDate");
    // The helper borrows group by reference, which holds because it is used only inside this
    // function. The factories it hands on are kept longer, so they must capture by value.
    const auto add = [&group](const char* name, std::function<QWidget*()> make) {
        Gallery::add({group, QString::fromLatin1(name), std::move(make)});
    };
    // The frames make their pages from the module's storyboard, as in the client.
    add("YR_TurnDateMainTradeVC", [] {
        YR_TurnDate_TradeInterface::registerScreens();
        demoMarket(turnDateProfile());
        QWidget* window = inWindow(new YR_TurnDateMainTradeVC);
        // Both holding kinds are answered, "1" for today and "2" for earlier days, so the frame
        // shows the two captions together.
        answerHoldings(window, turnDateProfile(), {QStringLiteral("1"), QStringLiteral("2")});
        return window;
    });
    add("YR_TurnDateMainQueryVC", [] {
        YR_TurnDate_TradeInterface::registerScreens();
        demoMarket(turnDateProfile());
        cacheDeclarations(turnDateProfile());
        return inWindow(new YR_TurnDateMainQueryVC);
    });
    // The pages: holdings of today ("1") and of earlier days ("2") captioned apart.
    const QStringList times{QStringLiteral("1"), QStringLiteral("2")};
    // Without holdings the list under the form is empty.
    add("YR_TurnDateBuyOrderVC-empty", [] { return page<YR_TurnDateBuyOrderVC>(turnDateProfile(), false, 5); });
    add("YR_TurnDateBuyOrderVC-holdings",
        [times] { return page<YR_TurnDateBuyOrderVC>(turnDateProfile(), true, 5, {}, times); });
    add("YR_TurnDateSellOrderVC-empty", [] { return page<YR_TurnDateSellOrderVC>(turnDateProfile(), false, 3); });
    // The form is switched to closing today's holdings before the page is shown, unlike the buy
    // page above, which keeps its first state.
    add("YR_TurnDateSellOrderVC-holdings", [times] {
        return page<YR_TurnDateSellOrderVC>(
            turnDateProfile(), true, 3, [](M3Trade_OrderCell* form) { form->closeClicked(); }, times);
    });
    // The forms of each kind.
    const struct {
        // The choice is a plain function pointer, so the lambdas in the table cannot capture
        // anything.
        const char* name;
        bool buy;
        void (*choose)(M3Trade_OrderCell*);
    } kinds[] = {
        {"YR_TurnDate_BuyOrderCell-open", true, [](M3Trade_OrderCell* f) { f->openClicked(); }},
        {"YR_TurnDate_BuyOrderCell-closeToday", true, [](M3Trade_OrderCell* f) { f->closeClicked(); }},
        {"YR_TurnDate_BuyOrderCell-closeEarlier", true, [](M3Trade_OrderCell* f) { f->turnClicked(); }},
        {"YR_TurnDate_SellOrderCell-open", false, [](M3Trade_OrderCell* f) { f->openClicked(); }},
        {"YR_TurnDate_SellOrderCell-closeToday", false, [](M3Trade_OrderCell* f) { f->closeClicked(); }},
        {"YR_TurnDate_SellOrderCell-closeEarlier", false, [](M3Trade_OrderCell* f) { f->turnClicked(); }},
    };
    for (const auto& k : kinds) {
        // The table is gone by the time the gallery calls this, so the side and the choice are
        // copied out of the row instead of keeping a reference to it.
        add(k.name, [buy = k.buy, choose = k.choose] {
            return buy ? formAlone<YR_TurnDate_BuyOrderCell>(turnDateProfile(), 5, choose)
                       : formAlone<YR_TurnDate_SellOrderCell>(turnDateProfile(), 5, choose);
        });
    }
    add("YR_TurnDateOrderCancelVC", [] {
        publishOrders(demoMarket(turnDateProfile()));
        return inWindow(new YR_TurnDateOrderCancelVC);
    });
    add("YR_TurnDateOrderCancelVC-empty", [] {
        // An empty row list is published explicitly, so the page has an order list with nothing in
        // it instead of no list at all.
        demoMarket(turnDateProfile())->publish(M3Trade_MemoryData::kOrderArray, M3Trade_MemoryData::Rows{});
        return inWindow(new YR_TurnDateOrderCancelVC);
    });
    add("YR_TurnDateSearchVC", [] {
        demoMarket(turnDateProfile());
        auto* search = new YR_TurnDateSearchVC;
        // The guard turns null if the page is destroyed before this step runs. The handler is
        // called with the same text as the bar, so the results match what the bar shows.
        return inWindow(search, [guard = QPointer<YR_TurnDateSearchVC>(search)] {
            if (!guard) return;
            guard->searchBar()->setText(QStringLiteral("hj"));
            guard->searchTextDidChange(QStringLiteral("hj"));
        });
    });
    add("YR_TurnDate_PriceNumberKeyboardView", [] {
        auto* host = new QWidget;
        host->resize(390, 216);
        // The keypad needs a field to type into. It is hidden and belongs to the host, so it lives
        // as long as the keypad does.
        auto* field = new TextField(host);
        field->hide();
        auto* keypad = new YR_TurnDate_PriceNumberKeyboardView(field, 40, {});
        keypad->setParent(host);
        keypad->setGeometry(0, 0, 390, 216);
        return host;
    });
    add("YR_TurnDateLogonVC", [] { return inWindow(new YR_TurnDateLogonVC); });
    add("YR_TurnDateLogonVC-fieldErrors-alert", [] {
        auto* logon = new YR_TurnDateLogonVC;
        return inWindow(logon, [guard = QPointer<YR_TurnDateLogonVC>(logon)] {
            // Logon is tapped without anything having been typed by this entry, which brings up
            // the field errors.
            if (guard) guard->logonClicked(YR_TurnDateLogonVC::Mode::Trade);
        });
    });
    registerTurnDateQueryGallery();
}

} // namespace qorv
