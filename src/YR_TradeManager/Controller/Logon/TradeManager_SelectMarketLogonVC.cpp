#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "FrameworkInterface/FrameworkProtocols.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollKeys.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>

namespace qorv {

namespace {

constexpr auto text = tradeManagerText;
constexpr auto memory = &TradeManager_MemoryData::getInstance;

const QColor kListBackground(234, 234, 234);
// The grid chooser's cells and the gap above each row: Up and Down move by one row.
constexpr int kCellHeight = 60;
constexpr int kCellInset = 9;

Label* label(const QString& content, QWidget* parent, qreal points, const QColor& colour)
{
    auto* l = new Label(content, parent);
    QFont font = l->labelFont();
    font.setPixelSize(qRound(points));
    l->setLabelFont(font);
    l->setTextColor(colour);
    return l;
}

TextField* field(QWidget* parent, const char* placeholderKey)
{
    auto* f = new TextField(parent);
    f->setPlaceholderText(text(placeholderKey));
    f->setFrame(false);
    return f;
}

} // namespace

// ---------------------------------------------------------------- the in-place list

TradeManager_SelectedMarketAndHistoryInputView::TradeManager_SelectedMarketAndHistoryInputView(
    const QRect& frame, SelectBlock didSelectRowWithInfo, QWidget* parent)
    : QWidget(parent), select_(std::move(didSelectRowWithInfo)), index_(memory()->allMarketInfoArray)
{
    setGeometry(frame);
    tempHistoryArray = TradeManager_WriteToFile::getMarketHistoryArray();
    View::setBackgroundColor(this, kListBackground);
    table_ = new TableView(this);
    table_->setGeometry(0, 0, frame.width(), frame.height());
    table_->setBackgroundColor(kListBackground);
    table_->setSeparatorColor(QColor(203, 204, 204));
    table_->setRowHeight(35);
    table_->setTableFooterView(new QWidget);
    table_->setDataSource(this);
    hide();
}

QList<std::shared_ptr<MarketVO>> TradeManager_SelectedMarketAndHistoryInputView::shownMarkets() const
{
    return textFeldisNull ? tempHistoryArray : tempSearchArray_;
}

bool TradeManager_SelectedMarketAndHistoryInputView::showsNoResult() const
{
    return noResult_ && table_->tableHeaderView() == noResult_;
}

void TradeManager_SelectedMarketAndHistoryInputView::textBegin(const QString& fieldText)
{
    show();
    raise();
    if (fieldText.isEmpty()) {
        textFeldisNull = true;
        if (tempHistoryArray.isEmpty()) hide();
    } else {
        textFeldisNull = false;
        search(fieldText);
    }
    table_->reloadData();
}

void TradeManager_SelectedMarketAndHistoryInputView::TextChange(const QString& fieldText)
{
    show();
    raise();
    if (fieldText.isEmpty()) {
        textFeldisNull = true;
        tempSearchArray_.clear();
        if (tempHistoryArray.isEmpty()) hide();
        table_->reloadData();
        return;
    }
    textFeldisNull = false;
    search(fieldText);
}

void TradeManager_SelectedMarketAndHistoryInputView::search(const QString& fieldText)
{
    QPointer<TradeManager_SelectedMarketAndHistoryInputView> self(this);
    index_.searchWithText(fieldText, [self](const TradeManager_MarketIndex::Markets& matches) {
        if (self) self->showMatches(matches);
    });
}

void TradeManager_SelectedMarketAndHistoryInputView::showMatches(const TradeManager_MarketIndex::Markets& matches)
{
    tempSearchArray_ = matches;
    if (matches.isEmpty()) {
        auto* none = new QWidget;
        const int width = this->width();
        none->resize(width, 150);
        auto* image = new ImageView(Bundle(TradeManagerCommunicate::bundleName()).image(QStringLiteral("noResult.png")), none);
        image->setGeometry(width / 2 - 45, 20, 80, 75);
        auto* caption = label(text("noResult"), none, 14, QColor(102, 102, 102));
        caption->setAlignment(Qt::AlignHCenter);
        caption->setGeometry(0, 120, width, 24);
        noResult_ = none;
        table_->setTableHeaderView(none);
    } else {
        auto* blank = new QWidget;
        blank->resize(width(), 0);
        table_->setTableHeaderView(blank);
    }
    table_->reloadData();
}

int TradeManager_SelectedMarketAndHistoryInputView::numberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(textFeldisNull ? tempHistoryArray.size() : tempSearchArray_.size());
}

