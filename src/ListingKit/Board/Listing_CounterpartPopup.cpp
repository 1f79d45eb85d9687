/*
 * Orders, shows and picks counterpart listings for one commodity, with the whole choice held as a
 * single row index. The opener sets the heading and the listings, the page fills its table from
 * them, and a tap on an add button works out a new index and reloads the table. Confirm cuts the
 * run up to that index out of the list and hands it to the opener's callback, while cancel drops
 * the callback first. The index means something only together with the list it was chosen in.
 */
#include "ListingKit/Board/Listing_CounterpartPopup.h"

#include "HttpTrade/ReplyFigure.h"
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/Figure.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <optional>

namespace qorv {

namespace {

const QColor kCounterpartLine(203, 204, 204);
const QColor kCounterpartRed(233, 48, 56);
const QColor kCounterpartGrey(166, 166, 166);

// The five columns of a row: name, ID, listing number, price, quantity; the add button
// takes the last part of the width.
QList<QRect> counterpartColumns(int width, int height)
{
    // At a width of 344 the columns share 292: the name gets 292 * 3 / 11 = 79 and the other four
    // 53 each. They end at 295, just before the button at 296, because the division rounds down
    // and the columns cannot run into the button.
    const int button = 44;
    const int usable = qMax(0, width - button - 8);
    const int weights[] = {3, 2, 2, 2, 2};
    QList<QRect> out;
    int x = 4;
    for (int w : weights) {
        const int cw = usable * w / 11;
        out.append(QRect(x, 0, cw, height));
        x += cw;
    }
    out.append(QRect(width - button - 4, (height - 30) / 2, button, 30));
    return out;
}

} // namespace

// With row 2 the last chosen, a tap on row 1 gives 0 and a tap on row 4 gives 4. A tap on row 0
// while it is chosen gives -1, the value for no choice.
qint64 Listing_CounterpartChoice::afterTap(qint64 last, int row)
{
    // A chosen row given back takes every row below it along; a row not chosen brings
    // every row above it.
    return row <= last ? row - 1 : row;
}

Listing_CounterpartChoice::Listings Listing_CounterpartChoice::offered(Listings listings, bool forSeller)
{
    // A price or a listing number that does not read sorts after every one that does: the
    // order of the rest stays a true order, and no row is placed by a number nobody sent.
    const auto price = [](const auto& l) { return Figure::readSent(l ? l->orderPrice : QString()).toOptional(); };
    const auto number = [](const auto& l) { return ReplyFigure::whole(l ? l->orderID : QString()); };
    // The stable sort leaves listings that tie on both price and number in the order they came in.
    // Two that read on neither compare as equal both ways, which the sort needs. The list was
    // passed by value, so the caller's order is untouched.
    std::stable_sort(listings.begin(), listings.end(), [&](const auto& a, const auto& b) {
        const std::optional<double> pa = price(a);
        const std::optional<double> pb = price(b);
        if (pa.has_value() != pb.has_value()) return pa.has_value();
        if (pa && *pa != *pb) return forSeller ? *pa > *pb : *pa < *pb;
        // Listing numbers are numbers: "9" comes before "10".
        const std::optional<qint64> na = number(a);
        const std::optional<qint64> nb = number(b);
        if (na.has_value() != nb.has_value()) return na.has_value();
        return na && *na < *nb;
    });
    return listings;
}

QString Listing_CounterpartChoice::pickNumbers(const Listings& chosen)
{
    QString out;
    // Listings 7, 9 and 12, chosen from the top, give "12,9,7,". A null entry is skipped.
    for (auto it = chosen.crbegin(); it != chosen.crend(); ++it)
        if (*it) out += (*it)->orderID + QLatin1Char(',');
    return out;
}

// ------------------------------------------------------------------------------ cell

Listing_CounterpartCell::Listing_CounterpartCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(reuseIdentifier, parent), add_(new Button(this))
{
    setSelectionStyle(SelectionStyle::None);
    // The order here is the one the header's accessors index by position and the one the columns
    // are laid out in; a change must be made in all three.
    const char* names[] = {"userName", "userID", "orderID", "price", "quity"};
    for (const char* name : names) {
        auto* l = new Label(this);
        l->setObjectName(QLatin1String(name));
        l->setLabelFont(Fonts::system(13));
        l->setAlignment(Qt::AlignHCenter);
        l->setAdjustsFontSizeToFitWidth(true);
        labels_.append(l);
    }
    add_->setObjectName(QStringLiteral("addButton"));
    add_->setTitle(QStringLiteral("+"));
    add_->setTitle(QStringLiteral("✓"), Button::Selected);
    add_->setTitleColor(kCounterpartRed);
    add_->setTitleColor(Qt::white, Button::Selected);
    Layer::of(add_)->setBorderWidth(1);
    Layer::of(add_)->setBorderColor(kCounterpartRed);
    Layer::of(add_)->setCornerRadius(4);
    connect(add_, &QAbstractButton::clicked, this, &Listing_CounterpartCell::addTapped);
}

void Listing_CounterpartCell::matchData(const Listing_OrderListQueryInfo& listing)
{
    userName()->setText(listing.userName);
    userID()->setText(listing.userID);
    orderID()->setText(listing.orderID);
    price()->setText(listing.orderPrice);
    quity()->setText(listing.orderQuity);
}

void Listing_CounterpartCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const QList<QRect> columns = counterpartColumns(width(), height());
    // There is one rectangle more than there are labels; the last one is the button's.
    for (int i = 0; i < labels_.size(); ++i) labels_.at(i)->setGeometry(columns.at(i));
    add_->setGeometry(columns.last());
    add_->setBackgroundColor(add_->isSelected() ? kCounterpartRed : Qt::white);
}

