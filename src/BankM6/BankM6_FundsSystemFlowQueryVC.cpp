/*
 * Shows a bar of pool titles over a list of the chosen pool's bookings and loads that list page by
 * page. Choosing a title, pulling down or a money-moved notice restarts paged_ and queries from
 * the start, while pulling up queries from the current marker. Each reply is checked against the
 * generation and marker it was asked with before its rows enter paged_. The table then reads
 * paged_ through the data source methods, which also decide whether the empty view shows. The
 * title buttons have to exist before a pool can be chosen.
 */
#include "BankM6/BankM6_FundsSystemFlowQueryVC.h"

#include "BankM6/BankM6_FundsRows.h"
#include "BankM6/BankM6_MemoryData.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QPointer>

namespace qorv {

namespace {
// Shared by the chosen title's text and the bar under it, so the two stay the same red.
const QColor kFlowTitleRed(233, 50, 51);

// A null entry still adds an empty name. Title positions must equal positions in the pool array,
// because systemFlowPoolID later finds the pool by the title's index.
QStringList systemFlowPoolNames()
{
    QStringList names;
    if (const auto memory = BankM6_MemoryData::existing())
        for (const auto& pool : *memory->fundsPoolArray()) names << (pool ? pool->fundsPoolName : QString());
    return names;
}

// Looks the pool up at the moment of choice, in the array as it is then. An index outside it, a
// null entry or no session gives a null ID.
QString systemFlowPoolID(qint64 index)
{
    const auto memory = BankM6_MemoryData::existing();
    if (!memory) return QString();
    // One handle serves the bounds check and both reads, so they concern the same array.
    const auto pools = memory->fundsPoolArray();
    if (index < 0 || index >= pools->size() || !pools->at(index)) return QString();
    return pools->at(index)->fundsPoolID;
}
} // namespace

// readView_ is made as a child of titleContent_, so titleContent_ has to stay declared before it
// in the class. The content widget starts without a parent and passes to the scroll area with
// setWidget.
BankM6_FundsSystemFlowQueryVC::BankM6_FundsSystemFlowQueryVC(QWidget* parent)
    : BankM6_BaseVC(parent),
      titleScrollView_(new QScrollArea(this)),
      titleContent_(new QWidget),
      readView_(new QWidget(titleContent_)),
      gridView_(new TableView(this)),
      noresultView_(nullptr)
{
    setObjectName(QStringLiteral("BankM6_FundsSystemFlowQueryVC"));
    titleScrollView_->setObjectName(QStringLiteral("titleScrollView"));
    titleScrollView_->setFrameShape(QFrame::NoFrame);
    titleScrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleScrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleScrollView_->setWidget(titleContent_);
    readView_->setObjectName(QStringLiteral("readView"));
    View::setBackgroundColor(readView_, kFlowTitleRed);
    gridView_->setObjectName(QStringLiteral("gridView"));
    gridView_->setDataSource(this);
    gridView_->setSeparatorStyle(TableView::SeparatorStyle::None);
    gridView_->setRefreshHeader([this] { headerRereshing(); });
    gridView_->setRefreshFooter([this] { footerRereshing(); });
}

// Measures at 17 pixels although the titles are drawn at 15, so a title given its measured width
// has some room to spare beyond the 10 added by titleWidths.
qreal BankM6_FundsSystemFlowQueryVC::stringWidthWithString(const QString& text)
{
    QFont font;
    font.setPixelSize(17);
    return QFontMetricsF(font).horizontalAdvance(text);
}

// With names 60.2, 80.5 and 100 wide, the sum with 10 added to each is 270.7. On a screen of 320
// all three get 320 / 3 = 106 and 2 stay unused; on a screen of 250 they get 71, 91 and 110. An
// equal share can be narrower than one name needs, here 106 against 110. No names count as equal
// with an empty list, and nothing is divided by zero.
BankM6_FundsSystemFlowQueryVC::TitleWidths
BankM6_FundsSystemFlowQueryVC::titleWidths(const QStringList& names, int screenWidth,
                                           const std::function<qreal(const QString&)>& textWidth)
{
    TitleWidths out{true, {}};
    QList<int> fitted;
    qreal sum = 0;
    for (const QString& name : names) {
        const qreal w = textWidth(name) + 10;
        // The sum uses the unrounded widths, so rounding up alone never turns the bar to fitted
        // titles.
        sum += w;
        fitted << qCeil(w);
    }
    out.equal = sum <= screenWidth;
    if (!out.equal) {
        out.widths = fitted;
        return out;
    }
    for (qsizetype i = 0; i < names.size(); ++i) out.widths << int(screenWidth / names.size());
    return out;
}

void BankM6_FundsSystemFlowQueryVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    setLogoTitle(QString());
    View::setBackgroundColor(this, QColor(239, 239, 239));
    View::setBackgroundColor(titleContent_, QColor(239, 239, 239));
    // Made before the first pool is chosen, because every reload of the table reads it; until then
    // the pointer is null and its users check for that.
    noresultView_ = new NoDataView(module().bundle(), NoDataView::listShape(), this);
    noresultView_->label()->setText(text(QStringLiteral("bank_mode_no_data")));
    noresultView_->hide();
    addTitleButtons();
    // The bookings shown must not miss money moved since: the chosen pool reloads.
    onMoneyMoved([this] {
        // The notice can come while no pool is chosen, and then there is nothing to reload.
        if (selectIndex_ >= 0) headerRereshing();
    });
    if (titleButtons_.isEmpty()) {
        noresultView_->show();
        return;
    }
    // selectIndex_ is still -1 here, so choosing 0 passes the check for an unchanged title and
    // sends the first query.
    buttonTitleClicked(0);
}

