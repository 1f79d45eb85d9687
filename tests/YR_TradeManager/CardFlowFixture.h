#pragma once
// What the card tests start from: fake entries for every entry class, a scripted gate,
// a current trader of an M6 market and a page with a navigation controller in a window
// for the cards to push onto.
#include "ScriptedSessionGate.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCards.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "support/FakeModuleEntry.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qorv::test {

// Runs the main queue until every worker of the global queue has ended (workers may wait
// for the GUI thread to build a screen).
inline void finishWorkers()
{
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    settle();
}

inline int placeholderScreens()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<PlaceholderViewController*>(w)) ++n;
    return n;
}

class CardFlowTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        world = std::make_unique<EntryWorld>();
        auto m = TradeManager_MemoryData::getInstance();
        m->allMarketInfoArray = {sampleMarket("3087", "乙市场", "N"), sampleMarket("3086", "甲市场", "Y"),
                                 sampleMarket("3086", "重复", "N")};
        current = sampleTrader("3086");
        current.tradeName = QStringLiteral("张三");
        current.entranceTradeModelID = QStringLiteral("1");
        current.entranceModelID = QStringLiteral("16");
        m->setCurrentTraderInfo(current);

        window = std::make_unique<MainWindow>();
        page = new ViewController;
        content = new QWidget(page);
        content->setGeometry(0, 0, 390, 700);
        nav = new NavigationController(page);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        finishWorkers();
        window.reset();
        settle();
        world.reset();
        TradeManager_MemoryData::dispose();
        QorvTest::TearDown();
    }

    void setCurrent(const std::function<void(TradeManager_CurrentTraderInfoVO&)>& change)
    {
        change(current);
        TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(current);
    }

    template <typename Card>
    Card* place()
    {
        auto* card = new Card(content);
        card->delegate = page;
        card->setGeometry(5, 100, 380, 260);
        card->show();
        return card;
    }

    // Taps the button of a tag and waits until the flow has ended: a screen pushed, or
    // the card usable again with nothing pushed.
    static void tapAndWait(TradeManager_TradeMainCardView* card, int tag)
    {
        Button* button = card->buttonWithTag(tag);
        ASSERT_NE(button, nullptr) << card->cardClassName() << " tag " << tag;
        button->click();
        finishWorkers();
    }

    QList<EntryCall> screenCalls(const char* entryClass) const
    {
        return world->screenCalls(QString::fromLatin1(entryClass));
    }
    int allScreenCalls() const
    {
        int n = 0;
        for (const QString& name : world->fakes.keys()) n += static_cast<int>(world->screenCalls(name).size());
        return n;
    }
    static QString gateURL(const char* mode) { return QStringLiteral("http://127.0.0.1:1/") + QString::fromLatin1(mode); }

    std::unique_ptr<EntryWorld> world;
    TradeManager_CurrentTraderInfoVO current;
    std::unique_ptr<MainWindow> window;
    QPointer<ViewController> page;
    QPointer<QWidget> content;
    QPointer<NavigationController> nav;
};

} // namespace qorv::test
