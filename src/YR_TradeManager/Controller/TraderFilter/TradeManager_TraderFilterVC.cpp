/*
 * Shows the given traders as rows over a dimmed surround and turns a mouse release into at most
 * one choice. viewDidLoad indexes the markets by ID, viewWillAppear sorts the traders in place and
 * rebuilds the cells, and layoutRows stacks them in the same order, so a cell's index is also its
 * trader's index. A row tap, a surround tap, the back keys and the logon-again alert share
 * chosen_: the first of them sets it and the later ones do nothing. The concrete screens supply an
 * identifier and, through makeCell, a cell class.
 */
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"

#include "FrameworkInterface/SessionNotifications.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <algorithm>

namespace qorv {

namespace {
constexpr int kSurroundTag = 1000;
constexpr int kRowHeight = 60;
// The list is between three and six rows high, which is 180 to 360 pixels.
constexpr int kMinListHeight = 3 * kRowHeight;
constexpr int kMaxListHeight = 6 * kRowHeight;
const QString kStoryboard = QStringLiteral("TradeManager_TraderFilterStoryboard");
} // namespace

// ---- cells

TradeManager_TraderFilterCell::TradeManager_TraderFilterCell(const char* reuseIdentifier, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(reuseIdentifier));
    View::setBackgroundColor(this, Qt::white);
    memberLogo = new ImageView(this);
    memberName = new Label(this);
    memberName->setTextColor(QColor(51, 51, 51));
    traderID = new Label(this);
    traderID->setTextColor(QColor(153, 153, 153));
    stateBtn = new Button(this);
    bindingStateBtn = new Label(this);
    // The children let mouse events through, so a release on a logo or label reaches the cell
    // itself. The screen's event filter sits on the cell and would otherwise miss it.
    for (QWidget* w : std::initializer_list<QWidget*>{memberLogo, memberName, traderID, stateBtn, bindingStateBtn})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TradeManager_TraderFilterCell::resizeEvent(QResizeEvent*)
{
    memberLogo->setGeometry(12, 12, 36, 36);
    // Name and ID start at 58 and end 82 pixels before the right edge. In a cell 300 wide they end
    // at 218, six pixels short of the state mark at 224.
    memberName->setGeometry(58, 8, width() - 140, 24);
    traderID->setGeometry(58, 32, width() - 140, 20);
    // Both marks take the same rectangle, so showing both would lay one over the other.
    stateBtn->setGeometry(width() - 76, 15, 64, 30);
    bindingStateBtn->setGeometry(width() - 76, 15, 64, 30);
}

TradeManager_MemberTradeFilterCell::TradeManager_MemberTradeFilterCell(QWidget* parent)
    : TradeManager_TraderFilterCell("TradeManager_MemberTradeFilterCell", parent)
{
}

TradeManager_QuotationAndSubscribeTraderFilterCell::TradeManager_QuotationAndSubscribeTraderFilterCell(QWidget* parent)
    : TradeManager_TraderFilterCell("TradeManager_QuotationAndSubscribeTraderFilterCell", parent)
{
}

// ---- screen

TradeManager_TraderFilterVC::TradeManager_TraderFilterVC(const char* identifier, QWidget* parent)
    : TradeManagerBaseVC(parent)
{
    setObjectName(QString::fromLatin1(identifier));
    // Created before the list, so it lies beneath it among the siblings and is touched only where
    // the list does not cover it.
    surround_ = new QWidget(this);
    View::setTag(surround_, kSurroundTag);
    View::setBackgroundColor(surround_, QColor(0, 0, 0, 102));
    table_ = new QScrollArea(this);
    auto* scroll = static_cast<QScrollArea*>(table_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows_ = new QWidget;
    View::setBackgroundColor(rows_, QColor(240, 240, 240));
    scroll->setWidget(rows_);
    // layoutRows sizes rows_ itself. A resizable widget would be fitted by the scroll area
    // instead.
    scroll->setWidgetResizable(false);
}

void TradeManager_TraderFilterVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    // The recogniser takes only touches of the surround.
    surround_->installEventFilter(this);
    // The back keys leave the chooser as a tap on the surround does: nobody is chosen.
    WayBack::set(this, [this] { event_(surround_); });
    // The logon-again alert rises over the chooser: the sessions it offers may have ended,
    // and a tap in it would ask the server again and raise a second alert. It goes as a tap
    // on the surround does, nobody chosen. Posted on the GUI thread.
    NotificationCenter::defaultCenter().addObserver(kLogonAgainAlertNotification, this, [this](const Notification&) {
        if (chosen_) return;
        chosen_ = true;
        dismissViewController(false);
    });
    // Null entries are skipped, and if a market ID occurs twice the later market replaces the
    // earlier one.
    for (const auto& market : TradeManager_MemoryData::getInstance()->allMarketInfoArray)
        if (market) marketInfoDic_.insert(market->marketID, market);
}

void TradeManager_TraderFilterVC::viewWillAppear(bool animated)
{
    TradeManagerBaseVC::viewWillAppear(animated);
    // The public array itself is sorted, because didSelectRowAtIndexPath reads it by row number. A
    // null record compares as an empty ID and goes to the front, and traders with equal IDs keep
    // the order the opener gave them.
    std::stable_sort(tradersDataArray.begin(), tradersDataArray.end(), [](const Trader& a, const Trader& b) {
        return (a ? a->traderID : QString()) < (b ? b->traderID : QString());
    });
    reloadData();
}

void TradeManager_TraderFilterVC::reloadData()
{
    // A screen can appear more than once, so the old cells are deleted first. The list is cleared
    // with them because eventFilter compares against its pointers.
    qDeleteAll(cells_);
    cells_.clear();
    const QString fileServer = TradeManager_MemoryData::getInstance()->quilvr_fileServer;
    for (const Trader& trader : tradersDataArray) {
        TradeManager_TraderFilterCell* cell = makeCell(rows_);
        // A null trader or an unknown market still gets a row, with the missing parts left blank.
        // Skipping it would shift the later cells against tradersDataArray.
        const auto market = trader ? marketInfoDic_.value(trader->marketID) : nullptr;
        if (market) {
            cell->memberName->setText(market->marketName);
            setImageWithImageView(cell->memberLogo, market->logo, fileServer);
        }
        cell->traderID->setText(trader ? trader->traderID : QString());
        cell->stateBtn->hide();
        cell->bindingStateBtn->hide();
        // This makes releases on the cell arrive in eventFilter, where its place in cells_ gives
        // the row.
        cell->installEventFilter(this);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        cell->show();
        cells_.append(cell);
    }
    layoutRows();
}

void TradeManager_TraderFilterVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    surround_->setGeometry(rect());
    layoutRows();
}

