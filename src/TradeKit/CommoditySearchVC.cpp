/*
 * Shows either the stored history or the matches for the typed text in one table, with the search
 * field's text deciding which. Loading hands the commodity texts to a search engine, whose results
 * come back as positions in the commodity list and are turned into rows when the table asks.
 * Choosing a row puts it at the front of the history, publishes that to the source and closes the
 * screen. Closing dismisses first, then reports the choice, then saves.
 */
#include "TradeKit/CommoditySearchVC.h"

#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pinyin.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

namespace qorv {

CommoditySearchVC::CommoditySearchVC(ModuleProfile module, Hooks hooks, Source source, QWidget* parent)
    : ModuleBaseVC(std::move(module), std::move(hooks), parent), source_(std::move(source)),
      searchBackground_(new QWidget(this)),
      searchBar_(new TextField(searchBackground_)), close_(new Button(searchBackground_)), table_(new TableView(this)),
      footer_(new QWidget), clean_(new Button(footer_)), noResult_(new Label(this))
{
    setObjectName(this->module().className(QStringLiteral("SearchVC")));
}

CommoditySearchVC::~CommoditySearchVC() = default;

CommoditySearchVC::Commodities CommoditySearchVC::commodities() const
{
    return source_.commodities ? source_.commodities() : Commodities{};
}

void CommoditySearchVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    // A commodity's key: the initials of its ID followed by its name.
    QStringList sources;
    // The order matters: the engine's results are used as positions in this same list, so nothing
    // may be skipped or sorted here.
    for (const Commodity& c : commodities()) sources << source_.commodityID(*c) + source_.commodityName(*c);
    engine_ = new SearchEngine(Clock::current(), kDebounceMs, this);
    // Both signals are connected before build() starts, so neither can be missed.
    connect(engine_, &SearchEngine::keysReady, this, [this] { keysIndexed_ = true; });
    connect(engine_, &SearchEngine::resultsReady, this, &CommoditySearchVC::resultsReady);
    if (source_.keyFunction) engine_->build(sources, source_.keyFunction);
    else engine_->build(sources, &Pinyin::initials);
    if (source_.storedHistory) history_ = source_.storedHistory();
    // Passing no commodity only matches the stored history to the current list and publishes it;
    // the table is filled by the reload() at the end.
    updateHistory(nullptr);

    View::setBackgroundColor(searchBackground_, look_.header);
    searchBar_->setPlaceholderText(text(QStringLiteral("searchGuide")));
    searchBar_->setKeyboardType(TextField::KeyboardType::Ascii);
    searchBar_->setClearButtonEnabled(true);
    View::setBackgroundColor(searchBar_, Qt::white);
    setInitialFocusWidget(searchBar_);   // typing starts in the field
    connect(searchBar_, &QLineEdit::textEdited, this, &CommoditySearchVC::searchTextDidChange);
    connect(searchBar_, &TextField::didBeginEditing, this, &CommoditySearchVC::searchBarBeginEditing);
    close_->setTitle(text(QStringLiteral("cancelButtonTitile")));
    close_->setTitleColor(Qt::white);
    connect(close_, &Button::clicked, this, &CommoditySearchVC::closeSearchView);

    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    clean_->setTitle(text(QStringLiteral("cleanSearchHistory")));
    clean_->setTitleColor(QColor(0, 122, 255));
    QFont font = clean_->titleFont();
    font.setPixelSize(15);
    clean_->setTitleFont(font);
    connect(clean_, &Button::clicked, this, &CommoditySearchVC::cleanHistory);
    table_->setTableFooterView(footer_);
    auto* noResult = static_cast<Label*>(noResult_);
    noResult->setText(text(QStringLiteral("noData")));
    noResult->setAlignment(look_.noResultHeight ? Qt::AlignCenter : Qt::AlignHCenter);
    noResult->setTextColor(QColor(178, 178, 178));
    noResult_->hide();
    reload();
}

void CommoditySearchVC::resizeEvent(QResizeEvent* event)
{
    ModuleBaseVC::resizeEvent(event);
    const int w = width();
    searchBackground_->setGeometry(0, 0, w, 56);
    searchBar_->setGeometry(10, 12, w - 80, 32);
    close_->setGeometry(w - 64, 12, 56, 32);
    table_->setGeometry(0, 56, w, height() - 56);
    footer_->resize(w, 30);
    clean_->setGeometry(0, 0, w, 30);
    // Without a height function the label starts a quarter of the screen height below the 56 pixel
    // band: at height 800 that is y = 256.
    if (look_.noResultHeight) noResult_->setGeometry(0, 56, w, look_.noResultHeight(height()));
    else noResult_->setGeometry(0, 56 + height() / 4, w, 44);
}

bool CommoditySearchVC::keysReady() const
{
    // An empty commodity list has no keys to wait for, so it counts as ready.
    return keysIndexed_ || commodities().isEmpty();
}

bool CommoditySearchVC::isSearching() const
{
    if (!searchBar_->text().isEmpty()) return true;
    // Asking also hides the "no result" label once the field is empty, so every caller of this
    // check clears it.
    noResult_->hide();
    return false;
}

void CommoditySearchVC::searchBarBeginEditing()
{
    if (!searchBar_->text().isEmpty()) {
        searchWithText(searchBar_->text());
        return;
    }
    results_.clear();
    reload();
}

void CommoditySearchVC::searchTextDidChange(const QString& typed)
{
    // A burst of keystrokes runs one search, after the last of them.
    previousSearchText_ = typed;
    // The engine exists only after viewDidLoad().
    if (engine_) engine_->textChanged(typed);
}

