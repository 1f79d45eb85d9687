// The quote list container and its pages as a trader meets them: the SetPage and Sort
// requests sent (read from the send queue), the market bar, polling on the injected
// clock, reconnection, sorting, rows opening the detail, the search button's tap and
// double tap, and the displayed-market choice.
#include "QuotationTestSupport.h"
#include "HttpTrade/RemoteImageLoader.h"
#include "Quotation/Controller/Quotation_MultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_MultiQuoteVC.h"
#include "Quotation/Controller/Quotation_SearchVC.h"
#include "Quotation/Controller/Quotation_SelectDisplayMarketVC.h"
#include "Quotation/CustomView/Quotation_MarketStrip.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"
#include "support/WorkerFirstRetire.h"

#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QScrollBar>
#include <QImage>
#include <QKeyEvent>
#include <QWheelEvent>
#include <functional>
#include <QLineEdit>
#include <QScrollArea>
#include <QWindow>
#include <QTabBar>
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuotationQuoteScreensTest : public QuotationFixture {
protected:
    // Forty quote markets, far more than a window 600 points tall shows, and the
    // displayed-market choice on the quote trade type pushed in the active window.
    Quotation_SelectDisplayMarketVC* showFortyQuoteMarkets()
    {
        QList<Quotation_MarketInformation> markets;
        QStringList ids;
        for (int i = 0; i < 40; ++i) {
            const QString id = QString::number(300 + i);
            markets.append({QString::number(5000 + i), QStringLiteral("市场%1").arg(i), QString(), QStringLiteral("3|") + id});
            ids << id;
        }
        memory()->setHqMarketInfoArray(markets);
        memory()->setMarketList(Quotation_TradeType::Quote, ids);
        show(3);
        window->resize(window->width(), 600);
        QApplication::setActiveWindow(window.get());
        auto* choice = new Quotation_SelectDisplayMarketVC;
        choice->setFirstSegmentIndex(2);
        nav->pushViewController(choice, false);
        settle();
        return choice;
    }
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        m->setUserID(QStringLiteral("u1"));
        m->initializeData();   // threads made, not started: requests stay queued
        m->tradeModeIDArray = {{QStringLiteral("1"), QStringLiteral("发行")},
                               {QStringLiteral("4"), QStringLiteral("订货")},
                               {QStringLiteral("4"), QStringLiteral("订货M6")},
                               {QStringLiteral("3"), QStringLiteral("挂牌")}};
        m->signalMarketID = QStringLiteral("-1");
        m->askforDataTimeSpace = 0;
        m->setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("甲"), QString(), QStringLiteral("3|31;4|41")},
                                 {QStringLiteral("3087"), QStringLiteral("乙"), QString(), QStringLiteral("3|32")}});
        m->setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31"), QStringLiteral("32")});
        m->setMarketList(Quotation_TradeType::Timebargain, {QStringLiteral("41")});
        market("31", "北方", 30);
        market("32", "南方", 4);
        market("41", "远期", 0);
        Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(QStringList{"32", "99", "31"});
        Quotation_NSUserDefaultsTools::setTimebargainDisplayMarket(QStringList{"41"});
        Storyboard::registerScreen(QStringLiteral("Quotation_CommodityDetail"), QStringLiteral("detail"), [] {
            auto* detail = new ViewController;
            detail->setObjectName(QStringLiteral("detail"));
            return detail;
        });
        QuotationCommunicate::registerScreens();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        QuotationFixture::TearDown();
    }
    static void market(const char* id, const char* name, int count)
    {
        memory()->updateMarketData(QLatin1String(id), [&](Quotation_MarketData& d) {
            d.marketName = QString::fromUtf8(name);
            d.commodityNum = count;
        });
    }
    // Shows the container on the trade type at index (as the facade's first load does).
    void show(qint64 index)
    {
        window = std::make_unique<MainWindow>();
        container = new Quotation_MultiQuoteVC;
        QuotationCommunicate::setTradeMode(container, memory()->tradeModeIDArray.value(index).tradeModelID, false, true);
        nav = new Quotation_MultiQuoteNavigationVC(container);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    // Eight far markets on the bar, the container at the window's narrowest and active, the
    // first market chosen: a bar wider than its window.
    void showEightMarketsAtTheNarrowest()
    {
        QStringList ids;
        for (int i = 0; i < 8; ++i) {
            const QByteArray id = QByteArray::number(50 + i);
            market(id.constData(), "远方市场", 4);
            ids << QString::fromLatin1(id);
        }
        Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(ids);
        show(3);
        window->resize(window->minimumWidth(), window->height());
        QApplication::setActiveWindow(window.get());
        settle();
    }
    // Requests of one socket type queued since the last call, as bytes.
    static QList<QByteArray> sent(quint8 type)
    {
        QList<QByteArray> out;
        for (const auto& r : memory()->sendThread()->takeQueuedRequests())
            if (r->getProtocolType() == type) out << r->bytes();
        return out;
    }
    static void arrive(QList<const char*> codes, qint64 startNum, qint64 time, const char* market = "32",
                       quint8 sortType = 10, float price = 5)
    {
        auto reply = std::make_shared<Quotation_SortResponseVO>();
        reply->marketID = QLatin1String(market);
        reply->sortType = sortType;
        reply->startNum = startNum;
        reply->date = 20260105;
        reply->time = time;
        for (const char* code : codes) {
            Quotation_Sort row;
            row.marketID = QLatin1String(market);
            row.commodityID = QLatin1String(code);
            row.curPrice = price;
            row.yesterBalancePrice = 4;
            reply->sortArray << row;
        }
        reply->returnNum = reply->sortArray.size();
        // As the receive thread does: stored, then the notification on that thread.
        std::thread receive([reply] { Quotation_ResponseProcessing::processResponseVO(*memory(), reply); });
        receive.join();
    }
    std::unique_ptr<MainWindow> window;
    QPointer<Quotation_MultiQuoteVC> container;
    QPointer<Quotation_MultiQuoteNavigationVC> nav;
};

TEST_F(QuotationQuoteScreensTest, OneSegmentPerTradeTypeAndTheDisplayedMarketsInOrder)
{
    show(3);
    ASSERT_TRUE(container->tradeModeSegmentedControl());
    EXPECT_EQ(container->tradeModeSegmentedControl()->count(), 3);   // "4" once
    EXPECT_EQ(container->tradeModeSegmentedControl()->currentIndex(), 2);
    EXPECT_EQ(container->currentTradeModeID(), QStringLiteral("3"));
    // The unknown market 99 gets no button; the others keep their order.
    EXPECT_EQ(container->displayMarketIDs(), QStringList({"32", "31"}));
    EXPECT_EQ(container->selectedMarketIndex(), 0);
    EXPECT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("32"));
    EXPECT_EQ(memory()->curMarketID(), QStringLiteral("32"));
    EXPECT_EQ(container->marketBarHeight(), 30);
    EXPECT_EQ(container->pageVC()->model()->rowCount(), 4);
}

