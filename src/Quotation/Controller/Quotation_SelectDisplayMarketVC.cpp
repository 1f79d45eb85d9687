/*
 * Shows the markets of one trade type as tiles that can be ticked, searched and dragged into
 * order, and stores the ticked ones in their shown order. current_ is the full list of the chosen
 * trade type and results_ holds positions in it, so a grid position has to go through results_
 * while isSearch_ is set. Ticks and order live in current_ until the trade type is switched or the
 * back button is pressed, which is when they are stored. The grid is a plain widget whose paint
 * and mouse events are handled in the event filter; a press there becomes a tap, a scroll or,
 * after a long hold, a drag.
 */
#include "Quotation/Controller/Quotation_SelectDisplayMarketVC.h"

#include "Quotation/Controller/Quotation_MarketLookup.h"
#include "SharedUI/SearchEngine.h"
#include "Quotation/CustomView/Quotation_TradeTypeSegments.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "HttpTrade/RemoteImageLoader.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Pinyin.h"
#include "platform/ui/ScrollKeys.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <algorithm>

namespace qorv {

namespace {
constexpr int kColumns = 3;
constexpr int kTileW = 110, kTileH = 86, kGap = 10, kGridTop = 52;
// The grid's window starts under the search field; its first row a little lower.
constexpr int kViewTop = 48, kGridInset = kGridTop - kViewTop;
constexpr int kLongPressMs = 500;
// A finger moving less than this is still a tap or a long press.
constexpr int kScrollStart = 8;

QString text(const char* key)
{
    return Bundle(QuotationCommunicate::bundleName()).localizedString(QLatin1String(key));
}

// One Han character is enough: a search text mixing Han and Latin letters is matched against the
// names, not against the pinyin keys.
bool hasHan(const QString& s)
{
    for (const QChar c : s)
        if (c.script() == QChar::Script_Han) return true;
    return false;
}

// Slashes at the joint are trimmed so that exactly one remains: "host//" and "/a.png" give
// "host/a.png". A market without a logo gives an empty string, which initMarketView does not load.
QString logoUrl(const QString& fileServer, const QString& logo)
{
    if (logo.isEmpty()) return {};
    QString base = fileServer;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    QString path = logo;
    while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    return base + QLatin1Char('/') + path;
}
} // namespace

Quotation_SelectDisplayMarketVC::Quotation_SelectDisplayMarketVC(QWidget* parent)
    : ViewController(parent),
      searchBar_(new QLineEdit(this)),
      marketView_(new QScrollArea(this)),
      grid_(new QWidget),
      noResultView_(new Label(this))
{
    setObjectName(QStringLiteral("Quotation_SelectDisplayMarketVC"));
    setBackgroundColor(QColor(240, 240, 240));
    marketView_->setObjectName(QStringLiteral("marketView"));
    marketView_->setFrameShape(QFrame::NoFrame);
    marketView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // reloadMarketView sets the grid's size from the number of tiles; a resizable widget would
    // have its size set by the scroll area instead.
    marketView_->setWidgetResizable(false);
    marketView_->viewport()->setAutoFillBackground(false);
    grid_->setObjectName(QStringLiteral("marketGrid"));
    // The grid was made without a parent; from here the scroll area owns and deletes it.
    marketView_->setWidget(grid_);
    // The screen's grey shows between the white tiles (a scroll area fills its widget).
    grid_->setAutoFillBackground(false);
    grid_->installEventFilter(this);
    // A scroll bar that comes or goes changes the room the columns are centred in.
    marketView_->viewport()->installEventFilter(this);
    ScrollKeys::attach(marketView_, this, kTileH + kGap);
    // The grid takes the keys when the screen comes up, so PageDown pages it at once.
    setInitialFocusWidget(marketView_);
    noResultView_->raise();
}

Quotation_SelectDisplayMarketVC::~Quotation_SelectDisplayMarketVC() = default;

// An index outside the list gives an empty string instead of failing.
QString Quotation_SelectDisplayMarketVC::tradeModeAt(qint64 index) const
{
    return tradeModeIDArray_.value(static_cast<int>(index));
}

// A code that names no known trade type gives an empty list, and so an empty grid.
QStringList Quotation_SelectDisplayMarketVC::marketsOf(const QString& tradeModeID) const
{
    const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(tradeModeID);
    return type ? Quotation_MemoryData::getInstance()->marketList(*type) : QStringList();
}

void Quotation_SelectDisplayMarketVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    const QList<TradeModel> types =
        Quotation_MarketLookup::distinctTradeTypes(Quotation_MemoryData::getInstance()->tradeModeIDArray);
    // Filled before the segments and initData, because tradeModeAt turns a segment index into a
    // trade mode through this list.
    for (const TradeModel& type : types) tradeModeIDArray_ << type.tradeModelID;
    if (types.size() == 1) {
        setTitle(text("SetDisplayMarket"));
        currentSegmentIndex_ = 0;
    } else {
        segments_ = Quotation_makeTradeTypeSegments(types, static_cast<int>(firstSegmentIndex_), this,
                                                    [this](int i) { changeTradeMode(i); });
        navigationItem()->setTitleView(segments_);
        // A bar without tabs reports -1; the index is held at 0 or above.
        currentSegmentIndex_ = std::max(0, segments_->currentIndex());
    }
    // Leaving goes through the choice's own check, not the bar's plain back arrow.
    navigationItem()->setHidesBackButton(true);
    auto* back = new BarButtonItem(QStringLiteral("〈"), BarButtonItem::Style::Plain, this);
    back->setAction([this](BarButtonItem*) { backButtonClickHandle(); });
    back->setTakesBackKey(true);
    navigationItem()->setLeftBarButtonItem(back);

