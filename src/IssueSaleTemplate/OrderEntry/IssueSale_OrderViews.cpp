/*
 * Builds the widgets around the order form: a four-cell quote summary, the list that offers
 * commodities while the code field is edited, the holding row and the heading above such rows. The
 * input list draws its data from the shared memory store and works in one of two modes, history or
 * search results; both feed one shown list that the table, the row count and the choice all read.
 * Typing goes to the search engine, whose answer comes back as positions in the commodity list,
 * and a choice goes out through the delegate. initData() has to fill that list before a search can
 * find anything.
 */
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"

#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "SharedUI/SearchEngine.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pinyin.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

namespace qorv {

using namespace IssueSaleColours;

namespace {

Label* issueSmallLabel(QWidget* parent, int pixels, const QColor& colour = kLevelGrey)
{
    auto* label = new Label(parent);
    QFont font = label->labelFont();
    font.setPixelSize(pixels);
    label->setLabelFont(font);
    label->setTextColor(colour);
    return label;
}

// A holding row's columns: the commodity, then three of two figures each, left of the two
// buttons. The strip's heading shares them.
QRectF holdingColumn(qreal width, int column)
{
    // The 70 are the 8 of left margin plus the 62 kept for the buttons. At width 390 a column is
    // 80 wide, the four start at 8, 88, 168 and 248, and the last ends at 328, exactly where the
    // row's first button begins (390 - 62). Only x and width of the result mean anything; callers
    // set y and height themselves.
    const qreal col = (width - 70) / 4;
    return QRectF(8 + column * col, 0, col, 0);
}

} // namespace

// ------------------------------------------------------------------------ quote summary

IssueSale_BuyOrderNewsView::IssueSale_BuyOrderNewsView(IssueSaleProfile profile, QWidget* parent)
    : QWidget(parent), profile_(std::move(profile))
{
    setObjectName(profile_.module.className(QStringLiteral("BuyOrderNewsView")));
    Layer::of(this)->setBorderWidth(1);
    Layer::of(this)->setBorderColor(kBorderGrey);
    const Bundle bundle = profile_.module.bundle();
    // Indexed [section][row]; a section is one line of the two-by-two grid, so "updown" is the
    // upper right cell.
    const char* captions[2][2] = {{"news", "updown"}, {"height", "down"}};
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 2; ++r) {
            auto* cell = new QWidget(this);
            // Tag 1 is the caption, 2 the value, 3 the ratio. Each cell gets all three, though
            // only the change cell ever shows its ratio, so that label() and the layout can treat
            // the cells alike.
            for (int tag = 1; tag <= 3; ++tag) {
                Label* l = issueSmallLabel(cell, tag == 1 ? 11 : 12);
                View::setTag(l, tag);
                l->setAdjustsFontSizeToFitWidth(true);
            }
            // cells_ is filled in (section, row) order; label() reads it.
            cells_.append(cell);
            label(s, r, 1)->setText(bundle.localizedString(QLatin1String(captions[s][r])));
        }
    // Fills the value labels at once, so a summary without data shows "--" and not blank cells.
    reloadData();
}

Label* IssueSale_BuyOrderNewsView::label(int section, int row, int tag) const
{
    // value() yields null for an index outside the list, where at() would assert.
    QWidget* cell = cells_.value(section * 2 + row);
    return cell ? static_cast<Label*>(View::viewWithTag(cell, tag)) : nullptr;
}

