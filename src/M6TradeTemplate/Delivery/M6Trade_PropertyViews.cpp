/*
 * Implements the input row of the declaration form and the popup that lists a declaration's
 * properties. In the input row, matchDataWith fills rows_, the picker reads them through the cell
 * as its data source, and didSelectRow writes the chosen text back to the field. The popup works
 * likewise with a table: matchDataWith stores the rows and reloads, and the table then asks the
 * view for its cells. In both, the rows must be in place before the reload. The popup closes and
 * deletes itself when its background is clicked.
 */
#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "HttpTrade/ReplyCode.h"

#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QEvent>
#include <QPalette>

namespace qorv {

M6Trade_CommodityPropertyCell::M6Trade_CommodityPropertyCell(const M6TradeProfile& profile, QWidget* parent)
    : TableViewCell(QStringLiteral("TimebargainM6_CommodityPropertyCell"), parent),
      prompt_(profile.module.bundle().localizedString(QStringLiteral("pleaseSelect"))),
      typePrompt_(profile.module.bundle().localizedString(QStringLiteral("pleaseInput"))),
      name_(new Label(this)),
      star_(new Label(QStringLiteral("*"), this)),
      value_(new TextField(this)),
      arrow_(new ImageView(this)),
      picker_(new PickerView)
{
    setSelectionStyle(SelectionStyle::None);
    name_->setObjectName(QStringLiteral("propertyNameLabel"));
    star_->setObjectName(QStringLiteral("redStarLabel"));
    star_->setTextColor(QColor(233, 48, 56));
    value_->setObjectName(QStringLiteral("propertyValueTF"));
    arrow_->setObjectName(QStringLiteral("dropDownArrowImageView"));
    arrow_->setImage(profile.module.bundle().image(QStringLiteral("assign_down.png")));
    // The picker is created without a parent; this makes the cell its owner. It is hidden because
    // it serves as the field's input view, not as a visible part of the row.
    picker_->setParent(this);
    picker_->hide();
    picker_->setDataSource(this);
}

bool M6Trade_CommodityPropertyCell::isChoice(const Property& property)
{
    // The flag is read by its integer value ("01" is 1). A flag of no known value offers no
    // list to choose from: the trader types the value.
    return ReplyCode::isInteger(property.isHasDictionary, 1);
}

// Can be called again with another property: each branch sets the arrow, input view, placeholder,
// rows and text anew. A null property is stored, but the row keeps showing what it showed before.
void M6Trade_CommodityPropertyCell::matchDataWith(std::shared_ptr<const Property> property)
{
    property_ = std::move(property);
    if (!property_) return;
    name_->setText(property_->propertyName);
    QPalette palette = value_->palette();
    if (isChoice(*property_)) {
        arrow_->show();
        InputViews::setInputView(value_, picker_);
        palette.setColor(QPalette::Text, QColor(38, 38, 38));
        value_->setPlaceholderText(prompt_);
        // The prompt takes row 0, so value i of the dictionary is row i + 1: values "A" and "B"
        // give prompt, "A", "B". A null entry still adds an empty row, which keeps that numbering.
        rows_ = {prompt_};
        if (property_->valueDictionary)
            for (const auto& v : property_->valueDictionary->valueDictionarys) rows_.append(v ? v->value : QString());
        // The prompt is the field's actual text here, not just its placeholder, so code that reads
        // the field must tell the prompt from a chosen value.
        value_->setText(rows_.first());
        // The reload comes after rows_ is filled, and row 0 is selected after the reload, so that
        // the picker stands on the same row as the field's text.
        picker_->reloadAllComponents();
        picker_->selectRow(0, 0, false);
    } else {
        arrow_->hide();
        // Takes the picker away from the field, so that a cell last used for a choice accepts
        // typing again.
        InputViews::setInputView(value_, nullptr);
        value_->setPlaceholderText(typePrompt_);
        rows_.clear();
        value_->setText(QStringLiteral(""));
        picker_->reloadAllComponents();
    }
    value_->setPalette(palette);
}

void M6Trade_CommodityPropertyCell::didSelectRow(PickerView*, int row, int)
{
    // An index outside the current rows leaves the field alone. Row 0 is a valid choice and puts
    // the prompt back.
    if (row >= 0 && row < rows_.size()) value_->setText(rows_.at(row));
}

void M6Trade_CommodityPropertyCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    star_->setGeometry(6, 10, 8, 20);
    name_->setGeometry(14, 10, 96, 20);
    // The field takes the width that the fixed parts leave. At a cell width of 320 it is 170 wide
    // and ends at 282; the arrow runs from 288 to 304.
    value_->setGeometry(112, 5, width() - 150, 30);
    arrow_->setGeometry(width() - 32, 12, 16, 16);
}

// The identifier must stay equal to the one that cellForRowAtIndexPath asks for, or finished cells
// would not be found for reuse.
M6Trade_ShownCommodityPropertyCell::M6Trade_ShownCommodityPropertyCell(QWidget* parent)
    : TableViewCell(QStringLiteral("TimebargainM6_ShownCommodityPropertyCell"), parent),
      name_(new Label(this)),
      value_(new Label(this))
{
    setSelectionStyle(SelectionStyle::None);
    name_->setObjectName(QStringLiteral("propertyNameLabel"));
    value_->setObjectName(QStringLiteral("propertyValueLabel"));
}