    searchBar_->setPlaceholderText(text("inputMarketName"));
    connect(searchBar_, &QLineEdit::returnPressed, this, &Quotation_SelectDisplayMarketVC::searchBarSearchButtonClicked);
    noResultView_->setText(text("noSearchResult"));
    noResultView_->setAlignment(Qt::AlignCenter);
    noResultView_->hide();
    // Comes last, since it reads the segment index chosen above to decide which markets to show.
    initData();
}

void Quotation_SelectDisplayMarketVC::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    isSearch_ = false;
}

// Rebuilds both lists from the shared market data. A market yields one tile for each of its trade
// entries, so several tiles can share a marketID; the quotationID tells them apart and is the ID
// that gets stored and matched.
void Quotation_SelectDisplayMarketVC::initData()
{
    allMarketInfoArray_.clear();
    current_.clear();
    results_.clear();
    for (const Quotation_MarketInformation& market : Quotation_MemoryData::getInstance()->hqMarketInfoArray()) {
        for (const auto& entry : Quotation_MarketLookup::entries(market.hqi)) {
            Quotation_MarketTile tile;
            tile.marketID = market.marketID;
            tile.marketName = market.marketName;
            tile.marketLogo = market.marketLogo;
            tile.tradeModelID = entry.first;
            tile.quotationID = entry.second;
            allMarketInfoArray_.append(tile);
        }
    }
    const QString mode = tradeModeAt(currentSegmentIndex_);
    current_ = getMarketInfoArrayFromHQMarketIDArray(marketsOf(mode), currentSegmentIndex_);
    initMarketView();
}

// Puts the stored markets first, ticked and in stored order, then the remaining ones unticked in
// the order given. With markets A, B, C, D and stored C, X, A the result is C, A, B, D: X is not
// among the markets and is passed over, C and A are ticked.
QList<Quotation_MarketTile> Quotation_SelectDisplayMarketVC::getMarketInfoArrayFromHQMarketIDArray(
    const QStringList& markets, qint64 segmentIndex) const
{
    QList<Quotation_MarketTile> out;
    if (markets.isEmpty()) return out;
    const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(tradeModeAt(segmentIndex));
    if (!type) return out;
    QStringList rest = markets;
    QStringList shown;
    for (const QString& id : Quotation_NSUserDefaultsTools::displayMarket(*type)) {
        if (!rest.contains(id)) continue;
        shown << id;
        // Taking the ID out of rest also means that an ID stored twice is shown once, because the
        // second time it is no longer found there.
        rest.removeAll(id);
    }
    const auto append = [&](const QStringList& ids, bool selected) {
        for (const QString& id : ids) {
            for (const Quotation_MarketTile& tile : allMarketInfoArray_) {
                if (tile.quotationID != id) continue;
                Quotation_MarketTile copy = tile;
                copy.isSelected = selected;
                out.append(copy);
                // The first tile with this ID is enough; going on would repeat the market if
                // another tile carried the same ID. An ID without a tile adds nothing.
                break;
            }
        }
    };
    append(shown, true);
    append(rest, false);
    return out;
}