QWidget* TradeManager_SelectedMarketAndHistoryInputView::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    const auto market = shownMarkets().value(indexPath.row);
    auto* cell = new TableViewCell(QStringLiteral("Cell"));
    auto* name = label(market ? market->marketName : QString(), cell, 15, QColor(44, 44, 255));
    name->setGeometry(20, 4, 280, 21);
    View::setTag(name, 2);
    return cell;
}

QWidget* TradeManager_SelectedMarketAndHistoryInputView::viewForHeaderInSection(TableView*, int)
{
    if (!textFeldisNull) return nullptr;
    auto* header = new QWidget;
    View::setBackgroundColor(header, kListBackground);
    label(text("NewsHistorySearch"), header, 13, QColor(51, 51, 51))->setGeometry(20, 8, 180, 21);
    return header;
}

QWidget* TradeManager_SelectedMarketAndHistoryInputView::viewForFooterInSection(TableView*, int)
{
    if (!textFeldisNull) return nullptr;
    auto* footer = new QWidget;
    auto* clean = new Button(text("cleanHistorymarket"), footer);
    clean->setObjectName(QStringLiteral("cleanHistory"));
    clean->setTitleColor(QColor(70, 145, 241));
    clean->setGeometry(80, 0, qMax(0, width() - 160), 44);
    QPointer<TradeManager_SelectedMarketAndHistoryInputView> self(this);
    connect(clean, &Button::clicked, this, [self] {
        if (self) self->cleanHistory();
    });
    return footer;
}

void TradeManager_SelectedMarketAndHistoryInputView::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    const auto market = shownMarkets().value(indexPath.row);
    if (!market) return;
    select_(market);
    hide();
    updateHistoryArraysWithMarketInfo(market);
}

void TradeManager_SelectedMarketAndHistoryInputView::updateHistoryArraysWithMarketInfo(const std::shared_ptr<MarketVO>& market)
{
    for (int i = 0; i < tempHistoryArray.size(); ++i) {
        if (tempHistoryArray[i] && tempHistoryArray[i]->marketID == market->marketID) {
            tempHistoryArray.removeAt(i);
            break;
        }
    }
    tempHistoryArray.prepend(market);
}

void TradeManager_SelectedMarketAndHistoryInputView::cleanHistory()
{
    tempHistoryArray.clear();
    hide();
    table_->reloadData();
    TradeManager_WriteToFile::deleteMarketHistoryInfo();
}

// ---------------------------------------------------------------- the logon screen

TradeManager_SelectMarketLogonVC::TradeManager_SelectMarketLogonVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_SelectMarketLogonVC"));
    setBackgroundColor(QColor(240, 240, 240));
    selectedMarketView = new QWidget(this);
    View::setBackgroundColor(selectedMarketView, Qt::white);
    memberImage = new ImageView(selectedMarketView);
    selectMarketTF = field(selectedMarketView, "selectMarketPlaceholder");
    gridButton = new Button(text("allMarkets"), selectedMarketView);
    gridButton->setTitleColor(QColor(70, 145, 241));
    for (TextField** f : {&traderIDTF, &traderPWTF}) {
        auto* row = new QWidget(this);
        View::setBackgroundColor(row, Qt::white);
        *f = field(row, f == &traderIDTF ? "traderIDPlaceholder" : "traderPasswordPlaceholder");
    }
    traderPWTF->setEchoMode(QLineEdit::Password);
    logonButton = new Button(text("logonButton"), this);
    logonButton->setBackgroundColor(QColor(209, 65, 57));
    logonButton->setTitleColor(Qt::white);
    connect(logonButton, &Button::clicked, this, &TradeManager_SelectMarketLogonVC::logonBtnClick);
    // Return in the password field does what the button under it does, as on the logon
    // screen of a listed trader.
    connect(traderPWTF, &TextField::shouldReturn, this, &TradeManager_SelectMarketLogonVC::logonBtnClick);
    connect(gridButton, &Button::clicked, this, &TradeManager_SelectMarketLogonVC::gotoSelectedMarketBtnclick);
    selectMarketTF->installEventFilter(this);
    connect(selectMarketTF, &QLineEdit::textEdited, this, [this](const QString& now) {
        // One character before this edit: the logo of the earlier choice goes.
        if (lastMarketText_.size() == 1) memberImage->setImage(QPixmap());
        lastMarketText_ = now;
        if (inputView_) inputView_->TextChange(now);
    });
}