void M6Trade_ShownCommodityPropertyCell::matchDataWith(const M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO& p)
{
    name_->setText(QStringLiteral("%1 :").arg(p.propertyName));
    value_->setText(p.propertyValue);
}

void M6Trade_ShownCommodityPropertyCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // Name and value share the row in halves with a margin of 12 at the outer edges: at width 320
    // the name covers 12 to 160 and the value 160 to 308.
    name_->setGeometry(12, 0, width() / 2 - 12, height());
    value_->setGeometry(width() / 2, 0, width() / 2 - 12, height());
}

// The order of the members matters. card_ must exist before title_ and table_, which are its
// children, and background_ is created before card_, so the card is stacked above it.
M6Trade_CommodityPropertyView::M6Trade_CommodityPropertyView(const M6TradeProfile& profile, QWidget* parent)
    : QWidget(parent),
      background_(new QWidget(this)),
      card_(new QWidget(this)),
      title_(new Label(profile.module.bundle().localizedString(QStringLiteral("settlementProperty")), card_)),
      table_(new TableView(card_))
{
    background_->setObjectName(QStringLiteral("backgroundView"));
    card_->setObjectName(QStringLiteral("propertyView"));
    table_->setObjectName(QStringLiteral("propertyTableView"));
    Layer::of(background_)->setBackgroundColor(QColor(0, 0, 0, 128));
    Layer::of(card_)->setBackgroundColor(Qt::white);
    Layer::of(card_)->setCornerRadius(4);
    title_->setAlignment(Qt::AlignHCenter);
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    // A plain QWidget has no click signal, so the popup watches the background's mouse events
    // through eventFilter.
    background_->installEventFilter(this);
}

// The table is a child widget and is deleted later, by the QWidget base. Clearing its data source
// first keeps it from calling back into a view whose own part is already destroyed.
M6Trade_CommodityPropertyView::~M6Trade_CommodityPropertyView()
{
    table_->setDataSource(nullptr);
}

M6Trade_CommodityPropertyView* M6Trade_CommodityPropertyView::showOverKeyWindow(const M6TradeProfile& profile,
                                                                             const Rows& rows)
{
    MainWindow* window = MainWindow::keyWindow();
    if (!window) return nullptr;
    // The window is the parent, so it owns the popup and deletes it with itself if the popup has
    // not been closed by then.
    auto* view = new M6Trade_CommodityPropertyView(profile, window);
    view->setGeometry(window->rect());
    view->show();
    view->raise();
    view->matchDataWith(rows);
    return view;
}

void M6Trade_CommodityPropertyView::matchDataWith(const Rows& rows)
{
    rows_ = rows;
    // Five rows give false, six give true; the card keeps the same height in both cases.
    scrollable_ = rows_.size() > kRowsWithoutScrolling;
    table_->setScrollEnabled(scrollable_);
    table_->reloadData();
}

// Runs from inside eventFilter while the background's event is still being delivered, so the popup
// is hidden at once but deleted later, from the event loop.
void M6Trade_CommodityPropertyView::buttonCloseClick()
{
    hide();
    deleteLater();
}

QWidget* M6Trade_CommodityPropertyView::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<M6Trade_ShownCommodityPropertyCell*>(
        table->dequeueReusableCell(QStringLiteral("TimebargainM6_ShownCommodityPropertyCell")));
    if (!cell) cell = new M6Trade_ShownCommodityPropertyCell;
    const int row = indexPath.row;
    // Set on every call, since a reused cell may come from a row of the other shade. Even rows get
    // 241, odd rows 234.
    Layer::of(cell)->setBackgroundColor(row % 2 == 0 ? QColor(241, 241, 241) : QColor(234, 234, 234));
    // A null record, or a row past the end, still gets a cell, but nothing is written into it.
    if (row < rows_.size() && rows_.at(row)) cell->matchDataWith(*rows_.at(row));
    return cell;
}

void M6Trade_CommodityPropertyView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    background_->setGeometry(rect());
    const int w = width() - 60;
    // 40 for the title, five rows of 35 and 10 below make 225. The table gets h - 50 = 175, the
    // height of five rows, so the 35 has to match heightForRowAtIndexPath.
    const int h = 40 + 35 * kRowsWithoutScrolling + 10;
    card_->setGeometry(30, (height() - h) / 2, w, h);
    title_->setGeometry(0, 8, w, 24);
    table_->setGeometry(0, 40, w, h - 50);
}

bool M6Trade_CommodityPropertyView::eventFilter(QObject* watched, QEvent* event)
{
    // The card is a sibling of the background, not its child, so a click on the card does not
    // reach this test and leaves the popup open.
    if (watched == background_ && event->type() == QEvent::MouseButtonRelease) {
        buttonCloseClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qorv
