/*
 * Shows the offers a query returns as cards, one table section each, and walks a chosen one
 * through delisting. A card reports taps with its tag, the section number that indexes rows_. A
 * delist tap copies that row into delisting_ and asks for the settlement status; the reply fixes
 * delistMode_ and opens the quantity panel in a bottom window. The panel's confirm puts the affirm
 * view in a sheet over that window, and the sheet's confirm closes both before sending. delisting_
 * and delistMode_ carry the choice across these asynchronous steps, while window, panel and sheet
 * are held weakly.
 */
#include "M6TradeTemplate/Delivery/M6Trade_SettlementInfoVC.h"

#include "M6TradeTemplate/Delivery/M6Trade_DeliveryRows.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/OrderInputFilter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/Style.h"

#include <QEvent>

namespace qorv {

namespace {
const QColor kRed{231, 47, 46};

} // namespace

// ---------------------------------------------------------------- the card

M6Trade_SettlementInfoCell::M6Trade_SettlementInfoCell(const Bundle& bundle, QWidget* parent)
    : TableViewCell(QStringLiteral("settlementInfoCell"), parent),
      bundle_(bundle),
      sign_(this, QStringLiteral("buySignImageView"), QStringLiteral("buySignLabel")),
      property_(new Button(bundle.localizedString(QStringLiteral("settlementProperty")), this)),
      delist_(new Button(bundle.localizedString(QStringLiteral("delist")), this))
{
    setSelectionStyle(SelectionStyle::None);
    property_->setObjectName(QStringLiteral("showPropertyBtn"));
    delist_->setObjectName(QStringLiteral("delistBtn"));
    property_->setTitleColor(kRed);
    delist_->setTitleColor(Qt::white);
    delist_->setBackgroundColor(kRed);
    // The key of a row's value is also the key in labels_, and with "Label" appended it is the
    // object name, so a new value needs its key here before matchDataWith or resizeEvent look it
    // up.
    for (const char* key : {"commodityName", "commodityID", "declarationCount", "delaySettleRisePremium", "orderBillNum",
                            "orderTime"}) {
        auto* label = new Label(this);
        label->setObjectName(QLatin1String(key) + QStringLiteral("Label"));
        label->setLabelFont(Fonts::system(12));
        labels_.insert(QLatin1String(key), label);
    }
    // These lookups have to follow the loop: value() gives a null pointer for a key not yet
    // inserted.
    labels_.value(QStringLiteral("commodityName"))->setLabelFont(Fonts::boldSystem(15));
    labels_.value(QStringLiteral("commodityName"))->setAdjustsFontSizeToFitWidth(true);
    labels_.value(QStringLiteral("orderTime"))->setAdjustsFontSizeToFitWidth(true);
    // Captions are stored by position and resizeEvent pairs them with its own key list, so the
    // order matters: the third, "declarationNum", stands beside orderBillNum and the fourth,
    // "declarationTime", beside orderTime.
    for (const char* caption : {"declarationCount", "delaySettleRisePremium", "declarationNum", "declarationTime"}) {
        auto* label = new Label(bundle.localizedString(QLatin1String(caption)), this);
        label->setLabelFont(Fonts::system(12));
        label->setTextColor(QColor(128, 128, 128));
        captions_.append(label);
    }
    // tag_ is read when the click comes, not when the connection is made, so a reused card reports
    // the row it shows now.
    connect(property_, &QAbstractButton::clicked, this, [this] { emit propertyTapped(tag_); });
    connect(delist_, &QAbstractButton::clicked, this, [this] { emit delistTapped(tag_); });
}

void M6Trade_SettlementInfoCell::matchDataWith(const QVariantMap& row)
{
    // A key missing from the row yields an empty string, which also wipes the text a reused card
    // had from its former row.
    const auto value = [&row](const char* key) { return row.value(QLatin1String(key)).toString(); };
    for (const char* key : {"commodityName", "commodityID", "declarationCount", "orderBillNum", "orderTime"})
        labels_.value(QLatin1String(key))->setText(value(key));
    labels_.value(QStringLiteral("delaySettleRisePremium"))
        ->setText(M6Trade_DeliveryRows::twoDecimals(value("delaySettleRisePremium")));
    // Only "1" picks the buy picture; every other sign, an empty one included, picks the sell
    // picture.
    const QString sign = value("buySign");
    sign_.show(bundle_, sign, QString(), sign == QLatin1String("1") ? QStringLiteral("buy_query") : QStringLiteral("sell_query"));
}

void M6Trade_SettlementInfoCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    sign_.place(10, 8);
    labels_.value(QStringLiteral("commodityName"))->setGeometry(48, 4, w / 2 - 48, 20);
    labels_.value(QStringLiteral("commodityID"))->setGeometry(48, 24, w / 2 - 48, 16);
    // Both buttons are measured from the right edge: at a width of 320 they span 170 to 240 and
    // 250 to 310, while the name stops at 160.
    property_->setGeometry(w - 150, 8, 70, 26);
    delist_->setGeometry(w - 70, 8, 60, 26);
    // Same order as captions_, since one index serves both lists below.
    const QStringList keys{QStringLiteral("declarationCount"), QStringLiteral("delaySettleRisePremium"),
                           QStringLiteral("orderBillNum"), QStringLiteral("orderTime")};
    // Two columns inside margins of 10, filled left to right and then down. At a width of 320 a
    // column is 150, so item 3 (orderTime) has its caption at x 160, y 62 and its value from 222
    // to 306. The second line ends at 80, just inside the row height of 82.
    const int column = (w - 20) / 2;
    for (int i = 0; i < keys.size(); ++i) {
        const int x = 10 + (i % 2) * column;
        const int y = 44 + (i / 2) * 18;
        captions_.at(i)->setGeometry(x, y, 60, 18);
        labels_.value(keys.at(i))->setGeometry(x + 62, y, column - 66, 18);
    }
}