// ------------------------------------------------------------------------------ pop-up

Listing_CounterpartPopupVC::Listing_CounterpartPopupVC(ModuleProfile module, QWidget* parent)
    : OverlayPage(parent), module_(std::move(module)), panel_(new QWidget(this)), header_(new Label(panel_)),
      table_(new TableView(panel_)), ok_(new Button(panel_)), cancel_(new Button(panel_))
{
    // The parameter has been moved from by now, so the names and texts come from module_.
    setObjectName(module_.className(QStringLiteral("OrderListQuityVC")));
    panel_->setObjectName(QStringLiteral("counterpartPanel"));
    // A plain child widget would otherwise let the page behind it show through.
    panel_->setAutoFillBackground(true);
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel_->setPalette(palette);
    header_->setObjectName(QStringLiteral("commodityName"));
    header_->setLabelFont(Fonts::system(16));
    header_->setAlignment(Qt::AlignHCenter);
    table_->setObjectName(QStringLiteral("tableView"));
    const Bundle bundle = module_.bundle();
    ok_->setObjectName(QStringLiteral("quityButton"));
    ok_->setTitle(bundle.localizedString(QStringLiteral("confirmButtonTitile")));
    ok_->setBackgroundColor(kCounterpartRed);
    ok_->setTitleColor(Qt::white);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setTitle(bundle.localizedString(QStringLiteral("cancelButtonTitile")));
    cancel_->setBackgroundColor(kCounterpartGrey);
    cancel_->setTitleColor(Qt::white);
    connect(ok_, &QAbstractButton::clicked, this, [this] { quityButtonClick(); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { cancelButton(); });
}

void Listing_CounterpartPopupVC::setInfo(const QString& commodityName, const QString& commodityID)
{
    commodityName_ = commodityName;
    commodityID_ = commodityID;
    // Before the page loads the texts are only kept, and viewDidLoad writes them. The two-argument
    // arg fills both places in one pass, so a "%2" inside a name stays as it is.
    if (isViewLoaded()) header_->setText(QStringLiteral("%1/%2").arg(commodityName_, commodityID_));
}

void Listing_CounterpartPopupVC::setDataArray(Listings listings)
{
    listings_ = std::move(listings);
    // The choice is a row number, so kept over a new list it would choose other listings.
    selectOrder_ = -1;
    if (isViewLoaded()) table_->reloadData();
}

void Listing_CounterpartPopupVC::viewDidLoad()
{
    OverlayPage::viewDidLoad();
    header_->setText(QStringLiteral("%1/%2").arg(commodityName_, commodityID_));
    selectOrder_ = -1;
    Layer::of(table_)->setBorderWidth(1);
    Layer::of(table_)->setBorderColor(kCounterpartLine);
    table_->setDataSource(this);
    table_->reloadData();
}

Listing_CounterpartPopupVC::Listings Listing_CounterpartPopupVC::chosen() const
{
    // A choice of -1 gives a length of 0 and so an empty list; a choice of 2 gives the first three
    // listings. The minimum keeps the length within the list.
    return listings_.mid(0, static_cast<qsizetype>(qMin<qint64>(selectOrder_ + 1, listings_.size())));
}

void Listing_CounterpartPopupVC::addOrderID(int row)
{
    if (row < 0 || row >= listings_.size()) return;
    selectOrder_ = Listing_CounterpartChoice::afterTap(selectOrder_, row);
    // One tap can change several rows, so the whole table is redrawn.
    table_->reloadData();
}

void Listing_CounterpartPopupVC::quityButtonClick()
{
    // A removed pop-up (cancelled, or its opener gone) hands nothing over.
    if (!isLaid()) return;
    if (block_) block_(chosen());
}

void Listing_CounterpartPopupVC::cancelButton()
{
    // Dropped before the page goes, so a confirm arriving later finds nothing to call.
    block_ = {};
    cancel();
}

int Listing_CounterpartPopupVC::numberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(listings_.size());
}