// Rewrites each cell from values_, which may be shorter than the grid: a missing section or row
// shows "--". Cell (0, 1) is the special one, as its text, ratio and colour come from changeCell()
// and depend on the last price and prevClear_ too.
void IssueSale_BuyOrderNewsView::reloadData()
{
    const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(profile_);
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 2; ++r) {
            Label* value = label(s, r, 2);
            Label* change = label(s, r, 3);
            change->setVisible(false);
            const bool has = values_.size() > s && values_.at(s).size() > r;
            const double v = has ? values_.at(s).at(r) : 0.0;
            value->setText(has ? IssueSaleOrderRules::summaryValue(v, hooks.priceDecimals) : QStringLiteral("--"));
            if (s == 0 && r == 1) {
                // Without a quote row the last price counts as 0.
                const double last = row_ ? row_->lastValue().value() : 0.0;
                const auto cell = IssueSaleOrderRules::changeCell(last, prevClear_, has ? v : 0.0, hooks.priceDecimals);
                // Replaces the plain figure set above; without a value the "--" stays, while the
                // ratio is shown either way.
                if (has) value->setText(cell.value);
                change->setText(cell.percent);
                change->setVisible(true);
                change->setTextColor(cell.colour);
                value->setTextColor(cell.colour);
            } else {
                value->setTextColor(IssueSaleOrderRules::priceColour(has ? v : 0.0, prevClear_));
            }
        }
}

void IssueSale_BuyOrderNewsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Index i is section * 2 + row, so i % 2 gives the column and i / 2 the line. In a view of 300
    // by 60 each cell is 150 by 30; the caption is 45 wide and the value starts at 49 with 99 of
    // width, which in cell 1 is split into two lines of 15.
    const qreal w = width() / 2.0, h = height() / 2.0;
    for (int i = 0; i < cells_.size(); ++i) {
        QWidget* cell = cells_.at(i);
        View::setFrame(cell, QRectF((i % 2) * w, (i / 2) * h, w, h));
        View::setFrame(View::viewWithTag(cell, 1), QRectF(4, 0, w * 0.3, h));
        if (i == 1) {
            // The change and its ratio share the value's room, one above the other: side by
            // side the ratio had a fifth of the cell and shrank to an unreadable size.
            View::setFrame(View::viewWithTag(cell, 2), QRectF(4 + w * 0.3, 0, w * 0.7 - 6, h / 2));
            View::setFrame(View::viewWithTag(cell, 3), QRectF(4 + w * 0.3, h / 2, w * 0.7 - 6, h / 2));
        } else {
            View::setFrame(View::viewWithTag(cell, 2), QRectF(4 + w * 0.3, 0, w * 0.7 - 6, h));
            View::setFrame(View::viewWithTag(cell, 3), QRectF(4 + w * 0.7, 0, w * 0.3 - 6, h));
        }
    }
}

// ------------------------------------------------------------------- commodity input view

IssueSale_CommodityInputView::IssueSale_CommodityInputView(IssueSaleProfile profile, IssueSaleSide side,
                                                           Commodities history, Delegate delegate, QWidget* parent)
    : QWidget(parent), profile_(std::move(profile)), side_(side), delegate_(std::move(delegate)),
      history_(std::move(history)), header_(issueSmallLabel(this, 13)), close_(new Button(this)),
      table_(new TableView(this)), clean_(new Button(this)), noResultLabel_(issueSmallLabel(this, 15, Qt::black))
{
    setObjectName(profile_.module.className(side_ == IssueSaleSide::Buy ? QStringLiteral("BuycommodityInputView")
                                                                        : QStringLiteral("SellcommodityInputView")));
    // Qt paints a child widget's window colour only with this flag; without it whatever lies
    // beneath the list would show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelGrey);
    setPalette(pal);
    close_->setImage(profile_.module.bundle().image(QStringLiteral("close")));
    close_->setTitle(QStringLiteral("×"));
    connect(close_, &Button::clicked, this, &IssueSale_CommodityInputView::closeButtonClick);
    clean_->setTitle(text("cleanHistoryCommodity"));
    clean_->setTitleColor(kSellBlue);
    connect(clean_, &Button::clicked, this, &IssueSale_CommodityInputView::cleanHistory);
    noResultLabel_->setAlignment(Qt::AlignHCenter);
    noResultLabel_->setText(text(side_ == IssueSaleSide::Buy ? "noResult" : "noholdResult"));
    table_->setDataSource(this);
    // The engine is a child of the view and goes with it, so the handler below cannot outlive the
    // members it uses.
    engine_ = new SearchEngine(Clock::current(), 0, this);
    connect(engine_, &SearchEngine::resultsReady, this, [this](const QString& searched, const QList<int>& positions) {
        ++searchesRun_;
        // A search overtaken by newer typing is dropped.
        if (historyShown_ || searched != searchText_) return;
        results_ = positions;
        noResult_ = results_.isEmpty();
        reload();
    });
    hide();
}