// Builds one button and one label per pool, left to right, and appends both to parallel lists that
// buttonTitleClicked indexes by the same tag. The bar's width is the sum of the titles and is set
// by hand, as the scroll area does not resize its content.
void BankM6_FundsSystemFlowQueryVC::addTitleButtons()
{
    const QStringList names = systemFlowPoolNames();
    // The bar spans the screen, whatever size the window has before it is first laid out.
    const TitleWidths widths = titleWidths(names, qRound(Screen::width()), stringWidthWithString);
    equalWidths_ = widths.equal;
    int x = 0;
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new Button(titleContent_);
        button->setObjectName(QStringLiteral("poolTitle%1").arg(i));
        const int w = widths.widths.at(i);
        button->setGeometry(x, 0, w, kTitleHeight);
        auto* label = new Label(names.at(i), button);
        label->setGeometry(0, 0, w, kTitleHeight);
        label->setAlignment(Qt::AlignHCenter);
        // In an equal share a long name may not fit, so its text shrinks instead of being cut.
        label->setAdjustsFontSizeToFitWidth(true);
        QFont font = label->labelFont();
        font.setPixelSize(15);
        label->setLabelFont(font);
        label->setTextColor(Qt::black);
        // The label covers the whole button; without this it would take the clicks meant for the
        // button.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A thin line on the right edge parts a title from the next one, so the last has none.
        if (i + 1 < names.size()) {
            auto* separator = new QWidget(button);
            View::setBackgroundColor(separator, QColor(203, 204, 204));
            separator->setGeometry(w - 1, 10, 1, kTitleHeight - 20);
        }
        connect(button, &Button::clicked, this, [this, i] { buttonTitleClicked(i); });
        titleButtons_ << button;
        titleLabels_ << label;
        x += w;
    }
    titleContent_->resize(qMax(x, 1), kTitleHeight);
    titleScrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!titleButtons_.isEmpty())
        readView_->setGeometry(5, 37, titleButtons_.first()->width() - 10, 2);
    else
        readView_->hide();
    // The buttons were created after the bar and would lie over it, hiding the two pixels at 37 to
    // 39.
    readView_->raise();
}

void BankM6_FundsSystemFlowQueryVC::buttonTitleClicked(int tag)
{
    // Tapping the title already chosen does nothing; a reload of the same pool goes through
    // headerRereshing.
    if (tag == selectIndex_ || tag < 0 || tag >= titleButtons_.size()) return;
    selectIndex_ = tag;
    for (int i = 0; i < titleLabels_.size(); ++i) titleLabels_[i]->setTextColor(i == tag ? kFlowTitleRed : QColor(Qt::black));
    const QRect button = titleButtons_.at(tag)->geometry();
    readView_->setGeometry(button.x() + 5, 37, button.width() - 10, 2);
    titleScrollView_->ensureWidgetVisible(titleButtons_.at(tag), 0, 0);
    // The ID has to be in place and the paging restarted before the query, which copies the ID,
    // the marker and the generation as it starts.
    selectFundsPoolID_ = systemFlowPoolID(tag);
    paged_.restart();
    fundsFlowQueryData(false);
}

// True only when a query was sent. With no pool chosen the indicator is ended here, since no reply
// will come to end it.
bool BankM6_FundsSystemFlowQueryVC::headerRereshing()
{
    if (selectIndex_ < 0) {
        gridView_->refreshHeader()->endRefreshing();
        return false;
    }
    paged_.restart();
    return fundsFlowQueryData(false);
}

bool BankM6_FundsSystemFlowQueryVC::footerRereshing()
{
    if (selectIndex_ < 0) {
        gridView_->refreshFooter()->endRefreshing();
        return false;
    }
    // No restart here: the marker left by the last page accepted is what makes this the following
    // page.
    return fundsFlowQueryData(true);
}