// ---------------------------------------------------------------- the bottom window

// ---------------------------------------------------------------- the panel and its confirmation

M6Trade_DelistView::M6Trade_DelistView(const M6TradeProfile& profile, QWidget* parent)
    : QWidget(parent),
      profile_(profile),
      title_(new Label(this)),
      name_(new Label(this)),
      id_(new Label(this)),
      countCaption_(new Label(profile.module.bundle().localizedString(QStringLiteral("delistCount")), this)),
      count_(new TextField(this)),
      cancel_(new Button(profile.module.bundle().localizedString(QStringLiteral("cancelButtonTitile")), this)),
      confirm_(new Button(profile.module.bundle().localizedString(QStringLiteral("confirmButtonTitile")), this))
{
    title_->setObjectName(QStringLiteral("delistModeTitleLabel"));
    title_->setAlignment(Qt::AlignHCenter);
    title_->setLabelFont(Fonts::boldSystem(16));
    name_->setObjectName(QStringLiteral("commodityNameLabel"));
    id_->setObjectName(QStringLiteral("commodityIDLabel"));
    count_->setObjectName(QStringLiteral("delistCountTextField"));
    count_->setKeyboardType(TextField::KeyboardType::NumberPad);
    // What the field holds is what the trader typed, or the key is refused: "1e400" typed
    // key by key never leaves 1400.
    OrderInputFilter::attach(count_, OrderInputFilter::Field::Quantity);
    cancel_->setObjectName(QStringLiteral("cancelBtn"));
    confirm_->setObjectName(QStringLiteral("confirmBtn"));
    cancel_->setBackgroundColor(QColor(179, 179, 179));
    confirm_->setBackgroundColor(kRed);
    cancel_->setTitleColor(Qt::white);
    confirm_->setTitleColor(Qt::white);
    connect(cancel_, &QAbstractButton::clicked, this, [this] { cancelBtnClick(); });
    connect(confirm_, &QAbstractButton::clicked, this, [this] { confirmBtnClick(); });
    // Registered on the whole panel, with the confirm button as the one to submit.
    FormKeys::setSubmit(this, confirm_);
    connect(count_, &TextField::didEndEditing, this, [this] { recoverViewFrame(); });
}

// Null means the input may go on. The caller tests isNull(), so a message that is empty but not
// null would still stop the confirmation.
QString M6Trade_DelistView::checkSafety() const
{
    // The servlet judges the quantity; only an empty one is stopped here.
    return count_->text().isEmpty() ? profile_.module.bundle().localizedString(QStringLiteral("inPutDelistCount")) : QString();
}

