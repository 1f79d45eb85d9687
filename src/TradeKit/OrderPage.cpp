#include "TradeKit/OrderPage.h"

#include "TradeKit/ModuleBaseVC.h"
#include "TradeKit/OrderFormCell.h"
#include "platform/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

#include <QHash>

namespace qorv {

namespace orderpage {

// The page shown last, by module.
QHash<QString, QPointer<ModuleBaseVC>>& currentPages()
{
    static QHash<QString, QPointer<ModuleBaseVC>> pages;
    return pages;
}

} // namespace orderpage

OrderPage::OrderPage(ModuleBaseVC* screen, ModuleProfile module, QString randomKeyService, OrderSide side, Look look)
    : screen_(screen), module_(std::move(module)), randomKeyService_(std::move(randomKeyService)),
      side_(OrderSideTable::of(side)), look_(look), table_(new TableView(screen)),
      guide_(module_, randomKeyService_, QStringLiteral("guideSetPrice"), QStringLiteral("guideHoldings")),
      holdingQuery_(screen, QStringLiteral("holdings"))
{
    screen_->setObjectName(module_.className(side_.pageRole));
}

OrderPage::~OrderPage() = default;

OrderFormCell* OrderPage::form() const
{
    return form_;
}

OrderPage* OrderPage::currentOrderPage(const ModuleProfile& module)
{
    return dynamic_cast<OrderPage*>(orderpage::currentPages().value(module.moduleKey()).data());
}

void OrderPage::loadTable()
{
    screen_->setLogoTitle(QString());
    table_->setDataSource(this);
    table_->setTableFooterView(new QWidget);
    reload();
}

void OrderPage::layoutTable()
{
    table_->setGeometry(screen_->rect());
}

void OrderPage::askHoldings(bool afresh)
{
    const std::shared_ptr<const void> on = holdingsTransport();
    if (!on) return;
    const auto send = [this] { sendHoldingQuery(); };
    if (afresh) holdingQuery_.askAfresh(on, send);
    else holdingQuery_.ask(on, send);
}

void OrderPage::appearing()
{
    if (!form_) reload();
    if (form_ && (!formFresh_ || holdingHandOverWaiting())) form_->VCWillAppear();
    // A form made while the page was unseen polls from its first showing.
    else if (form_) form_->resumePolling();
    formFresh_ = false;
    if (const std::optional<QString> picture = guideFirstPicture()) guide_.setFirstPicture(*picture);
    guide_.showOver(screen_);
    orderpage::currentPages().insert(module_.moduleKey(), screen_);
    table_->setContentOffset(QPoint(0, 0));
}

void OrderPage::disappearing()
{
    if (form_) form_->VCWillDisappear();
}

void OrderPage::reload()
{
    if (reloading_) {
        MainQueue::post(screen_, [this] { reload(); });
        return;
    }
    reloading_ = true;
    table_->reloadData();
    reloading_ = false;
}

void OrderPage::searchChosen(const QString& commodityID, const QString& traderID) const
{
    OrderPageSupport::searchChosen(module_, randomKeyService_, traderID, commodityID);
}

void OrderPage::holdingTapped(int row)
{
    if (row < 0 || row >= holdingCount()) return;
    OrderPageSupport::announceCommodity(module_, holdingCommodityID(row));
    table_->setContentOffset(QPoint(0, 0));
}

void OrderPage::goQuotationClicked(int row)
{
    if (row < 0 || row >= holdingCount()) return;
    const std::optional<QuotationTarget> target = quotationTarget();
    if (!target) return;
    OrderPageSupport::openQuotation(screen_, target->manager, module_.tradeModeID, target->marketID,
                                    holdingCommodityID(row));
}

// ---------------------------------------------------------------- table

int OrderPage::numberOfRowsInSection(TableView*, int section)
{
    return section == 2 ? holdingCount() : 1;
}

QWidget* OrderPage::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    if (indexPath.section == 1) return holdingTitleCell(table);
    if (indexPath.section == 2) return holdingCell(table, indexPath.row);
    if (!form_) {
        if (auto* pooled = qobject_cast<OrderFormCell*>(table->dequeueReusableCell(side_.role))) {
            form_ = pooled;
        } else {
            form_ = makeForm();
            // The new form ran its appearing steps as it was made: they stand for an
            // appearance in this same turn only. A form made earlier (a frame makes its
            // pages at load) appears afresh, or what was handed over since is never read.
            formFresh_ = true;
            MainQueue::post(screen_, [this] { formFresh_ = false; });
            // Its appearing steps started a poller: a page that does not show yet (a frame
            // that makes its pages at load) would poll beside the page that shows.
            const auto state = screen_->appearanceState();
            if (state != ViewController::AppearanceState::Appearing && state != ViewController::AppearanceState::Appeared)
                form_->pausePolling();
        }
        QObject::connect(form_->searchBtn(), &Button::clicked, screen_, [this] { searchCommodity(); });
    } else {
        table->dequeueReusableCell(side_.role);   // take it back out of the pool
    }
    form_->resize(table->width(), int(form_->cellHeight()));
    return form_;
}

qreal OrderPage::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == 0) return form_ ? form_->cellHeight() : 260;
    return indexPath.section == 1 ? 30 : 40;
}

qreal OrderPage::heightForHeaderInSection(TableView*, int section)
{
    if (section != 2) return look_.headerWithHoldings;
    return holdingCount() == 0 ? look_.band.height : look_.headerWithHoldings;
}

QWidget* OrderPage::viewForHeaderInSection(TableView*, int section)
{
    if (section != 2) return nullptr;
    if (holdingCount() > 0) {
        // The old band is retired later; it shows no more from this reload on.
        noData_ = nullptr;
        return nullptr;
    }
    // The table retires header views at each reload: a new band each time.
    auto* band = new NoDataView(module_.bundle(), look_.band);
    noData_ = band;
    return band;
}

void OrderPage::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == 2) holdingTapped(indexPath.row);
}

} // namespace qorv