bool BankM6_FundsSystemFlowQueryVC::fundsFlowQueryData(bool upPull)
{
    auto request = std::make_shared<BankM6_FundsFlowQueryRequestVO>();
    request->recordedFlowNum = paged_.marker();
    request->queryInfoNum = kQueryInfoNum;
    request->fundsPoolID = selectFundsPoolID_;
    // Copied now and compared when the reply arrives; by then paged_ may have been restarted for
    // another pool.
    const PagedRows::Generation generation = paged_.generation();
    const QString marker = paged_.marker();
    QPointer<BankM6_FundsSystemFlowQueryVC> self(this);
    const auto endRefreshing = [](BankM6_FundsSystemFlowQueryVC* page) {
        page->gridView_->refreshHeader()->endRefreshing();
        page->gridView_->refreshFooter()->endRefreshing();
    };
    // Queries are not locked: choosing another pool must ask at once, and whatever an
    // earlier query brings back is dropped by its generation.
    const bool sent = sendQuery<BankM6_FundsFlowQueryResponseVO>(
        request, [self, generation, marker, upPull, endRefreshing](TypedReply<BankM6_FundsFlowQueryResponseVO> reply) {
            // The page may have been closed while the query was under way; the QPointer is then
            // null.
            if (!self) return;
            endRefreshing(self);
            // A failed reply, or one without a result, counts as 0 here and so goes on to
            // acceptReply instead of being read as a business code.
            const qint64 code = reply.ok() && reply->result ? reply->result->retCode() : 0;
            if (reply.ok() && code != 0) {
                // Any code but 0 is a failure on this page, a positive one included.
                self->tools().processErrorResponse(AlertCause::outcome(), code, reply->result->retMessage);
            } else if (self->acceptReply(reply, "###资金流水请求出错:%@")) {
                QList<QVariantMap> page;
                QString last;
                if (reply->resultList)
                    for (const auto& r : reply->resultList->RECs) {
                        if (!r) continue;
                        page.append({{QStringLiteral("systemFlowFlowID"), r->flowID},
                                     {QStringLiteral("systemFlowSummarizeID"), r->summarizeID},
                                     {QStringLiteral("systemFlowSummarizeName"), r->summarizeName},
                                     {QStringLiteral("systemFlowAmountIncurred"), r->amountIncurred},
                                     {QStringLiteral("systemFlowBalance"), r->balance},
                                     {QStringLiteral("systemFlowAttachAccount"), r->attachAccount},
                                     {QStringLiteral("systemFlowOperateTime"), r->operateTime}});
                        // The marker comes from the last row that has an ID. A row without one is
                        // still listed but does not move it: IDs 50077, 50076 and null leave
                        // 50076.
                        if (!r->flowID.isNull()) last = r->flowID;
                    }
                // An outdated page is dropped without touching the table. For an accepted one,
                // only a fresh start scrolls to the top, so pulling up keeps the trader's place.
                if (!self->paged_.apply(generation, marker, page, last)) return;
                if (!upPull) self->gridView_->setContentOffset(QPoint(0, 0));
            }
            // Also reached after a failure: the rows held so far are drawn again and the empty
            // view is judged anew.
            self->gridView_->reloadData();
        },
        true);
    if (!sent) {
        endRefreshing(this);
        return false;
    }
    return true;
}

// Each booking is a section of a single row, which lets the section footers form the gaps between
// cards. The empty view is updated here because each reload passes through this count.
int BankM6_FundsSystemFlowQueryVC::numberOfSectionsInTableView(TableView*)
{
    if (noresultView_) noresultView_->showForRowCount(paged_.rows().size());
    return static_cast<int>(paged_.rows().size());
}

QWidget* BankM6_FundsSystemFlowQueryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<BankM6_FundsSystemFlowQueryCell*>(
        table->dequeueReusableCell(BankM6_FundsSystemFlowQueryCell::kIdentifier));
    if (!cell) cell = new BankM6_FundsSystemFlowQueryCell;
    // An index past the rows gives an empty map, which fills the card with no values instead of
    // failing.
    cell->matchaData(paged_.rows().value(indexPath.section));
    return cell;
}

qreal BankM6_FundsSystemFlowQueryVC::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return BankM6_FundsSystemFlowQueryCell::height();
}

void BankM6_FundsSystemFlowQueryVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    const int w = width();
    titleScrollView_->setGeometry(0, 0, w, kTitleHeight);
    gridView_->setGeometry(0, kTitleHeight, w, qMax(0, height() - kTitleHeight));
    // The first resize can come before viewDidLoad has made this view.
    if (noresultView_) noresultView_->setGeometry(0, 50, w, qRound(NoDataView::listShape().height));
}

} // namespace qorv