TEST_F(QuotationQuoteScreensTest, OneTradeTypeHasATitleInsteadOfSegments)
{
    memory()->tradeModeIDArray = {{QStringLiteral("3"), QStringLiteral("挂牌")}, {QStringLiteral("3"), QStringLiteral("挂牌二")}};
    show(0);
    EXPECT_FALSE(container->tradeModeSegmentedControl());
    auto* title = qobject_cast<Label*>(container->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("行情"));
    EXPECT_EQ(container->tradeModeIDArray(), QStringList({"3"}));
    EXPECT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("32"));
}

TEST_F(QuotationQuoteScreensTest, ServerPushOrPollingByInterval)
{
    // Below 1: SetPage 0 on selection and refresh, -100 on leaving; no thread.
    show(3);
    EXPECT_FALSE(sent(13).isEmpty());
    container->pageRefreshClickHandle();
    EXPECT_EQ(sent(13), QList<QByteArray>({hex("0D 00000000")}));
    EXPECT_FALSE(container->pageVC()->askForDataThread());
    nav->pushViewController(new ViewController, false);
    settle();
    EXPECT_EQ(sent(13), QList<QByteArray>({hex("0D FFFFFF9C")}));
    window.reset();
    settle();

    // 1 or more: SetPage -100, and the page polls on the clock with changed rows asked.
    memory()->askforDataTimeSpace = 3;
    show(3);
    ASSERT_TRUE(container->pageVC()->askForDataThread());
    sent(13);
    container->pageRefreshClickHandle();
    EXPECT_EQ(sent(13), QList<QByteArray>({hex("0D FFFFFF9C")}));
    arrive({"A", "B", "C", "D"}, 1, 93000);
    ASSERT_TRUE(pumpUntil([&] { return container->pageVC()->model()->data(container->pageVC()->model()->index(3)).isValid(); }));
    sent(26);
    ASSERT_TRUE(clock->waitForSleepers(1));
    advance(3000);
    ASSERT_TRUE(pumpUntil([&] { return !memory()->sendThread()->queuedRequests().isEmpty(); }));
    const QList<QByteArray> polled = sent(26);
    ASSERT_FALSE(polled.isEmpty());
    EXPECT_EQ(polled.first().right(8), hex("01352509 00016B48"));
}

// More markets than the window is wide: the wheel, a drag and the keys each bring the bar
// to its last button, which a tap then chooses; a drag chooses nothing, and the chosen
// market stays in view when the bar is rebuilt or the window narrows.
TEST_F(QuotationQuoteScreensTest, TheMarketBarReachesItsLastButton)
{
    QStringList ids;
    for (int i = 0; i < 10; ++i) {
        const QByteArray id = QByteArray::number(50 + i);
        market(id.constData(), "远方市场", 4);
        ids << QString::fromLatin1(id);
    }
    Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(ids);
    show(3);
    window->resize(360, window->height());
    settle();
    auto* strip = container->selectMarketScrollView();
    ASSERT_TRUE(strip);
    ASSERT_EQ(container->marketButtons().size(), 10);
    const auto inView = [&](QWidget* b) {
        const QRect shown(b->mapTo(strip->viewport(), QPoint(0, 0)), b->size());
        return strip->viewport()->rect().contains(shown);
    };
    Button* last = container->marketButtons().last();
    ASSERT_FALSE(inView(last)) << "the last market starts past the window's width";
    EXPECT_NE(tapOnTop(strip->viewport(), QPoint(strip->viewport()->width() - 2, 15)), last);

    const auto wheel = [&] {
        const QPointF at(20, 15);
        QWheelEvent e(at, strip->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip->viewport(), &e);
    };
    const auto drag = [&] {
        // From the second market's button, which the drag must not choose.
        Button* from = container->marketButtons().at(1);
        const QPoint at = from->rect().center();
        // The finger moves over the screen while the button moves under it.
        const QPoint origin = from->mapToGlobal(QPoint(0, 0));
        const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(pos), QPointF(origin + pos), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(from, &e);
        };
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        for (int dx = 20; dx <= 200; dx += 20) send(QEvent::MouseMove, at - QPoint(dx, 0), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at - QPoint(200, 0), Qt::NoButton);
    };
    const auto key = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(strip, &e);
    };
    const struct {
        const char* way;
        std::function<void()> move;
    } ways[] = {{"wheel", wheel}, {"drag", drag}, {"keys", key}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        container->btnSelectMarket_ClickHandle(0);
        settle();
        ASSERT_EQ(strip->offset(), 0) << "the chosen first market is brought into view";
        last = container->marketButtons().last();
        for (int step = 0; step < 40 && !inView(last); ++step) {
            w.move();
            EXPECT_EQ(container->selectedMarketIndex(), 0) << "moving the bar chooses no market";
        }
        ASSERT_TRUE(inView(last));
        EXPECT_EQ(tapOnTop(strip->viewport(), last->mapTo(strip->viewport(), last->rect().center())), last);
        settle();
        EXPECT_EQ(container->selectedMarketIndex(), 9);
        EXPECT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("59"));
    }

    // The bar rebuilt on return (the last market still shown) and a narrower window.
    strip->setOffset(0);
    container->initSelectedMarketView();
    settle();
    EXPECT_EQ(container->selectedMarketIndex(), 9);
    EXPECT_TRUE(inView(container->marketButtons().last()));
    window->resize(320, window->height());
    settle();
    EXPECT_TRUE(inView(container->marketButtons().last()));
}