bool TradeManager_SelectMarketLogonVC::isMarketChoiceMode()
{
    return memory()->MEMBERID == QLatin1String("-1");
}

void TradeManager_SelectMarketLogonVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(text("addAccont"));
    addToolbarToKeyboard();
    isLegitimate = true;
    if (!isMarketChoiceMode()) selectedMarketView->hide();
    // A trader without an account opens one online. Where the configuration serves a
    // single market, the button stands only when that market names an address to open.
    const auto first = memory()->allMarketInfoArray.value(0);
    if (isMarketChoiceMode() || (first && !first->addUserURL.isEmpty())) {
        openAccountItem_ = new BarButtonItem(text("openAccountOnline"), BarButtonItem::Style::Plain, this);
        openAccountItem_->setAction([this](BarButtonItem*) { openAccountOnlineBtnClick(); });
        navigationItem()->setRightBarButtonItem(openAccountItem_);
    }
}

void TradeManager_SelectMarketLogonVC::openAccountOnlineBtnClick()
{
    const auto host = memory()->frameWorkCommunicate.lock();
    NavigationController* nav = navigationController();
    if (!host || !nav) return;
    if (ViewController* page = host->getSelectedMemberVC()) nav->pushViewController(page, true);
}

void TradeManager_SelectMarketLogonVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    const int marketRow = isMarketChoiceMode() ? 49 : 0;
    selectedMarketView->setGeometry(0, 0, w, marketRow);
    memberImage->setGeometry(12, 7, 35, 35);
    selectMarketTF->setGeometry(56, 0, w - 150, 49);
    gridButton->setGeometry(w - 90, 0, 90, 49);
    traderIDTF->parentWidget()->setGeometry(0, marketRow + 10, w, 49);
    traderPWTF->parentWidget()->setGeometry(0, marketRow + 60, w, 49);
    for (TextField* f : {traderIDTF, traderPWTF}) f->setGeometry(15, 0, w - 30, 49);
    logonButton->setGeometry(15, marketRow + 134, w - 30, 44);
    if (inputView_) inputView_->setGeometry(0, 49, w, height() - 162);
}

void TradeManager_SelectMarketLogonVC::viewDidAppear(bool animated)
{
    TradeManagerBaseVC::viewDidAppear(animated);
    if (isMarketChoiceMode() && !inputView_) {
        QPointer<TradeManager_SelectMarketLogonVC> self(this);
        inputView_ = new TradeManager_SelectedMarketAndHistoryInputView(
            QRect(0, 49, width(), height() - 162),
            [self](const std::shared_ptr<MarketVO>& market) {
                if (self) self->didSelectRowWithInfo(market);
            },
            this);
    }
    // Going back to the logon list drops a request parked for the logon.
    if (NavigationController* nav = navigationController(); nav && !watchedNavigation_) {
        watchedNavigation_ = nav;
        connect(nav, &NavigationController::didShowViewController, this, [](ViewController* shown) {
            if (!qobject_cast<TradeManager_LogonListVC*>(shown)) return;
            memory()->setIssueCommodityVO(std::nullopt);
            memory()->setTradeCommodityVO(std::nullopt);
        });
    }
    haveCommodityVO();
}

bool TradeManager_SelectMarketLogonVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == selectMarketTF && event->type() == QEvent::FocusIn) {
        // A market was chosen before: typing starts afresh (the choice itself stays).
        if (!isLegitimate) {
            selectMarketTF->clear();
            memberImage->setImage(QPixmap());
        }
        lastMarketText_ = selectMarketTF->text();
        if (inputView_) inputView_->textBegin(selectMarketTF->text());
    }
    return TradeManagerBaseVC::eventFilter(watched, event);
}

