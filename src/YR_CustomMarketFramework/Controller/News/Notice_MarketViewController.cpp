/*
 * Lists a market's notices, newest first, from a local store and the news server. The page shows
 * stored rows at once, then triggers the refresh header for newer ones; the footer fetches older
 * ones. Each fetch runs on a queue with a copy of the list and a share of the feed object, and
 * posts its result to the main queue, where the lists change and the table reloads. One list holds
 * everything loaded, the other what passes the type filter and is shown. Received rows are stored
 * with placeholders for missing numbers, so later walks through the store can step over them.
 */
#include "YR_CustomMarketFramework/Controller/News/Notice_MarketViewController.h"

#include "HttpTrade/RemoteImageLoader.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyFigure.h"
#include "PlatformRecords/NewsRecords.h"
#include "YR_CustomMarketFramework/Controller/News/CustomMarket_NoticeDetilVC.h"
#include "YR_CustomMarketFramework/Controller/News/News_NoticeTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QMap>
#include <QVBoxLayout>
#include <algorithm>

namespace qorv {

namespace {
using Notice = Notice_MarketViewController::Notice;

// The platform's own market, which every notice request names.
const QString kPlatformMarket = QStringLiteral("3086");

// The number orders the rows and is the position sent to the server; one that cannot be read
// counts as 0.
qint64 numberOf(const Notice& n)
{
    return ReplyFigure::whole(n.number).value_or(0);
}

// Fetches run on worker threads, so the alert is posted to the main queue while the log is written
// at once.
void reportError(const QString& text, std::function<void()> alert)
{
    QORV_LOG_ERROR("读取广告协议报错--%@", text);
    MainQueue::post(std::move(alert));
}

// A list row: the market picture, the title, the market name and the time.
class NoticeCell : public TableViewCell {
public:
    NoticeCell() : TableViewCell(QStringLiteral("NoticeCell")), picture(new ImageView(this)), title(new Label(this)),
                   market(new Label(this)), time(new Label(this))
    {
        QFont small;
        small.setPixelSize(12);
        for (Label* l : {market, time}) {
            l->setLabelFont(small);
            l->setTextColor(Qt::gray);
        }
        time->setAlignment(Qt::AlignRight);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        TableViewCell::resizeEvent(e);
        picture->setGeometry(12, 12, 46, 46);
        // A row 375 wide leaves 293 for the title; market and time share the line below with 146
        // each, the odd pixel being dropped.
        title->setGeometry(70, 10, width() - 82, 26);
        market->setGeometry(70, 40, (width() - 82) / 2, 20);
        time->setGeometry(70 + (width() - 82) / 2, 40, (width() - 82) / 2, 20);
    }
    ImageView* picture;
    Label* title;
    Label* market;
    Label* time;
};
} // namespace

// The feed is shared with the background jobs, so a job that outlives the page still has valid
// data to work on.
Notice_MarketViewController::Notice_MarketViewController(QWidget* parent)
    : CustomMarket_BaseViewController(parent), feed_(std::make_shared<Feed>()), noticeTableView_(new TableView(this))
{
}

Notice_MarketViewController::~Notice_MarketViewController() = default;

// Turns a reply into rows for the store, filling small holes in the numbering with rows of status
// "N". It expects the reply newest first: after 10 and 7 the result is 10, 9, 8, 7, with 9 and 8
// as placeholders.
QList<Notice> Notice_MarketViewController::rowsToStore(const QList<Notice>& received, const QString& marketID,
                                                       const QString& marketName)
{
    QList<Notice> out;
    for (int i = 0; i < received.size(); ++i) {
        const Notice& r = received.at(i);
        // The first row is compared with itself, which gives a gap of -1 and so no placeholders
        // before it.
        const qint64 previous = numberOf(received.at(i == 0 ? 0 : i - 1));
        const qint64 gap = previous - numberOf(r) - 1;
        // The upper limit keeps one large jump in the numbers from flooding the store. Such a jump
        // stays a hole.
        if (gap > 0 && gap <= kMaxPlaceholderGap) {
            for (qint64 k = previous - 1; k > numberOf(r); --k) {
                Notice placeholder;
                placeholder.noticeID = QString::number(k);
                placeholder.noticeTitle = placeholder.createTime = placeholder.detailURL = placeholder.noticetType = QStringLiteral("");
                placeholder.marketID = marketID;
                placeholder.marketName = marketName;
                placeholder.number = QString::number(k);
                placeholder.status = QStringLiteral("N");
                out << placeholder;
            }
        }
        Notice row = r;
        row.status = QStringLiteral("Y");
        out << row;
    }
    return out;
}

// Merges by number and returns the rows newest first. Received rows go in last and replace older
// copies: 5, 4, 3 merged with 6, 5 give 6, 5, 4, 3 with the newly received 5.
QList<Notice> Notice_MarketViewController::handleNoticeDataForAllNoticeArray(const QList<Notice>& all, const QList<Notice>& received)
{
    QMap<qint64, Notice> byNumber;
    for (const Notice& n : all) byNumber.insert(numberOf(n), n);
    for (const Notice& n : received) byNumber.insert(numberOf(n), n);
    QList<Notice> out = byNumber.values();
    std::reverse(out.begin(), out.end());
    return out;
}

QList<Notice> Notice_MarketViewController::noticeArrayDataFilterByNoticeType(const std::shared_ptr<NoticeTypeInfo>& type,
                                                                              const QList<Notice>& all)
{
    // No type chosen, or the type that stands for all, leaves the list unfiltered.
    if (!type || type->noticeTypeID == QLatin1String(kAllNoticeTypesID)) return all;
    QList<Notice> out;
    for (const Notice& n : all)
        if (n.noticetType == type->noticeTypeID) out << n;
    return out;
}

DispatchQueue& Notice_MarketViewController::pullQueue()
{
    // Created on first use and never deleted, so a job still running at program exit does not meet
    // a destroyed queue.
    static DispatchQueue* queue = new DispatchQueue(QStringLiteral("qorv.notices"), 2);
    return *queue;
}

QString Notice_MarketViewController::detailAddress(const Notice& notice)
{
    // The two parts are joined without a separator, and trimming affects outer white space alone.
    return (CustomMarket_MemoryData::GetInstance()->quilvr_detailURL + notice.detailURL).trimmed();
}

// ------------------------------------------------------------------ exchanges and store

std::optional<QList<Notice>> Notice_MarketViewController::Feed::server(const QString& market, qint64 number, qint64 count)
{
    // Asks the server, stores what came and returns the received rows; none means the exchange
    // failed. This waits for the reply, so the page calls it from its queue. Without a logged-on
    // user the request goes out with its session fields unset.
    auto memory = CustomMarket_MemoryData::GetInstance();
    News_Notice_NoticeRequestVO request;
    if (memory->logonUserInfo) {
        request.pinsCode = memory->logonUserInfo->pinsCode;
        request.sessionID = memory->logonUserInfo->sessionID;
    }
    request.marketID = kPlatformMarket;
    // The number is the position to continue from. A refresh for newer rows sends the newest known
    // number with count 0; the history fetch sends a negative count.
    request.noticeID = QString::number(number);
    request.count = QString::number(count);
    // Without the configuration (the news server comes from it) there is no one to ask.
    const auto dispatcher = memory->quilvr_news_notice_httpTrade;
    if (!dispatcher) {
        QORV_LOG_ERROR("读取广告协议报错--%@", QStringLiteral("no news server"));
        return std::nullopt;
    }
    const auto reply = dispatcher->sendSync<News_Notice_NoticeResponseVO>(&request);
    if (!reply.ok()) {
        // Copied because the alert runs later on the main queue, when this reply no longer exists.
        const QorvError error = *reply.error;
        const QString text = HttpTrade::errorTextForCode(error.code);
        reportError(text, [error, text] { News_NoticeTools::processNSError(&error, text); });
        return std::nullopt;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    if (code != 0) {
        const QString message = reply->result->message();
        reportError(message, [code, message] { News_NoticeTools::processErrorResponse(nullptr, code, message); });
        return std::nullopt;
    }
    // A reply without a list is no failure; it gives an empty result, which the callers treat as
    // nothing new.
    QList<Notice> rows;
    if (reply->resultList) {
        for (const auto& r : reply->resultList->noticeArray) {
            if (!r) continue;
            Notice n;
            n.noticeID = r->noticeID;
            n.noticeTitle = r->noticeTitle;
            n.createTime = r->createTime;
            n.detailURL = r->detailURL;
            n.noticetType = r->noticetType;
            n.marketID = marketID;
            n.marketName = r->marketName;
            n.number = r->number;
            n.status = QStringLiteral("Y");
            rows << n;
        }
    }
    QList<Notice> stored = rowsToStore(rows, market, marketName);
    // Stored rows name the shown market; the placeholders the market asked about.
    for (Notice& n : stored) {
        if (n.status == QLatin1String("Y")) {
            n.marketID = marketID;
            n.marketName = marketName;
        }
    }
    // Placeholders go to the store but not to the caller, who gets just the rows the server sent.
    News_NoticeDBManager::getSharedInstance()->saveNotices(stored);
    return rows;
}

std::optional<QList<Notice>> Notice_MarketViewController::Feed::history(const QString& market, qint64 number, qint64 count)
{
    // Numbers below 2 have nothing older to ask for, and once the server has come up short no
    // further history is fetched by this feed.
    if (number < 2 || noMore) return std::nullopt;
    // A store that cannot be read holds nothing: the server is asked from the start.
    const auto walk = News_NoticeDBManager::getSharedInstance()->walkNotices(market, number, count)
                          .value_or(News_NoticeDBManager::Walk{{}, number, true});
    QList<Notice> result = walk.taken;
    // The store's share counts first: of 20 asked with 12 found, 8 remain, and the server is asked
    // with -8 from where the walk stopped.
    const qint64 wanted = count - result.size();
    // What the store does not hold, the server gives.
    if (walk.gap && wanted > 0) {
        // If the server fails, the rows from the store are still returned and the end mark stays
        // unset, so a later pull can try again.
        if (const auto fetched = server(market, walk.next, -wanted)) {
            result += *fetched;
            // A different number of rows than asked, say 5 instead of 8, is taken as the end of
            // the history.
            if (fetched->size() != wanted) noMore = true;
        }
    }
    return result;
}

std::optional<QList<Notice>> Notice_MarketViewController::Feed::local(const QString& market, int count)
{
    auto store = News_NoticeDBManager::getSharedInstance();
    qint64 n = store->findNotice_maxNumberByMarketID(marketID);
    // No stored number for this market: none, as opposed to a list that came out empty.
    if (n == 0) return std::nullopt;
    QList<Notice> result;
    // Walks down one number at a time from the highest stored one until enough real notices are
    // found.
    while (count > 0 && n > 0) {
        const QList<Notice> rows = store->findNotice_WithMarketID(market, n, n + 1).value_or(QList<Notice>{});
        // Anything but exactly one row is a hole in the store, and the walk ends there so that the
        // list shown has no unnoticed break. Placeholders prevent this for numbers known to be
        // missing.
        if (rows.size() != 1) break;
        if (rows.first().status == QLatin1String("Y")) {
            // Placeholders are stepped over without using up the count.
            result << rows.first();
            --count;
        }
        --n;
    }
    return result;
}

// Runs on the calling thread and waits for the server; the page's own refreshes use the queue
// instead. The two methods below pass through to the feed in the same way.
std::optional<QList<Notice>> Notice_MarketViewController::queryServerDataWithMarketID(const QString& marketID, qint64 number, qint64 count)
{
    return feed_->server(marketID, number, count);
}

std::optional<QList<Notice>> Notice_MarketViewController::queryHistoryDataWithMarketID(const QString& marketID, qint64 number, qint64 count)
{
    return feed_->history(marketID, number, count);
}

std::optional<QList<Notice>> Notice_MarketViewController::queryLocalDataWithMarketID(const QString& marketID, int count)
{
    return feed_->local(marketID, count);
}

// --------------------------------------------------------------------------- screen

void Notice_MarketViewController::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("noticeTitle_item")));
    const auto& markets = CustomMarket_MemoryData::GetInstance()->allMarketInfoArray();
    marketInfo_ = markets.isEmpty() ? nullptr : markets.first();
    // Must be set before the first query, since the background jobs read these fields from the
    // feed without a lock.
    feed_->marketID = marketInfo_ ? marketInfo_->marketID : QString();
    feed_->marketName = marketInfo_ ? marketInfo_->marketName : QString();
    noticeTableView_->setDataSource(this);
    noticeTableView_->setRefreshHeader([this] { headerRereshing(); });
    noticeTableView_->setRefreshFooter([this] { footerRereshing(); });
    noticeTableView_->setTableFooterView(new QWidget);
    firstQueryData();
}

