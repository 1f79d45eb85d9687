#pragma once
// What the M3 trade modules' gallery entries share: a demo session of a module without a
// transport (nothing is asked of a server), the replies its order screens would get, and
// the hosts that show a screen or a form on its own. Each module adds its own entries.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "platform/MainQueue.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace qorv {

class M3Trade_MemoryData;
class ViewController;

namespace m3gallery {

// The module's demo session: three listed commodities, the code texts and a search history
// of the day. With a url the session sends to it (the gallery's exchange answers there);
// without one nothing is asked of a server.
std::shared_ptr<M3Trade_MemoryData> demoMarket(const M3TradeProfile& profile, const QString& url = {});
// A quotation of the first commodity with `levels` levels a side around 401.
std::shared_ptr<M3Trade_CommodityDataQueryResponseVO> quotation(int levels);
// A full holding reply of two commodities, made as the module's rows; each row i carries
// holding time times[i] (H_T) where the list names one.
std::shared_ptr<M3Trade_HoldingQueryResponseVO> holdings(const M3TradeProfile& profile, const QStringList& times = {});
// The answer (the inside of REP) of the M3 trade servlet to protocol for the demo session's
// trader: holdings, condition orders, the deferral quotations and a commodity's quotation as
// holdings() and quotation() show them, and the quantity an order may take (an open 20, a
// close what the holdings leave free on the other side); a null string for a protocol
// without a sample.
QString sampleAnswer(const QString& protocol, const QString& request);
// The address of the gallery's M3 trade servlet, answering with sampleAnswer (but no newer
// quotation) once installSampleServlet has put it in front of the exchange; the forms on
// their own send there, so each module's form shows the quantity the servlet answers, never
// a question left open.
inline constexpr char kSampleUrl[] = "http://127.0.0.1:9/m3-trade-gallery/mobileHttpServlet";
void installSampleServlet();
// A resting order and a partly filled one in the session's order cache.
void publishOrders(const std::shared_ptr<M3Trade_MemoryData>& memory);
// A firm's day whose figures add up as a centre's do: the balance is yesterday's plus money
// in and out, closed profit and other changes, less fees; equity adds the floating profit;
// what is free is the balance less margins and frozen funds.
void fillFirmDay(M3Trade_FirmInfoResponseResultVO& r);

// The screen under a navigation bar; `fill` runs once the window shows, as the replies of
// what the screen asked on appearing would.
QWidget* inWindow(ViewController* screen, std::function<void()> fill = {});
// A host for a form sized as its page would size it, nothing being edited.
QWidget* formHost(M3Trade_OrderCell* form, int levels, const std::function<void(M3Trade_OrderCell*)>& choose);

// A form of the module on its own, sending to the gallery's servlet (kSampleUrl).
template <typename Form>
QWidget* formAlone(const M3TradeProfile& profile, int levels, const std::function<void(M3Trade_OrderCell*)>& choose = {})
{
    demoMarket(profile, QLatin1String(kSampleUrl));
    return formHost(new Form, levels, choose);
}

// An order page of the module, with or without holdings.
template <typename Page>
QWidget* page(const M3TradeProfile& profile, bool withHoldings, int levels,
              const std::function<void(M3Trade_OrderCell*)>& choose = {}, const QStringList& times = {})
{
    demoMarket(profile);
    auto* screen = new Page;
    return inWindow(screen, [guard = QPointer<Page>(screen), &profile, withHoldings, levels, choose, times] {
        if (!guard || !guard->orderCell()) return;
        if (choose) choose(guard->orderCell());
        guard->orderCell()->updataCommodityData(quotation(levels));
        if (withHoldings) guard->didReceiveResponseVO(holdings(profile, times));
    });
}

} // namespace m3gallery

} // namespace qorv
