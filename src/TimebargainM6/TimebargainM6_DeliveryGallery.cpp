/*
 * Fills the screen gallery with the module's delivery screens, using sample records built here in
 * place of server replies. Each entry is a lambda that sets up a shared demo session, creates its
 * screen, puts it in a window through inWindow and returns that window. The entries share the
 * module's memory object, so each publishes the commodities again before its screen is made.
 * Sample replies normally go in straight after loadViewIfNeeded; for the frame they wait for the
 * callback that inWindow queues.
 */
#include "TimebargainM6/TimebargainM6_Gallery.h"

#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM6/TimebargainM6_DeliveryClasses.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace {

using timebargainM6Gallery::inWindow;

// A demo session with two settleable commodities; no server is asked.
void deliverySession()
{
    // The session is set before anything is published, so the epoch read below is the one in force
    // after it.
    timebargainM6Gallery::demoSession();
    const auto memory = TimebargainM6_MemoryData::getInstance();
    M6Trade_MemoryData::CommodityRows commodities;
    // Columns are commodityID, commodityName and breedID. The offers and declarations below refer
    // to these two ids, so a change here has to be made there too.
    const char* rows[][3] = {{"410001", "黄金延期", "4100"}, {"410003", "铂金延期", "4100"}};
    for (const auto& r : rows) {
        auto c = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        c->commodityID = QString::fromUtf8(r[0]);
        c->commodityName = QString::fromUtf8(r[1]);
        c->breedID = QString::fromUtf8(r[2]);
        c->settleMethod = QStringLiteral("2");
        c->minDeliveryQuantity = QStringLiteral("1");
        c->minDeliveryUnit = QStringLiteral("1");
        // The premiums used by the samples, 1.50 and -0.50 in the offers and 1.5 on the form, all
        // lie within this range of -10 to 10.
        c->minDelaySettleRisePremium = QStringLiteral("-10");
        c->maxDelaySettleRisePremium = QStringLiteral("10");
        commodities.append(GalleryExchange::followFiguresAsWords(c));
    }
    // Both keys get the same list, so the general commodity list and the list of commodities that
    // can be settled agree on names and limits.
    memory->publish(M6Trade_MemoryData::kCommodityInfoArray, commodities, memory->epoch());
    memory->publish(M6Trade_MemoryData::kCanSettlementcommodityArray, commodities, memory->epoch());
}

// Builds a reply with two offers, in the order the delisting entries count on: row 0 is 900009 and
// row 1 is 900010.
M6Trade_SettlementInfoResponseVO sampleOffers()
{
    M6Trade_SettlementInfoResponseVO reply;
    // This cast is not checked at run time, so the record type in the target and the one given to
    // make have to stay the same.
    reply.resultList = std::static_pointer_cast<RecordListVO<M6Trade_SettlementInfoResponseResultListRecVO>>(
        RecordListVO<M6Trade_SettlementInfoResponseResultListRecVO>::make(M6Trade_SettlementInfoResponseVO::staticListTable()));
    // Columns are orderBillNum, commodityID, buySign, declarationCount and delaySettleRisePremium.
    const char* rows[][5] = {{"900009", "410001", "2", "10", "1.50"}, {"900010", "410003", "1", "5", "-0.50"}};
    for (const auto& r : rows) {
        auto o = std::make_shared<M6Trade_SettlementInfoResponseResultListRecVO>();
        o->orderBillNum = QString::fromUtf8(r[0]);
        o->commodityID = QString::fromUtf8(r[1]);
        o->buySign = QString::fromUtf8(r[2]);
        o->declarationCount = QString::fromUtf8(r[3]);
        o->delaySettleRisePremium = QString::fromUtf8(r[4]);
        o->orderTime = QStringLiteral("2026-01-05 10:05:00");
        reply.resultList->recs.append(GalleryExchange::followFiguresAsWords(o));
    }
    return reply;
}