// The order of the tiles becomes the stored order, so a drag is kept simply by saving. An empty
// choice is stored as an empty list, while an unknown trade type stores nothing.
void Quotation_SelectDisplayMarketVC::saveQuotationIDArrayWithArray(const QList<Quotation_MarketTile>& tiles,
                                                                    const QString& tradeModeID)
{
    const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(tradeModeID);
    if (!type) return;
    QStringList ids;
    for (const Quotation_MarketTile& tile : tiles)
        if (tile.isSelected) ids << tile.quotationID;
    Quotation_NSUserDefaultsTools::setDisplayMarket(*type, ids);
}

// Ticked tiles move to the front and both groups keep their inner order: with A and D ticked in A,
// B, C, D, ticking C as well gives A, C, D, B. Entries change places, so positions taken earlier
// no longer point at the same markets.
void Quotation_SelectDisplayMarketVC::sequenceMarketArray()
{
    std::stable_partition(current_.begin(), current_.end(), [](const Quotation_MarketTile& t) { return t.isSelected; });
}

// The tiles in grid order, as copies: a tick or a logo has to be written to current_, not to what
// this returns.
QList<Quotation_MarketTile> Quotation_SelectDisplayMarketVC::shownTiles() const
{
    if (!isSearch_) return current_;
    QList<Quotation_MarketTile> out;
    for (int position : results_) out << current_.at(position);
    return out;
}

bool Quotation_SelectDisplayMarketVC::isNoResultShown() const
{
    return !noResultView_->isHidden();
}

// Gives the tiles of current_ their logos, from the loader's cache where it has them and by
// download otherwise, then sizes the grid. It does not wait for downloads; a logo that arrives
// later is filled in by the callback.
void Quotation_SelectDisplayMarketVC::initMarketView()
{
    auto memory = Quotation_MemoryData::getInstance();
    const QString fileServer = memory->fileServer;
    // The answer may come after the screen is gone; the guarded pointer is then null and the
    // callback does nothing.
    QPointer<Quotation_SelectDisplayMarketVC> self(this);
    for (Quotation_MarketTile& tile : current_) {
        // Tiles copied from allMarketInfoArray_ may already carry a logo from an earlier download.
        if (!tile.marketLogoImage.isNull()) continue;
        const QString url = logoUrl(fileServer, tile.marketLogo);
        const QImage cached = RemoteImageLoader::cached(url);
        if (!cached.isNull()) {
            tile.marketLogoImage = cached;
            continue;
        }
        // One download per market, however often the grid is rebuilt meanwhile.
        if (url.isEmpty() || loadingLogos_.contains(tile.marketID)) continue;
        // The set and the counter are updated before the load starts, so they would be right even
        // if the answer came at once.
        loadingLogos_.insert(tile.marketID);
        ++pendingLogos_;
        const QString marketID = tile.marketID;
        // A logo that could not be had stays null: the tile draws the placeholder, and the
        // next rebuild asks the loader again, which knows of the failure for a while.
        RemoteImageLoader::shared().load(url, this, [self, marketID](const QImage& logo) {
            if (!self) return;
            --self->pendingLogos_;
            self->loadingLogos_.remove(marketID);
            // The logo belongs to its market, wherever its tile is now.
            for (Quotation_MarketTile& t : self->current_)
                if (t.marketID == marketID) t.marketLogoImage = logo;
            // The master list gets the logo too, so tiles built from it later, for another trade
            // type, start with it.
            for (Quotation_MarketTile& t : self->allMarketInfoArray_)
                if (t.marketID == marketID) t.marketLogoImage = logo;
            // A logo changes no tile's size, so a repaint is enough.
            self->grid_->update();
        });
    }
    reloadMarketView();
}