void Notice_MarketViewController::resizeEvent(QResizeEvent* event)
{
    CustomMarket_BaseViewController::resizeEvent(event);
    noticeTableView_->setGeometry(rect());
    if (headerView_) headerView_->setGeometry(0, height() / 4, width(), 44);
}

void Notice_MarketViewController::firstQueryData()
{
    // The stored notices show at once; one pull then brings what is newer.
    ++pending_;
    // The page may be closed while a job runs. The guarded pointer is therefore tested on the main
    // queue, before the page is touched, and the job itself works with the feed alone.
    QPointer<Notice_MarketViewController> self(this);
    auto feed = feed_;
    // The store alone, which never hangs: not behind the server pulls of pages before.
    DispatchQueue::global().async([self, feed] {
        auto local = feed->local(feed->marketID, kHistoryPage);
        MainQueue::post([self, local] {
            if (!self) return;
            --self->pending_;
            // With nothing stored the lists stay untouched and no empty text appears yet; the
            // server's answer decides that.
            if (local && !local->isEmpty()) self->takeLists(*local);
            self->noticeTableView_->reloadData();
            // Triggered after the stored rows are in place, so the pull starts from the newest of
            // them.
            if (RefreshControl* header = self->noticeTableView_->refreshHeader()) header->trigger();
        });
    });
}