// Either shows the check's message and stops, leaving the panel open with its input, or gives up
// the field's focus and hands over to confirmBlock. Nothing is sent from here; the page decides
// what follows.
void M6Trade_DelistView::confirmBtnClick()
{
    const QString message = checkSafety();
    if (!message.isNull()) {
        // The check takes the module's road: a refusal that comes meanwhile waits for the
        // trader to close it, and the check tapped again is not stacked. It is shown over the
        // bottom sheet while that stands.
        const Bundle bundle = profile_.module.bundle();
        const QString title = bundle.localizedString(QStringLiteral("promptInfo"));
        const QString button = bundle.localizedString(QStringLiteral("confirmButtonTitile"));
        // The factory captures copies of the strings and not the panel, so it does not depend on
        // the panel still existing when it runs. The window is read from a QPointer and is null
        // once that window is destroyed.
        ModuleAlerts::present(
            profile_.module.moduleKey(), AlertCause::repeating(QStringLiteral("form check")),
            [title, message, button] {
                auto* alert = new AlertController(title, message);
                alert->addAction(button, AlertAction::Style::Cancel);
                return alert;
            },
            weakBottomWindowVC.data());
        return;
    }
    recoverViewFrame();
    // Calling an empty std::function throws, so a panel whose owner set no block does nothing
    // here.
    if (confirmBlock) confirmBlock();
}

// Ends editing first, because the block set by the page hides the window the panel sits in.
void M6Trade_DelistView::cancelBtnClick()
{
    InputViews::endEditing(this);
    if (cancelBlock) cancelBlock();
}

// Reached both from confirmBtnClick and from the field's didEndEditing. The focus check makes it a
// no-op once the field has already lost focus.
void M6Trade_DelistView::recoverViewFrame()
{
    if (InputViews::isFirstResponder(count_)) InputViews::resignFirstResponder(count_);
}

void M6Trade_DelistView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    title_->setGeometry(0, 12, w, 24);
    name_->setGeometry(20, 48, w / 2 - 20, 24);
    id_->setGeometry(w / 2, 48, w / 2 - 20, 24);
    countCaption_->setGeometry(20, 84, 80, 32);
    count_->setGeometry(100, 84, w - 120, 32);
    // The confirm button takes the odd pixel, so the two always fill the width: 321 splits into
    // 160 and 161. At the panel's height of 200 they start at 150, below the field that ends at
    // 116.
    cancel_->setGeometry(0, height() - 50, w / 2, 50);
    confirm_->setGeometry(w / 2, height() - 50, w - w / 2, 50);
}

M6Trade_DelistAffirmView::M6Trade_DelistAffirmView(const M6TradeProfile& profile, QWidget* parent)
    : QWidget(parent),
      name_(new Label(this)),
      id_(new Label(this)),
      countCaption_(new Label(profile.module.bundle().localizedString(QStringLiteral("delistCount")), this)),
      count_(new Label(this))
{
    name_->setObjectName(QStringLiteral("commodityNameLabel"));
    id_->setObjectName(QStringLiteral("commodityIDLabel"));
    count_->setObjectName(QStringLiteral("countLabel"));
}

// Two lines of 25 fill kHeight exactly; a further line needs that constant raised as well, since
// the sheet is given it as the content height.
void M6Trade_DelistAffirmView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    name_->setGeometry(20, 0, w / 2 - 20, 25);
    id_->setGeometry(w / 2, 0, w / 2 - 20, 25);
    countCaption_->setGeometry(20, 25, 80, 25);
    count_->setGeometry(100, 25, w - 120, 25);
}

// ---------------------------------------------------------------- the page

M6Trade_SettlementInfoVC::M6Trade_SettlementInfoVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_DeliveryScreen(std::move(profile), parent), table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("settlementInfoTableView"));
}

// The table is a child widget and is destroyed only in the QWidget base destructor, after this
// class's part is gone. Clearing the data source first keeps it from calling back into a page that
// no longer exists.
M6Trade_SettlementInfoVC::~M6Trade_SettlementInfoVC()
{
    table_->setDataSource(nullptr);
}

void M6Trade_SettlementInfoVC::viewDidLoad()
{
    M6Trade_DeliveryScreen::viewDidLoad();
    // The page becomes the data source before the list is set up, so a table asked for its rows
    // from then on has someone to answer.
    table_->setDataSource(this);
    setUpList(table_);
}

void M6Trade_SettlementInfoVC::query()
{
    send<M6Trade_SettlementInfoResponseVO>(
        sessionRequest<M6Trade_SettlementInfoRequestVO>(QStringLiteral("SettlementInfoRequestVO")),
        [this](const std::shared_ptr<M6Trade_SettlementInfoResponseVO>& reply) { reloadSettlementInfoDataWith(*reply); },
        [this] { endRefreshing(); });
    showActivityIndicatorView();
}

// Replaces all rows at once. A reply with no result list counts as an empty one, so old offers do
// not stay on screen. rows_ must be set before reloadData, as the section count and the cells are
// read from it.
void M6Trade_SettlementInfoVC::reloadSettlementInfoDataWith(const M6Trade_SettlementInfoResponseVO& reply)
{
    rows_ = M6Trade_DeliveryRows::offerRows(reply.resultList ? reply.resultList->recs : M6Trade_DeliveryRows::Offers{},
                                            [this](const QString& id) { return getCommodityNameWithCommodityID(id); });
    showRowCount(rows_.size());
    table_->reloadData();
}