// Tab walks the market bar as the arrows do, choosing nothing: from the bar to each market
// button in the order they stand (the chosen one, disabled, is passed), each brought into
// view, then out of the bar past its last; Shift+Tab walks back. Space chooses the focused one.
TEST_F(QuotationQuoteScreensTest, TabWalksTheMarketBarAndChoosesNothing)
{
    showEightMarketsAtTheNarrowest();
    auto* strip = container->selectMarketScrollView();
    const QList<Button*> buttons = container->marketButtons();
    ASSERT_EQ(buttons.size(), 8);
    ASSERT_EQ(container->selectedMarketIndex(), 0);
    const auto inView = [&](QWidget* b) {
        return strip->viewport()->rect().contains(QRect(b->mapTo(strip->viewport(), QPoint(0, 0)), b->size()));
    };
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* to = window->focusWidget();
        QKeyEvent e(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(to ? to : window.get(), &e);
        settle();
    };
    strip->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(window->focusWidget(), strip);
    for (int i = 1; i < 8; ++i) {
        SCOPED_TRACE(i);
        key(Qt::Key_Tab);
        ASSERT_EQ(window->focusWidget(), buttons.at(i));
        EXPECT_TRUE(inView(buttons.at(i)));
        EXPECT_EQ(container->selectedMarketIndex(), 0) << "Tab chooses no market";
    }
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), buttons.at(6));
    EXPECT_TRUE(inView(buttons.at(6)));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QWidget* after = window->focusWidget();
    ASSERT_TRUE(after);
    EXPECT_FALSE(strip->isAncestorOf(after) || after == strip) << "past the last market Tab leaves the bar";

    // Back into the bar from its first button's side, then Space chooses the focused market.
    strip->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), buttons.at(2));
    key(Qt::Key_Space);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(buttons.at(2), &release);
    settle();
    EXPECT_EQ(container->selectedMarketIndex(), 2);
    EXPECT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("52"));
}

// Where Tab stands in the market bar shows: a frame round the bar while the bar has the
// focus, then round the focused market button only, following it from button to button,
// and none once the focus has left the bar or the mouse has taken it.
TEST_F(QuotationQuoteScreensTest, TheMarketBarFramesWhereTheFocusStands)
{
    showEightMarketsAtTheNarrowest();
    auto* strip = container->selectMarketScrollView();
    QWidget* viewport = strip->viewport();
    const QList<Button*> buttons = container->marketButtons();
    ASSERT_EQ(buttons.size(), 8);
    ASSERT_LT(buttons.at(3)->mapTo(viewport, QPoint(buttons.at(3)->width(), 0)).x(), viewport->width());
    // Just inside the left and the right edge of a button, and of the bar, half-way down.
    const auto edges = [&](QWidget* w) {
        const int y = w->height() / 2;
        return QList<QPoint>{w->mapTo(viewport, QPoint(1, y)), w->mapTo(viewport, QPoint(w->width() - 2, y))};
    };
    const auto colours = [&](const QList<QPoint>& at) {
        const QImage shot = viewport->grab().toImage();
        QList<QColor> out;
        for (const QPoint& p : at) out << shot.pixelColor(p * shot.devicePixelRatio());
        return out;
    };
    const QList<QPoint> places = edges(viewport) + edges(buttons.at(1)) + edges(buttons.at(2)) + edges(buttons.at(3));
    QWidget* elsewhere = container->findChild<QWidget*>(QStringLiteral("selectMarketButton"));
    ASSERT_TRUE(elsewhere);
    elsewhere->setFocus(Qt::OtherFocusReason);
    settle();
    const QList<QColor> plain = colours(places);
    // Which of the bar, the second, third and fourth buttons shows a frame, both its edges.
    const auto framed = [&] {
        const QList<QColor> now = colours(places);
        QList<bool> out;
        for (int i = 0; i < places.size(); i += 2)
            out << (contrastRatio(now.at(i), plain.at(i)) >= 2.5 && contrastRatio(now.at(i + 1), plain.at(i + 1)) >= 2.5);
        return out;
    };
    const auto key = [&](Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(window->focusWidget(), &e);
        settle();
    };
    EXPECT_EQ(framed(), QList<bool>({false, false, false, false}));
    strip->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(framed(), QList<bool>({true, false, false, false})) << "the bar itself";
    key(Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), buttons.at(1));
    EXPECT_EQ(framed(), QList<bool>({false, true, false, false})) << "the second market";
    key(Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), buttons.at(2));
    EXPECT_EQ(framed(), QList<bool>({false, false, true, false})) << "the third market";
    // Scrolled, the frame stays on its button.
    strip->setOffset(30);
    settle();
    const QList<QColor> shifted = colours({buttons.at(2)->mapTo(viewport, QPoint(1, buttons.at(2)->height() / 2))});
    EXPECT_GE(contrastRatio(shifted.first(), plain.at(4)), 2.5);
    strip->setOffset(0);
    elsewhere->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(framed(), QList<bool>({false, false, false, false})) << "the focus left the bar";

    // A market chosen by the mouse while Tab stood on another frames nothing: neither the
    // button Tab had reached nor the one the focus moves on to as the chosen one is disabled
    // (the chosen one itself turns red).
    strip->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), buttons.at(1));
    tapOnTop(buttons.at(2), buttons.at(2)->rect().center());
    settle();
    ASSERT_EQ(container->selectedMarketIndex(), 2);
    const QList<bool> after = framed();
    EXPECT_FALSE(after.at(0)) << "the bar";
    EXPECT_FALSE(after.at(1)) << "the market Tab had reached";
    EXPECT_FALSE(after.at(3)) << "the market after the chosen one";

    // A drag of the bar that starts on a market gives that button the focus, by the mouse:
    // it chooses nothing and frames nothing.
    strip->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), buttons.at(1)) << "the first market is free again, the third chosen";
    QWindow* handle = window->windowHandle();
    const QPoint from = buttons.at(3)->mapTo(window.get(), buttons.at(3)->rect().center());
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(at), QPointF(handle->mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(handle, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int dx = 20; dx <= 100; dx += 20) send(QEvent::MouseMove, from - QPoint(dx, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from - QPoint(100, 0), Qt::NoButton);
    settle();
    ASSERT_EQ(container->selectedMarketIndex(), 2) << "a drag chooses nothing";
    ASSERT_EQ(window->focusWidget(), buttons.at(3));
    strip->setOffset(0);
    settle();
    const QList<bool> dragged = framed();
    EXPECT_FALSE(dragged.at(1)) << "the market Tab had reached";
    EXPECT_FALSE(dragged.at(3)) << "the market the drag started on";
}

// The trade-type switch in the title with the centre's own names, at the usual width and at
// the window's narrowest: on the quote list (between its refresh and search buttons) and on
// the displayed-market choice (beside its back button) every segment shows its whole name,
// 订单类 included, inside the room the bar's buttons leave.
TEST_F(QuotationQuoteScreensTest, TheTradeTypeSwitchShowsEveryNameWhole)
{
    memory()->tradeModeIDArray = {{QStringLiteral("1"), QStringLiteral("投资品类")},
                                  {QStringLiteral("3"), QStringLiteral("报价类")},
                                  {QStringLiteral("4"), QStringLiteral("订单类")}};
    show(1);
    auto* choice = new Quotation_SelectDisplayMarketVC;
    const auto check = [&](const char* screen) {
        for (const int width : {window->minimumWidth(), 390}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(QLatin1String(screen)).arg(width).toStdString());
            window->resize(width, window->height());
            settle();
            NavigationBar* bar = nav->navigationBar();
            auto* segments = qobject_cast<QTabBar*>(bar->titleView());
            ASSERT_TRUE(segments);
            ASSERT_EQ(segments->count(), 3);
            EXPECT_GE(segments->x(), 0);
            EXPECT_LE(segments->geometry().right(), bar->width());
            for (QWidget* item : bar->leftItemViews() + bar->rightItemViews())
                EXPECT_FALSE(item->geometry().intersects(segments->geometry())) << qPrintable(item->objectName());
            const QFontMetricsF metrics(segments->font());
            for (int i = 0; i < segments->count(); ++i) {
                const QRect tab = segments->tabRect(i);
                EXPECT_GE(tab.left(), 0) << i;
                EXPECT_LE(tab.right(), segments->width() - 1) << qPrintable(segments->tabText(i));
                EXPECT_LE(metrics.horizontalAdvance(segments->tabText(i)), tab.width()) << qPrintable(segments->tabText(i));
            }
            EXPECT_EQ(segments->tabText(2), QStringLiteral("订单类"));
            // With the room for them the names keep the switch's own size.
            if (width == 390) EXPECT_EQ(QFontInfo(segments->font()).pixelSize(), QFontInfo(QApplication::font(segments)).pixelSize());
        }
    };
    check("the quote list");
    choice->setFirstSegmentIndex(1);
    nav->pushViewController(choice, false);
    settle();
    ASSERT_EQ(nav->topViewController(), choice);
    check("the displayed-market choice");
}