void Notice_MarketViewController::headerRereshing()
{
    showActivityIndicatorView();
    if (headerView_) headerView_->hide();
    // Counts jobs that have not reported back; it goes up here and down in the posted answer, both
    // on the main thread.
    ++pending_;
    // The job works on its own copy, because the page's list may be used on the main thread
    // meanwhile.
    const QList<Notice> all = allArray_;
    const auto type = noticeType_;
    QPointer<Notice_MarketViewController> self(this);
    auto feed = feed_;
    pullQueue().async([self, feed, all, type] {
        // The list is kept newest first, so its first row has the highest number; an empty list
        // asks from 0.
        const qint64 n = all.isEmpty() ? 0 : numberOf(all.first());
        const auto rows = feed->server(feed->marketID, n, 0);
        std::optional<QList<Notice>> merged;
        // With a failed or empty reply this stays none, and the rows shown are kept.
        if (rows && !rows->isEmpty()) merged = handleNoticeDataForAllNoticeArray(all, *rows);
        MainQueue::post([self, merged] {
            if (!self) return;
            --self->pending_;
            // Called even without new rows, because it also decides whether the empty text shows.
            self->takeLists(merged);
            if (RefreshControl* header = self->noticeTableView_->refreshHeader()) header->endRefreshing();
            self->hideActivityIndicatorView();
            self->noticeTableView_->reloadData();
        });
    });
}

