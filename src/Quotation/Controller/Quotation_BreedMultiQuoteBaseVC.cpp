/*
 * Keeps the quotes of one breed up to date while its page is visible. Becoming visible starts the
 * loop, which asks at once and then either polls on the timer or leaves the updates to the
 * server's push. Requests are built from the sort window, and makeDisplayData merges the latest
 * reply into that same window before it tells the model which rows to redraw.
 */
#include "Quotation/Controller/Quotation_BreedMultiQuoteBaseVC.h"

#include "Quotation/Controller/Quotation_ClockTimer.h"
#include "Quotation/Controller/Quotation_QuoteContainerVC.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"

namespace qorv {

namespace {
Quotation_MultiQuotePageProfile breedProfile(const QString& tradeModeID)
{
    // Modes other than "1" and "3" fall back to "4", so the lookup below is dereferenced for three
    // keys only: "2" gets the profile of "4" and the Timebargain identifier.
    const QString mode = tradeModeID == QLatin1String("1") || tradeModeID == QLatin1String("3") ? tradeModeID
                                                                                                 : QStringLiteral("4");
    Quotation_MultiQuotePageProfile profile = *Quotation_MultiQuotePageProfile::forTradeMode(mode);
    profile.storyboard = QStringLiteral("Quotation_Breed");
    profile.identifier = mode == QLatin1String("1")   ? QStringLiteral("Quotation_BreedMultiQuoteIssueVC")
                         : mode == QLatin1String("3") ? QStringLiteral("Quotation_BreedMultiQuoteQuoteVC")
                                                      : QStringLiteral("Quotation_BreedMultiQuoteTimebargainVC");
    return profile;
}
constexpr qint64 kNoPage = -100;
} // namespace

Quotation_BreedMultiQuoteBaseVC::Quotation_BreedMultiQuoteBaseVC(const QString& tradeModeID, QWidget* parent)
    : Quotation_MultiQuoteBaseVC(breedProfile(tradeModeID), parent, Quotation_SortWindow::Policy::Breed),
      timer_(new Quotation_ClockTimer([this] { requestMultiQuote(); }, Clock::current(), this))
{
}

Quotation_BreedMultiQuoteBaseVC::~Quotation_BreedMultiQuoteBaseVC() = default;

QString Quotation_BreedMultiQuoteBaseVC::identifierFor(const QString& tradeModeID)
{
    return breedProfile(tradeModeID).identifier;
}

void Quotation_BreedMultiQuoteBaseVC::setBreedID(qint64 breedID)
{
    breedID_ = breedID;
    mutableSortWindow().setTypeID(static_cast<qint32>(breedID));
}

void Quotation_BreedMultiQuoteBaseVC::setVisiable(bool visible)
{
    visible_ = visible;
    if (visible) startLoopRequest();
    else stopLoopRequest();
}

bool Quotation_BreedMultiQuoteBaseVC::isTimerRunning() const
{
    return timer_->isActive();
}

void Quotation_BreedMultiQuoteBaseVC::stopLoopRequest()
{
    Quotation_QuoteContainerVC::setCurrentPage(kNoPage);
    timer_->stop();
}

void Quotation_BreedMultiQuoteBaseVC::startLoopRequest()
{
    // Stopping first ends an earlier timer or push, so a restart cannot leave both running; a
    // hidden page goes no further.
    stopLoopRequest();
    if (!visible_) return;
    // The stored interval is a float in seconds; a fraction below 1 means push.
    askDataTimeSpace_ = static_cast<qint64>(Quotation_NSUserDefaultsTools::askforDataTimeSpace());
    mutableSortWindow().forgetWindowStamp();
    // A stored 5.7 is cut to 5: one request now, a firing after 3000 ms, then one every 5000 ms. A
    // stored 0.5 becomes 0 and starts no timer.
    if (askDataTimeSpace_ >= 1) {
        Quotation_QuoteContainerVC::setCurrentPage(kNoPage);
        timer_->start(kFirstFiringMs, askDataTimeSpace_ * 1000);
    }
    requestMultiQuote();
}

void Quotation_BreedMultiQuoteBaseVC::requestMultiQuote()
{
    if (hqMarketID().isEmpty()) return;
    const auto rows = visibleRows();
    auto request = mutableSortWindow().request(hqMarketID(), rows.first, rows.second, false);
    if (!request) return;
    send(std::move(request), mutableSortWindow().wantsWholeWindow());
    // Sent after the request, so an early return above leaves the page number at kNoPage and no
    // push begins.
    if (askDataTimeSpace_ <= 0) Quotation_QuoteContainerVC::setCurrentPage(0);
}

void Quotation_BreedMultiQuoteBaseVC::refreshData()
{
    mutableSortWindow().forgetWindowStamp();
    requestMultiQuote();
}

void Quotation_BreedMultiQuoteBaseVC::makeDisplayData()
{
    const auto reply = Quotation_MemoryData::getInstance()->pageInfo().sortResponseVO;
    if (!reply) return;
    const auto result = mutableSortWindow().merge(*reply);
    // A reply that was not merged leaves the rows and the loading indicator as they are.
    if (result.outcome != Quotation_SortWindow::Outcome::Merged) return;
    if (model()->rowCount() != mutableSortWindow().count()) model()->reloadAll();
    else model()->rowsChanged(result.changedRows);
    hideActivityIndicatorView();
    // The request reads the visible rows again, so it has to follow the model's update to the new
    // row count.
    if (result.resized) requestMultiQuote();
}

} // namespace qorv