IssueSale_CommodityInputView::~IssueSale_CommodityInputView() = default;

QString IssueSale_CommodityInputView::text(const char* key) const
{
    return profile_.module.bundle().localizedString(QLatin1String(key));
}

// Reloads what the view can offer: the full commodity list to buy, the sellable holdings to sell.
// Without a store the list is empty, and the history then stays unfiltered.
void IssueSale_CommodityInputView::initData()
{
    const auto memory = IssueSale_MemoryData::existingFor(profile_);
    commodities_.clear();
    if (memory) {
        if (side_ == IssueSaleSide::Buy) {
            const auto all = memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray);
            commodities_ = Commodities(all->cbegin(), all->cend());
        } else {
            // The held commodities the store knows; a holding of a commodity it does not
            // know is left out rather than listed empty.
            // The module's sell-list rule decides which of them may be sold.
            const IssueSaleOrderHooks& hooks = IssueSaleOrderHooks::of(profile_);
            // With holdings A, B and X, a store that knows A and B, and a rule that refuses B,
            // only A is listed. Without a rule both A and B are. The order is that of the
            // holdings.
            const auto dic = memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
            for (const auto& holding : *memory->snapshot(IssueSale_MemoryData::kHoldingArray))
                if (const auto found = dic->constFind(holding->commodityID);
                    found != dic->constEnd() && (!hooks.sellListKeeps || hooks.sellListKeeps(**found)))
                    commodities_.append(*found);
        }
    }
    QStringList sources;
    // One source per commodity, in the same order: the engine answers with positions, and these
    // are used as indexes into commodities_. Changing the list without a new build would make a
    // result point at another commodity.
    for (const Commodity& c : commodities_) sources.append(c->commodityID + c->commodityName);
    engine_->build(sources, &Pinyin::initials);
    // Null means nothing was chosen: the history is only cut down to listed commodities and, on
    // the buy side, stored again.
    updateHistory(nullptr);
    reload();
}

bool IssueSale_CommodityInputView::keysReady() const
{
    return engine_->keysComplete();
}

// Takes the list as given: it is neither matched against the commodities nor published or saved.
void IssueSale_CommodityInputView::setTempHistoryArray(const Commodities& history)
{
    history_ = history;
    reload();
}

// Drops history entries the commodity list no longer has, then moves a chosen commodity to the
// front. With history A, B, C and a list lacking B, choosing C gives C, A.
void IssueSale_CommodityInputView::updateHistory(const Commodity& chosen)
{
    const auto memory = IssueSale_MemoryData::existingFor(profile_);
    // An empty commodity list says nothing about the history, for instance when there is no store
    // yet; filtering against it would wipe every entry.
    if (!commodities_.isEmpty()) {
        Commodities kept;
        for (const Commodity& h : history_)
            for (const Commodity& c : commodities_)
                if (c->commodityID == h->commodityID) {
                    // The sell view turns its holding rows into the commodity rows.
                    kept.append(side_ == IssueSaleSide::Buy ? h : c);
                    break;
                }
        history_ = kept;
    }
    // The sell view's "history" is its holdings, so it must not reach the published and saved
    // search history below.
    if (side_ == IssueSaleSide::Sell) return;
    if (chosen) {
        // The old entry goes first, so choosing a commodity again moves it and does not list it
        // twice or cost another entry its place under the limit.
        for (int i = 0; i < history_.size(); ++i)
            if (history_.at(i)->commodityID == chosen->commodityID) {
                history_.removeAt(i);
                break;
            }
        history_.prepend(chosen);
        while (history_.size() > kHistoryLimit) history_.removeLast();
        reload();
    }
    if (memory && !memory->isDisposed()) {
        // Published before the save, which is handed no rows of its own.
        memory->publish(IssueSale_MemoryData::kCommodityHistoryArray, IssueSale_MemoryData::CommodityRows(history_));
        memory->saveHistoryCommodity();
    }
}

