/*
 * Fetches, shows and sends the comments of the commodity whose market and commodity IDs it holds.
 * Each query anchors on the rows already in shown_, and didReceiveQuery merges the reply back into
 * it; shown_ keeps the row heights beside the rows, and the table reads both through the data
 * source methods. Sending never adds a row itself: a sent comment appears through a later query.
 * The input view reports the height it wants, which layoutBar turns into the geometry of bar,
 * table and label. The IDs have to be set before viewDidLoad, which sends the first query.
 */
#include "Quotation/Controller/Quotation_TovelVC.h"

#include "HttpTrade/HttpTrade.h"
#include "Quotation/CustomView/InputTextView.h"
#include "Quotation/CustomView/Quotation_TovelCell.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_ErrorTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
constexpr int kSendWidth = 60;
constexpr int kRefreshAfterSendMs = 1000;
} // namespace

// Only builds the widgets and wires the button. The input and the button are children of bar_, so
// layoutBar places them in the bar's coordinates; bar_ is declared before them and therefore
// exists when they are made.
Quotation_TovelVC::Quotation_TovelVC(QWidget* parent)
    : Quotation_BaseVC(parent), table_(new TableView(this)), bar_(new QWidget(this)), input_(new InputTextView(bar_)),
      sendBtn_(new Button(QStringLiteral("发送"), bar_)), noResult_(new Label(QStringLiteral("暂无评论"), this))
{
    setObjectName(QStringLiteral("Quotation_TovelVC"));
    noResult_->setAlignment(Qt::AlignHCenter);
    noResult_->setTextColor(Qt::gray);
    bar_->setAutoFillBackground(true);
    sendBtn_->setTitleColor(Qt::white);
    sendBtn_->setBackgroundColor(QColor(209, 65, 57));
    connect(sendBtn_, &QAbstractButton::clicked, this, [this] { send(); });
}

void Quotation_TovelVC::pushFrom(ViewController* from)
{
    // Without a source screen or a navigation controller there is nowhere to push to, and the call
    // does nothing.
    auto* nav = from ? from->navigationController() : nullptr;
    if (!nav) return;
    auto* board = qobject_cast<Quotation_TovelVC*>(
        Storyboard::instantiate(QStringLiteral("Quotation_CommodityDetail"), QStringLiteral("Quotation_TovelVC")));
    if (!board) return;
    auto memory = Quotation_MemoryData::getInstance();
    // Both IDs go in before the push, because the page's first query carries them and
    // didReceiveQuery compares replies with them.
    board->setMarketID(memory->curMarketID());
    board->setCommodityID(memory->curCommodityInfo().commodityID);
    nav->pushViewController(board, true);
}

void Quotation_TovelVC::viewDidLoad()
{
    Quotation_BaseVC::viewDidLoad();
    setLogoTitle(Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("Comment")));
    input_->setPlaceholder(QStringLiteral("我也来说两句"));
    // The line limit has to stand before the height callback is installed below: while it is unset
    // the input counts as unlimited and would grow without ever scrolling.
    input_->setMaxNumberOfLines(Quotation_CommentBoard::kMaxLines);
    input_->setMaxNumberOfWord(Quotation_CommentBoard::kMaxWords);
    // Emoji never stay in the text, pasted or typed.
    connect(input_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = input_->toPlainText();
        const QString kept = Quotation_CommentBoard::disableEmoji(text);
        // setPlainText below emits textChanged again and so re-enters this handler; text that
        // needs no change ends the recursion here.
        if (kept == text) return;
        QTextCursor cursor = input_->textCursor();
        // setPlainText puts the caret back at the start, so its position is saved first and
        // bounded by the shorter text: a caret at 7 with 5 characters kept lands at 5.
        const int position = std::min<int>(cursor.position(), static_cast<int>(kept.size()));
        input_->setPlainText(kept);
        cursor = input_->textCursor();
        cursor.setPosition(position);
        input_->setTextCursor(cursor);
    });
    // Installing the callback measures the input at once, so the bar gets its first real height
    // here. The 10 added is the 5 points layoutBar leaves above and below the input: a wanted
    // height of 33 makes a bar of 43.
    input_->setTextHeightChangeBlock([this](const QString&, int height) { layoutBar(height + 10); });
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    queryNewData();
}

void Quotation_TovelVC::viewWillAppear(bool animated)
{
    Quotation_BaseVC::viewWillAppear(animated);
    table_->setRefreshHeader([this] { queryNewData(); });
    table_->setRefreshFooter([this] { queryMoreData(); });
}