QWidget* Listing_CounterpartPopupVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = module_.className(QStringLiteral("OrderListQuityCell"));
    auto* cell = qobject_cast<Listing_CounterpartCell*>(table->dequeueReusableCell(identifier));
    if (!cell) cell = new Listing_CounterpartCell(identifier);
    // A reused cell still carries the connection for its earlier row, and one tap would then act
    // on two rows. The button's own link to the cell has the cell as receiver and survives this.
    cell->disconnect(this);
    const int row = indexPath.row;
    cell->matchData(*listings_.at(row));
    cell->addButton()->setSelected(row <= selectOrder_);
    cell->addButton()->setBackgroundColor(row <= selectOrder_ ? kCounterpartRed : Qt::white);
    connect(cell, &Listing_CounterpartCell::addTapped, this, [this, row] { addOrderID(row); });
    return cell;
}

// The captions use the row's own cell class, so they fall into the same columns as the figures.
// The hidden button still keeps its room at the end.
QWidget* Listing_CounterpartPopupVC::viewForHeaderInSection(TableView*, int)
{
    // The column captions over the rows.
    auto* header = new Listing_CounterpartCell(module_.className(QStringLiteral("OrderListQuitySection")));
    header->setObjectName(module_.className(QStringLiteral("OrderListQuitySection")));
    const Bundle bundle = module_.bundle();
    const char* keys[] = {"counterpartUserName", "counterpartUserID", "counterpartOrderID", "counterpartPrice",
                          "counterpartQuantity"};
    const QList<Label*> labels = {header->userName(), header->userID(), header->orderID(), header->price(),
                                  header->quity()};
    for (int i = 0; i < labels.size(); ++i) {
        labels.at(i)->setText(bundle.localizedString(QLatin1String(keys[i])));
        labels.at(i)->setTextColor(QColor(128, 128, 128));
    }
    header->addButton()->hide();
    return header;
}

void Listing_CounterpartPopupVC::resizeEvent(QResizeEvent* event)
{
    OverlayPage::resizeEvent(event);
    // On a 375 by 667 page the panel is 351 by 420 and stands at 12, 123. The table then ends at
    // 356, and the two buttons, 163 wide each, start at 368.
    const int w = qMin(width() - 24, 360);
    const int h = qMin(height() - 120, 420);
    panel_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    header_->setGeometry(0, 8, w, 32);
    table_->setGeometry(8, 48, w - 16, h - 48 - 64);
    cancel_->setGeometry(8, h - 52, (w - 24) / 2, 40);
    ok_->setGeometry(16 + (w - 24) / 2, h - 52, (w - 24) / 2, 40);
}

} // namespace qorv
