/*
 * Ties the quote template's query screens to one module's profile. At construction the profile
 * becomes two sets of callbacks for the base screen: one reads titles and commodity names from the
 * module's memory, the other sends refusals and failures to the module's error tool. Requests,
 * transport and quotation jumps take their session from that same memory when they are called.
 * Screens that list holdings or orders can also register one query to be repeated after the
 * module's own actions.
 */
#include "QuoteTemplate/QuoteTrade_BaseVC.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffRecords.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "TradeKit/QuotationPush.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

QuoteTrade_BaseVC::QuoteTrade_BaseVC(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), {}, parent)
{
}

// The base is built before profile_, so the hooks and routes read the parameter while it is still
// whole; each callback keeps its own copy, and only then is the profile moved.
QuoteTrade_BaseVC::QuoteTrade_BaseVC(QuoteTradeProfile profile, std::function<bool(qint64)> succeeded, QWidget* parent)
    : QueryScreen(profile.module, sessionHooks(profile), errorRoutes(profile, std::move(succeeded)), parent),
      profile_(std::move(profile))
{
}

QueryScreen::Routes QuoteTrade_BaseVC::errorRoutes(const QuoteTradeProfile& profile,
                                                   std::function<bool(qint64)> succeeded)
{
    Routes routes;
    routes.refused = [profile](const ResponseVO*, qint64 code, const QString& message) {
        QuoteTrade_ProcessErrorTool(profile).processErrorResponse(AlertCause::outcome(), code, message);
    };
    routes.failed = [profile](const QorvError&, const QString& text) {
        QuoteTrade_ProcessErrorTool(profile).processNSError(AlertCause::outcome(), text);
    };
    // Without a rule of the screen's own the profile decides: if that has none either, 0 and above
    // succeed and -202 does not, so a screen that accepts -202 must pass its own rule.
    routes.succeeded = succeeded ? std::move(succeeded) : [profile](qint64 code) { return profile.isSuccess(code); };
    return routes;
}

bool QuoteTrade_BaseVC::fillSession(QuoteTrade_SessionRequestVO& request) const
{
    const auto memory = QuoteTrade_MemoryData::existingFor(profile_);
    // On false the request is left untouched, so the caller must not send it.
    if (!memory || !memory->session()->httpTrade) return false;
    const auto session = memory->session();
    request.userID = session->traderID;
    request.sessionID = session->sessionText();
    return true;
}

std::shared_ptr<HttpTrade> QuoteTrade_BaseVC::transport() const
{
    const auto memory = QuoteTrade_MemoryData::existingFor(profile_);
    return memory ? memory->session()->httpTrade : nullptr;
}

ModuleBaseVC::Hooks QuoteTrade_BaseVC::sessionHooks(const QuoteTradeProfile& profile)
{
    Hooks hooks;
    // The memory is looked up at each call instead of being captured, so the title follows the
    // session held at that moment and is empty without a memory.
    hooks.titleNames = [profile] {
        const auto memory = QuoteTrade_MemoryData::existingFor(profile);
        if (!memory) return TitleNames{};
        const auto session = memory->session();
        return TitleNames{session->marketName, session->traderID};
    };
    hooks.commodityName = [profile](const QString& commodityID) {
        const auto memory = QuoteTrade_MemoryData::existingFor(profile);
        const auto row = memory ? memory->getCommodityInfoWith(commodityID) : nullptr;
        return row ? row->commodityName : QString();
    };
    return hooks;
}

QString QuoteTrade_BaseVC::getCommodityNameWith(const QString& commodityID) const
{
    return sessionHooks(profile_).commodityName(commodityID);
}

void QuoteTrade_BaseVC::goQuotation(const QString& commodityID)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto s = memory->session();
    TradeVO trade;
    trade.tradeModeID = profile_.module.tradeModeID;
    trade.marketID = s->marketID;
    trade.commodityID = commodityID;
    pushQuotation(this, s->tradeManagerCommunicate, trade);
}

void QuoteTrade_BaseVC::requeryOnOwnActions(const QStringList& alsoNames, std::function<void()> requery, int pauseMs)
{
    QStringList names = profile_.ownActionNotifications() + alsoNames;
    // A name listed twice would be observed twice; with the default profile, adding
    // broadcast_hold_status still leaves three names.
    names.removeDuplicates();
    names.removeAll(QString());
    auto run = std::make_shared<std::function<void()>>(std::move(requery));
    // A re-query after a lost answer is owed until one answers (asked first, so that the
    // debt is set before the re-query goes out).
    oweRequeryOn(names, [run] { (*run)(); });
    for (const QString& name : names)
        // Posted on any thread (a close panel's worker, trade management): the list is
        // asked again on the GUI thread.
        ModuleNotifications::observe(profile_.module, name, this, [this, run, pauseMs](const Notification&) {
            MainQueue::post(this, [this, run, pauseMs] {
                // Merges a burst into one query: with a 600 ms pause, notifications at 0, 200 and
                // 500 ms give a single query at about 600, counted from the first. The flag
                // belongs to the screen, so all registrations on it share it, and it is touched on
                // the GUI thread alone.
                if (requeryPending_) return;
                requeryPending_ = true;
                const auto fire = [this, run] {
                    // Cleared before the query runs, so a notification arriving during it
                    // schedules another.
                    requeryPending_ = false;
                    (*run)();
                };
                // Even without a pause the query is posted again, letting notifications already
                // queued merge into it.
                if (pauseMs > 0) MainQueue::after(pauseMs, this, fire);
                else MainQueue::post(this, fire);
            });
        });
}

void QuoteTrade_BaseVC::viewDidLoad()
{
    QueryScreen::viewDidLoad();
    headerView_ = NoDataView::over(this, profile_.module.bundle());
    headerView_->hide();
}

} // namespace qorv