void TradeManager_SelectMarketLogonVC::showChosenMarket()
{
    selectMarketTF->setText(selectMarketVO->marketName);
    lastMarketText_ = selectMarketTF->text();
    setImageWithImageView(memberImage, selectMarketVO->logo, memory()->quilvr_fileServer);
}

void TradeManager_SelectMarketLogonVC::didSelectRowWithInfo(const std::shared_ptr<MarketVO>& market)
{
    selectMarketVO = market;
    showChosenMarket();
    isLegitimate = false;
    traderIDTF->setFocus();
}

void TradeManager_SelectMarketLogonVC::chooseMarketFromList(const std::shared_ptr<MarketVO>& market)
{
    selectMarketVO = market;
    showChosenMarket();
    if (inputView_) {
        inputView_->hide();
        inputView_->updateHistoryArraysWithMarketInfo(market);
    }
    InputViews::resignFirstResponder(traderIDTF);
    InputViews::resignFirstResponder(traderPWTF);
    isLegitimate = false;
}

void TradeManager_SelectMarketLogonVC::gotoSelectedMarketBtnclick()
{
    auto* chooser = qobject_cast<TradeManager_SelectedMarketVC*>(
        Storyboard::instantiate(TradeManagerCommunicate::storyboardName(), QStringLiteral("TradeManager_SelectedMarketVC")));
    if (!chooser) return;
    QPointer<TradeManager_SelectMarketLogonVC> self(this);
    chooser->returnMarketBlock = [self](const std::shared_ptr<MarketVO>& market) {
        if (self) self->chooseMarketFromList(market);
    };
    presentViewController(chooser, true);
}

void TradeManager_SelectMarketLogonVC::toolbarButtonTapWithTag(int tag)
{
    TradeManagerBaseVC::toolbarButtonTapWithTag(tag);
    if (inputView_) inputView_->hide();
    if (selectMarketVO) showChosenMarket();
}

void TradeManager_SelectMarketLogonVC::mousePressEvent(QMouseEvent* event)
{
    if (inputView_) inputView_->hide();
    for (TextField* f : {selectMarketTF, traderIDTF, traderPWTF}) InputViews::resignFirstResponder(f);
    TradeManagerBaseVC::mousePressEvent(event);
}

void TradeManager_SelectMarketLogonVC::haveCommodityVO()
{
    if (selectMarketVO) return;
    auto store = memory();
    std::optional<TradeVO> pending = store->issueCommodityVO();
    if (!pending) pending = store->tradeCommodityVO();
    if (!pending) return;
    for (const auto& market : store->allMarketInfoArray) {
        if (market && market->marketID == pending->marketID) {
            chooseMarketFromList(market);
            return;
        }
    }
}

void TradeManager_SelectMarketLogonVC::showAlertControlWithArray(const QStringList& messages)
{
    if (messages.isEmpty()) return;
    const Bundle main = Bundle::main();
    auto* alert = new AlertController(main.localizedString(QStringLiteral("promptInfo")), messages.join(QStringLiteral("\n")));
    alert->addAction(main.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert);
}

bool TradeManager_SelectMarketLogonVC::validation()
{
    const char* failure = nullptr;
    if (traderIDTF->text().isEmpty()) failure = "账号不能为空";
    else if (traderPWTF->text().isEmpty()) failure = "密码不能为空";
    else if (selectMarketTF->text().isEmpty()) failure = "请选择市场";
    else if (isLegitimate) {
        selectMarketTF->clear();
        failure = "市场不合法";
    }
    if (!failure) return true;
    showAlertControlWithArray({QString::fromUtf8(failure)});
    return false;
}