// Rows are rounded up: 7 tiles make (7 + 2) / 3 = 3 rows and a height of 4 + 3 * 96 = 292. Without
// tiles the height is 0 and there is nothing to scroll. This has to run whenever the number of
// shown tiles or the viewport's width changes.
void Quotation_SelectDisplayMarketVC::reloadMarketView()
{
    const int n = static_cast<int>(shownTiles().size());
    const int rows = (n + kColumns - 1) / kColumns;
    const int w = marketView_->viewport()->width();
    grid_->resize(w, rows > 0 ? kGridInset + rows * (kTileH + kGap) : 0);
    grid_->update();
}

void Quotation_SelectDisplayMarketVC::changeTradeMode(qint64 index)
{
    // Saved before currentSegmentIndex_ changes, or the old type's choice would be stored under
    // the new type.
    saveQuotationIDArrayWithArray(current_, tradeModeAt(currentSegmentIndex_));
    searchBar_->clear();
    searchBar_->clearFocus();
    noResultView_->hide();
    // The search ends before current_ is replaced, because the positions in results_ belong to the
    // old list.
    isSearch_ = false;
    currentSegmentIndex_ = index;
    Quotation_selectSegment(segments_, static_cast<int>(index));
    const QString mode = tradeModeAt(index);
    if (Quotation_NSUserDefaultsTools::tradeTypeFromCode(mode))
        current_ = getMarketInfoArrayFromHQMarketIDArray(marketsOf(mode), index);
    results_.clear();
    initMarketView();
    // The keys go back to the grid: a tap on a trade type in the bar leaves them nowhere
    // (or with the bar), so PageDown, End and Home would do nothing until a click inside.
    if (marketView_->isVisible()) marketView_->setFocus(Qt::OtherFocusReason);
}

// Takes a position in the shown grid; -1, which tileAt gives for a point on no tile, falls out at
// the range checks. During a search a tap also ends the search and regroups the list, while in the
// full grid the tile keeps its place and just its tick changes.
void Quotation_SelectDisplayMarketVC::tapTile(int position)
{
    if (isSearch_) {
        if (position < 0 || position >= results_.size()) return;
        // The result position is turned into one in the full list: with results 2 and 5, a tap on
        // position 1 flips current_[5].
        Quotation_MarketTile& tapped = current_[results_.at(position)];
        tapped.isSelected = !tapped.isSelected;
        isSearch_ = false;
        searchBar_->clear();
        searchBar_->clearFocus();
        noResultView_->hide();
        // Dropped before the regrouping below, which would leave these positions pointing at other
        // markets.
        results_.clear();
        sequenceMarketArray();
        initMarketView();
        return;
    }
    if (position < 0 || position >= current_.size()) return;
    current_[position].isSelected = !current_[position].isSelected;
    grid_->update();
}

// Runs when return is pressed, not while typing. Text with a Han character is looked for inside
// the market names; other text goes to a search engine that also knows the pinyin initials. Empty
// text leaves the grid as it is.
void Quotation_SelectDisplayMarketVC::searchBarSearchButtonClicked()
{
    const QString needle = searchBar_->text();
    if (needle.isEmpty()) return;
    results_.clear();
    if (hasHan(needle)) {
        for (int i = 0; i < current_.size(); ++i)
            if (current_.at(i).marketName.contains(needle, Qt::CaseSensitive)) results_ << i;
    } else {
        // The key of a market: the initials of its name, then the name itself.
        QStringList sources;
        // Collected in the order of current_, so the positions the engine returns can be used on
        // current_ directly.
        for (const auto& tile : current_) sources << tile.marketName;
        SearchEngine engine(sources, [](const QString& name) { return Pinyin::initials(name) + name; });
        // The engine lives just for this search, so its keys have to be finished before it is
        // asked.
        engine.waitForKeys();
        results_ = engine.searchNow(needle);
    }
    // Set even when nothing was found: the grid is then empty and the label below is shown in its
    // place.
    isSearch_ = true;
    noResultView_->setVisible(results_.isEmpty());
    searchBar_->clearFocus();
    reloadMarketView();
}