// Offers the whole list by naming every position as a result, with no search run. noResult_ is
// cleared separately because an empty list here is not a failed search and must not show that
// message.
void IssueSale_CommodityInputView::showAll()
{
    historyShown_ = false;
    results_.clear();
    for (int i = 0; i < commodities_.size(); ++i) results_.append(i);
    noResult_ = false;
}

// Starts an entry afresh: the field is emptied and the history offered, or the whole list when
// there is none.
void IssueSale_CommodityInputView::textBegin(TextField* field)
{
    // Must precede reload(): isVisible() of a child is false while its parent is hidden, and the
    // layout asks it to decide the room for heading and footer.
    show();
    raise();
    if (field) field->setText(QString());
    // Makes the answer of an earlier search mismatch. historyShown_ alone would not do, as
    // showAll() turns it off again.
    searchText_.clear();
    historyShown_ = true;
    noResult_ = false;
    if (history_.isEmpty()) showAll();
    reload();
}

// Follows the typing. An emptied field, or none, goes back to the history; other text starts a
// search, and the rows are reloaded only when its answer arrives.
void IssueSale_CommodityInputView::TextChange(TextField* field)
{
    show();
    raise();
    const QString typed = field ? field->text() : QString();
    if (typed.isEmpty()) {
        searchText_.clear();
        historyShown_ = true;
        results_.clear();
        noResult_ = false;
        if (history_.isEmpty()) showAll();
        reload();
    } else {
        historyShown_ = false;
        searchWithText(typed);
    }
    if (delegate_.commodityTextFieldDidChange) delegate_.commodityTextFieldDidChange(field);
    // The sell view has nothing to offer without holdings.
    if (side_ == IssueSaleSide::Sell && typed.isEmpty() && history_.isEmpty()) hide();
}

void IssueSale_CommodityInputView::searchWithText(const QString& typed)
{
    // Set before the engine is asked, since the answer is compared with it and dropped when it
    // differs.
    searchText_ = typed;
    engine_->searchSoon(typed);
}

// The one source of the rows. Row count, cell contents and chooseRow() all read it, so a row
// number means the same commodity in each. Positions outside the list are skipped.
IssueSale_CommodityInputView::Commodities IssueSale_CommodityInputView::shownCommodities() const
{
    if (historyShown_) return history_;
    Commodities shown;
    for (int i : results_)
        if (i >= 0 && i < commodities_.size()) shown.append(commodities_.at(i));
    return shown;
}

bool IssueSale_CommodityInputView::isShowingNoResult() const
{
    return !historyShown_ && noResult_;
}

// showAll() leaves history mode, so the full list carries the search heading even when nothing was
// typed.
QString IssueSale_CommodityInputView::headerText() const
{
    if (!historyShown_) return text("SearchCommodity");
    return text(side_ == IssueSaleSide::Buy ? "NewsHistorySearch" : "MyholdingCommodity");
}

bool IssueSale_CommodityInputView::hasHistoryFooter() const
{
    return side_ == IssueSaleSide::Buy && historyShown_ && !history_.isEmpty();
}

void IssueSale_CommodityInputView::chooseRow(int row)
{
    const Commodities shown = shownCommodities();
    // Holds its own pointer to the commodity, as updateHistory() removes entries from the list it
    // may have come from. A row past the end gives null, which the delegate still receives but the
    // history does not.
    const Commodity chosen = shown.value(row);
    if (delegate_.didSelectRowWithInfo) delegate_.didSelectRowWithInfo(chosen);
    hide();
    if (side_ == IssueSaleSide::Buy && chosen) updateHistory(chosen);
}