// Builds a reply with three declarations that differ in commodity, side and status. The withdrawal
// type, deal count and top order count are derived from the table so that they vary with it.
M6Trade_DeclarationQueryResponseVO sampleDeclarations()
{
    M6Trade_DeclarationQueryResponseVO reply;
    reply.resultList = std::static_pointer_cast<RecordListVO<M6Trade_DeclarationQueryResponseResultListRecVO>>(
        RecordListVO<M6Trade_DeclarationQueryResponseResultListRecVO>::make(M6Trade_DeclarationQueryResponseVO::staticListTable()));
    // Columns are orderBillNum, commodityID, buySign, orderStatus, orderPrice and withdrawTime.
    // Only 500001 carries a withdrawal time.
    const char* rows[][6] = {{"500003", "410001", "1", "1", "0", ""}, {"500002", "410003", "2", "2", "0", ""},
                             {"500001", "410001", "1", "4", "0", "2026-01-05 11:02:00"}};
    for (const auto& r : rows) {
        auto d = std::make_shared<M6Trade_DeclarationQueryResponseResultListRecVO>();
        d->orderBillNum = QString::fromUtf8(r[0]);
        d->commodityID = QString::fromUtf8(r[1]);
        d->buySign = QString::fromUtf8(r[2]);
        d->orderStatus = QString::fromUtf8(r[3]);
        d->orderPrice = QString::fromUtf8(r[4]);
        d->withdrawTime = QString::fromUtf8(r[5]);
        // The type follows the time: 500001 has one and gets "1", while 500002 and 500003 keep
        // both fields empty.
        d->withdrawType = d->withdrawTime.isEmpty() ? QString() : QStringLiteral("1");
        d->declarationType = QStringLiteral("1");
        d->orderCount = QStringLiteral("3");
        // Only status "2" shows a partial deal: 500002 has 1 of its 3 dealt, and the other two,
        // with status "1" and "4", have 0.
        d->dealCount = d->orderStatus == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("0");
        // Depends on buySign, not on status: 500002 with "2" gets the full count of 3, the two
        // rows with "1" get 0.
        d->topOrderCount = d->buySign == QLatin1String("2") ? QStringLiteral("3") : QStringLiteral("0");
        d->topDealCount = QStringLiteral("0");
        d->delaySettleRisePremium = QStringLiteral("1.5");
        d->frozenFund = QStringLiteral("271380.00");
        d->orderTime = QStringLiteral("2026-01-05 10:40:12");
        d->delistedOrderBillNum = QStringLiteral("0");
        d->isJoinMatchedTrade = QStringLiteral("1");
        reply.resultList->recs.append(GalleryExchange::followFiguresAsWords(d));
    }
    return reply;
}

// Makes one property record. The flag hvd is stored as given and is not checked against values, so
// the caller keeps the two in step.
std::shared_ptr<const M6Trade_DeclarationPropertyResponseResultListRecVO> sampleProperty(const char* id, const char* name,
                                                                                         const char* hvd, QStringList values)
{
    auto p = std::make_shared<M6Trade_DeclarationPropertyResponseResultListRecVO>();
    p->propertyID = QString::fromUtf8(id);
    p->propertyName = QString::fromUtf8(name);
    p->isHasDictionary = QString::fromUtf8(hvd);
    // Created even when values is empty, so a property without choices has an empty list and not a
    // null pointer.
    p->valueDictionary = std::make_shared<M6Trade_DeclarationPropertyResponseResultListRecVDLVO>();
    for (const QString& v : values) {
        auto row = std::make_shared<M6Trade_DeclarationPropertyResponseResultListRecVDLVVO>();
        row->value = v;
        p->valueDictionary->valueDictionarys.append(row);
    }
    return p;
}

// Builds the name and value pairs for the property popup, in display order. They are independent
// of the declarations shown beneath it.
M6Trade_CommodityPropertyView::Rows sampleShownProperties()
{
    M6Trade_CommodityPropertyView::Rows rows;
    const char* values[][2] = {{"产地", "上海"}, {"重量", "1000"}, {"品牌", "示范金"}};
    for (const auto& v : values) {
        auto p = std::make_shared<M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO>();
        p->propertyName = QString::fromUtf8(v[0]);
        p->propertyValue = QString::fromUtf8(v[1]);
        rows.append(GalleryExchange::followFiguresAsWords(p));
    }
    return rows;
}

} // namespace

