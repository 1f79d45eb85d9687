/*
 * Requests the trader's pool balances and shows their sum above a table with one section per pool.
 * An accepted reply replaces fundInfoArray_, which feeds both the total and the table callbacks,
 * so the two cannot disagree. Loading the page sends the first request, and a money movement
 * reported later sends another through the same method.
 */
#include "BankM6/BankM6_FundQueryVC.h"

#include "BankM6/BankM6_FundsRows.h"
#include "TradeKit/Figure.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QPointer>
#include "platform/Format.h"

namespace qorv {

BankM6_FundQueryVC::BankM6_FundQueryVC(QWidget* parent)
    : BankM6_BaseVC(parent),
      allFundsLabel(new Label(QStringLiteral("--"), this)),
      allFundsCaption(new Label(this)),
      fundContentTableView(new TableView(this))
{
    setObjectName(QStringLiteral("BankM6_FundQueryVC"));
    allFundsLabel->setObjectName(QStringLiteral("allFundsLabel"));
    allFundsCaption->setText(text(QStringLiteral("allFundsCaption")));
    QFont font = allFundsLabel->labelFont();
    font.setPixelSize(24);
    allFundsLabel->setLabelFont(font);
    allFundsLabel->setTextColor(QColor(233, 50, 51));
    fundContentTableView->setDataSource(this);
    fundContentTableView->setSeparatorStyle(TableView::SeparatorStyle::None);
}

QString BankM6_FundQueryVC::totalOfBalances(const QList<std::shared_ptr<BankM6_TotalFundsQueryRepRecVO>>& rows)
{
    // A pool whose balance does not read leaves the total unknown: a sum without it would
    // tell the trader he holds less than he does.
    Figure total = Figure::of(0);
    // Null rows are skipped. Balances "12,000.00" and "5.50" give "12005.50", and an empty list
    // gives "0.00", not the "--" the label starts with.
    for (const auto& row : rows)
        if (row) total = total + Figure::read(row->balance);
    return total.fixedText(2);
}

void BankM6_FundQueryVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    View::setBackgroundColor(this, QColor(239, 239, 239));
    setLogoTitle(text(QStringLiteral("queryUserTotalFund")));
    queryFundInfo();
    // The totals shown must not predate money the trader moved meanwhile.
    onMoneyMoved([this] { queryFundInfo(); });
}

bool BankM6_FundQueryVC::queryFundInfo()
{
    // The page may be destroyed before the reply comes; the guarded pointer then reads null and
    // the handler stops.
    QPointer<BankM6_FundQueryVC> self(this);
    return sendRequest<BankM6_TotalFundsQueryResponseVO>(
        std::make_shared<BankM6_TotalFundsQueryRequestVO>(), [self](TypedReply<BankM6_TotalFundsQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###资金信息请求出错:%@")) return;
            // Cleared only once the reply is accepted, so a failure keeps the old rows. An
            // accepted reply without a list empties the table.
            self->fundInfoArray_.clear();
            if (reply->resultList)
                for (const auto& row : reply->resultList->RECs)
                    if (row) self->fundInfoArray_.append(row);
            self->allFundsLabel->setText(totalOfBalances(self->fundInfoArray_));
            self->fundContentTableView->reloadData();
        });
}

QWidget* BankM6_FundQueryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<BankM6_FundQueryCell*>(table->dequeueReusableCell(BankM6_FundQueryCell::kIdentifier));
    if (!cell) cell = new BankM6_FundQueryCell;
    // The section is the pool's index, since a section holds one row. An index past the end yields
    // a null pointer and the cell is left unfilled.
    if (const auto row = fundInfoArray_.value(indexPath.section)) cell->setDataWithVO(*row);
    return cell;
}

qreal BankM6_FundQueryVC::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return BankM6_FundQueryCell::height();
}

void BankM6_FundQueryVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    const int w = width();
    allFundsCaption->setGeometry(15, 15, w - 30, 24);
    allFundsLabel->setGeometry(15, 42, w - 30, 34);
    // The table starts below the two labels; qMax keeps its height from going negative when the
    // page is shorter than 90.
    fundContentTableView->setGeometry(0, 90, w, qMax(0, height() - 90));
}

} // namespace qorv
