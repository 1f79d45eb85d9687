#pragma once
// What the quote template's galleries (quote M6 and M3, react M6) share when they draw a
// screen with sample data: the screen in a window of its own, and a reply record read from
// a literal document as the server would send it.
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/MainQueue.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace qorv::quotegallery {

// The screen, loaded, at the root of a new window's navigation.
inline QWidget* inWindow(ViewController* screen)
{
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    return window;
}

// The search screen before typing: the commodities the trader chose before (the last
// first) in the memory's history, the screen at the root of a window of its own.
template <typename Screen>
QWidget* searchBeforeTyping(QuoteTrade_MemoryData& memory, const QStringList& chosen)
{
    QuoteTrade_MemoryData::CommodityRows rows;
    for (const QString& id : chosen) rows.append(memory.getCommodityInfoWith(id));
    memory.publish(QuoteTrade_MemoryData::kCommodityHistoryArray, rows);
    auto* window = new MainWindow;
    auto* screen = new Screen;
    window->setRootViewController(screen);
    screen->loadViewIfNeeded();
    return window;
}

// The main frame opened on commodityID, as an opener hands it in: the frame chooses it as it
// comes up and shows the quotation then in memory. Once on screen, later() runs (it stores
// the next quotation) and the header takes it, so the boxes show the move between the two;
// holdings, when given, answer the market-open tab's query.
template <typename Screen>
QWidget* mainFrameAfterTwoQuotations(const QString& commodityID, std::function<void()> later,
                                     std::function<void(QuoteTrade_SJJC_ViewController*)> holdings = {})
{
    auto* screen = new Screen;
    screen->setCommodityID(commodityID);
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    const QPointer<Screen> guard(screen);
    MainQueue::post(window, [guard, later, holdings] {
        if (!guard) return;
        later();
        guard->updataQuotation();
        if (holdings)
            if (auto* open = guard->template findChild<QuoteTrade_SJJC_ViewController*>()) holdings(open);
    });
    return window;
}

// A Reply read from "<REP name='protocol'>body</REP>" as the answer to a Request.
template <typename Reply, typename Request>
Reply reply(const QString& protocol, const QString& body)
{
    Reply reply;
    const Request request;
    // As the gallery's exchanges answer: every figure a word under the word switch.
    const QString sent = GalleryExchange::figuresAsWords() ? GalleryExchange::withFiguresAsWords(body) : body;
    reply.setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2"
                                            "</REP></DWIK_MOBILE>")
                                 .arg(protocol, sent),
                             &request);
    return reply;
}

// The commodity's trading parameters set by hand, as a sample answer would carry them:
// each a word under the gallery's word switch.
inline void figuresAsSent(QuoteTrade_CommodityQueryInfo& row)
{
    for (QString* figure : {&row.ctrtSize, &row.spread, &row.pMinOrder, &row.pMaxOrder, &row.effectiveDays,
                            &row.buyPriceDotDiff, &row.sellPriceDotDiff, &row.stopLossPoint, &row.stopProfitPoint,
                            &row.limitOpenBuyDotDiff, &row.limitOpenSellDotDiff, &row.userQuoteDotDiffMIN,
                            &row.userQuoteDotDiffMAX, &row.userQuoteDotDiffDefault})
        *figure = GalleryExchange::sampleFigure(*figure);
}

// The body of a "commodity_query" answer for silver (AG100), with its fees and the
// delay-fee steps, as both quote modules' commodity query pictures show it.
inline QString silverCommodityQueryBody()
{
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC>"
                          "<COI>AG100</COI><CON>白银</CON><CS>1</CS><CTS>15</CTS><CONU>千克</CONU><PMINH>1</PMINH><PMH>100</PMH>"
                          "<MH>1000</MH><FEA>1</FEA><FEEV>0.000300</FEEV><FEET>3</FEET><MAA>1</MAA><MAV>0.1</MAV>"
                          "<DFA>1</DFA><DFV>0.0008</DFV><YARS><YAS><STEPL>1</STEPL><STEPV>5</STEPV><YAA>1</YAA><YAV>0.0005</YAV>"
                          "</YAS><YAS><STEPL>6</STEPL><STEPV>10</STEPV><YAA>1</YAA><YAV>0.0006</YAV></YAS></YARS>"
                          "</REC></RESULTLIST>");
}

} // namespace qorv::quotegallery