void Quotation_TovelVC::queryNewData()
{
    // The sign of the count goes with the direction: 20 with the newer anchor, -20 with the older
    // one.
    query(Quotation_CommentBoard::newerAnchor(shown_.rows), QStringLiteral("20"));
}

void Quotation_TovelVC::queryMoreData()
{
    query(Quotation_CommentBoard::olderAnchor(shown_.rows), QStringLiteral("-20"));
}

void Quotation_TovelVC::query(const QString& anchor, const QString& count)
{
    showActivityIndicatorView();
    auto request = std::make_shared<Quotation_QureyCommentsRequestVO>();
    request->marketID = marketID_;
    request->commodityID = commodityID_;
    request->upTime = anchor;
    // The count travels as text, sign included.
    request->count = count;
    Quotation_MemoryData::getInstance()->httpTrade()->sendAsync<Quotation_QueryCommentsResponseVO>(
        std::shared_ptr<const Quotation_QureyCommentsRequestVO>(request), this,
        [this](TypedReply<Quotation_QueryCommentsResponseVO> reply) {
            // The error is dereferenced only on the branch where the reply is not ok.
            if (reply.ok()) didReceiveQuery(reply.reply);
            else didFailWithError(*reply.error);
        });
}

void Quotation_TovelVC::send()
{
    const QString text = input_->toPlainText();
    // Stops before a request is built, so an empty input costs no call and leaves the page as it
    // was.
    if (text.isEmpty()) {
        Quotation_CommonTools::showDialogWithMessage(QStringLiteral("评论内容不能为空!"));
        return;
    }
    input_->clearFocus();
    auto memory = Quotation_MemoryData::getInstance();
    auto request = std::make_shared<Quotation_SendCommentsRequestVO>();
    request->pinsCode = memory->pinsCode;
    request->sessionID = memory->sessionID;
    request->userID = memory->userID();
    request->userName = memory->userName;
    request->marketID = marketID_;
    request->commodityID = commodityID_;
    request->comment = text;
    request->type = QStringLiteral("1");
    // The comment's outcome is told also once the trader has left the page.
    memory->httpTrade()->sendAction<Quotation_SendCommentsResponseVO>(
        std::shared_ptr<const Quotation_SendCommentsRequestVO>(request), this,
        std::function<void(TypedReply<Quotation_SendCommentsResponseVO>, Quotation_TovelVC*)>(
            [](TypedReply<Quotation_SendCommentsResponseVO> reply, Quotation_TovelVC* page) {
                // Only a failure after the request went out is of unknown outcome. One that never
                // left falls through to the ordinary error handling below.
                if (!reply.ok() && HttpTrade::requestWasSent(*reply.error)) {
                    // The comment may stand with only its answer lost: the list, asked again
                    // at once, shows whether it landed; a second send would post it twice.
                    if (page) page->endRefreshing();
                    Quotation_CommonTools::showDialogWithMessage(
                        QStringLiteral("评论发送结果未知，请查看评论列表后再操作，切勿重复发送"));
                    return;
                }
                // The callback captures nothing and takes the page as an argument that may be
                // null, so it can run without the page. With a page its own handlers report the
                // outcome; without one the steps below show the same messages but touch no widget.
                if (page) {
                    if (reply.ok()) page->didReceiveSend(reply.reply);
                    else page->didFailWithError(*reply.error);
                    return;
                }
                if (!reply.ok()) {
                    Quotation_ErrorTools::processNSError(*reply.error, HttpTrade::errorTextForCode(reply.error->code));
                    return;
                }
                // A reply without a result says neither success nor failure, so nothing is shown
                // for it.
                const auto& result = reply->result;
                if (result && result->retCode() != 0)
                    Quotation_ErrorTools::processErrorResponse(reply.reply, result->retCode(), result->message());
                else if (result)
                    Quotation_CommonTools::showDialogWithMessage(QStringLiteral("发送评论成功!"));
            }),
        // The input emptied as the comment went; what shows whether it landed is the list,
        // asked again at once.
        [this] { queryNewData(); });
    showActivityIndicatorView();
    // The request holds its own copy of the text. Clearing changes the measured height, so a bar
    // that had grown over several lines shrinks back.
    input_->clear();
    input_->textDidChange();
}

