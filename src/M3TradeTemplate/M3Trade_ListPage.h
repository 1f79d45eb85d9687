#pragma once
// What the M3 pages that show a list of cards alike do (the withdraw page, the delay
// quotations, the declaration lists): a table of one card per section, the module's empty
// band over it while it has no rows, a pull to refresh made on the first scroll whose
// action is the page's own query, replies through the module's error tool, and a
// transport failure logged and shown. Every reply and every failure ends the pull and
// hides the busy indicator: neither ever spins on.
#include "HttpTrade/HttpTrade.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/M3Trade_Withdrawal.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "platform/ui/TableView.h"

#include <QHash>
#include <QPointer>
#include <functional>

namespace qorv {

class ResponseResultVO;

class M3Trade_ListPage : public M3Trade_BaseVC, public TableViewDataSource, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    explicit M3Trade_ListPage(M3TradeProfile profile, QWidget* parent = nullptr);

    TableView* tableView() const { return table_; }
    QWidget* noDataView() const { return noData_; }
    RefreshControl* refreshHeader() const { return header_; }
    // The pull to refresh (the header is made on the first scroll, as the table does).
    void scrollViewDidScroll();

    int numberOfRowsInSection(TableView*, int) override { return 1; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }
    qreal heightForFooterInSection(TableView*, int) override { return 5; }

    void didFailWithError(const QorvError& error) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

    // The page's query, run by the pull.
    virtual void refresh() = 0;
    // The text of a failure's log line, in the page's own words.
    virtual void logFailure(const QString& text) const;

    std::shared_ptr<M3Trade_MemoryData> memory() const;
    // The module's transport while a session runs; null otherwise (nothing is sent).
    std::shared_ptr<HttpTrade> transport() const;
    // The module's commodity names by ID.
    QHash<QString, QString> commodityNames() const;
    // Whether the reply's result is a success; anything else goes to the module's error
    // tool (a re-logon code ends the session there).
    bool accepted(const ResponseVO* reply, const ResponseResultVO* result) const;
    // Sends the query of one of the memory's stamped lists, its stamp the list's ask (the
    // whole list in a session's first ask and after the pull); the answer comes to
    // didReceiveResponseVO, which takes it with takeListAnswer(), or to didFailWithError.
    template <typename Reply, typename Request>
    void sendListQuery(std::shared_ptr<Request> request, StampedList M3Trade_MemoryData::*list)
    {
        const auto m = memory();
        const auto http = transport();
        if (!m || !http) return;
        const StampedList::Ask ask = ((*m).*list).ask(m->epoch());
        request->updateTime = ask.stampText();
        http->template sendAsync<Reply>(std::shared_ptr<const Request>(std::move(request)), LifetimeGuard(this),
                                        [this, ask](TypedReply<Reply> r) {
                                            if (!r.ok()) return didFailWithError(*r.error);
                                            answered_ = ask;
                                            didReceiveResponseVO(r.reply);
                                        });
    }
    // The answer to the list's last query taken into the memory (StampedList's rule: a whole
    // answer replaces the cache, a change is merged); false when the page must ask again
    // (the answer's stamp ran behind the held one: the centre restarted).
    template <typename Reply>
    bool takeListAnswer(const Reply& reply, StampedList M3Trade_MemoryData::*list) const
    {
        const auto m = memory();
        if (!m) return true;
        M3Trade_MemoryData::Rows rows;
        if (reply.resultList) rows = M3Trade_MemoryData::Rows(reply.resultList->recs.cbegin(), reply.resultList->recs.cend());
        return m->takeAnswer(list, answered_, reply.result ? reply.result->updateTime : QString(), rows) !=
               StampedList::Take::AskAgain;
    }
    // The memory's list the pull asks whole before the page's query runs.
    void setPulledList(StampedList M3Trade_MemoryData::*list) { pulledList_ = list; }

    // Shows rowCount cards: the empty band while there are none, then reloads the table.
    void showRows(qsizetype rowCount);
    void endRefreshing();
    // Widgets the band must stay under (a form over the list).
    virtual void raiseOverBand() {}

    // The withdrawal's confirmation (the message of messageKey): confirming runs submit
    // while the page lives; cancelling does nothing.
    void confirmWithdrawal(const QString& messageKey, std::function<void()> submit);
    // Sends the withdrawal of orderNumber (M3Trade_Withdrawal::send): an accepted one posts
    // the module's notification named by event and shows the success alert of messageKey,
    // whose button has the page (while it lives) query again.
    template <typename Reply, typename Request>
    bool sendWithdrawal(const QString& recordName, const QString& orderNumber, const QString& event,
                        const QString& messageKey)
    {
        return M3Trade_Withdrawal::send<Reply, Request>(this, memory(), recordName, orderNumber,
                                                        {event, messageKey, [this] { refresh(); }});
    }

public:
    // Card layout: captioned values in two columns from (left, top), each line lineHeight
    // high, within width; value i beside caption i.
    static void layoutCaptioned(const QList<QWidget*>& captions, const QList<QWidget*>& values, qreal left, qreal top,
                                qreal width, qreal lineHeight);

private:
    StampedList::Ask answered_;
    StampedList M3Trade_MemoryData::*pulledList_ = nullptr;
    TableView* table_;
    QPointer<QWidget> noData_;
    QPointer<RefreshControl> header_;
};

} // namespace qorv