// Empties the history on screen even without a store; showAll() comes after the clearing so the
// buyer is left with the full list.
void IssueSale_CommodityInputView::cleanHistory()
{
    history_.clear();
    showAll();
    reload();
    if (const auto memory = IssueSale_MemoryData::existingFor(profile_); memory && !memory->isDisposed()) {
        memory->cleanHistoryCommodity();
        memory->publish(IssueSale_MemoryData::kCommodityHistoryArray, IssueSale_MemoryData::CommodityRows());
    }
}

void IssueSale_CommodityInputView::closeButtonClick()
{
    InputViews::endEditing(window());
    hide();
    if (delegate_.closeButtonClick) delegate_.closeButtonClick();
}

// Brings heading, message, footer and rows in line with the current mode. The visibilities are set
// first because the layout at the end reads them; it is called directly since no size has changed.
void IssueSale_CommodityInputView::reload()
{
    header_->setText(headerText());
    header_->setVisible(!isShowingNoResult() && (historyShown_ || !results_.isEmpty()));
    noResultLabel_->setVisible(isShowingNoResult());
    clean_->setVisible(hasHistoryFooter());
    table_->reloadData();
    resizeEvent(nullptr);
}

int IssueSale_CommodityInputView::numberOfRowsInSection(TableView*, int)
{
    return int(shownCommodities().size());
}

QWidget* IssueSale_CommodityInputView::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // A reused cell still has its two tagged labels, so they are made only for a new one. Both
    // texts are set every time, to empty if need be, or an old commodity would remain.
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(QStringLiteral("Cell")));
    if (!cell) {
        cell = new TableViewCell(QStringLiteral("Cell"));
        for (int tag = 1; tag <= 2; ++tag) View::setTag(issueSmallLabel(cell, 14, kListText), tag);
    }
    const Commodity c = shownCommodities().value(indexPath.row);
    const auto memory = IssueSale_MemoryData::existingFor(profile_);
    auto* id = static_cast<Label*>(View::viewWithTag(cell, 1));
    auto* name = static_cast<Label*>(View::viewWithTag(cell, 2));
    id->setText(c ? c->commodityID : QString());
    name->setText(c && memory ? memory->getCommodityNameWith(c->commodityID) : QString());
    View::setFrame(id, QRectF(20, 4, 120, 21));
    View::setFrame(name, QRectF(140, 4, 280, 21));
    return cell;
}

void IssueSale_CommodityInputView::resizeEvent(QResizeEvent* event)
{
    // reload() passes null to have the layout redone without a resize.
    if (event) QWidget::resizeEvent(event);
    const qreal w = width();
    const bool header = header_->isVisible() || noResultLabel_->isVisible();
    View::setFrame(close_, QRectF(w - 30, 0, 30, 30));
    View::setFrame(header_, QRectF(20, 8, 180, 21));
    View::setFrame(noResultLabel_, QRectF(0, 50, w, 24));
    const qreal top = noResultLabel_->isVisible() ? 80 : (header ? 30 : 0);
    const qreal footer = clean_->isVisible() ? 50 : 0;
    // The lowest 64 stay free. At height 400 with heading and footer the table runs from 30 to 286
    // (400 - 64 - 30 - 50 = 256 high), and the clean button follows at 286. The lower bound of 0
    // keeps a low view from giving a negative height.
    View::setFrame(table_, QRectF(0, top, w, std::max<qreal>(0, height() - 64 - top - footer)));
    View::setFrame(clean_, QRectF(80, height() - 64 - footer, std::max<qreal>(0, w - 160), 44));
}

// ------------------------------------------------------------------------- holding row

