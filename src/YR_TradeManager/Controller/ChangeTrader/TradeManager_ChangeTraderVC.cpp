/*
 * Lists the traders in up to two sections and hands the chosen one back to the page that opened
 * the chooser. viewDidLoad fills the sections once from the shared memory data, and the table
 * callbacks read only that copy. A tapped row either becomes current at once, goes back through
 * returnTraderBlock to be logged on, or first leads to the protection password. Each of these ways
 * copies the block it needs, dismisses the chooser and only then calls on, so no member is read
 * after the dismissal.
 */
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QMouseEvent>

namespace qorv {

namespace {
constexpr auto text = tradeManagerText;
// This holds the accessor, not the instance, so each memory() call fetches the data anew.
constexpr auto memory = &TradeManager_MemoryData::getInstance;
constexpr int kVeilTag = 1000;
} // namespace

TradeManager_ChangeTraderCell::TradeManager_ChangeTraderCell(QWidget* parent)
    : TableViewCell(QStringLiteral("TradeManager_ChangeTraderCell"), parent)
{
    memberLogo = new ImageView(this);
    marketName = new Label(this);
    traderID = new Label(this);
    traderID->setTextColor(QColor(102, 102, 102));
    isbindingLabel = new Label(text("Isbinding"), this);
    isbindingLabel->setTextColor(QColor(0, 122, 255));
    currentShowTrader = new Button(this);
    checkmark = new Label(QStringLiteral("✓"), this);
    checkmark->setTextColor(QColor(0, 122, 255));
    checkmark->hide();
}

void TradeManager_ChangeTraderCell::resizeEvent(QResizeEvent* event)
{
    // The binding tag and the checkmark can show together: at a width of 375 the tag spans 275 to
    // 337 and the mark starts at 340.
    TableViewCell::resizeEvent(event);
    memberLogo->setGeometry(15, 10, 40, 40);
    marketName->setGeometry(65, 8, width() - 160, 22);
    traderID->setGeometry(65, 32, width() - 160, 20);
    isbindingLabel->setGeometry(width() - 100, 20, 62, 20);
    currentShowTrader->setGeometry(width() - 100, 15, 62, 30);
    checkmark->setGeometry(width() - 35, 20, 20, 20);
}

TradeManager_ChangeTraderVC::TradeManager_ChangeTraderVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_ChangeTraderVC"));
    setBackgroundColor(QColor(0, 0, 0, 102));
    veil_ = new QWidget(this);
    // The veil lets mouse events through, so a press on it arrives in this page's mousePressEvent.
    // Presses the panel leaves unhandled can arrive there too, which is why that method tests the
    // veil's geometry.
    veil_->setAttribute(Qt::WA_TransparentForMouseEvents);
    View::setTag(veil_, kVeilTag);
    panel = new QWidget(this);
    View::setBackgroundColor(panel, Qt::white);
    auto* title = new Label(text("changeTraderTitle"), panel);
    title->setObjectName(QStringLiteral("chooserTitle"));
    title->setAlignment(Qt::AlignHCenter);
    tableView = new TableView(panel);
    tableView->setDataSource(this);
    tableView->setRowHeight(60);
    tableView->setTableFooterView(new QWidget);
    addButton = new Button(text("addAccont"), panel);
    addButton->setTitleColor(QColor(209, 65, 57));
    connect(addButton, &Button::clicked, this, &TradeManager_ChangeTraderVC::addNewTrader);
    // The back keys close the chooser at once, as a tap on the veil does; without a way
    // back of its own the key went to the page under it and the chooser stayed up.
    WayBack::set(this, [this] { event_(); });
}

void TradeManager_ChangeTraderVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    for (const auto& market : memory()->allMarketInfoArray)
        if (market) marketInfoDic.insert(market->marketID, market);
    dataArray.clear();
    // A value in bindingArray, even an empty list, means that section 0 holds the bound traders
    // and section 1 the others. Without binding it is reset and the history is the only section.
    // Row taps and the binding tag rely on this order.
    if (memory()->isOpenBinding()) {
        hisOrunbindArray = TradeManager_MemoryDataCacheTools::getUnBindingTradesArray();
        bindingArray = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
        dataArray.append(QList<Record>(bindingArray->begin(), bindingArray->end()));
    } else {
        hisOrunbindArray = TradeManager_MemoryDataCacheTools::getHistoryTradesArray();
        bindingArray.reset();
    }
    dataArray.append(QList<Record>(hisOrunbindArray.begin(), hisOrunbindArray.end()));
    const qsizetype all = hisOrunbindArray.size() + (bindingArray ? bindingArray->size() : 0);
    // The title (40) and the button (44) take 84 of the height. Three or more traders get 267,
    // leaving 183 for three rows of 60; fewer get 207, leaving 123 for two. Longer lists scroll.
    viewHeight = all > 2 ? 267 : 207;
    tableView->reloadData();
}