// Each offer is a section with a single row, hence the section and not the row is the index into
// rows_.
QWidget* M6Trade_SettlementInfoVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<M6Trade_SettlementInfoCell*>(table->dequeueReusableCell(QStringLiteral("settlementInfoCell")));
    if (!cell) {
        cell = new M6Trade_SettlementInfoCell(profile().module.bundle());
        // Connected only when the card is created: a dequeued card keeps its connections, and
        // connecting again would run the handler twice for one tap.
        connect(cell, &M6Trade_SettlementInfoCell::propertyTapped, this, [this](int tag) { buttonShowPropertyClick(tag); });
        connect(cell, &M6Trade_SettlementInfoCell::delistTapped, this, [this](int tag) { buttonDelistClick(tag); });
    }
    // Set on each pass, because a reused card still carries the tag of the row it showed before.
    cell->setTag(indexPath.section);
    cell->matchDataWith(rows_.at(indexPath.section));
    return cell;
}

void M6Trade_SettlementInfoVC::buttonShowPropertyClick(int tag)
{
    // Tags are checked against the current rows: after a reload to 3 rows, a tap with tag 4 is
    // ignored, as is the -1 of a card never given a tag.
    if (tag < 0 || tag >= rows_.size()) return;
    queryOrderProperties(rows_.at(tag).value(QStringLiteral("orderBillNum")).toString());
}

// Keeps a copy of the row and not its index, so a reload that reorders or shortens rows_ does not
// change which offer is being delisted. On a bad tag the former choice stays.
bool M6Trade_SettlementInfoVC::setDelisting(int tag)
{
    if (tag < 0 || tag >= rows_.size()) return false;
    delisting_ = rows_.at(tag);
    return true;
}

void M6Trade_SettlementInfoVC::buttonDelistClick(int tag)
{
    if (isSubmissionInFlight()) return;   // one delisting at a time
    if (!setDelisting(tag)) return;
    // The offer is already stored in delisting_ when the status arrives, so the reply only has to
    // supply the mode. A reply without a result passes an empty status, which leads to mode "1".
    send<M6Trade_SettlementStatusQueryResponseVO>(
        sessionRequest<M6Trade_SettlementStatusQueryRequestVO>(QStringLiteral("SettlementStatusQueryRequestVO")),
        [this](const std::shared_ptr<M6Trade_SettlementStatusQueryResponseVO>& reply) {
            showBottomDelistViewWithStatus(reply->result ? reply->result->settlementStatus : QString());
        },
        [this] { endRefreshing(); });
    showActivityIndicatorView();
}

QString M6Trade_SettlementInfoVC::delistModeForStatus(const QString& settlementStatus)
{
    return settlementStatus == QLatin1String("4") ? QStringLiteral("2") : QStringLiteral("1");
}

void M6Trade_SettlementInfoVC::showBottomDelistViewWithStatus(const QString& settlementStatus)
{
    // Stored before the panel opens and used again when the sheet is confirmed; the title below is
    // derived from it, never the other way round.
    delistMode_ = delistModeForStatus(settlementStatus);
    const QString title = text(delistMode_ == QLatin1String("2") ? QStringLiteral("neutralBunkerDelist")
                                                                   : QStringLiteral("settlementDeclarationDelist"));
    // The module's own window class when it registers one.
    const bool named = !profile().bottomWindow.identifier.isEmpty();
    // A non-empty identifier switches both names to the profile's pair; the storyboard and
    // identifier are never mixed from the two sources.
    const QString storyboard = named ? profile().bottomWindow.storyboard
                                     : profile().module.className(QStringLiteral("BottomWindowStoryboard"));
    const QString identifier = named ? profile().bottomWindow.identifier
                                     : profile().module.className(QStringLiteral("BottomWindowVC"));
    // Falls back to a plain bottom window in two cases: nothing is registered under that pair, or
    // what is registered is of another class and the cast gives null.
    auto* window = Storyboard::contains(storyboard, identifier)
                       ? qobject_cast<M6Trade_BottomWindowVC*>(Storyboard::instantiate(storyboard, identifier))
                       : nullptr;
    if (!window) window = new M6Trade_BottomWindowVC;
    window->followSessionOf(profile().module);
    MainWindow* main = MainWindow::keyWindow();
    // Prefers the root controller of the key window, so the sheet is not tied to this page; the
    // page presents it itself when there is no such controller.
    ViewController* presenter = main && main->rootViewController() ? main->rootViewController() : this;
    presenter->presentViewController(window, false);
    auto* panel = new M6Trade_DelistView(profile());
    // The panel needs its window to show the empty-quantity alert over it.
    panel->weakBottomWindowVC = window;
    panel->delistModeTitleLabel()->setText(title);
    panel->commodityNameLabel()->setText(delisting_.value(QStringLiteral("commodityName")).toString());
    panel->commodityIDLabel()->setText(delisting_.value(QStringLiteral("commodityID")).toString());
    window->initBottomWindowWith(panel, M6Trade_DelistView::kHeight);
    // The window is presented from outside the page and may outlive it, so the block holds the
    // page weakly.
    QPointer<M6Trade_SettlementInfoVC> page(this);
    panel->confirmBlock = [page] {
        if (page) page->showDelistAffirmView();
    };
    // The window holds the panel and the panel holds this block; a weak pointer avoids using a
    // window already destroyed.
    QPointer<M6Trade_BottomWindowVC> weakWindow(window);
    panel->cancelBlock = [weakWindow] {
        if (weakWindow) weakWindow->hideBottomWindow({});
    };
    window_ = window;
    panel_ = panel;
}