TEST_F(QuotationQuoteScreensTest, RepliesFillRowsAndOnlyTheSelectedMarketsCount)
{
    show(3);
    const QList<QByteArray> first = sent(26);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.last(), hex("1A 0002 3332 FFFFFFFF 0A 00 00000001 00000004 00000000 00000000"));
    auto* page = container->pageVC();
    EXPECT_TRUE(page->isActivityIndicatorShown());
    arrive({"A", "B"}, 1, 1, "31");   // another market: ignored by the container
    pumpFor(30);
    EXPECT_FALSE(page->model()->data(page->model()->index(0)).isValid());
    arrive({"A", "B", "C", "D"}, 1, 1);
    ASSERT_TRUE(pumpUntil([&] { return page->model()->data(page->model()->index(0)).toString() == QLatin1String("A"); }));
    EXPECT_FALSE(page->isActivityIndicatorShown());
    EXPECT_EQ(page->rowPainter()->textsFor(page->model()->index(2)).value(QStringLiteral("CurPrice")).text,
              QStringLiteral("5"));

    // A tap opens the detail with the row's commodity; nothing is handed over else.
    page->didSelectRow(1);
    settle();
    EXPECT_EQ(memory()->curCommodityInfo(), Quotation_CommodityInfo(QStringLiteral("32"), QStringLiteral("B")));
    EXPECT_EQ(memory()->curTradeModeID(), QStringLiteral("3"));
    ASSERT_TRUE(nav->topViewController());
    EXPECT_EQ(nav->topViewController()->objectName(), QStringLiteral("detail"));
}

TEST_F(QuotationQuoteScreensTest, AVerticalScrollDropsRepliesAndItsEndAsksTheWindowWhole)
{
    show(3);
    auto* page = container->pageVC();
    arrive({"A", "B", "C", "D"}, 1, 93000);
    ASSERT_TRUE(pumpUntil([&] { return page->model()->data(page->model()->index(3)).isValid(); }));
    page->askForDataOnTimer();
    EXPECT_EQ(sent(26).last().right(8), hex("01352509 00016B48"));   // changed rows since then
    page->scrollViewDidScroll();
    arrive({"B"}, 1, 0, "32", 10, 7);
    pumpFor(30);
    EXPECT_EQ(page->rowPainter()->textsFor(page->model()->index(1)).value(QStringLiteral("CurPrice")).text,
              QStringLiteral("5"));
    page->scrollViewDidEndScrolling();
    EXPECT_EQ(sent(26).last().right(8), hex("00000000 00000000"));
    EXPECT_TRUE(page->isActivityIndicatorShown());
}

TEST_F(QuotationQuoteScreensTest, SortingTogglesTheDirectionAndMovesTheArrow)
{
    show(3);
    auto* page = container->pageVC();
    sent(26);
    page->titleButtonClickedWithButton(QStringLiteral("CurPrice"));
    EXPECT_EQ(page->header()->titleOf(QStringLiteral("CurPrice")), QStringLiteral("最新↑"));
    page->titleButtonClickedWithButton(QStringLiteral("CurPrice"));
    EXPECT_EQ(page->header()->titleOf(QStringLiteral("CurPrice")), QStringLiteral("最新↓"));
    page->titleButtonClickedWithButton(QStringLiteral("UpRate"));
    EXPECT_EQ(page->header()->titleOf(QStringLiteral("CurPrice")), QStringLiteral("最新"));
    EXPECT_EQ(page->header()->titleOf(QStringLiteral("UpRate")), QStringLiteral("涨幅↑"));
    page->titleButtonClickedWithButton(QStringLiteral("BuyPrice"));   // not sortable
    const QList<QByteArray> asked = sent(26);
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked.at(0).mid(9, 2), hex("01 00"));
    EXPECT_EQ(asked.at(1).mid(9, 2), hex("01 01"));
    EXPECT_EQ(asked.at(2).mid(9, 2), hex("03 00"));
    // A reply to the earlier sort is ignored.
    arrive({"A", "B", "C", "D"}, 1, 1, "32", 1);
    pumpFor(30);
    EXPECT_FALSE(page->model()->data(page->model()->index(0)).isValid());
}

TEST_F(QuotationQuoteScreensTest, ASingleMarketHidesTheBar)
{
    memory()->signalMarketID = QStringLiteral("3086");
    show(3);
    EXPECT_EQ(container->marketBarHeight(), 0);
    EXPECT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("32"));
    // An empty display list with a single market: the page is cleaned, nothing pushed.
    Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(std::nullopt);
    container->initSelectedMarketView();
    EXPECT_TRUE(container->pageVC()->hqMarketID().isEmpty());
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(QuotationQuoteScreensTest, AnEmptyDisplayListWithAllMarketsQuotedOpensTheChoice)
{
    Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(std::nullopt);
    show(3);
    ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
    EXPECT_TRUE(qobject_cast<Quotation_SelectDisplayMarketVC*>(nav->topViewController()));
}

