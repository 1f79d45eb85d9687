#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pinyin.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

namespace qorv {

M6Trade_SearchVC::M6Trade_SearchVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_BaseVC(std::move(profile), parent), searchBackground_(new QWidget(this)),
      searchBar_(new TextField(searchBackground_)), close_(new Button(searchBackground_)), table_(new TableView(this)),
      footer_(new QWidget), clean_(new Button(footer_)), noResult_(new Label(this))
{
    setObjectName(this->profile().module.className(QStringLiteral("SearchVC")));
}

M6Trade_SearchVC::~M6Trade_SearchVC() = default;

std::shared_ptr<M6Trade_MemoryData> M6Trade_SearchVC::memory() const
{
    return M6Trade_MemoryData::existingFor(profile());
}

QList<M6Trade_SearchVC::Commodity> M6Trade_SearchVC::commodities() const
{
    const auto m = memory();
    if (!m) return {};
    const auto table = m->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    return QList<Commodity>(table->cbegin(), table->cend());
}

void M6Trade_SearchVC::viewDidLoad()
{
    M6Trade_BaseVC::viewDidLoad();
    // A commodity's key: the initials of its ID followed by its name.
    QStringList sources;
    for (const Commodity& c : commodities()) sources << c->commodityID + c->commodityName;
    engine_ = new SearchEngine(Clock::current(), kDebounceMs, this);
    connect(engine_, &SearchEngine::keysReady, this, [this] {
        keyIndex_.clear();
        for (int i = 0; i < engine_->itemCount(); ++i) keyIndex_.insert(engine_->keyAt(i), i);
        keysIndexed_ = true;
    });
    connect(engine_, &SearchEngine::resultsReady, this, &M6Trade_SearchVC::resultsReady);
    engine_->build(sources, &Pinyin::initials);
    if (const auto m = memory()) {
        const auto stored = m->snapshot(M6Trade_MemoryData::kCommodityHistoryArray);
        history_ = QList<Commodity>(stored->cbegin(), stored->cend());
    }
    updateHistory(nullptr);

    View::setBackgroundColor(searchBackground_, QColor(231, 47, 46));
    searchBar_->setPlaceholderText(text(QStringLiteral("searchGuide")));
    searchBar_->setKeyboardType(TextField::KeyboardType::Ascii);
    searchBar_->setClearButtonEnabled(true);
    View::setBackgroundColor(searchBar_, Qt::white);
    connect(searchBar_, &QLineEdit::textEdited, this, &M6Trade_SearchVC::searchTextDidChange);
    connect(searchBar_, &TextField::didBeginEditing, this, &M6Trade_SearchVC::searchBarBeginEditing);
    close_->setTitle(text(QStringLiteral("cancelButtonTitile")));
    close_->setTitleColor(Qt::white);
    connect(close_, &Button::clicked, this, &M6Trade_SearchVC::closeSearchView);

    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    clean_->setTitle(text(QStringLiteral("cleanSearchHistory")));
    clean_->setTitleColor(QColor(0, 122, 255));
    QFont font = clean_->titleFont();
    font.setPixelSize(15);
    clean_->setTitleFont(font);
    connect(clean_, &Button::clicked, this, &M6Trade_SearchVC::cleanHistory);
    table_->setTableFooterView(footer_);
    auto* noResult = static_cast<Label*>(noResult_);
    noResult->setText(text(QStringLiteral("noData")));
    noResult->setAlignment(Qt::AlignHCenter);
    noResult->setTextColor(QColor(178, 178, 178));
    noResult_->hide();
    reload();
}

void M6Trade_SearchVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_BaseVC::resizeEvent(event);
    const int w = width();
    searchBackground_->setGeometry(0, 0, w, 56);
    searchBar_->setGeometry(10, 12, w - 80, 32);
    close_->setGeometry(w - 64, 12, 56, 32);
    table_->setGeometry(0, 56, w, height() - 56);
    footer_->resize(w, 30);
    clean_->setGeometry(0, 0, w, 30);
    noResult_->setGeometry(0, 56 + height() / 4, w, 44);
}

bool M6Trade_SearchVC::keysReady() const
{
    return keysIndexed_ || commodities().isEmpty();
}

bool M6Trade_SearchVC::isSearching() const
{
    if (!searchBar_->text().isEmpty()) return true;
    noResult_->hide();
    return false;
}

void M6Trade_SearchVC::searchBarBeginEditing()
{
    if (!searchBar_->text().isEmpty()) {
        searchWithText(searchBar_->text());
        return;
    }
    results_.clear();
    reload();
}

void M6Trade_SearchVC::searchTextDidChange(const QString& typed)
{
    // A burst of keystrokes runs one search, after the last of them.
    previousSearchText_ = typed;
    if (engine_) engine_->textChanged(typed);
}

void M6Trade_SearchVC::searchWithText(const QString& typed)
{
    if (engine_) engine_->searchSoon(typed);
}