void M6Trade_SettlementInfoVC::showDelistAffirmView()
{
    // Both are QPointers and turn null when their object is destroyed, so a late call after the
    // window closed does nothing.
    if (!window_ || !panel_) return;
    auto* affirm = new M6Trade_DelistAffirmView(profile());
    affirm->commodityNameLabel()->setText(delisting_.value(QStringLiteral("commodityName")).toString());
    affirm->commodityIDLabel()->setText(delisting_.value(QStringLiteral("commodityID")).toString());
    // A snapshot for display. The request takes its quantity from the field itself when the sheet
    // is confirmed.
    affirm->countLabel()->setText(panel_->delistCountTextField()->text());
    auto* sheet = new M6Trade_CustomAlertVC(profile());
    sheet->setModalPresentationStyle(PresentationStyle::Custom);
    window_->presentViewController(sheet, false);
    sheet->loadViewIfNeeded();
    // The sheet's title is the panel's localised title followed by the suffix.
    sheet->initBaseViewWithTitle(QStringLiteral("%1确认").arg(panel_->delistModeTitleLabel()->text()),
                                 text(QStringLiteral("confirmButtonTitile")), kRed,
                                 text(QStringLiteral("cancelButtonTitile")), affirm, M6Trade_DelistAffirmView::kHeight);
    QPointer<M6Trade_DelistView> panel(panel_);
    // The bottom window stays open under the sheet, so cancelling returns the trader to the
    // quantity field with its text intact.
    sheet->cancelBlock = [panel] {
        if (panel) InputViews::becomeFirstResponder(panel->delistCountTextField());
    };
    QPointer<M6Trade_SettlementInfoVC> page(this);
    QPointer<M6Trade_CustomAlertVC> weakSheet(sheet);
    QPointer<M6Trade_BottomWindowVC> weakWindow(window_);
    // Nothing is sent unless page, panel and window all still exist. The sheet is dismissed first
    // because it is presented on the window.
    sheet->confirmBlock = [page, panel, weakSheet, weakWindow] {
        if (!page || !panel) return;
        // What goes out is taken now: the panel goes with its window.
        const QString mode = page->delistMode_;
        const QString number = page->delisting_.value(QStringLiteral("orderBillNum")).toString();
        const QString count = panel->delistCountTextField()->text();
        if (weakSheet) weakSheet->dismissViewController(false);
        if (!weakWindow) return;
        // Sending waits for the window's dismissal to complete. The completion carries the values
        // by copy and checks the page again, since it may have gone meanwhile.
        weakWindow->dismissViewController(false, [page, mode, number, count] {
            if (page) page->sendDelist(mode, number, count);
        });
    };
    sheet_ = sheet;
}

// The quantity travels as the text typed, with no conversion here. The query passed along reloads
// the list, so that it can show the offers as they stand after the delisting.
void M6Trade_SettlementInfoVC::sendDelist(const QString& mode, const QString& orderNum, const QString& count)
{
    auto request = sessionRequest<M6Trade_DeclarationDelistRequestVO>(QStringLiteral("DeclarationDelistRequestVO"));
    request->delistMode = mode;
    request->delistedOrderNum = orderNum;
    request->delistCount = count;
    sendSubmission<M6Trade_DeclarationDelistResponseVO>(request, QStringLiteral("delistOrderSuccess"), [this] { query(); });
}

} // namespace qorv
