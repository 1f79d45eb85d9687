/*
 * Turns the server's breed tree into a row of tabs, each backed by a quote page that is kept by
 * breed ID. A tree reply passes through receivedBreed into a cache by trade type;
 * initBreedScrollView then rebuilds the tabs and changeBreed brings one page to the front. Sort
 * replies go another way: reloadTableView checks their market and has the current page read them
 * from the memory data. needRefreshBreed_ gates the rebuild, so callers set it before
 * initBreedScrollView, which clears it. Notifications are observed from viewWillAppear to
 * viewWillDisappear.
 */
#include "Quotation/Controller/Quotation_BreedMultiQuoteVC.h"

#include "Quotation/Controller/Quotation_BreedMultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_SelectDisplayBreedVC.h"
#include "Quotation/CustomView/Quotation_TradeTypeSegments.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QEvent>
#include <QFontMetrics>

namespace qorv {

namespace {
constexpr int kStripHeight = 30;
const QColor kBarRed(209, 65, 57);
} // namespace

namespace Quotation_BreedTabs {

int tradeTypeForBreedReq(const QString& tradeModeID)
{
    if (tradeModeID == QLatin1String("1")) return 2;
    if (tradeModeID == QLatin1String("3")) return 3;
    return 1;
}

QStringList hiddenBreedIDs()
{
    return Quotation_NSUserDefaultsTools::getDisplayBreed().toStringList();
}

QList<Quotation_BreedInfo> shownBreeds(const QList<Quotation_BreedInfo>& tree, const QStringList& hidden)
{
    // This entry does not come from the tree. Since it is put in front unconditionally, the result
    // has at least one breed even when the user has hidden all the others.
    Quotation_BreedInfo all;
    all.breedID = kAllBreedID;
    all.code = QStringLiteral("-1");
    all.type = 3;
    all.breedName = QStringLiteral("全部");
    QList<Quotation_BreedInfo> shown{all};
    for (const auto& breed : tree)
        if (!hidden.contains(QString::number(breed.breedID))) shown.append(breed);
    return shown;
}

} // namespace Quotation_BreedTabs

Quotation_BreedMultiQuoteVC::Quotation_BreedMultiQuoteVC(QWidget* parent)
    : Quotation_QuoteContainerVC(QStringLiteral("MultiQuote"), parent), strip_(new QWidget(this)),
      breedSet_(new Button(QStringLiteral("⚙"), this)), content_(new QWidget(this))
{
    setObjectName(QStringLiteral("Quotation_BreedMultiQuoteVC"));
    strip_->setObjectName(QStringLiteral("selectBreedBackgroundView"));
    breedSet_->setObjectName(QStringLiteral("breedSetButton"));
    connect(breedSet_, &QAbstractButton::clicked, this, [this] { breedSetBtnClick(); });
    // A touch anywhere ends the page's loading indicator and still reaches its target.
    content_->installEventFilter(this);
}

Quotation_BreedMultiQuoteVC::~Quotation_BreedMultiQuoteVC()
{
    removeObservers();
}

void Quotation_BreedMultiQuoteVC::removeObservers()
{
    for (quint64& id : observers_) {
        NotificationCenter::defaultCenter().removeObserver(id);
        // Zeroed because this runs on appearing, on disappearing and in the destructor; an id
        // already removed is not handed to the center again.
        id = 0;
    }
}

void Quotation_BreedMultiQuoteVC::viewDidLoad()
{
    Quotation_QuoteContainerVC::viewDidLoad();
    const QList<TradeModel> modes = Quotation_MemoryData::getInstance()->tradeModeIDArray;
    // Must come before socketConnect, which looks up the market by tradeModelID_ and asks for the
    // tree of tradeType_. Later segment changes touch tradeType_ but leave tradeModelID_ alone.
    if (!modes.isEmpty()) {
        tradeModelID_ = modes.first().tradeModelID;
        tradeType_ = Quotation_BreedTabs::tradeTypeForBreedReq(tradeModelID_);
    }
    socketConnect();
    layoutContent();
}

void Quotation_BreedMultiQuoteVC::viewWillAppear(bool animated)
{
    Quotation_QuoteContainerVC::viewWillAppear(animated);
    // Two appearances without a disappearance between them would otherwise register each handler
    // twice and lose the first ids.
    removeObservers();
    auto& center = NotificationCenter::defaultCenter();
    observers_[0] = center.addObserver(QLatin1String(QuotationNotifications::kPageShouldReload), this,
                                       [this](const Notification&) { MainQueue::post(this, [this] { reloadTableView(); }); });
    observers_[1] = center.addObserver(QLatin1String(QuotationNotifications::kSocketConnect), this,
                                       [this](const Notification&) { MainQueue::post(this, [this] { socketConnect(); }); });
    observers_[2] = center.addObserver(QLatin1String(QuotationNotifications::kBreedShouldReload), this,
                                       [this](const Notification& n) {
                                           const auto* reply = n.objectAs<std::shared_ptr<const Quotation_BreedInfoResponseVO>>();
                                           if (!reply || !*reply) return;
                                           // The shared pointer is copied into the posted call, so
                                           // the reply stays alive after the notification has been
                                           // delivered.
                                           auto tree = *reply;
                                           MainQueue::post(this, [this, tree] { receivedBreed(tree); });
                                       });
}

void Quotation_BreedMultiQuoteVC::viewDidAppear(bool animated)
{
    Quotation_QuoteContainerVC::viewDidAppear(animated);
    // There is no current page until the first tree has arrived; changeBreed then makes the page
    // visible itself.
    if (current_) current_->setVisiable(true);
}

void Quotation_BreedMultiQuoteVC::viewWillDisappear(bool animated)
{
    Quotation_QuoteContainerVC::viewWillDisappear(animated);
    removeObservers();
}

void Quotation_BreedMultiQuoteVC::viewDidDisappear(bool animated)
{
    Quotation_QuoteContainerVC::viewDidDisappear(animated);
    if (current_) current_->setVisiable(false);
}

void Quotation_BreedMultiQuoteVC::socketConnect()
{
    const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(tradeModelID_);
    const QStringList display = type ? Quotation_NSUserDefaultsTools::displayMarket(*type) : QStringList();
    // With no displayed market the previous hqMarketID_ stays. Pages take over a changed market in
    // initBreedScrollView, not here.
    if (!display.isEmpty()) {
        hqMarketID_ = display.first();
        Quotation_MemoryData::getInstance()->setCurMarketID(hqMarketID_);
    }
    requestBreedInfo();
}

void Quotation_BreedMultiQuoteVC::requestBreedInfo()
{
    auto memory = Quotation_MemoryData::getInstance();
    // Nothing is queued while disconnected: the socket-connect notification runs socketConnect,
    // which asks again.
    if (!memory->isConnectSuccessful.load()) return;
    auto request = std::make_shared<Quotation_BreedInfoRequestVO>();
    request->tradeType = tradeType_;
    memory->askForData(std::move(request));
}

void Quotation_BreedMultiQuoteVC::receivedBreed(const std::shared_ptr<const Quotation_BreedInfoResponseVO>& reply)
{
    if (!reply) return;
    // Stored under the reply's own type but read back under the selected one. If a reply for type
    // 1 arrives after the user has moved to type 2, it only fills the cache for "1", and the tabs
    // are built from the tree held for "2".
    modelBreedDic_.insert(QString::number(reply->tradeType), reply->breedInfoArray);
    breedInfoArray_ = modelBreedDic_.value(QString::number(tradeType_));
    needRefreshBreed_ = true;
    initBreedScrollView();
}

void Quotation_BreedMultiQuoteVC::changeTradeMode(qint64 index)
{
    setIndex(index);
    const QStringList types = tradeModeIDArray();
    if (index >= 0 && index < types.size()) {
        setCurrentSegmentIndex(index);
        Quotation_selectSegment(tradeModeSegmentedControl(), static_cast<int>(index));
        tradeType_ = Quotation_BreedTabs::tradeTypeForBreedReq(types.at(static_cast<int>(index)));
        // A type not seen yet gives an empty list. The rebuild then returns early, and the old
        // tabs stay until the reply to the request below arrives.
        breedInfoArray_ = modelBreedDic_.value(QString::number(tradeType_));
        needRefreshBreed_ = true;
        MainQueue::post(this, [this] { initBreedScrollView(); });
    }
    requestBreedInfo();
}

void Quotation_BreedMultiQuoteVC::initBreedScrollView()
{
    // An empty tree returns before the flag is cleared, so the rebuild remains due for the next
    // call.
    if (breedInfoArray_.isEmpty() || !needRefreshBreed_) return;
    needRefreshBreed_ = false;
    shown_ = Quotation_BreedTabs::shownBreeds(breedInfoArray_, Quotation_BreedTabs::hiddenBreedIDs());
    for (const auto& breed : std::as_const(shown_)) {
        const QString key = QString::number(breed.breedID);
        auto* page = pageVCDic_.value(key);
        // A page is made once per breed ID and reused by later rebuilds, also when its breed was
        // hidden in the meantime.
        if (!page) {
            page = new Quotation_BreedMultiQuoteBaseVC(tradeModelID_);
            pageVCDic_.insert(key, page);
            addChildViewController(page);
            page->setParent(content_);
            page->hide();
        }
        // Done for reused pages too, since the market may have changed since they were made.
        page->setBreedID(breed.breedID);
        page->setHqMarketID(hqMarketID_);
    }
    // The selection is a position among the tabs. With tab 5 selected and only three breeds left
    // to show, it becomes 2, the last one.
    curSelectBreed_ = std::min<qint64>(curSelectBreed_, shown_.size() - 1);
    // Must not be reached from a tab's own click, as it would delete the button that is still
    // sending the signal; the tabs' handlers call only changeBreed.
    qDeleteAll(tabs_);
    tabs_.clear();
    QFont font;
    font.setPixelSize(12);
    int x = 0;
    for (int i = 0; i < shown_.size(); ++i) {
        auto* tab = new Button(shown_.at(i).breedName, strip_);
        tab->setTitleFont(font);
        tab->setTitleColor(Qt::gray);
        tab->setTitleColor(Qt::white, Button::Disabled);
        // The 20 pixels are padding: a name 24 wide gives a tab of 44, and the next tab starts at
        // 44.
        const int w = QFontMetrics(font).horizontalAdvance(shown_.at(i).breedName) + 20;
        tab->setGeometry(x, 0, w, kStripHeight);
        x += w;
        connect(tab, &QAbstractButton::clicked, this, [this, i] { changeBreed(i); });
        tab->show();
        tabs_.append(tab);
    }
    selectedTab_ = nullptr;
    changeBreed(static_cast<int>(curSelectBreed_));
}

void Quotation_BreedMultiQuoteVC::changeBreed(int index)
{
    if (shown_.isEmpty() || index < 0 || index >= tabs_.size()) return;
    if (selectedTab_) {
        selectedTab_->setEnabled(true);
        selectedTab_->setBackgroundColor(Qt::transparent);
    }
    selectedTab_ = tabs_.at(index);
    // Disabling the selected tab keeps it from being clicked again and switches its title to the
    // white set for the disabled state, which shows on the red.
    selectedTab_->setEnabled(false);
    selectedTab_->setBackgroundColor(kBarRed);
    curSelectBreed_ = index;
    auto* page = pageOfBreed(shown_.at(index).breedID);
    // The old page has to stop before the new one starts. Stopping sets the page number to -100,
    // which in push mode would otherwise undo the 0 that the new page has just set.
    if (current_ && current_ != page) {
        current_->setVisiable(false);
        current_->hide();
    }
    current_ = page;
    if (!page) return;
    page->setGeometry(content_->rect());
    page->show();
    // Without a market the page sends no request, so no reply would replace the rows it still
    // holds.
    if (page->hqMarketID().isEmpty()) page->clean();
    page->setVisiable(true);
}

void Quotation_BreedMultiQuoteVC::reloadTableView()
{
    const auto reply = Quotation_MemoryData::getInstance()->pageInfo().sortResponseVO;
    if (!current_ || !reply || reply->sortArray.isEmpty()) return;
    // Judged by the first row alone; a late reply for another market is dropped here.
    if (reply->sortArray.first().marketID != hqMarketID_) return;
    current_->makeDisplayData();
}

void Quotation_BreedMultiQuoteVC::pageRefreshClickHandle()
{
    if (current_) current_->refreshData();
}

void Quotation_BreedMultiQuoteVC::breedSetBtnClick()
{
    auto* choice = qobject_cast<Quotation_SelectDisplayBreedVC*>(
        Storyboard::instantiate(QStringLiteral("Quotation_Breed"), QStringLiteral("Quotation_SelectDisplayBreedVC")));
    if (!choice) return;
    choice->setBreedInfoArray(breedInfoArray_);
    // The callback is kept by the choice screen, so it checks that this screen still exists.
    QPointer<Quotation_BreedMultiQuoteVC> self(this);
    choice->setChanged([self] {
        if (!self) return;
        // The tree is unchanged at this point, only the hidden breeds differ, so the rebuild has
        // to be marked by hand.
        self->needRefreshBreed_ = true;
        self->initBreedScrollView();
    });
    // Without a navigation controller the choice screen would never be shown, so it is deleted at
    // once.
    if (auto* nav = navigationController()) nav->pushViewController(choice, true);
    else delete choice;
}

void Quotation_BreedMultiQuoteVC::layoutContent()
{
    // At a width of 320 the strip takes 290, the set button the last 30, and the content starts 30
    // down.
    strip_->setGeometry(0, 0, width() - kStripHeight, kStripHeight);
    breedSet_->setGeometry(width() - kStripHeight, 0, kStripHeight, kStripHeight);
    content_->setGeometry(0, kStripHeight, width(), height() - kStripHeight);
    // Only the current page is resized; the others get their size when changeBreed shows them.
    if (current_) current_->setGeometry(content_->rect());
}

void Quotation_BreedMultiQuoteVC::resizeEvent(QResizeEvent* event)
{
    Quotation_QuoteContainerVC::resizeEvent(event);
    layoutContent();
}

bool Quotation_BreedMultiQuoteVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::MouseButtonPress && current_) current_->hideActivityIndicatorView();
    return Quotation_QuoteContainerVC::eventFilter(watched, event);
}

} // namespace qorv