// Screens are built inside the lambdas and not in this function, so anything a lambda needs from
// here has to be captured by value to outlive the call.
void registerTimebargainM6DeliveryGallery()
{
    const QString lib = QStringLiteral("TimebargainM6");
    Gallery::add({lib, QStringLiteral("TimebargainM6_SettlementDeclarationFrameVC"), [] {
        // The frame makes its pages from the module's storyboards, as in the client; its
        // first page, the delivery quotations, then gets the offers of the sample session.
        registerTimebargainM6DeliveryScreens();
        deliverySession();
        auto* frame = new TimebargainM6_SettlementDeclarationFrameVC;
        frame->setFirstPageIndex(0);
        // The callback runs later from the main queue. The QPointer turns null if the frame has
        // been destroyed by then, and the callback returns early.
        QPointer<TimebargainM6_SettlementDeclarationFrameVC> guard(frame);
        return inWindow(frame, [guard] {
            if (!guard) return;
            // The frame makes its pages itself, so they are looked up by type among its children.
            // If it has made no such page, the loop does nothing.
            for (auto* page : guard->findChildren<TimebargainM6_SettlementInfoVC*>()) page->reloadSettlementInfoDataWith(sampleOffers());
        });
    }});
    Gallery::add({lib, QStringLiteral("TimebargainM6_SettlementInfoVC"), [] {
        deliverySession();
        auto* page = new TimebargainM6_SettlementInfoVC;
        QWidget* window = inWindow(page);
        // Loads the view now and not on showing, so the offers reach a page whose view is already
        // there.
        page->loadViewIfNeeded();
        page->reloadSettlementInfoDataWith(sampleOffers());
        return window;
    }});
    Gallery::add({lib, QStringLiteral("TimebargainM6_SettlementDeclarationVC"), [] {
        deliverySession();
        auto* form = new TimebargainM6_SettlementDeclarationVC;
        QWidget* window = inWindow(form);
        form->loadViewIfNeeded();
        // The first property has the flag "1" and two values to choose from; the second has "2"
        // and an empty value list.
        form->setProperties({sampleProperty("1", "产地", "1", {QStringLiteral("上海"), QStringLiteral("深圳")}),
                             sampleProperty("2", "重量", "2", {})});
        // Both entries fit the sample commodities: 3 is not below the minimum quantity of 1, and
        // 1.5 lies inside the premium range.
        form->declarationCountTF()->setText(QStringLiteral("3"));
        form->delaySettleRisePremiumTF()->setText(QStringLiteral("1.5"));
        return window;
    }});
    Gallery::add({lib, QStringLiteral("TimebargainM6_WithDrawDeclarationVC"), [] {
        deliverySession();
        auto* page = new TimebargainM6_WithDrawDeclarationVC;
        QWidget* window = inWindow(page);
        page->loadViewIfNeeded();
        page->reloadSettlementOrderDataWith(sampleDeclarations());
        return window;
    }});
    Gallery::add({lib, QStringLiteral("TimebargainM6_DeclarationQueryVC"), [] {
        deliverySession();
        auto* page = new TimebargainM6_DeclarationQueryVC;
        QWidget* window = inWindow(page);
        page->loadViewIfNeeded();
        page->reloadSettlementOrderDataWith(sampleDeclarations());
        // Sent after the reload, so the page already has declarations to act on.
        page->buttonShowLongCellClick(1);
        return window;
    }});
    // The delivery quotations with a delisting sheet up over the offer of row, in status,
    // count typed.
    const auto delisting = [](int row, const char* status, const char* count) {
        deliverySession();
        auto* page = new TimebargainM6_SettlementInfoVC;
        // inWindow returns a MainWindow as a plain QWidget pointer, which is what makes this
        // unchecked downcast valid. It has to change if inWindow ever builds another kind of
        // window.
        auto* window = static_cast<MainWindow*>(inWindow(page));
        page->loadViewIfNeeded();
        page->reloadSettlementInfoDataWith(sampleOffers());
        window->makeKeyAndVisible();
        // The offer is chosen before the sheet opens, and the count field is reached through
        // delistView() only after it has.
        page->setDelisting(row);
        page->showBottomDelistViewWithStatus(QLatin1String(status));
        page->delistView()->delistCountTextField()->setText(QLatin1String(count));
        return static_cast<QWidget*>(window);
    };
    // Row 0 is offer 900009, so the sheet shows 2 typed against the 10 on offer. The helper is
    // copied into the lambda because the local goes away when registration returns.
    Gallery::add({lib, QStringLiteral("TimebargainM6_DelistView"), [delisting] { return delisting(0, "1", "2"); }});
    // The module's own bottom sheet as a delisting of the neutral bunker (status "4") brings
    // it up over the delivery quotations.
    Gallery::add({lib, QStringLiteral("TimebargainM6_BottomWindowVC"), [delisting] {
        // Registers the delivery screens first, so that storyboard lookups made while the sheet
        // opens can find them.
        registerTimebargainM6DeliveryScreens();
        return delisting(1, "4", "1");
    }});
    Gallery::add({lib, QStringLiteral("TimebargainM6_CommodityPropertyView"), [] {
        deliverySession();
        auto* page = new TimebargainM6_DeclarationQueryVC;
        auto* window = static_cast<MainWindow*>(inWindow(page));
        page->loadViewIfNeeded();
        page->reloadSettlementOrderDataWith(sampleDeclarations());
        window->makeKeyAndVisible();
        // The call is given no window of its own, so the page's window has to be made key just
        // before it.
        M6Trade_CommodityPropertyView::showOverKeyWindow(page->profile(), sampleShownProperties());
        return static_cast<QWidget*>(window);
    }});
}

} // namespace qorv