// A fresh install quoting several markets: choosing the quotation tab opens the market
// choice by itself while the list loads; a market chosen and 〈 tapped, the list shows it:
// its button in the bar, its rows asked for and drawn.
TEST_F(QuotationQuoteScreensTest, TheFirstMarketChoiceShowsTheList)
{
    Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(std::nullopt);
    window = std::make_unique<MainWindow>();
    auto* tabs = new TabBarController;
    container = new Quotation_MultiQuoteVC;
    QuotationCommunicate::setTradeMode(container, QStringLiteral("3"), false, true);
    nav = new Quotation_MultiQuoteNavigationVC(container);
    tabs->setViewControllers({new ViewController, nav});
    window->setRootViewController(tabs);
    window->show();
    settle();
    tabs->setSelectedIndex(1);
    ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
    QPointer<Quotation_SelectDisplayMarketVC> choice = qobject_cast<Quotation_SelectDisplayMarketVC*>(nav->topViewController());
    ASSERT_TRUE(choice);
    settle();
    const QList<Quotation_MarketTile> tiles = choice->shownTiles();
    int south = -1;
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles.at(i).quotationID == QLatin1String("32")) south = i;
    ASSERT_GE(south, 0);
    choice->tapTile(south);
    sent(26);
    choice->backButtonClickHandle();
    settle();

    ASSERT_EQ(nav->topViewController(), container.data());
    EXPECT_EQ(container->displayMarketIDs(), QStringList{QStringLiteral("32")});
    ASSERT_EQ(container->marketButtons().size(), 1);
    EXPECT_EQ(container->marketButtons().first()->currentTitle(), QStringLiteral("南方"));
    EXPECT_EQ(container->selectedMarketIndex(), 0);
    auto* page = container->pageVC();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->hqMarketID(), QStringLiteral("32"));
    const QList<QByteArray> asked = sent(26);
    ASSERT_FALSE(asked.isEmpty()) << "the chosen market's rows are asked for";
    EXPECT_EQ(asked.last().mid(3, 2), QByteArray("32"));
    arrive({"A", "B", "C", "D"}, 1, 1);
    ASSERT_TRUE(pumpUntil([&] { return page->model()->data(page->model()->index(0)).toString() == QLatin1String("A"); }));
    EXPECT_TRUE(page->isVisible());
}

TEST_F(QuotationQuoteScreensTest, ReturnFromTheChoiceAndReconnection)
{
    show(3);
    ASSERT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("32"));
    // Back from the market choice with 32 removed: the first displayed market is shown.
    Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(QStringList{"31"});
    container->initSelectedMarketView();
    EXPECT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("31"));
    EXPECT_EQ(container->pageVC()->model()->rowCount(), 30);
    sent(26);
    // A reconnection, announced on the receive thread: the shown market is reloaded whole.
    std::thread receive([] { NotificationCenter::defaultCenter().post(QLatin1String(QuotationNotifications::kSocketConnect)); });
    receive.join();
    ASSERT_TRUE(pumpUntil([&] { return !memory()->sendThread()->queuedRequests().isEmpty(); }));
    const QList<QByteArray> again = sent(26);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(again.last().mid(5, 4), hex("FFFFFFFF"));
    EXPECT_EQ(again.last().right(8), hex("00000000 00000000"));
    EXPECT_EQ(container->selectedMarketIndex(), 0);
}

TEST_F(QuotationQuoteScreensTest, TapOpensTheSearchAndDoubleTapShowsTheServerName)
{
    memory()->setServerName(QStringLiteral("演示行情服务器"));
    show(3);
    auto* button = container->searchItem();
    ASSERT_TRUE(button);
    button->trigger();
    button->trigger();   // the second tap of a double tap, before the search's delay
    pumpFor(400);
    EXPECT_FALSE(container->presentedViewController());
    button->trigger();
    ASSERT_TRUE(pumpUntil([&] { return container->presentedViewController() != nullptr; }));
    EXPECT_TRUE(qobject_cast<Quotation_SearchVC*>(container->presentedViewController()));
}

TEST_F(QuotationQuoteScreensTest, SwitchingTradeTypeKeepsEachPage)
{
    show(3);
    auto* quotePage = container->pageVC();
    container->changeTradeMode(1);
    EXPECT_EQ(container->currentTradeModeID(), QStringLiteral("4"));
    EXPECT_NE(container->pageVC(), quotePage);
    EXPECT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("41"));
    EXPECT_EQ(container->pageVC()->model()->rowCount(), 0);   // a market without commodities
    container->changeTradeMode(2);
    EXPECT_EQ(container->pageVC(), quotePage);
    // Out of range: the first trade type, which has no market at all here.
    container->changeTradeMode(7);
    EXPECT_EQ(container->currentSegmentIndex(), 0);
}

// ---- columns: captions over their values -------------------------------------------------------