// Runs first in each reply handler, before any early return, so that a dropped or failed reply
// cannot leave a spinner turning. It stops header and footer alike, as it does not know which one
// began the query; either may not be set yet.
void Quotation_TovelVC::endRefreshing()
{
    hideActivityIndicatorView();
    if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
    if (table_->refreshFooter()) table_->refreshFooter()->endRefreshing();
}

void Quotation_TovelVC::didReceiveQuery(const std::shared_ptr<Quotation_QueryCommentsResponseVO>& reply)
{
    endRefreshing();
    if (!reply || !reply->result) return;
    // The IDs can be changed while a query is under way; a reply for another commodity must not
    // mix its comments into this list.
    if (reply->result->marketID != marketID_ || reply->result->commodityID != commodityID_) return;
    if (reply->result->retCode() != 0) {
        Quotation_ErrorTools::processErrorResponse(reply, reply->result->retCode(), reply->result->message());
        return;
    }
    // A reply without a list counts as an empty page and is still merged, so its cache flag
    // reaches merge as well.
    const QList<Quotation_CommentRow> page = reply->resultList ? reply->resultList->recs : QList<Quotation_CommentRow>();
    const int w = width();
    // Heights are measured for the page's current width. The flag is true for exactly "Y"; any
    // other text is false.
    shown_ = Quotation_CommentBoard::merge(shown_, page, reply->result->celanCache == QLatin1String("Y"),
                                           [w](const Quotation_CommentRow& row) { return Quotation_TovelCell::heightFor(row, w); });
    noResult_->setVisible(shown_.rows.isEmpty());
    table_->reloadData();
}

void Quotation_TovelVC::didReceiveSend(const std::shared_ptr<Quotation_SendCommentsResponseVO>& reply)
{
    endRefreshing();
    if (!reply || !reply->result) return;
    if (reply->result->retCode() != 0) {
        Quotation_ErrorTools::processErrorResponse(reply, reply->result->retCode(), reply->result->message());
        return;
    }
    Quotation_CommonTools::showDialogWithMessage(QStringLiteral("发送评论成功!"));
    // Nothing here inserts the new comment into shown_; this query, one second later, is what
    // fetches it.
    MainQueue::after(kRefreshAfterSendMs, this, [this] { queryNewData(); });
}

void Quotation_TovelVC::didFailWithError(const QorvError& error)
{
    endRefreshing();
    Quotation_ErrorTools::processNSError(error, HttpTrade::errorTextForCode(error.code));
}

bool Quotation_TovelVC::isNoResultShown() const
{
    // isHidden reads the label's own flag, so the answer does not depend on whether the page
    // itself is on screen, as isVisible would.
    return !noResult_->isHidden();
}

QWidget* Quotation_TovelVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<Quotation_TovelCell*>(table->dequeueReusableCell(QStringLiteral("Quotation_TovelCell")));
    if (!cell) cell = new Quotation_TovelCell;
    // A reused cell still carries another row's data, so it is filled every time. value() yields
    // an empty record for a row out of range, where at() would assert.
    cell->setData(shown_.rows.value(indexPath.row));
    return cell;
}

qreal Quotation_TovelVC::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // 44 stands in for a row that has no measured height.
    return shown_.heights.value(indexPath.row, 44);
}

void Quotation_TovelVC::layoutBar(int inputHeight)
{
    // Stored first and read from the member below, because resizing the input can make it report a
    // new height and re-enter this method; the outer call then finishes with the newer height
    // instead of undoing it.
    inputHeight_ = inputHeight;
    const int h = height();
    bar_->setGeometry(0, h - inputHeight_, width(), inputHeight_);
    // The 24 is three gaps of 8: left of the input, between input and button, and right of the
    // button. At width 390 the input spans 8 to 314 and the button 322 to 382.
    input_->setGeometry(8, 5, width() - kSendWidth - 24, inputHeight_ - 10);
    sendBtn_->setGeometry(width() - kSendWidth - 8, (inputHeight_ - 30) / 2, kSendWidth, 30);
    table_->setGeometry(0, 0, width(), h - inputHeight_);
    noResult_->setGeometry(0, 60, width(), 30);
}

void Quotation_TovelVC::resizeEvent(QResizeEvent* event)
{
    Quotation_BaseVC::resizeEvent(event);
    // A new width can wrap the text differently; the input then measures itself again and corrects
    // this height through its callback.
    layoutBar(inputHeight_);
}

} // namespace qorv