IssueSale_BuyMainHoldenCell::IssueSale_BuyMainHoldenCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    // Addresses of the members, so that the loop can create each label and store it in its own
    // field.
    Label** labels[] = {&commodityIDLab, &titleCommodityNameLab, &sellHoldingLab, &sellVHoldingLab,
                        &mvLab,          &labnewPricelLP,        &BailLab,        &BailProportion};
    for (Label** l : labels) {
        *l = issueSmallLabel(this, 12);
        (*l)->setAdjustsFontSizeToFitWidth(true);
    }
    holerButtonCommodity = new Button(QStringLiteral("+"), this);
    btnGoQuotation = new Button(QStringLiteral("›"), this);
    for (Button* b : {holerButtonCommodity, btnGoQuotation}) b->setTitleColor(kSellBlue);
}

// Fills the row from ready-made texts; profit and ratio share one colour. The name label is not
// touched, so a reused row keeps its old name until the caller sets a new one.
void IssueSale_BuyMainHoldenCell::matchData(const IssueSaleOrderRules::HoldingTexts& t)
{
    commodityIDLab->setText(t.commodityID);
    sellHoldingLab->setText(t.holding);
    sellVHoldingLab->setText(t.free);
    BailLab->setText(t.holdPrice);
    mvLab->setText(t.marketValue);
    labnewPricelLP->setText(t.profit);
    BailProportion->setText(t.profitRatio);
    labnewPricelLP->setTextColor(t.profitColour);
    BailProportion->setTextColor(t.profitColour);
}

void IssueSale_BuyMainHoldenCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // Upper and lower label of each column. The strip heading lists its captions in this same
    // order, so a change here needs the same change there.
    Label* const columns[4][2] = {{titleCommodityNameLab, commodityIDLab},
                                  {sellHoldingLab, sellVHoldingLab},
                                  {BailLab, mvLab},
                                  {labnewPricelLP, BailProportion}};
    for (int c = 0; c < 4; ++c) {
        const QRectF column = holdingColumn(width(), c);
        View::setFrame(columns[c][0], QRectF(column.x(), 2, column.width(), 25));
        View::setFrame(columns[c][1], QRectF(column.x(), 27, column.width(), 25));
    }
    // The first button starts where holdingColumn() ends the fourth column; moving it means
    // changing the 70 there as well.
    View::setFrame(holerButtonCommodity, QRectF(width() - 62, 12, 28, 30));
    View::setFrame(btnGoQuotation, QRectF(width() - 32, 12, 28, 30));
}

IssueSale_HoldingStripHeader::IssueSale_HoldingStripHeader(const Bundle& bundle, const QString& title, QWidget* parent)
    : QWidget(parent), title_(issueSmallLabel(this, 15))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelGrey);
    setPalette(pal);
    title_->setText(title);
    // The captions of the row's figures, in the row's order: quantities, amounts, profit.
    for (const char* key : {"cell_sellHoldingLab", "cell_sellVHoldingLab", "cell_BailLab", "cell_mvLab",
                            "cell_labnewPricelLP", "cell_BailProportion"}) {
        Label* caption = issueSmallLabel(this, 11, QColor(128, 128, 128));
        caption->setText(bundle.localizedString(QLatin1String(key)));
        caption->setAdjustsFontSizeToFitWidth(true);
        captions_.append(caption);
    }
}

// Uses the row's own column rule, so captions stand over their figures as long as strip and rows
// are equally wide. The title takes the full height of column 0.
void IssueSale_HoldingStripHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const qreal line = height() / 2.0;
    View::setFrame(title_, QRectF(holdingColumn(width(), 0).x(), 0, holdingColumn(width(), 0).width(), height()));
    for (int c = 1; c < 4; ++c) {
        const QRectF column = holdingColumn(width(), c);
        for (int l = 0; l < 2; ++l) View::setFrame(caption(c, l), QRectF(column.x(), l * line, column.width(), line));
    }
}

} // namespace qorv
