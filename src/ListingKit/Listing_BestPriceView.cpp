/*
 * Shows the best ask and bid quotes of one commodity as two small tables, each with two price rows
 * above two quantity rows. A reload takes one quote from the store's snapshot and keeps it, and
 * both tables and the tap handler read their rows from that kept quote. Reloads come from setting
 * the commodity and from the module's quote notification, moved to the GUI thread first. The
 * listing mode decides separately which of the two areas is visible and how they divide the panel.
 */
#include "ListingKit/Listing_BestPriceView.h"

#include "ListingKit/Listing_ModeRules.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

namespace {

const QColor kBestPriceGreen{0, 153, 0};
const QColor kBestPriceRed{233, 48, 56};

} // namespace

// Returns the text as received rather than a reformatted number, so "12.50" keeps its decimals;
// "0" and "-1" both become "--".
QString Listing_BestPriceView::shownValue(const QString& value)
{
    // Only a positive quote is a quote: a negative one is a server's placeholder.
    return AmountFormat::readNumber(value) > 0 ? value : QStringLiteral("--");
}

// Builds the four rows of one side from a quote. A null quote gives empty texts for the fields, so
// the rows and their captions exist before a quote is known.
QList<Listing_BestPriceView::Line> Listing_BestPriceView::lines(Area area, const Listing_QuoteTable::Row* q)
{
    const auto field = [q](QString Listing_QuoteTable::Row::* member) { return q ? q->*member : QString(); };
    const auto priceLine = [](const QString& key, const QString& value, const QColor& colour) {
        const QString shown = shownValue(value);
        // The last value is what a tap hands on. It is empty when the row shows "--", so the
        // placeholder itself never reaches the tap handler as a price.
        return Line{key, shown, colour, shown == QLatin1String("--") ? QString() : shown};
    };
    const auto countLine = [](const QString& key, const QString& value) {
        return Line{key, shownValue(value), QColor(Qt::black), QString()};
    };
    using Row = Listing_QuoteTable::Row;
    // Each side leads with its best price, the lowest ask here and the highest bid below. The
    // colour goes with lowest or highest, not with the side: green and red swap rows between the
    // two. rowTapped() relies on the prices being rows 0 and 1.
    if (area == Area::Ask)
        return {priceLine(QStringLiteral("lowestQuotation"), field(&Row::sellLowestPrice), kBestPriceGreen),
                priceLine(QStringLiteral("highestQuotation"), field(&Row::sellHighestPrice), kBestPriceRed),
                countLine(QStringLiteral("lowestQuotationQuantity"), field(&Row::sellLowestPriceCount)),
                countLine(QStringLiteral("pendingOrderQuantity"), field(&Row::sellQuantity))};
    return {priceLine(QStringLiteral("highestQuotation"), field(&Row::buyHighestPrice), kBestPriceRed),
            priceLine(QStringLiteral("lowestQuotation"), field(&Row::buyLowestPrice), kBestPriceGreen),
            countLine(QStringLiteral("highestQuotationQuantity"), field(&Row::buyHighestPriceCount)),
            countLine(QStringLiteral("pendingOrderQuantity"), field(&Row::buyQuantity))};
}

// Index 0 is the ask area and index 1 the bid area in each of the arrays. Both tables use this
// view as their data source, and areaOf() tells them apart.
Listing_BestPriceView::Listing_BestPriceView(Listing_BoardProfile profile, std::weak_ptr<const SessionStore> store,
                                             QWidget* parent)
    : QWidget(parent), profile_(std::move(profile)), store_(std::move(store))
{
    setObjectName(profile_.module.className(QStringLiteral("BestPriceView")));
    for (int i = 0; i < 2; ++i) {
        areas_[i] = new QWidget(this);
        Layer::of(areas_[i])->setBorderWidth(1);
        Layer::of(areas_[i])->setBorderColor(kBorder);
        tables_[i] = new TableView(areas_[i]);
        tables_[i]->setDataSource(this);
        // layoutAreas() gives the table the exact height of its rows, so there is nothing to
        // scroll to.
        tables_[i]->setScrollEnabled(false);
        tables_[i]->setSeparatorStyle(TableView::SeparatorStyle::None);
        tables_[i]->setRowHeight(kRowHeight);
        titles_[i] = new Label(profile_.module.bundle().localizedString(areaTitleKey(i == 0 ? Area::Ask : Area::Bid)),
                               areas_[i]);
        QFont font = titles_[i]->labelFont();
        font.setPixelSize(11);
        titles_[i]->setLabelFont(font);
        titles_[i]->setTextColor(QColor(128, 128, 128));
    }
    separator_ = new QWidget(this);
    Layer::of(separator_)->setBackgroundColor(kBorder);
    // Pollers merge on their own threads and broadcast there: redraw on the GUI thread,
    // reading the table the broadcast announced.
    const QPointer<Listing_BestPriceView> self(this);
    // The pointer is checked inside the posted block, not before posting, because the view can be
    // deleted while the block waits in the queue.
    observer_ = ModuleNotifications::observe(profile_.module, profile_.quoteNotification, this, [self](const Notification&) {
        MainQueue::post([self] {
            if (self) self->reloadData();
        });
    });
    // Comes last, since it lays out the areas, headings, tables and separator created above.
    setListingMode(QString());
}

// Ends the registration made in the constructor; a reload already posted then finds its guarded
// pointer null and does nothing.
Listing_BestPriceView::~Listing_BestPriceView()
{
    NotificationCenter::defaultCenter().removeObserver(observer_);
}

void Listing_BestPriceView::setListingMode(const QString& mode)
{
    mode_ = mode;
    layoutAreas();
}