void CommoditySearchVC::searchWithText(const QString& typed)
{
    if (engine_) engine_->searchSoon(typed);
}

void CommoditySearchVC::resultsReady(const QString& typed, const QList<int>& positions)
{
    ++searchesRun_;
    // A result for an empty text leaves the earlier matches in place; with the field empty,
    // shownCommodities() returns the history and does not look at them.
    if (!typed.isEmpty()) {
        results_ = positions;
    }
    // The field is asked again because it may have been emptied while the search ran; the label
    // then stays hidden.
    noResult_->setVisible(results_.isEmpty() && isSearching());
    reload();
}

CommoditySearchVC::Commodities CommoditySearchVC::shownCommodities() const
{
    if (!isSearching()) return history_;
    const Commodities table = commodities();
    Commodities shown;
    // The commodity list is read afresh from the source and may be shorter than when the keys were
    // built, so positions beyond its end are dropped.
    for (const int i : results_)
        if (i >= 0 && i < table.size()) shown.append(table[i]);
    return shown;
}

CommoditySearchVC::Commodities CommoditySearchVC::history() const
{
    return history_;
}

void CommoditySearchVC::updateHistory(const Commodity& c)
{
    const Commodities table = commodities();
    // An empty commodity list, as without a session, leaves the history as it is; matching against
    // it would drop every row.
    if (!table.isEmpty()) {
        Commodities current;
        for (const Commodity& h : history_)
            for (const Commodity& t : table)
                if (idOf(t) == idOf(h)) {
                    // The list's own record replaces the stored one, so the history shows current
                    // data. A stored commodity whose ID is no longer listed is left out.
                    current.append(t);
                    break;
                }
        history_ = current;
    }
    if (c) {
        // The earlier entry goes before the new one is put in front, so choosing C from A, B, C
        // gives C, A, B and no duplicate.
        for (qsizetype i = 0; i < history_.size(); ++i)
            if (idOf(history_[i]) == idOf(c)) {
                history_.removeAt(i);
                break;
            }
        history_.prepend(c);
        // A call adds at most one row, so removing one is enough to keep a history that was within
        // the limit inside it.
        if (history_.size() > kHistoryLimit) history_.removeLast();
        reload();
    }
    // Runs without a commodity too, which is how cleaning and deleting reach the module. The file
    // is written later, by closeSearchView().
    if (source_.publishHistory) source_.publishHistory(history_);
}

void CommoditySearchVC::chooseRow(int row)
{
    const Commodities shown = shownCommodities();
    if (row < 0 || row >= shown.size()) return;
    // Set before closing, since closeSearchView() hands chosen_ to the finish block. It stays null
    // when the trader closes without choosing.
    chosen_ = shown[row];
    updateHistory(chosen_);
    closeSearchView();
}

void CommoditySearchVC::cleanHistory()
{
    history_.clear();
    updateHistory(nullptr);
    reload();
}

void CommoditySearchVC::deleteHistoryRow(int row)
{
    // While searching, the row number counts matches and would point at an unrelated history
    // entry.
    if (isSearching() || row < 0 || row >= history_.size()) return;
    history_.removeAt(row);
    updateHistory(nullptr);
    reload();
}

void CommoditySearchVC::closeSearchView()
{
    InputViews::resignFirstResponder(searchBar_);
    // The choice and both callbacks are copied to locals first, so nothing after the dismissal
    // reads a member, even if the dismissal or the finish block deletes this screen.
    const Commodity chosen = chosen_;
    const FinishBlock finish = finish_;
    const auto save = source_.saveHistory;
    if (presentingViewController()) dismissViewController(true);
    if (finish) finish(chosen);
    if (save) save();
}

void CommoditySearchVC::reload()
{
    clean_->setVisible(!isSearching() && !history_.isEmpty());
    table_->reloadData();
}

int CommoditySearchVC::numberOfRowsInSection(TableView*, int)
{
    return int(shownCommodities().size());
}

QWidget* CommoditySearchVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(QStringLiteral("SearchCell")));
    if (!cell) {
        cell = new TableViewCell(QStringLiteral("SearchCell"));
        auto* name = new Label(cell);
        // The tags let a reused cell find its two labels again: 1 is the name, 2 the ID.
        View::setTag(name, 1);
        auto* id = new Label(cell);
        View::setTag(id, 2);
        id->setTextColor(QColor(128, 128, 128));
    }
    const Commodities shown = shownCommodities();
    // value() gives a null commodity for a row past the end, and the cell then shows empty texts.
    const Commodity c = shown.value(indexPath.row);
    auto* name = static_cast<Label*>(View::viewWithTag(cell, 1));
    auto* id = static_cast<Label*>(View::viewWithTag(cell, 2));
    name->setGeometry(15, 0, table->width() / 2 - 15, 44);
    id->setGeometry(table->width() / 2, 0, table->width() / 2 - 15, 44);
    id->setAlignment(Qt::AlignRight);
    name->setText(c ? source_.commodityName(*c) : QString());
    id->setText(idOf(c));
    if (rowAccessory_) rowAccessory_(cell, isSearching() ? idOf(c) : QString());
    return cell;
}

void CommoditySearchVC::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    chooseRow(indexPath.row);
}

QList<TableRowAction> CommoditySearchVC::editActionsForRowAtIndexPath(TableView*, const IndexPath&)
{
    if (isSearching()) return {};
    return {{text(QStringLiteral("delete")), QColor(255, 59, 48),
             [this](const IndexPath& at) { deleteHistoryRow(at.row); }}};
}

} // namespace qorv