void TradeManager_SelectMarketLogonVC::logonBtnClick()
{
    for (TextField* f : {selectMarketTF, traderIDTF, traderPWTF}) InputViews::resignFirstResponder(f);
    if (isMarketChoiceMode()) {
        if (!validation()) return;
    } else {
        selectMarketVO = memory()->allMarketInfoArray.value(0);
        if (traderIDTF->text().isEmpty()) return showAlertControlWithArray({QStringLiteral("账号不能为空")});
        if (traderPWTF->text().isEmpty()) return showAlertControlWithArray({QStringLiteral("密码不能为空")});
    }
    if (!selectMarketVO) return;
    showActivityIndicatorView();
    const QString marketID = selectMarketVO->marketID;
    const QString traderID = traderIDTF->text();
    const QString password = traderPWTF->text();
    QPointer<TradeManager_SelectMarketLogonVC> self(this);
    DispatchQueue::global().async([self, marketID, traderID, password] {
        const TraderLogonOutcome outcome = TradeManager_TraderLogon::logOn(marketID, traderID, password, false);
        MainQueue::post([self, outcome, marketID, traderID] {
            if (!self) return;
            self->hideActivityIndicatorView();
            if (!outcome.islogonSuccess) return;
            auto history = std::make_shared<TradeManager_HistoryTraderInfoVO>();
            history->traderID = outcome.traderID.isEmpty() ? traderID : outcome.traderID;
            history->marketID = marketID;
            history->memberID = QStringLiteral("");
            TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history);
            ViewController* page = Storyboard::instantiate(QStringLiteral("TradeManager_MainPageStoryboard"),
                                                           QStringLiteral("TradeManager_TradeMainPageVC"));
            if (page && self->navigationController()) self->navigationController()->setViewControllers({page}, false);
        });
    });
}

void TradeManager_SelectMarketLogonVC::viewWillDisappear(bool animated)
{
    TradeManagerBaseVC::viewWillDisappear(animated);
    if (inputView_) TradeManager_WriteToFile::setMarketHistoryArray(inputView_->tempHistoryArray);
}

// ---------------------------------------------------------------- the grid chooser

TradeManager_SelectedMarketVCCell::TradeManager_SelectedMarketVCCell(QWidget* parent)
    : Button(parent), cellImage(new ImageView(this)), cellLabe(label(QString(), this, 12, QColor(51, 51, 51)))
{
    setObjectName(QStringLiteral("TradeManager_SelectedMarketVCCell"));
    cellImage->setContentMode(ImageView::ContentMode::AspectFit);
    cellLabe->setAlignment(Qt::AlignHCenter);
    // The tap belongs to the cell, wherever on it the finger lands.
    cellImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    cellLabe->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TradeManager_SelectedMarketVCCell::resizeEvent(QResizeEvent* event)
{
    Button::resizeEvent(event);
    const int logo = qMax(0, qMin(width(), height() - 24));
    cellImage->setGeometry((width() - logo) / 2, 2, logo, logo);
    cellLabe->setGeometry(0, height() - 20, width(), 18);
}

TradeManager_SelectedMarketVC::TradeManager_SelectedMarketVC(QWidget* parent)
    : TradeManagerBaseVC(parent), index_(memory()->allMarketInfoArray)
{
    setObjectName(QStringLiteral("TradeManager_SelectedMarketVC"));
    setBackgroundColor(Qt::white);
    searchBar = new TextField(this);
    searchBar->setPlaceholderText(text("searchMarketPlaceholder"));
    auto* close = new Button(text("cancelButtonTitile"), this);
    close->setObjectName(QStringLiteral("closeBtn"));
    close->setTitleColor(QColor(70, 145, 241));
    connect(close, &Button::clicked, this, &TradeManager_SelectedMarketVC::closeBtnClick);
    collectionView_ = new QScrollArea(this);
    collectionView_->setObjectName(QStringLiteral("collectionView"));
    collectionView_->setFrameShape(QFrame::NoFrame);
    collectionView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView_->setWidgetResizable(false);
    collectionView_->viewport()->setAutoFillBackground(false);
    grid_ = new QWidget;
    grid_->setAutoFillBackground(false);
    collectionView_->setWidget(grid_);
    // A scroll bar that comes or goes narrows or widens the room the columns share.
    collectionView_->viewport()->installEventFilter(this);
    ScrollKeys::attach(collectionView_, this, kCellHeight + kCellInset);
    // The grid takes the keys as the chooser comes up: PageDown pages it at once.
    setInitialFocusWidget(collectionView_);
    nullDataView = new QWidget(this);
    auto* image = new ImageView(Bundle(TradeManagerCommunicate::bundleName()).image(QStringLiteral("noResult.png")), nullDataView);
    image->setGeometry(0, 0, 80, 75);
    label(text("noResult"), nullDataView, 14, QColor(102, 102, 102))->setGeometry(0, 90, 200, 24);
    nullDataView->hide();
    // While the search bar is edited its keyboard bar lies along the window's bottom: the
    // grid ends above it, so its last row can still be scrolled into sight and tapped.
    connect(searchBar, &TextField::didBeginEditing, this, [this] {
        layoutGrid();
        if (QWidget* panel = InputViews::activePanel())
            connect(panel, &QObject::destroyed, this, [this] { layoutGrid(); });
    });
    connect(searchBar, &QLineEdit::textEdited, this, [this](const QString& now) {
        if (now.isEmpty()) {
            reloadData();
            return;
        }
        QPointer<TradeManager_SelectedMarketVC> self(this);
        index_.searchWithText(now, [self](const TradeManager_MarketIndex::Markets& matches) {
            if (!self) return;
            self->tempSearchArray_ = matches;
            self->reloadData();
        });
    });
}

void TradeManager_SelectedMarketVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    addToolbarToKeyboard();
    reloadData();
}