void M6Trade_SearchVC::resultsReady(const QString& typed, const QList<int>& positions)
{
    ++searchesRun_;
    if (!typed.isEmpty()) {
        results_.clear();
        for (const int position : positions) results_ << engine_->keyAt(position);
    }
    noResult_->setVisible(results_.isEmpty() && isSearching());
    reload();
}

QList<M6Trade_SearchVC::Commodity> M6Trade_SearchVC::shownCommodities() const
{
    if (!isSearching()) return history_;
    const QList<Commodity> table = commodities();
    QList<Commodity> shown;
    for (const QString& key : results_) {
        const int i = keyIndex_.value(key, -1);
        if (i >= 0 && i < table.size()) shown.append(table[i]);
    }
    return shown;
}

QList<M6Trade_SearchVC::Commodity> M6Trade_SearchVC::history() const
{
    return history_;
}

void M6Trade_SearchVC::updateHistory(const Commodity& c)
{
    const QList<Commodity> table = commodities();
    if (!table.isEmpty()) {
        QList<Commodity> current;
        for (const Commodity& h : history_)
            for (const Commodity& t : table)
                if (t->commodityID == h->commodityID) {
                    current.append(t);
                    break;
                }
        history_ = current;
    }
    if (c) {
        for (qsizetype i = 0; i < history_.size(); ++i)
            if (history_[i]->commodityID == c->commodityID) {
                history_.removeAt(i);
                break;
            }
        history_.prepend(c);
        if (history_.size() > kHistoryLimit) history_.removeLast();
        reload();
    }
    if (const auto m = memory())
        m->publish(M6Trade_MemoryData::kCommodityHistoryArray, M6Trade_MemoryData::CommodityRows(history_));
}

void M6Trade_SearchVC::chooseRow(int row)
{
    const QList<Commodity> shown = shownCommodities();
    if (row < 0 || row >= shown.size()) return;
    chosen_ = shown[row];
    updateHistory(chosen_);
    closeSearchView();
}

void M6Trade_SearchVC::cleanHistory()
{
    history_.clear();
    updateHistory(nullptr);
    reload();
}

void M6Trade_SearchVC::deleteHistoryRow(int row)
{
    if (isSearching() || row < 0 || row >= history_.size()) return;
    history_.removeAt(row);
    updateHistory(nullptr);
    reload();
}

M6Trade_SearchVC* M6Trade_SearchVC::presentOver(ViewController* opener, const M6TradeProfile& profile, FinishBlock finish)
{
    const QString identifier = profile.module.className(QStringLiteral("SearchVC"));
    ViewController* made = Storyboard::contains(profile.mainFrame.storyboard, identifier)
                               ? Storyboard::instantiate(profile.mainFrame.storyboard, identifier)
                               : nullptr;
    auto* search = qobject_cast<M6Trade_SearchVC*>(made);
    if (!search) {
        delete made;
        search = new M6Trade_SearchVC(profile);
    }
    search->setSearchFinishBlock(std::move(finish));
    search->setModalPresentationStyle(PresentationStyle::FullScreen);
    opener->presentViewController(search, true);
    return search;
}

void M6Trade_SearchVC::closeSearchView()
{
    InputViews::resignFirstResponder(searchBar_);
    const Commodity chosen = chosen_;
    const FinishBlock finish = finish_;
    const auto m = memory();
    if (presentingViewController()) dismissViewController(true);
    if (finish) finish(chosen);
    if (m) m->saveCommodityHistoryArray();
}

void M6Trade_SearchVC::reload()
{
    clean_->setVisible(!isSearching() && !history_.isEmpty());
    table_->reloadData();
}

int M6Trade_SearchVC::numberOfRowsInSection(TableView*, int)
{
    return int(shownCommodities().size());
}

QWidget* M6Trade_SearchVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(QStringLiteral("SearchCell")));
    if (!cell) {
        cell = new TableViewCell(QStringLiteral("SearchCell"));
        auto* name = new Label(cell);
        View::setTag(name, 1);
        auto* id = new Label(cell);
        View::setTag(id, 2);
        id->setTextColor(QColor(128, 128, 128));
    }
    const QList<Commodity> shown = shownCommodities();
    const Commodity c = shown.value(indexPath.row);
    auto* name = static_cast<Label*>(View::viewWithTag(cell, 1));
    auto* id = static_cast<Label*>(View::viewWithTag(cell, 2));
    name->setGeometry(15, 0, table->width() / 2 - 15, 44);
    id->setGeometry(table->width() / 2, 0, table->width() / 2 - 15, 44);
    id->setAlignment(Qt::AlignRight);
    name->setText(c ? c->commodityName : QString());
    id->setText(c ? c->commodityID : QString());
    return cell;
}

void M6Trade_SearchVC::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    chooseRow(indexPath.row);
}

QList<TableRowAction> M6Trade_SearchVC::editActionsForRowAtIndexPath(TableView*, const IndexPath&)
{
    if (isSearching()) return {};
    return {{text(QStringLiteral("delete")), QColor(255, 59, 48),
             [this](const IndexPath& at) { deleteHistoryRow(at.row); }}};
}

} // namespace qorv