void Notice_MarketViewController::footerRereshing()
{
    showActivityIndicatorView();
    if (headerView_) headerView_->hide();
    ++pending_;
    const QList<Notice> all = allArray_;
    QPointer<Notice_MarketViewController> self(this);
    auto feed = feed_;
    pullQueue().async([self, feed, all] {
        // The last row is the oldest one loaded. An empty list gives 0, for which the history
        // returns none without asking the server.
        const qint64 n = all.isEmpty() ? 0 : numberOf(all.last());
        const auto rows = feed->history(feed->marketID, n, kHistoryPage);
        std::optional<QList<Notice>> grown;
        // Older rows follow the ones already loaded, which keeps the newest-first order without
        // sorting.
        if (rows && !rows->isEmpty()) grown = all + *rows;
        MainQueue::post([self, grown] {
            if (!self) return;
            --self->pending_;
            self->takeLists(grown);
            self->noticeTableView_->reloadData();
            if (RefreshControl* footer = self->noticeTableView_->refreshFooter()) footer->endRefreshing();
            self->hideActivityIndicatorView();
        });
    });
}

// Takes a new full list, if there is one, and filters it again so both lists stay in step. Callers
// reload the table afterwards, since its rows are read by index from the filtered list.
void Notice_MarketViewController::takeLists(std::optional<QList<Notice>> all)
{
    if (all) {
        allArray_ = *all;
        dataArray_ = noticeArrayDataFilterByNoticeType(noticeType_, allArray_);
    }
    if (dataArray_.isEmpty()) {
        // Rows loaded but none shown means the filter removed them, which gets a different text
        // from a market without notices.
        finishLoading_ = !allArray_.isEmpty();
        dataNullHeaderView();
    } else if (headerView_) {
        headerView_->hide();
    }
}

