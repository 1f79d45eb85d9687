#pragma once
// The comment board of one commodity: comments newest first with pinned ones on top,
// fetched 20 at a time from the comment service (newer by pulling down, older by pulling
// up), and an input bar that sends one. Replies come back on the GUI thread.
#include "Quotation/Controller/Quotation_BaseVC.h"
#include "Quotation/Controller/Quotation_CommentBoard.h"
#include "platform/ui/TableView.h"

namespace qorv {

class Button;
class InputTextView;
class Label;
struct QorvError;

class Quotation_TovelVC : public Quotation_BaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    explicit Quotation_TovelVC(QWidget* parent = nullptr);
    // What the detail screen's comment button does: the board of the memory data's current
    // commodity, made from the detail's storyboard and pushed over from.
    static void pushFrom(ViewController* from);

    void setMarketID(const QString& marketID) { marketID_ = marketID; }
    void setCommodityID(const QString& commodityID) { commodityID_ = commodityID; }
    QString marketID() const { return marketID_; }
    QString commodityID() const { return commodityID_; }

    void queryNewData();
    void queryMoreData();
    void send();
    void didReceiveQuery(const std::shared_ptr<Quotation_QueryCommentsResponseVO>& reply);
    void didReceiveSend(const std::shared_ptr<Quotation_SendCommentsResponseVO>& reply);
    void didFailWithError(const QorvError& error);

    const QList<Quotation_CommentRow>& dataArray() const { return shown_.rows; }
    const QList<int>& cellHeightArray() const { return shown_.heights; }
    bool isNoResultShown() const;
    InputTextView* inputTextView() const { return input_; }
    TableView* myTableView() const { return table_; }
    QWidget* inputFiledView() const { return bar_; }

    // ---- table ----
    int numberOfRowsInSection(TableView*, int) override { return static_cast<int>(shown_.rows.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void query(const QString& anchor, const QString& count);
    void endRefreshing();
    void layoutBar(int inputHeight);

    QString marketID_;
    QString commodityID_;
    Quotation_CommentBoard::Shown shown_;
    TableView* table_;
    QWidget* bar_;
    InputTextView* input_;
    Button* sendBtn_;
    Label* noResult_;
    int inputHeight_ = 36;
};

} // namespace qorv
