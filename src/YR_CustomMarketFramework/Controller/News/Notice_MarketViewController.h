#pragma once
// The notice list of the configured market. Notices come page by page from the platform
// ("marketgn"): a pull down asks for the newest, a pull up walks back through history,
// taking what the store already holds before asking the server for the rest. Every
// received notice is stored; a number the server skipped between two rows of a reply is
// stored as a placeholder the walk passes over. The exchange and store work of a pull
// runs on the pulls' own queue, the first reading of the store on the shared one; the
// lists change only on the main queue.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"
#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <atomic>
#include <memory>
#include <optional>

namespace qorv {

class DispatchQueue;
class Label;
class NoticeTypeInfo;

class Notice_MarketViewController : public CustomMarket_BaseViewController, private TableViewDataSource {
    Q_OBJECT
public:
    using Notice = News_Notice_NoticeVO;
    static constexpr int kHistoryPage = 10;
    // Placeholders fill a gap of at most this many numbers between two rows of a reply;
    // a wider gap (a server that jumps from 1000000 to 1) stores none, and history asks
    // the server for those numbers instead.
    static constexpr qint64 kMaxPlaceholderGap = 200;

    explicit Notice_MarketViewController(QWidget* parent = nullptr);
    ~Notice_MarketViewController() override;

    // What a reply's rows put into the store: each row, and placeholders ("N") for the
    // numbers skipped between it and the row before it.
    static QList<Notice> rowsToStore(const QList<Notice>& received, const QString& marketID, const QString& marketName);
    // The full list after a pull down: rows merged by number (received rows win),
    // highest number first.
    static QList<Notice> handleNoticeDataForAllNoticeArray(const QList<Notice>& all, const QList<Notice>& received);
    // The entries of a type; no type or type "-2" means all.
    static QList<Notice> noticeArrayDataFilterByNoticeType(const std::shared_ptr<NoticeTypeInfo>& type, const QList<Notice>& all);
    // The notice page's address of an entry.
    static QString detailAddress(const Notice& notice);
    // Where the pulls from the server run: notices are only read, and a news server that
    // hangs keeps these few workers, never those of the shared queue a trader's logon or
    // switch runs on.
    static DispatchQueue& pullQueue();

    // These run on the caller's thread and block for their exchanges; their alerts go
    // to the main queue.
    // The request always names the platform's market "3086", whatever the market.
    std::optional<QList<Notice>> queryServerDataWithMarketID(const QString& marketID, qint64 number, qint64 count);
    std::optional<QList<Notice>> queryHistoryDataWithMarketID(const QString& marketID, qint64 number, qint64 count);
    std::optional<QList<Notice>> queryLocalDataWithMarketID(const QString& marketID, int count);

    void firstQueryData();
    void headerRereshing();
    void footerRereshing();
    void changeNewsMode(const std::shared_ptr<NoticeTypeInfo>& type);
    void openNotice(int row);

    const QList<Notice>& allArray() const { return allArray_; }
    const QList<Notice>& dataArray() const { return dataArray_; }
    bool hasnoMoreFlag() const { return feed_->noMore; }
    bool finishLoading() const { return finishLoading_; }
    // The empty-list text while the view shows; null when it is hidden.
    QString emptyListText() const;
    TableView* noticeTableView() const { return noticeTableView_; }
    // Pulls under way (begun minus ended).
    int pendingPulls() const { return pending_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInSection(TableView*, int) override { return int(dataArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 70; }
    void didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath) override { openNotice(indexPath.row); }

    // On the main queue after a pull: the new lists (when any), the empty-list view.
    void takeLists(std::optional<QList<Notice>> all);
    void dataNullHeaderView();

    std::shared_ptr<CustomMarket_MarketInfoVO> marketInfo_;
    std::shared_ptr<NoticeTypeInfo> noticeType_;
    QList<Notice> allArray_;
    QList<Notice> dataArray_;
    // What a pull's background work needs; it outlives the screen if it must.
    struct Feed {
        QString marketID, marketName;
        std::atomic<bool> noMore{false};
        std::optional<QList<Notice>> server(const QString& market, qint64 number, qint64 count);
        std::optional<QList<Notice>> history(const QString& market, qint64 number, qint64 count);
        std::optional<QList<Notice>> local(const QString& market, int count);
    };
    std::shared_ptr<Feed> feed_;
    bool finishLoading_ = false;
    TableView* noticeTableView_;
    QWidget* headerView_ = nullptr;
    Label* headerLabel_ = nullptr;
    int pending_ = 0;
};

} // namespace qorv
