/*
 * Shared behaviour of the list pages: a derived page sends its query in refresh(), hands the
 * reply's result to accepted() and calls showRows() with its card count. Session data is looked up
 * afresh through memory() and transport(), both of which can be null when no session runs. The
 * pull header and the empty band are made on demand, so code that touches them checks for null
 * first.
 */
#include "M3TradeTemplate/M3Trade_ListPage.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/M3Trade_Withdrawal.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

namespace qorv {

M3Trade_ListPage::M3Trade_ListPage(M3TradeProfile profile, QWidget* parent)
    : M3Trade_BaseVC(std::move(profile), parent), table_(new TableView(this))
{
}

void M3Trade_ListPage::viewDidLoad()
{
    M3Trade_BaseVC::viewDidLoad();
    table_->setTableFooterView(new QWidget);
    table_->setDataSource(this);
}

void M3Trade_ListPage::resizeEvent(QResizeEvent* event)
{
    M3Trade_BaseVC::resizeEvent(event);
    table_->setGeometry(rect());
    if (noData_) noData_->setGeometry(0, height() / 4, width(), int(NoDataView::listShape().height));
}

std::shared_ptr<M3Trade_MemoryData> M3Trade_ListPage::memory() const
{
    return M3Trade_MemoryData::existingFor(profile());
}

std::shared_ptr<HttpTrade> M3Trade_ListPage::transport() const
{
    const auto m = memory();
    return m && m->session() ? m->session()->httpTrade : nullptr;
}

// Empty without a module memory. If an ID occurs twice, the later row's name replaces the earlier
// one.
QHash<QString, QString> M3Trade_ListPage::commodityNames() const
{
    QHash<QString, QString> names;
    if (const auto m = memory())
        for (const auto& c : *m->snapshot(M3Trade_MemoryData::kCommodityInfoArray))
            if (c) names.insert(c->commodityID, c->commodityName);
    return names;
}

bool M3Trade_ListPage::accepted(const ResponseVO* reply, const ResponseResultVO* result) const
{
    if (profile().isSuccess(result)) return true;
    // A reply without a result is reported too, with code 0 and an empty message.
    M3Trade_Tools(profile()).processErrorResponse(AlertCause::outcome(), reply, result ? result->retCode() : 0,
                                                  result ? result->retMessage : QString());
    return false;
}

void M3Trade_ListPage::showRows(qsizetype rowCount)
{
    if (rowCount > 0) {
        // deleteLater() leaves the widget alive until the event loop runs, so the pointer is
        // cleared by hand. Otherwise showRows(0) called straight afterwards would still see the
        // old band and make no new one.
        if (noData_) noData_->deleteLater();
        noData_.clear();
    } else if (!noData_) {
        auto* band = new NoDataView(profile().module.bundle(), NoDataView::listShape(), this);
        band->label()->setText(profile().noDataText());
        band->setGeometry(0, height() / 4, width(), int(NoDataView::listShape().height));
        band->show();
        noData_ = band;
        // A new child widget is stacked above its siblings, so a page with a form over the list
        // must lift it again here.
        raiseOverBand();
    }
    table_->reloadData();
}

void M3Trade_ListPage::scrollViewDidScroll()
{
    // One header per page: later scrolls keep the first.
    if (header_) return;
    const QPointer<M3Trade_ListPage> self(this);
    header_ = table_->setRefreshHeader([self] {
        if (!self) return;
        // Marking the list must come before refresh(), whose query takes its stamp from the list's
        // ask. In the other order this pull would still ask for changes only.
        if (self->pulledList_)
            if (const auto m = self->memory()) ((*m).*(self->pulledList_)).askWhole();
        self->refresh();
    });
}

void M3Trade_ListPage::endRefreshing()
{
    // There is no header before the first scroll, so a first query that ends earlier only hides
    // the indicator.
    if (header_) header_->endRefreshing();
    hideActivityIndicatorView();
}

void M3Trade_ListPage::logFailure(const QString& text) const
{
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), text);
}

void M3Trade_ListPage::didFailWithError(const QorvError& error)
{
    // The pull and the indicator end first, before the failure is logged and shown.
    endRefreshing();
    const QString message = HttpTrade::errorTextForCode(error.code);
    logFailure(message);
    M3Trade_Tools(profile()).processNSError(AlertCause::outcome(), &error, message);
}

void M3Trade_ListPage::confirmWithdrawal(const QString& messageKey, std::function<void()> submit)
{
    M3Trade_Withdrawal::confirm(this, messageKey, std::move(submit));
}

void M3Trade_ListPage::layoutCaptioned(const QList<QWidget*>& captions, const QList<QWidget*>& values, qreal left,
                                       qreal top, qreal width, qreal lineHeight)
{
    // Index parity picks the column and index / 2 the line. With left 0, width 300 and lineHeight
    // 20, item 3 has its caption at x 150, y top + 20, and its value at x 214, 84 wide, which
    // leaves 2 free at the right edge. Entries without a partner in the other list are not placed.
    const qreal column = width / 2;
    for (int i = 0; i < captions.size() && i < values.size(); ++i) {
        const qreal x = left + (i % 2) * column, y = top + (i / 2) * lineHeight;
        View::setFrame(captions[i], QRectF(x, y, 64, lineHeight - 1));
        View::setFrame(values[i], QRectF(x + 64, y, column - 66, lineHeight - 1));
    }
}

} // namespace qorv