// A finger's sideways drag on a widget: down at from, through each point, up at the last.
void dragAlong(QWidget* w, const QPoint& from, const QList<QPoint>& through)
{
    press(w, from);
    for (const QPoint& p : through) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    const QPoint end = through.isEmpty() ? from : through.last();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(end), QPointF(w->mapToGlobal(end)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Every value column that shows at all in the first row shows whole, and its caption
// stands over it in the page.
void expectWholeColumnsUnderTheirCaptions(Quotation_MultiQuoteBaseVC* page, const QString& tradeModeID)
{
    QWidget* viewport = page->tableView()->viewport();
    const QRect row = page->tableView()->visualRect(page->model()->index(0));
    ASSERT_TRUE(row.isValid());
    const int shownRight = viewport->width() - 1;
    const int namesRight = page->header()->rectOf(QStringLiteral("Code")).right();
    int whole = 0;
    for (const QString& key : Quotation_QuoteRowFormatter::valueColumns(tradeModeID)) {
        SCOPED_TRACE(key.toStdString());
        const QRect value = page->rowPainter()->valueRect(row, key);
        const QRect caption = page->header()->rectOf(key);
        EXPECT_EQ(viewport->mapTo(page, value.topLeft()).x(), page->header()->mapTo(page, caption.topLeft()).x());
        EXPECT_EQ(caption.width(), value.width());
        const bool shown = value.left() <= shownRight && value.right() > namesRight;
        if (!shown) continue;
        EXPECT_GT(value.left(), namesRight) << "no column half under the names";
        EXPECT_LE(value.right(), shownRight) << "cut at the right edge";
        ++whole;
    }
    EXPECT_GE(whole, 3);
}

TEST_F(QuotationQuoteScreensTest, ValueColumnsShowWholeUnderTheirCaptionsAtRestAndAtTheEnd)
{
    const struct {
        const char* name;
        int width;
        const char* market;
        bool scrollBar;   // rows enough for the list's scroll bar to narrow it
    } rows[] = {
        {"phone width, few rows", 390, "32", false},
        {"phone width, a scroll bar", 390, "31", true},
        {"wide window, few rows", 800, "32", false},
        {"wide window, a scroll bar", 800, "31", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(QStringList{QLatin1String(row.market)});
        show(3);
        window->resize(row.width, 844);
        settle();
        auto* page = container->pageVC();
        ASSERT_EQ(page->hqMarketID(), QLatin1String(row.market));
        ASSERT_EQ(page->tableView()->verticalScrollBar()->isVisible(), row.scrollBar);
        {
            SCOPED_TRACE("at rest on the first column");
            expectWholeColumnsUnderTheirCaptions(page, QStringLiteral("3"));
        }
        // A long drag to the left stops at the last column, flush with the right edge.
        QWidget* viewport = page->tableView()->viewport();
        const int y = page->tableView()->visualRect(page->model()->index(0)).center().y();
        dragAlong(viewport, {viewport->width() - 5, y}, {{viewport->width() - 40, y}, {-2000, y}});
        settle();
        {
            SCOPED_TRACE("at the end");
            expectWholeColumnsUnderTheirCaptions(page, QStringLiteral("3"));
            const QRect last = page->rowPainter()->valueRect(page->tableView()->visualRect(page->model()->index(0)),
                                                             QStringLiteral("YesterBalance"));
            EXPECT_EQ(last.right(), viewport->width() - 1);
        }
        window.reset();
        settle();
    }
}

TEST_F(QuotationQuoteScreensTest, DraggingTheColumnsBackToTheStartMovesHeaderAndRowsAsOne)
{
    // The issue list's strips talk under two names, the others under one.
    memory()->setMarketList(Quotation_TradeType::Issue, {QStringLiteral("11")});
    market("11", "东方", 30);
    Quotation_NSUserDefaultsTools::setIssueDisplayMarket(QStringList{"11"});
    Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(QStringList{"31"});
    const struct {
        const char* name;
        qint64 index;
        const char* tradeMode;
        bool onHeader;
    } rows[] = {
        {"issue list, drag on the rows", 0, "1", false},
        {"issue list, drag on the header", 0, "1", true},
        {"quote list, drag on the rows", 3, "3", false},
        {"quote list, drag on the header", 3, "3", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        show(row.index);
        auto* page = container->pageVC();
        ASSERT_EQ(container->currentTradeModeID(), QLatin1String(row.tradeMode));
        QWidget* surface = row.onHeader ? static_cast<QWidget*>(page->header()) : page->tableView()->viewport();
        const int y = row.onHeader ? page->header()->height() / 2
                                   : page->tableView()->visualRect(page->model()->index(0)).center().y();
        // A column and a bit to the left: it comes to rest one step on.
        dragAlong(surface, {300, y}, {{260, y}, {200, y}});
        ASSERT_EQ(page->rowsStrip()->offset(), 80);
        ASSERT_EQ(page->headerStrip()->offset(), 80);
        // Back to the right in two moves, the second past the start.
        dragAlong(surface, {200, y}, {{240, y}, {320, y}});
        settle();
        EXPECT_EQ(page->rowsStrip()->offset(), 0);
        EXPECT_EQ(page->headerStrip()->offset(), 0);
        expectWholeColumnsUnderTheirCaptions(page, QLatin1String(row.tradeMode));
        window.reset();
        settle();
    }
}

// ---- the displayed-market choice -----------------------------------------------------------

class QuotationMarketChoiceTest : public QuotationQuoteScreensTest {
protected:
    void SetUp() override
    {
        QuotationQuoteScreensTest::SetUp();
        memory()->setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("黄金市场"), QString(), QStringLiteral("3|31;4|41")},
                                        {QStringLiteral("3087"), QStringLiteral("白银市场"), QString(), QStringLiteral("3|32")},
                                        {QStringLiteral("3088"), QStringLiteral("Alpha铜"), QString(), QStringLiteral("3|33")}});
        memory()->setMarketList(Quotation_TradeType::Quote,
                                {QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33"), QStringLiteral("34")});
        Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(QStringList{"33", "77", "31"});
        show(3);
        choice = new Quotation_SelectDisplayMarketVC;
        choice->setFirstSegmentIndex(2);
        nav->pushViewController(choice, false);
        settle();
    }
    QStringList order() const
    {
        QStringList out;
        for (const auto& t : choice->shownTiles()) out << t.quotationID + (t.isSelected ? QStringLiteral("*") : QString());
        return out;
    }
    QPointer<Quotation_SelectDisplayMarketVC> choice;
};

TEST_F(QuotationMarketChoiceTest, OrderSearchPickAndSave)
{
    // Displayed first, in their order, then the rest; 77 is gone and 34 has no record.
    EXPECT_EQ(order(), QStringList({"33*", "31*", "32"}));
    const struct {
        const char* text;
        QStringList found;
    } searches[] = {{"hj", {"31*"}}, {"BYSC", {"32"}}, {"alpha", {"33*"}}, {"市场", {"31*", "32"}}, {"铜", {"33*"}},
                    {"ALPHA铜", {}}, {"zz", {}}};
    for (const auto& s : searches) {
        choice->searchBar()->setText(QString::fromUtf8(s.text));
        choice->searchBarSearchButtonClicked();
        EXPECT_EQ(order(), s.found) << s.text;
        EXPECT_EQ(choice->isNoResultShown(), s.found.isEmpty()) << s.text;
    }
    // Picking from the results ends the search; the market joins the selected ones.
    choice->searchBar()->setText(QStringLiteral("by"));
    choice->searchBarSearchButtonClicked();
    choice->tapTile(0);
    EXPECT_FALSE(choice->isSearch());
    EXPECT_EQ(order(), QStringList({"33*", "31*", "32*"}));
    choice->tapTile(0);
    EXPECT_EQ(order(), QStringList({"33", "31*", "32*"}));   // outside a search the order stays

    // Switching the trade type saves the one left.
    choice->changeTradeMode(1);
    EXPECT_EQ(Quotation_NSUserDefaultsTools::quoteDisplayMarket(), QStringList({"31", "32"}));
    EXPECT_EQ(order(), QStringList({"41*"}));
    choice->changeTradeMode(2);
    EXPECT_EQ(order(), QStringList({"31*", "32*", "33"}));
}

TEST_F(QuotationMarketChoiceTest, BackIsRefusedWithNoMarketAnywhere)
{
    Quotation_NSUserDefaultsTools::setTimebargainDisplayMarket(std::nullopt);
    choice->tapTile(0);
    choice->tapTile(1);
    choice->backButtonClickHandle();
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("请至少选择一个市场"));
    EXPECT_EQ(nav->topViewController(), choice.data());
    AlertController::dismissPresentedAlerts();
    choice->tapTile(2);
    choice->backButtonClickHandle();
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    // Back in the container: the new choice shows.
    ASSERT_TRUE(pumpUntil([&] { return container->displayMarketIDs() == QStringList({"32"}); }));
    EXPECT_EQ(container->pageVC()->hqMarketID(), QStringLiteral("32"));
}

TEST_F(QuotationMarketChoiceTest, ATileWithoutItsLogoShowsThePlaceholderPicture)
{
    // No market of this centre has a logo: each tile draws the placeholder where the logo
    // goes, never an empty white square.
    const QImage shot = choice->grab().toImage();
    for (int i = 0; i < 3; ++i) {
        const QRectF tile = choice->tileRect(i);
        const QColor middle = shot.pixelColor(QPoint(int(tile.center().x()), int(tile.top() + 30)) * shot.devicePixelRatio());
        EXPECT_NE(middle, QColor(Qt::white)) << i;
    }
}

// The tiles stand out of the screen's ground: the gap between two differs from a tile.
TEST_F(QuotationMarketChoiceTest, TheTilesStandOutOfTheGround)
{
    const QImage shot = choice->grab().toImage();
    const QRectF first = choice->tileRect(0), second = choice->tileRect(1);
    ASSERT_LT(first.right() + 2, second.left());
    const int y = int(first.bottom() - 4);
    const QColor tile = shot.pixelColor(QPoint(int(first.center().x()), y) * shot.devicePixelRatio());
    const QColor gap = shot.pixelColor(QPoint(int((first.right() + second.left()) / 2), y) * shot.devicePixelRatio());
    EXPECT_EQ(tile, QColor(Qt::white));
    EXPECT_NE(gap, tile);
    EXPECT_EQ(gap, QColor(240, 240, 240));
}

TEST_F(QuotationMarketChoiceTest, DragStates)
{
    using S = Quotation_DragView::State;
    const QPointF first = choice->tileRect(0).center(), third = choice->tileRect(2).center();
    // A press outside every tile starts nothing.
    choice->drag(S::Began, QPointF(-50, -50));
    EXPECT_FALSE(choice->dragSession().active());
    // Released over its own tile: nothing moves.
    choice->drag(S::Began, first);
    EXPECT_EQ(choice->dragSession().source, 0);
    EXPECT_DOUBLE_EQ(choice->dragSession().snapshotScale, 1.05);
    choice->drag(S::Changed, third);
    EXPECT_EQ(choice->dragSession().snapshotCenter, third);
    choice->drag(S::Ended, first);
    EXPECT_FALSE(choice->dragSession().active());
    EXPECT_EQ(order(), QStringList({"33*", "31*", "32"}));
    // Released over another tile: the entry moves there.
    choice->drag(S::Began, first);
    choice->drag(S::Ended, third);
    EXPECT_EQ(order(), QStringList({"31*", "32", "33*"}));
    // Cancelled: everything back, nothing moved.
    choice->drag(S::Began, first);
    choice->drag(S::Cancelled, third);
    EXPECT_FALSE(choice->dragSession().active());
    EXPECT_EQ(order(), QStringList({"31*", "32", "33*"}));
    choice->backButtonClickHandle();
    EXPECT_EQ(Quotation_NSUserDefaultsTools::quoteDisplayMarket(), QStringList({"31", "33"}));
}

// Forty markets, far more than the window is tall: the grid scrolls under the search field
// to the last one by the wheel, by a drag and by the keys (in the grid, which takes them as
// the screen appears, and in the search field). A finger that moves scrolls and ticks
// nothing; one that stays ticks the tile under it, wherever the grid was scrolled to.
TEST_F(QuotationQuoteScreensTest, TheMarketChoiceScrollsToItsLastMarket)
{
    auto* choice = showFortyQuoteMarkets();
    ASSERT_EQ(choice->shownTiles().size(), 40);
    QScrollArea* view = choice->marketView();
    QWidget* viewport = view->viewport();
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_EQ(window->focusWidget(), view) << "the grid takes the keys as the screen appears";
    const auto inView = [&](int tile) {
        const QRect shown(viewport->mapTo(choice, QPoint(0, 0)), viewport->size());
        return QRectF(shown).contains(choice->tileRect(tile));
    };
    const auto ticked = [&] {
        QStringList out;
        for (const auto& t : choice->shownTiles())
            if (t.isSelected) out << t.quotationID;
        return out;
    };
    ASSERT_FALSE(inView(39)) << "the last market starts below the window";
    const QStringList before = ticked();

    QWindow* handle = window->windowHandle();
    // The window system hands a wheel over a tile on to the grid's window; the test turns it there.
    const auto wheel = [&] {
        const QPointF at(viewport->rect().center());
        QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &e);
    };
    // The finger goes up the window from a tile's middle, the grid moving under it.
    const auto drag = [&] {
        const QPoint from = viewport->mapTo(window.get(), viewport->rect().center());
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(at), QPointF(at), QPointF(handle->mapToGlobal(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
            QApplication::sendEvent(handle, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int dy = 20; dy <= 200; dy += 20) send(QEvent::MouseMove, from - QPoint(0, dy), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from - QPoint(0, 200), Qt::NoButton);
        settle();
    };
    const auto keyIn = [&](QWidget* typedIn, Qt::Key key, Qt::KeyboardModifiers mods) {
        return [&, typedIn, key, mods] {
            QWidget* to = window->focusWidget();
            ASSERT_EQ(to, typedIn);
            QKeyEvent e(QEvent::KeyPress, key, mods);
            QApplication::sendEvent(to, &e);
        };
    };
    QWidget* search = choice->searchBar();
    const struct {
        const char* way;
        QWidget* focus;
        std::function<void()> move;
    } ways[] = {{"wheel", view, wheel},
                {"drag", view, drag},
                {"PageDown", view, keyIn(view, Qt::Key_PageDown, Qt::NoModifier)},
                {"Down", view, keyIn(view, Qt::Key_Down, Qt::NoModifier)},
                {"End", view, keyIn(view, Qt::Key_End, Qt::NoModifier)},
                {"Ctrl+End", view, keyIn(view, Qt::Key_End, Qt::ControlModifier)},
                {"PageDown in the search field", search, keyIn(search, Qt::Key_PageDown, Qt::NoModifier)},
                {"Down in the search field", search, keyIn(search, Qt::Key_Down, Qt::NoModifier)},
                {"Ctrl+End in the search field", search, keyIn(search, Qt::Key_End, Qt::ControlModifier)}};
    bool lastTicked = false;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        bar->setValue(0);
        w.focus->setFocus(Qt::OtherFocusReason);
        settle();
        ASSERT_FALSE(inView(39));
        int steps = 0;
        for (; steps < 60 && !inView(39); ++steps) {
            w.move();
            settle();
            ASSERT_EQ(ticked(), lastTicked ? QStringList{QStringLiteral("339")} : before) << "moving ticks nothing";
        }
        ASSERT_TRUE(inView(39));
        EXPECT_GT(steps, 0);
        EXPECT_FALSE(choice->dragSession().active());
        // A still tap on the last tile ticks it (or clears it again).
        tapOnTop(viewport, viewport->mapFrom(choice, choice->tileRect(39).center().toPoint()));
        settle();
        lastTicked = !lastTicked;
        EXPECT_EQ(choice->shownTiles().at(39).isSelected, lastTicked);
    }

    // At the window's narrowest the three columns still fit beside the scroll bar.
    window->resize(window->minimumWidth(), window->height());
    settle();
    ASSERT_TRUE(bar->isVisible());
    const int right = viewport->mapTo(choice, QPoint(viewport->width(), 0)).x();
    EXPECT_GE(choice->tileRect(0).left(), 0);
    EXPECT_LT(choice->tileRect(0).right(), choice->tileRect(1).left());
    EXPECT_LT(choice->tileRect(1).right(), choice->tileRect(2).left());
    EXPECT_LE(choice->tileRect(2).right(), right) << "the third column is whole";
}

// A tap on a trade type in the navigation bar leaves the keys with the grid: PageDown, End
// and Home page it at once, without a click into the screen first.
TEST_F(QuotationQuoteScreensTest, AfterATradeTypeTapTheKeysStillScrollTheGrid)
{
    auto* choice = showFortyQuoteMarkets();
    QTabBar* segments = choice->tradeModeSegmentedControl();
    ASSERT_NE(segments, nullptr);
    QScrollBar* bar = choice->marketView()->verticalScrollBar();
    // Away to another trade type and back, each by a tap in the bar.
    for (const int index : {0, 2}) {
        tapOnTop(segments, segments->tabRect(index).center());
        settle();
        ASSERT_EQ(segments->currentIndex(), index);
    }
    ASSERT_EQ(choice->shownTiles().size(), 40);
    ASSERT_GT(bar->maximum(), 0);
    const auto key = [&](Qt::Key k) {
        QWidget* to = window->focusWidget();
        ASSERT_NE(to, nullptr) << "the keys go nowhere";
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
        settle();
    };
    bar->setValue(0);
    key(Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0) << "PageDown";
    key(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum()) << "End";
    key(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0) << "Home";
}

TEST_F(QuotationQuoteScreensTest, AFinishedLogoGoesToItsOwnMarketsTile)
{
    FakeHttpServer files;
    QImage logo(8, 8, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    FakeReply reply;
    reply.body = png;
    reply.contentType = QStringLiteral("image/png");
    files.setReply(QStringLiteral("/logos/silver.png"), reply);
    memory()->fileServer = files.url(QStringLiteral("/"));
    memory()->setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("甲"), QString(), QStringLiteral("3|31")},
                                    {QStringLiteral("3087"), QStringLiteral("乙"), QStringLiteral("logos/silver.png"),
                                     QStringLiteral("3|32")}});
    show(3);
    auto* choice = new Quotation_SelectDisplayMarketVC;
    choice->setFirstSegmentIndex(2);
    nav->pushViewController(choice, false);
    settle();
    // The tile of 32 moves behind 31 while its logo may still be on the way.
    ASSERT_EQ(choice->shownTiles().first().quotationID, QStringLiteral("32"));
    choice->drag(Quotation_DragView::State::Began, choice->tileRect(0).center());
    choice->drag(Quotation_DragView::State::Ended, choice->tileRect(1).center());
    ASSERT_TRUE(pumpUntil([&] { return choice->pendingLogos() == 0; }));
    const auto tiles = choice->shownTiles();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles.at(1).quotationID, QStringLiteral("32"));
    EXPECT_EQ(tiles.at(1).marketLogoImage.pixelColor(4, 4), QColor(Qt::red));
    EXPECT_TRUE(tiles.at(0).marketLogoImage.isNull());
    EXPECT_EQ(files.requestCount(), 1);
}