// Returns to the full grid without touching ticks or order, unlike a tap on a result, which
// regroups the list.
void Quotation_SelectDisplayMarketVC::searchBarCancelButtonClicked()
{
    noResultView_->hide();
    searchBar_->clear();
    searchBar_->clearFocus();
    isSearch_ = false;
    results_.clear();
    reloadMarketView();
}

void Quotation_SelectDisplayMarketVC::backButtonClickHandle()
{
    searchBar_->clearFocus();
    // Saved before the count below, which reads the stored lists and would otherwise miss what was
    // just ticked or unticked.
    saveQuotationIDArrayWithArray(current_, tradeModeAt(currentSegmentIndex_));
    qsizetype total = 0;
    // The sum runs over the trade types in kTradeTypes, so this type may be left with no market as
    // long as another one has some.
    for (auto type : Quotation_NSUserDefaultsTools::kTradeTypes)
        total += Quotation_NSUserDefaultsTools::displayMarket(type).size();
    if (total == 0) {
        auto* alert = new AlertController(text("promptInfo"), text("AtLeastOneSelectedMarket"));
        alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default);
        presentViewController(alert, true);
        // With no market stored for any of them the screen stays open behind the alert.
        return;
    }
    if (auto* nav = navigationController()) nav->popToRootViewController(true);
}

QRect Quotation_SelectDisplayMarketVC::gridRect(int position) const
{
    // A window narrower than three whole tiles (the scroll bar beside them) narrows the
    // tiles, so the third column is never cut off where no sideways scroll reaches it.
    const int room = grid_->width();
    // A room of 375 allows 111, held to the full 110, and the columns start at x 12, 132 and 252.
    // A room of 320 gives tiles of 93 at 10, 113 and 216. The clamp keeps the width from going
    // negative in a very narrow window.
    const int tileW = std::clamp((room - (kColumns + 1) * kGap) / kColumns, 0, kTileW);
    const int left = std::max(kGap, (room - kColumns * tileW - (kColumns - 1) * kGap) / 2);
    const int row = position / kColumns, column = position % kColumns;
    return QRect(left + column * (tileW + kGap), kGridInset + row * (kTileH + kGap), tileW, kTileH);
}

// The same rectangle in the screen's coordinates. The scroll area moves the grid as it scrolls, so
// the mapping already includes the scroll offset; the result holds until the next scroll.
QRectF Quotation_SelectDisplayMarketVC::tileRect(int position) const
{
    return QRectF(gridRect(position).translated(grid_->mapTo(this, QPoint(0, 0))));
}

// Takes a point in the screen's coordinates and gives the position among the shown tiles, or -1
// for a gap or a point outside the visible grid.
int Quotation_SelectDisplayMarketVC::tileAt(const QPointF& point) const
{
    const QWidget* viewport = marketView_->viewport();
    // Tiles scrolled out of sight still have rectangles, so without this check a point over the
    // search field could hit one of them.
    if (!viewport->rect().contains(viewport->mapFrom(this, point).toPoint())) return -1;
    const QPointF onGrid = grid_->mapFrom(this, point);
    const int n = static_cast<int>(shownTiles().size());
    for (int i = 0; i < n; ++i)
        if (QRectF(gridRect(i)).contains(onGrid)) return i;
    return -1;
}

