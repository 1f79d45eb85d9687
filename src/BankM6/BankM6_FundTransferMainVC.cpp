/*
 * Frames the fund-transfer tabs and sizes the underline beneath their titles. The trader subclass
 * supplies the page list, the base frame makes the pages, and viewDidLoad loads their views at
 * once. Showing a page or resizing the frame recomputes the underline's inset from the current
 * width.
 */
#include "BankM6/BankM6_FundTransferMainVC.h"

#include "BankKit/BankKit_BaseVC.h"
#include "BankM6/BankM6_Profile.h"

#include <QFontMetricsF>

namespace qorv {

BankM6_FundTransferMainVC::BankM6_FundTransferMainVC(QList<Page> pages, QWidget* parent)
    : TitleTabFrameVC(bankM6Profile().module, BankKit_BaseVC::titleHooks(bankM6Profile()), std::move(pages), QString(),
                      PageMaking::AllAtLoad, parent)
{
    BankKit_BaseVC::paintTitleTabs(titleBar(), bankM6Profile());
}

int BankM6_FundTransferMainVC::underlineInset(int barWidth, int count, qreal underlineWidth)
{
    if (count <= 0) return 0;
    // A bar 360 wide with 2 titles gives each 180, so an underline of 58 gets an inset of 61. An
    // underline wider than its share gets 0.
    return qMax(0, qRound((qreal(barWidth) / count - underlineWidth) / 2));
}

qreal BankM6_FundTransferMainVC::stringWidth(const QString& title)
{
    QFont font;
    font.setPixelSize(17);
    return QFontMetricsF(font).horizontalAdvance(title);
}

void BankM6_FundTransferMainVC::viewDidLoad()
{
    TitleTabFrameVC::viewDidLoad();
    // Every tab is loaded with the frame, so each is ready the moment it is chosen.
    for (int i = 0; i < pageCount(); ++i)
        if (ViewController* page = pageController(i)) page->loadViewIfNeeded();
}

void BankM6_FundTransferMainVC::pageShown(int index)
{
    Q_UNUSED(index);
    // The first showing is the frame's own; any later one is the trader's switch.
    if (++shownPages_ > 1) switched_ = true;
    // Once switched_ is true it stays so, and returning to the first tab keeps the fixed width.
    applyUnderline();
}

void BankM6_FundTransferMainVC::resizeEvent(QResizeEvent* event)
{
    applyUnderline();
    TitleTabFrameVC::resizeEvent(event);
}

void BankM6_FundTransferMainVC::applyUnderline()
{
    // Without a title there is no label(0) to measure.
    if (!titleBar() || titleBar()->count() == 0) return;
    const qreal w = switched_ ? qreal(kSwitchedUnderlineWidth) : stringWidth(titleBar()->label(0)->text());
    titleBar()->setUnderlineInset(underlineInset(width(), titleBar()->count(), w));
}

// Static because the list is needed before the base class is constructed. Its order is the order
// of the tabs.
QList<TitleTabFrameVC::Page> BankM6_FundTransferMainTraderVC::tabs()
{
    const QString storyboard = QStringLiteral("BankM6_FundTransferPage");
    return {
        {QStringLiteral("fundTransferTab"), storyboard, QStringLiteral("BankM6_FundTransferVC")},
        {QStringLiteral("transferFlowTab"), storyboard, QStringLiteral("BankM6_FundTransferFlowQueryVC")},
    };
}

BankM6_FundTransferMainTraderVC::BankM6_FundTransferMainTraderVC(QWidget* parent)
    : BankM6_FundTransferMainVC(tabs(), parent)
{
    setObjectName(QStringLiteral("BankM6_FundTransferMainTraderVC"));
}

} // namespace qorv