void Notice_MarketViewController::changeNewsMode(const std::shared_ptr<NoticeTypeInfo>& type)
{
    // Changing the type filters what is already loaded and asks no server; the type is kept so
    // that later fetches are filtered the same way.
    noticeType_ = type;
    dataArray_ = noticeArrayDataFilterByNoticeType(noticeType_, allArray_);
    finishLoading_ = !allArray_.isEmpty() && dataArray_.isEmpty();
    if (dataArray_.isEmpty()) dataNullHeaderView();
    else if (headerView_) headerView_->hide();
    noticeTableView_->reloadData();
}

void Notice_MarketViewController::dataNullHeaderView()
{
    // Built when first needed and then reused, which is why other places test for it before hiding
    // it.
    if (!headerView_) {
        headerView_ = new QWidget(this);
        headerLabel_ = new Label(headerView_);
        headerLabel_->setAlignment(Qt::AlignHCenter);
        headerLabel_->setTextColor(QColor(178, 178, 178));
    }
    headerView_->setGeometry(0, height() / 4, width(), 44);
    headerLabel_->setGeometry(0, 0, width(), 44);
    headerLabel_->setText(accountText(finishLoading_ ? QStringLiteral("notice_finishLoading") : QStringLiteral("notice_market_no_data")));
    headerView_->show();
    // Raised so that the table, which fills the whole page, does not cover it.
    headerView_->raise();
}

QString Notice_MarketViewController::emptyListText() const
{
    // Visibility is tested relative to this page, so the text is reported even while the page
    // itself is not on screen, but not after the text was hidden.
    return headerView_ && headerView_->isVisibleTo(this) ? headerLabel_->text() : QString();
}

QWidget* Notice_MarketViewController::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // The cast holds because cells under this identifier are created just below as this type.
    auto* cell = static_cast<NoticeCell*>(table->dequeueReusableCell(QStringLiteral("NoticeCell")));
    if (!cell) cell = new NoticeCell;
    const Notice& n = dataArray_.at(indexPath.row);
    cell->title->setText(n.noticeTitle);
    cell->market->setText(n.marketName);
    cell->time->setText(n.createTime);
    // For market "-1" the logo names a bundled picture; for others it is fetched from the file
    // server. The picture depends on the page's market, not on the notice, so a reused cell needs
    // no clearing.
    if (marketInfo_ && marketInfo_->marketID == QLatin1String("-1"))
        cell->picture->setImage(Bundle::main().image(marketInfo_->logo));
    else if (marketInfo_ && !marketInfo_->logo.isEmpty())
        setImageWithImageView(cell->picture, marketInfo_->logo, CustomMarket_MemoryData::GetInstance()->quilvr_fileServer);
    return cell;
}

void Notice_MarketViewController::openNotice(int row)
{
    // The row refers to the filtered list, which may have changed since the table was drawn.
    if (row < 0 || row >= dataArray_.size()) return;
    auto* page = qobject_cast<CustomMarket_NoticeDetilVC*>(
        Storyboard::instantiate(QStringLiteral("CustomMarket_NoticeStoryboard"), QStringLiteral("CustomMarket_NoticeDetilVC")));
    if (!page) return;
    const Notice& n = dataArray_.at(row);
    // Address and notice are handed over before the push, because the page reads the address when
    // its view loads.
    page->setUrl(detailAddress(n));
    page->setEconmicObj(n);
    if (marketInfo_ && !marketInfo_->logo.isEmpty()) {
        // The share picture is then in the cache when the page asks for it.
        const QString logo = (CustomMarket_MemoryData::GetInstance()->quilvr_detailURL + marketInfo_->logo).trimmed();
        RemoteImageLoader::shared().prefetch(logo);
    }
    // The navigation controller takes the page; without one it would have no owner and is deleted.
    if (navigationController()) navigationController()->pushViewController(page, true);
    else delete page;
}

} // namespace qorv