// Feeds one step of a drag to the shared drag code. The callbacks are built anew for each step;
// what lasts between the steps is in dragSession_. Points are in the screen's coordinates, which
// is why tileAt and tileRect use them too.
void Quotation_SelectDisplayMarketVC::drag(Quotation_DragView::State state, const QPointF& point)
{
    Quotation_DragView::Grid grid;
    grid.tileAt = [this](const QPointF& p) { return tileAt(p); };
    grid.centerOf = [this](int i) { return tileRect(i).center(); };
    // During a search the positions are the result grid's; the entries moved are the
    // whole list's, so the order kept is always the full list's.
    grid.move = [this](int from, int to) {
        // A position outside results_ becomes -1 and moves nothing.
        const int a = isSearch_ ? results_.value(from, -1) : from;
        const int b = isSearch_ ? results_.value(to, -1) : to;
        if (a < 0 || b < 0) return;
        current_.move(a, b);
    };
    Quotation_DragView::dragWithView(dragSession_, state, point, grid);
    grid_->update();
}

void Quotation_SelectDisplayMarketVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    searchBar_->setGeometry(10, 8, width() - 20, 34);
    // A window shorter than the search field's strip gives the grid a height of 0, not a negative
    // one.
    marketView_->setGeometry(0, kViewTop, width(), std::max(0, height() - kViewTop));
    noResultView_->setGeometry(0, kGridTop, width(), 120);
    reloadMarketView();
}

bool Quotation_SelectDisplayMarketVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == marketView_->viewport()) {
        // A new grid height can bring or remove the scroll bar, which resizes the viewport and
        // leads here again. The height depends on the number of tiles and not on the width, so the
        // second pass does not change it and the sizes settle.
        if (event->type() == QEvent::Resize) reloadMarketView();
        return ViewController::eventFilter(watched, event);
    }
    if (watched != grid_) return ViewController::eventFilter(watched, event);
    // Returning true ends the event here, so the grid's own handlers and the scroll area do not
    // act on it as well. Painting from a filter works because the grid's paint event is being
    // delivered at that moment.
    switch (event->type()) {
    case QEvent::Paint: paintGrid(); return true;
    case QEvent::MouseButtonPress: gridPressed(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseMove: gridMoved(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonRelease: gridReleased(static_cast<QMouseEvent*>(event)); return true;
    default: return ViewController::eventFilter(watched, event);
    }
}

void Quotation_SelectDisplayMarketVC::paintGrid()
{
    QPainter painter(grid_);
    painter.setRenderHint(QPainter::Antialiasing);
    const Bundle bundle(QuotationCommunicate::bundleName());
    const QPixmap placeholder = bundle.image(QStringLiteral("Placeholder.png"));
    const QPixmap sel = bundle.image(QStringLiteral("selCheck.png"));
    const QPixmap unsel = bundle.image(QStringLiteral("unSelCheck.png"));
    const QList<Quotation_MarketTile> tiles = shownTiles();
    const auto drawTile = [&](const Quotation_MarketTile& tile, const QRectF& r, qreal alpha) {
        // The painter keeps its opacity from one tile to the next, so it is set anew for each.
        painter.setOpacity(alpha);
        QPainterPath path;
        path.addRoundedRect(r, 8, 8);
        painter.fillPath(path, Qt::white);
        const QRectF logo(r.center().x() - 20, r.top() + 10, 40, 40);
        if (!tile.marketLogoImage.isNull()) painter.drawImage(logo, tile.marketLogoImage);
        else if (!placeholder.isNull()) painter.drawPixmap(logo.toRect(), placeholder);
        const QPixmap& mark = tile.isSelected ? sel : unsel;
        const QRectF check(r.right() - 22, r.top() + 6, 16, 16);
        // Without the picture in the bundle a character in the same corner shows whether the tile
        // is ticked.
        if (!mark.isNull()) painter.drawPixmap(check.toRect(), mark);
        else {
            painter.setPen(tile.isSelected ? QColor(231, 47, 46) : QColor(190, 190, 190));
            painter.drawText(check, Qt::AlignCenter, tile.isSelected ? QStringLiteral("✓") : QStringLiteral("○"));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(r.left() + 4, r.bottom() - 30, r.width() - 8, 24), Qt::AlignCenter,
                         painter.fontMetrics().elidedText(tile.marketName, Qt::ElideRight, int(r.width()) - 8));
    };
    for (int i = 0; i < tiles.size(); ++i) {
        // The dragged tile leaves its place empty and is drawn after the others, so that it lies
        // on top of them.
        if (dragSession_.active() && i == dragSession_.source) continue;
        drawTile(tiles.at(i), gridRect(i), 1.0);
    }
    if (dragSession_.active() && dragSession_.source < tiles.size()) {
        QRectF r = gridRect(dragSession_.source);
        r.setSize(r.size() * dragSession_.snapshotScale);
        // The finger's place is the screen's; the snapshot is drawn on the grid.
        r.moveCenter(grid_->mapFrom(this, dragSession_.snapshotCenter));
        drawTile(tiles.at(dragSession_.source), r, dragSession_.snapshotAlpha);
    }
}

// Remembers where the press began in three ways: on the screen for a drag, on the desktop for
// measuring a scroll, and as the scroll bar's value for scrolling from there. Whether it is a tap,
// a scroll or a drag is decided by what follows.
void Quotation_SelectDisplayMarketVC::gridPressed(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    pressAt_ = grid_->mapTo(this, event->position());
    pressGlobal_ = event->globalPosition();
    pressScroll_ = marketView_->verticalScrollBar()->value();
    pressed_ = true;
    scrolling_ = false;
    // A timer left over from an earlier press would otherwise go on firing with no ID kept to stop
    // it.
    if (longPressTimer_) killTimer(longPressTimer_);
    longPressTimer_ = startTimer(kLongPressMs);
}

void Quotation_SelectDisplayMarketVC::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != longPressTimer_) return ViewController::timerEvent(event);
    // Timers started with startTimer repeat until killed; the long press needs one shot.
    killTimer(longPressTimer_);
    longPressTimer_ = 0;
    // The drag begins where the finger went down; movement below the scroll threshold since then
    // is ignored.
    if (pressed_ && !scrolling_) drag(Quotation_DragView::State::Began, pressAt_);
}