// After normalising, mode "1" leaves only the bid area and "2" only the ask area; another value
// shows both.
bool Listing_BestPriceView::isAreaShown(Area area) const
{
    const QString mode = Listing_ModeRules::normalisedMode(mode_);
    if (mode == QLatin1String("1")) return area == Area::Bid;
    if (mode == QLatin1String("2")) return area == Area::Ask;
    return true;
}

bool Listing_BestPriceView::isSeparatorShown() const
{
    return isAreaShown(Area::Ask) && isAreaShown(Area::Bid);
}

void Listing_BestPriceView::setCommodityID(const QString& commodityID)
{
    commodityID_ = commodityID;
    reloadData();
}

// The store is held weakly, so it may be gone. Then, or without a commodity, or when the table has
// no quote for it, quote_ becomes null; the tables reload regardless, so an earlier commodity's
// figures don't linger.
void Listing_BestPriceView::reloadData()
{
    const auto store = store_.lock();
    quote_ = store && !commodityID_.isEmpty() ? Listing_QuoteTable::snapshot(*store)->quote(commodityID_) : nullptr;
    for (TableView* table : tables_) table->reloadData();
}

// value() returns a default Line for a row outside the list, where at() would assert.
Listing_BestPriceView::Line Listing_BestPriceView::shownLine(Area area, int row) const
{
    return lines(area, quote_.get()).value(row);
}

// Only the two price rows react; taps on the quantity rows are ignored. A price row showing "--"
// still calls the handler, with an empty text.
void Listing_BestPriceView::rowTapped(Area area, int row)
{
    if (row > 1 || row < 0) return;
    if (tapped_) tapped_(shownLine(area, row).price);
}

// Fonts, tags and alignment are set once, when a cell is created. Texts, colour and frames are set
// on each call, because a reused cell still carries those of the row it showed before.
QWidget* Listing_BestPriceView::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const bool ask = areaOf(table) == Area::Ask;
    const QString identifier = ask ? QStringLiteral("sellPriceCell") : QStringLiteral("buyPriceCell");
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new TableViewCell(identifier);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        for (int tag = 1; tag <= 2; ++tag) {
            auto* label = new Label(QString(), cell);
            QFont font = label->labelFont();
            font.setPixelSize(12);
            label->setLabelFont(font);
            View::setTag(label, tag);
        }
        static_cast<Label*>(View::viewWithTag(cell, 2))->setAdjustsFontSizeToFitWidth(true);
        static_cast<Label*>(View::viewWithTag(cell, 2))->setAlignment(Qt::AlignRight);
    }
    const Line line = shownLine(areaOf(table), indexPath.row);
    auto* caption = static_cast<Label*>(View::viewWithTag(cell, 1));
    auto* value = static_cast<Label*>(View::viewWithTag(cell, 2));
    caption->setText(profile_.module.bundle().localizedString(line.captionKey));
    value->setText(line.value);
    // A price row's line keeps its green or red even without a quote, so the placeholder is turned
    // black here.
    value->setTextColor(line.value == QLatin1String("--") ? QColor(Qt::black) : line.colour);
    // The quantity captions are the longest texts; the values shrink to fit instead.
    const qreal w = table->width();
    // At a table width of 300 the caption runs from 4 to 180 and the value from 180 to 296,
    // leaving a margin of 4 on both sides.
    View::setFrame(caption, QRectF(4, 0, w * 0.6 - 4, kRowHeight));
    View::setFrame(value, QRectF(w * 0.6, 0, w * 0.4 - 4, kRowHeight));
    return cell;
}

void Listing_BestPriceView::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // Clears the selection first, so the row can be tapped again whatever the handler goes on to
    // do.
    table->deselectRowAtIndexPath(indexPath, false);
    rowTapped(areaOf(table), indexPath.row);
}

void Listing_BestPriceView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutAreas();
}

// Must run after a change of mode as well as of size, since both decide the frames.
void Listing_BestPriceView::layoutAreas()
{
    const bool ask = isAreaShown(Area::Ask), bid = isAreaShown(Area::Bid);
    // Both areas share the panel; one area alone sits at its top.
    const qreal w = width();
    // One pixel goes to the separator: a height of 201 gives the ask area 0 to 100, the line at
    // 100 and the bid area from 101.
    const qreal areaHeight = ask && bid ? (height() - 1) / 2 : height();
    areas_[0]->setVisible(ask);
    areas_[1]->setVisible(bid);
    separator_->setVisible(ask && bid);
    // With both shown the panel draws one border round them; alone, the area has its own.
    Layer::of(this)->setBorderWidth(ask && bid ? 1 : 0);
    Layer::of(this)->setBorderColor(kBorder);
    for (QWidget* area : areas_) Layer::of(area)->setBorderWidth(ask && bid ? 0 : 1);
    // A hidden ask area shrinks to no height, and the bid area below then starts at 0 instead of
    // under the separator.
    View::setFrame(areas_[0], QRectF(0, 0, w, ask ? areaHeight : 0));
    View::setFrame(separator_, QRectF(0, areaHeight, w, 1));
    View::setFrame(areas_[1], QRectF(0, ask ? areaHeight + 1 : 0, w, areaHeight));
    for (int i = 0; i < 2; ++i) {
        // The side's heading over its four rows, the two centred in the area together.
        const qreal tableHeight = kRows * kRowHeight;
        // Reads the heights just set, so the area frames have to come first. In an area too low
        // for heading and rows the difference is negative; the limit of 0 keeps the heading in
        // view and lets the lower rows be cut off.
        const qreal top = qMax<qreal>(0, (areas_[i]->height() - kTitleHeight - tableHeight) / 2);
        View::setFrame(titles_[i], QRectF(4, top, w - 8, kTitleHeight));
        View::setFrame(tables_[i], QRectF(0, top + kTitleHeight, w, tableHeight));
    }
}

} // namespace qorv