QList<std::shared_ptr<MarketVO>> TradeManager_SelectedMarketVC::items() const
{
    return searchBar->text().isEmpty() ? index_.markets() : tempSearchArray_;
}

void TradeManager_SelectedMarketVC::reloadData()
{
    qDeleteAll(grid_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    const auto markets = items();
    nullDataView->setVisible(!markets.isEmpty() || searchBar->text().isEmpty() ? false : true);
    for (int i = 0; i < markets.size(); ++i) {
        auto* cell = new TradeManager_SelectedMarketVCCell(grid_);
        if (markets[i]) {
            cell->cellLabe->setText(markets[i]->marketName);
            setImageWithImageView(cell->cellImage, markets[i]->logo, memory()->quilvr_fileServer);
        }
        connect(cell, &Button::clicked, this, [this, i] { selectItem(i); });
        cell->show();
    }
    layoutCells();
}

void TradeManager_SelectedMarketVC::layoutCells()
{
    const int columns = 4;
    const int cellWidth = 71;
    const int cellHeight = kCellHeight;
    const int inset = kCellInset;
    const int room = collectionView_->viewport()->width();
    const int space = qMax(0, (room - columns * cellWidth) / (columns + 1));
    const auto shown = cells();
    for (int i = 0; i < shown.size(); ++i)
        shown[i]->setGeometry(space + (i % columns) * (cellWidth + space), inset + (i / columns) * (cellHeight + inset),
                              cellWidth, cellHeight);
    const int rows = (int(shown.size()) + columns - 1) / columns;
    grid_->resize(room, rows > 0 ? inset + rows * (cellHeight + inset) : 0);
}

bool TradeManager_SelectedMarketVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == collectionView_->viewport() && event->type() == QEvent::Resize) layoutCells();
    return TradeManagerBaseVC::eventFilter(watched, event);
}

QList<TradeManager_SelectedMarketVCCell*> TradeManager_SelectedMarketVC::cells() const
{
    return grid_->findChildren<TradeManager_SelectedMarketVCCell*>(QString(), Qt::FindDirectChildrenOnly);
}

void TradeManager_SelectedMarketVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    searchBar->setGeometry(10, 10, width() - 90, 36);
    if (auto* close = findChild<Button*>(QStringLiteral("closeBtn"))) close->setGeometry(width() - 75, 10, 70, 36);
    layoutGrid();
    nullDataView->setGeometry(width() / 2 - 100, 120, 200, 120);
}

void TradeManager_SelectedMarketVC::layoutGrid()
{
    int bottom = height();
    QWidget* panel = InputViews::activePanel();
    if (panel && panel->isVisible() && InputViews::activeField() == searchBar)
        bottom = qMin(bottom, mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))).y());
    collectionView_->setGeometry(0, 56, width(), qMax(0, bottom - 56));
    layoutCells();
}

void TradeManager_SelectedMarketVC::selectItem(int index)
{
    const auto market = items().value(index);
    if (!market) return;
    auto block = returnMarketBlock;
    dismissViewController(true);
    if (block) block(market);
}

void TradeManager_SelectedMarketVC::closeBtnClick()
{
    dismissViewController(true);
}

} // namespace qorv