// A running drag takes the move first, so the grid does not scroll under a lifted tile. Otherwise
// a pressed finger scrolls once it has moved far enough.
void Quotation_SelectDisplayMarketVC::gridMoved(QMouseEvent* event)
{
    const QPointF at = grid_->mapTo(this, event->position());
    if (dragSession_.active()) return drag(Quotation_DragView::State::Changed, at);
    if (!pressed_) return;
    // Measured on the screen, not the grid: the grid moves under the finger as it scrolls.
    const QPointF moved = event->globalPosition() - pressGlobal_;
    // The horizontal and vertical distances are added: 4 and 3 make 7 and are still a tap, 5 and 4
    // make 9 and start a scroll. Once started, the scroll goes on even if the finger comes back.
    if (!scrolling_ && moved.manhattanLength() < kScrollStart) return;
    if (!scrolling_) {
        scrolling_ = true;
        // A finger that scrolls is no long press either.
        if (longPressTimer_) killTimer(longPressTimer_);
        longPressTimer_ = 0;
    }
    // Counted from the value at the press, not from the last move, so rounding does not add up. A
    // finger 30 higher than at a press with value 100 gives 130; the scroll bar keeps the value
    // within its range.
    marketView_->verticalScrollBar()->setValue(pressScroll_ - static_cast<int>(moved.y()));
}

void Quotation_SelectDisplayMarketVC::gridReleased(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Copied first, because the next line clears the flag that tells a scroll from a tap.
    const bool scrolled = scrolling_;
    pressed_ = scrolling_ = false;
    // A short tap has to stop the timer, or a drag could begin after the finger has left.
    if (longPressTimer_) {
        killTimer(longPressTimer_);
        longPressTimer_ = 0;
    }
    const QPointF at = grid_->mapTo(this, event->position());
    if (dragSession_.active()) {
        drag(Quotation_DragView::State::Ended, at);
        return;
    }
    // The end of a scroll or of a drag is not a tap, so neither changes a tick.
    if (scrolled) return;
    tapTile(tileAt(at));
}

} // namespace qorv