// A page that goes while a logo is still on the way leaves the download to the picture
// loader: the GUI thread does not wait for it, and the late logo finds no page.
TEST_F(QuotationQuoteScreensTest, LeavingWhileALogoLoadsDoesNotWaitForIt)
{
    FakeHttpServer files;
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool holding = true;
    int arrived = 0;
    files.setHandler([&](const qorv::test::RecordedRequest&) {
        std::unique_lock<std::mutex> gate(gateMutex);
        ++arrived;
        gateChanged.notify_all();
        gateChanged.wait(gate, [&] { return !holding; });
        FakeReply reply;
        reply.body = "not a picture";
        return reply;
    });
    memory()->fileServer = files.url(QStringLiteral("/"));
    memory()->setHqMarketInfoArray({{QStringLiteral("3087"), QStringLiteral("乙"), QStringLiteral("logos/silver.png"),
                                     QStringLiteral("3|32")}});
    show(3);
    qorv::test::WorkerFirstRetire workerFirst;
    QPointer<Quotation_SelectDisplayMarketVC> choice = new Quotation_SelectDisplayMarketVC;
    choice->setFirstSegmentIndex(2);
    nav->pushViewController(choice, false);
    settle();
    {
        std::unique_lock<std::mutex> gate(gateMutex);
        ASSERT_TRUE(gateChanged.wait_for(gate, std::chrono::seconds(10), [&] { return arrived == 1; }));
    }
    const auto release = [&] {
        std::lock_guard<std::mutex> gate(gateMutex);
        holding = false;
        gateChanged.notify_all();
    };
    EXPECT_TRUE(workerFirst.returnsWhileHeld([&] { delete choice.data(); }, release))
        << "the GUI thread waited for the logo";
    EXPECT_FALSE(choice);
    ASSERT_TRUE(pumpUntil([] { return RemoteImageLoader::shared().inFlight() == 0; }));
    settle();
    EXPECT_EQ(files.requestCount(), 1);
}

} // namespace