void TradeManager_ChangeTraderVC::resizeEvent(QResizeEvent* event)
{
    // The layout depends on viewHeight, which viewDidLoad sets without moving anything itself; the
    // new height takes effect at the next resize.
    TradeManagerBaseVC::resizeEvent(event);
    veil_->setGeometry(0, 0, width(), height() - viewHeight);
    panel->setGeometry(0, height() - viewHeight, width(), viewHeight);
    panel->findChild<Label*>(QStringLiteral("chooserTitle"))->setGeometry(0, 0, width(), 40);
    tableView->setGeometry(0, 40, width(), viewHeight - 84);
    addButton->setGeometry(0, viewHeight - 44, width(), 44);
}

void TradeManager_ChangeTraderVC::mousePressEvent(QMouseEvent* event)
{
    // Only the veil around the panel closes the chooser.
    if (veil_->geometry().contains(event->position().toPoint())) event_();
}

void TradeManager_ChangeTraderVC::event_()
{
    dismissViewController(false);
}

void TradeManager_ChangeTraderVC::addNewTrader()
{
    // The block is copied first because the dismissal may end this object's life.
    auto block = addNewTraderblock;
    dismissViewController(false);
    if (block) block();
}

int TradeManager_ChangeTraderVC::numberOfRowsInSection(TableView*, int section)
{
    return static_cast<int>(dataArray.value(section).size());
}

TradeManager_ChangeTraderVC::Record TradeManager_ChangeTraderVC::recordAt(const IndexPath& indexPath) const
{
    // value() yields an empty list or a null record for an index out of range, so callers test for
    // null instead of checking bounds.
    return dataArray.value(indexPath.section).value(indexPath.row);
}

QWidget* TradeManager_ChangeTraderVC::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    auto* cell = new TradeManager_ChangeTraderCell;
    cell->isbindingLabel->hide();
    cell->currentShowTrader->hide();
    const Record record = recordAt(indexPath);
    // Tag and button are hidden before this return, so a row without a record stays blank. A
    // record whose market is not in marketInfoDic still shows its trader ID, with an empty name
    // and no logo set.
    if (!record) return cell;
    cell->isbindingLabel->setVisible(bindingInUse() && indexPath.section == 0);
    const auto market = marketInfoDic.value(record->marketID);
    cell->marketName->setText(market ? market->marketName : QString());
    cell->traderID->setText(record->traderID);
    if (market) setImageWithImageView(cell->memberLogo, market->logo, memory()->quilvr_fileServer);
    const auto current = memory()->currentTraderInfo();
    // Both IDs must match, as the same trader ID may occur in two markets.
    cell->checkmark->setVisible(record->traderID == current->traderID && record->marketID == current->marketID);
    return cell;
}

bool TradeManager_ChangeTraderVC::makeCurrentIfLoggedOn(const Record& record)
{
    // The lookup goes by the record's key, and what becomes current is the stored logon, not the
    // list's record. On false the current trader is left as it was.
    const auto logged = memory()->logonTrader(record->getKey());
    if (!logged) return false;
    memory()->setCurrentTraderInfo(*logged);
    QORV_LOG_INFO("从字典中取出的登录历史账号为::%@", logged->traderID);
    return true;
}

void TradeManager_ChangeTraderVC::choose(const Record& record)
{
    // A null record tells the page that the current trader has already been switched, so there is
    // nobody to log on.
    auto block = returnTraderBlock;
    dismissViewController(false);
    if (block) block(record);
}

void TradeManager_ChangeTraderVC::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const Record record = recordAt(indexPath);
    if (!record) return;
    // This test comes first so that a bound trader who is already logged on is never asked for the
    // protection password.
    if (makeCurrentIfLoggedOn(record)) return choose(nullptr);
    const bool bound = bindingInUse() && indexPath.section == 0;
    if (!bound || !memory()->bindingPassword().isEmpty()) return choose(record);
    // The cast is unchecked and holds only because section 0 was filled from bindingArray; putting
    // other records there would make it undefined behaviour.
    askProtectionPassword(std::static_pointer_cast<TradeManager_BindingTraderInfoVO>(record));
}

void TradeManager_ChangeTraderVC::askProtectionPassword(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record)
{
    // The chooser goes first; the keyboard's answer may come after it is gone, so the
    // answer keeps its own copy of the page's block.
    auto block = returnTraderBlock;
    dismissViewController(false);
    // The keyboard is presented from the window's root because the chooser has just been
    // dismissed. A null password ends the choice without calling the block, while an empty one
    // that is not null still counts as an answer. The block receives the record, not the password.
    TradeManager_BindingPWKeyboardVC::presentFor(record, TradeManager_BindingPWKeyboardVC::windowRoot(),
                                                 [block, record](const QString& password) {
                                                     if (!password.isNull() && block) block(record);
                                                 });
}

} // namespace qorv