void TradeManager_TraderFilterVC::layoutRows()
{
    const int listWidth = width() - 60;
    const int contentHeight = static_cast<int>(cells_.size()) * kRowHeight;
    // Two traders need 120 pixels but the list stays 180 high, and rows_ is stretched to 180 to
    // fill it. Ten traders need 600, so the list stops at 360 and scrolls.
    const int listHeight = std::max(kMinListHeight, std::min(contentHeight, kMaxListHeight));
    table_->setGeometry(30, (height() - listHeight) / 2, listWidth, listHeight);
    rows_->resize(listWidth, std::max(contentHeight, listHeight));
    // Each cell is one pixel shorter than its slot, which lets the grey of rows_ show as a
    // dividing line.
    for (int i = 0; i < cells_.size(); ++i) cells_[i]->setGeometry(0, i * kRowHeight, listWidth, kRowHeight - 1);
}

bool TradeManager_TraderFilterVC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // An object that is no widget gives a null pointer here, which matches neither a cell nor
        // the surround and falls through to the base class.
        const auto cell = std::find(cells_.begin(), cells_.end(), widget);
        if (cell != cells_.end()) {
            const int row = static_cast<int>(cell - cells_.begin());
            didSelectRowAtIndexPath(row);
            // Returning true ends the event here, so the cell does not handle the release as well.
            return true;
        }
        if (widget == surround_) {
            event_(widget);
            return true;
        }
    }
    return TradeManagerBaseVC::eventFilter(watched, event);
}

void TradeManager_TraderFilterVC::event_(QWidget* touched)
{
    // The back keys pass surround_ in directly and so meet the same tag and chosen_ checks as a
    // real tap.
    if (!touched || View::tag(touched) != kSurroundTag || chosen_) return;
    chosen_ = true;
    dismissViewController(true);
}

void TradeManager_TraderFilterVC::didSelectRowAtIndexPath(int row)
{
    // chosen_ stops a second release during the dismissal from calling the block again, and the
    // range check guards the array access below.
    if (chosen_ || row < 0 || row >= tradersDataArray.size()) return;
    chosen_ = true;
    // The shared pointer is copied, so the record stays alive for the block whatever becomes of
    // the screen and its array.
    const Trader trader = tradersDataArray.at(row);
    QORV_LOG_INFO("交易员类%@", trader ? trader->className() : QString());
    // The record's type decides only which line is logged here. The block receives the trader in
    // either case.
    if (dynamic_cast<TradeManager_CurrentTraderInfoVO*>(trader.get())) QORV_LOG_INFO("登录过的账号直接切换");
    else QORV_LOG_INFO("绑定账号未登录需要登录");
    // The block outlives the screen, which goes once dismissed.
    const auto block = returnTraderBlock;
    dismissViewController(true);
    if (block) block(trader);
}

TradeManager_MemberTradeFilterVC::TradeManager_MemberTradeFilterVC(QWidget* parent)
    : TradeManager_TraderFilterVC("TradeManager_MemberTradeFilterVC", parent)
{
}

TradeManager_TraderFilterCell* TradeManager_MemberTradeFilterVC::makeCell(QWidget* parent) const
{
    return new TradeManager_MemberTradeFilterCell(parent);
}

TradeManager_QuotationAndSubscribeTraderFilterVC::TradeManager_QuotationAndSubscribeTraderFilterVC(QWidget* parent)
    : TradeManager_TraderFilterVC("TradeManager_QuotationAndSubscribeTraderFilterVC", parent)
{
}

TradeManager_TraderFilterCell* TradeManager_QuotationAndSubscribeTraderFilterVC::makeCell(QWidget* parent) const
{
    return new TradeManager_QuotationAndSubscribeTraderFilterCell(parent);
}

void registerTraderFilterScreens()
{
    // The opener in TradeManager_JumpToTrade spells this storyboard name and both identifiers as
    // literals, so a change here has to be made there too.
    Storyboard::registerScreen(kStoryboard, QStringLiteral("TradeManager_MemberTradeFilterVC"),
                               [] { return new TradeManager_MemberTradeFilterVC; });
    Storyboard::registerScreen(kStoryboard, QStringLiteral("TradeManager_QuotationAndSubscribeTraderFilterVC"),
                               [] { return new TradeManager_QuotationAndSubscribeTraderFilterVC; });
}

} // namespace qorv
