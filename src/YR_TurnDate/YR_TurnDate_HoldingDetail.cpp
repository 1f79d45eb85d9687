/*
 * Shows the turn-date holding list and closes a single holding from it. A tap on a card's button
 * sets openHoldingID_, and the table then gives that section a second row carrying the one shared
 * form. The order button checks the entry with YR_TurnDateCloseRules and raises a confirmation
 * sheet; confirming fills the request by the same rules and sends it through lock_. The answer can
 * arrive after the page has gone, so it is handled with a copied profile and a page pointer that
 * may be null.
 */
#include "YR_TurnDate/YR_TurnDate_HoldingDetail.h"

#include "HttpTrade/QorvLog.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/Figure.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/TradeValidatorRules.h"
#include "YR_TurnDate/YR_TurnDate_Profile.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "platform/Format.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

namespace qorv {

namespace {

// The colours follow the side of the holding, not of the closing order: a buy holding gets the
// blue button although it is closed by selling.
const QColor kBuyBlue(70, 145, 241);
const QColor kSellRed(231, 47, 46);
// Used for the row height and for the form's own geometry, so the two stay equal. The lowest
// controls end at 70 + 32 = 102.
constexpr int kFormHeight = 128;

// Anything but "1" counts as an earlier day, a missing flag included.
bool isToday(const M3Trade_HoldPositionByPriceRepRecVO& holding)
{
    return holding.stringValue(QStringLiteral("T_F")) == QLatin1String("1");
}

// False means either a sell or a side that does not read, so callers that act on it test sideReads
// first.
bool isBuyHolding(const M3Trade_HoldPositionByPriceRepRecVO& holding)
{
    return holding.bsFlag == QLatin1String("1");
}

bool sideReads(const M3Trade_HoldPositionByPriceRepRecVO& holding)
{
    return holding.bsFlag == QLatin1String("1") || holding.bsFlag == QLatin1String("2");
}

// This number identifies a holding across replies, whose order may change. An empty one cannot be
// opened, because an empty openHoldingID_ stands for no open form.
QString holdingNumber(const M3Trade_HoldPositionByPriceRepRecVO& holding)
{
    return holding.stringValue(QStringLiteral("H_N"));
}

// The row that shows the form: it hands the form back to the screen before it goes, as
// the table discards rows it no longer shows.
class FormRow : public QWidget {
public:
    FormRow(QWidget* form, QWidget* owner) : form_(form), owner_(owner) {}
    // A QWidget deletes its children, so the form has to leave before the base destructor runs. If
    // a newer row has already taken the form, its parent is no longer this row and it is left
    // alone. With the owner gone there is nobody to return it to.
    ~FormRow() override
    {
        if (form_ && form_->parentWidget() == this && owner_) {
            form_->hide();
            form_->setParent(owner_);
        }
    }

private:
    // Guarded pointers, as the table may discard a row after the form or the screen has been
    // destroyed.
    QPointer<QWidget> form_;
    QPointer<QWidget> owner_;
};

} // namespace

// ---------------------------------------------------------------- rules

namespace YR_TurnDateCloseRules {

// Returns message keys in display order: at most one for the price, then one for the quantity.
// With limits "10.00" and "20.00", price "25" and quantity "0" give tfPriceIsError and
// tfQuantityIsNil. The tick is tested only once the price is within the limits.
QStringList failures(const QString& price, const QString& quantity, const QString& downLim, const QString& upLim,
                     const QString& tick)
{
    QStringList out;
    // Digits past the range of a double are no price, like a word: never a NaN that passes
    // both limits.
    const std::optional<double> typed = AmountFormat::typedNumber(price);
    // The 0.0 is a filler that is not judged as a price: an entry that does not read is refused by
    // the !typed test below.
    const double p = typed.value_or(0.0);
    // Limits that do not read bound nothing: every comparison with NaN is false, so the
    // price is refused rather than let through.
    const Figure low = Figure::read(downLim), high = Figure::read(upLim);
    // Both limits are inclusive, so a price of 20 passes an upper limit of 20. The known() tests
    // come before value() is read.
    if (!TradeValidatorRules::isDoubleValue(price) || !typed || !low.known() || !high.known() || p < low.value() ||
        p > high.value())
        out << QStringLiteral("tfPriceIsError");
    else if (!TradeValidatorRules::canFirstNumberTimesSecondNumber(p, AmountFormat::readNumber(tick)))
        out << QStringLiteral("tfPriceIsErrorWithSpread");
    // not a reply figure: typed entry
    if (quantity.isEmpty() || quantity.toLongLong() == 0) out << QStringLiteral("tfQuantityIsNil");
    // Quantity text that is no whole number, or too large for 64 bits, converts to 0 and so was
    // reported like an empty field. An empty list lets the order go on.
    return out;
}

// Fills the order fields that depend on the holding and the entry; the session part is set by the
// caller. A buy of today gives bsFlag 2, orderType 2 and timeFlag 1; a sell of an earlier day
// gives 1, 3 and 2. orderType and timeFlag both follow the same day test and must change together.
void fill(YR_TurnDateOrderSubmitNoRequestVO& r, const M3Trade_HoldPositionByPriceRepRecVO& holding, const QString& price,
          const QString& quantity)
{
    const bool today = isToday(holding);
    // Only a holding whose side reads is offered its close (sideReads); a buy closes by selling.
    r.bsFlag = isBuyHolding(holding) ? QStringLiteral("2") : QStringLiteral("1");
    r.commodityID = holding.commodityID;
    r.orderPrice = price;
    r.orderQuantitiy = quantity;
    r.orderType = today ? QStringLiteral("2") : QStringLiteral("3");
    r.transferMethod = QStringLiteral("2");
    r.timeFlag = today ? QStringLiteral("1") : QStringLiteral("2");
    r.holdingNO = holdingNumber(holding);
    r.specialOrder = QStringLiteral("0");
}

// Gives the localisation key of the close button, named after the closing side: a buy of today
// gives rotSell, an earlier sell turnBuy. An empty key means no close is offered, and the card
// hides its button.
QString closeTitleKey(const M3Trade_HoldPositionByPriceRepRecVO& holding)
{
    if (!sideReads(holding)) return QString();
    const bool buy = isBuyHolding(holding);
    if (isToday(holding)) return buy ? QStringLiteral("rotSell") : QStringLiteral("rotBuy");
    return buy ? QStringLiteral("turnSell") : QStringLiteral("turnBuy");
}

// Limits "10" and "20" with "5" held give "参考：10.00-20.00", "范围：1-5" and a preset quantity of 5.
FormLimits formLimits(const QString& downLim, const QString& upLim, const QString& held)
{
    FormLimits out;
    // One limit that does not read leaves no range ("参考：---20.00" would read as a negative limit).
    const Figure low = Figure::read(downLim), high = Figure::read(upLim);
    out.priceText = low.known() && high.known()
                        ? QStringLiteral("参考：%1-%2").arg(low.fixedText(2), high.fixedText(2))
                        : QStringLiteral("参考：--");
    // The range text and the preset are read separately. A held figure that yields no whole
    // quantity leaves the field empty, and the check then asks for a quantity.
    const bool reads = Figure::readSent(held).known();
    out.quantityText = reads ? QStringLiteral("范围：1-%1").arg(held.trimmed()) : QStringLiteral("范围：--");
    // The field is preset with the whole number held ("1,200" presets 1200): the range
    // shows the centre's text, the field holds what an order can carry.
    out.quantity = FieldFigure::quantity(held).value_or(QString());
    return out;
}

} // namespace YR_TurnDateCloseRules

// ---------------------------------------------------------------- form

YR_TurnDate_CloseForm::YR_TurnDate_CloseForm(const Bundle& bundle, QWidget* parent) : QWidget(parent)
{
    // Only builds the controls, all owned by the form. Their places come from resizeEvent, and the
    // limits, button title and colour from the screen's initOrderView, once per opened holding.
    setObjectName(QStringLiteral("orderView"));
    View::setBackgroundColor(this, Qt::white);
    reference_ = new Label(this);
    reference_->setObjectName(QStringLiteral("canKaoPriceLabel"));
    range_ = new Label(this);
    range_->setObjectName(QStringLiteral("canKaoQuotationLabel"));
    priceCaption_ = new Label(bundle.localizedString(QStringLiteral("commodityPrice")), this);
    quantityCaption_ = new Label(bundle.localizedString(QStringLiteral("commodityQuantity")), this);
    price_ = new TextField(this);
    price_->setObjectName(QStringLiteral("quotationPriceTextField"));
    price_->setKeyboardType(TextField::KeyboardType::DecimalPad);
    OrderInputFilter::attach(price_, OrderInputFilter::Field::Price);
    quantity_ = new TextField(this);
    quantity_->setObjectName(QStringLiteral("quotationTextField"));
    quantity_->setKeyboardType(TextField::KeyboardType::NumberPad);
    // Whole lots, one digit at a time, never a leading 0.
    OrderInputFilter::attach(quantity_, OrderInputFilter::Field::WholeQuantity);
    order_ = new Button(this);
    order_->setObjectName(QStringLiteral("orderButton"));
    order_->setTitleColor(Qt::white);
}

// Driven by the screen's lock. The fields turn read-only instead of disabled, and their text is
// left as it is.
void YR_TurnDate_CloseForm::setLocked(bool locked)
{
    price_->setReadOnly(locked);
    quantity_->setReadOnly(locked);
    order_->setEnabled(!locked);
}

// Lays the form out in three lines from its width. At 390 the quantity field spans 80 to 235 and
// the button 245 to 380, in line with the right edge of the price field.
void YR_TurnDate_CloseForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    reference_->setGeometry(10, 6, w / 2 - 10, 20);
    range_->setGeometry(w / 2, 6, w / 2 - 10, 20);
    priceCaption_->setGeometry(10, 32, 70, 32);
    price_->setGeometry(80, 32, w - 90, 32);
    quantityCaption_->setGeometry(10, 70, 70, 32);
    quantity_->setGeometry(80, 70, w / 2 - 40, 32);
    order_->setGeometry(w / 2 + 50, 70, w / 2 - 60, 32);
}

// ---------------------------------------------------------------- sheet

YR_TurnDateAlertViewController::YR_TurnDateAlertViewController(const QString& title, const UtilAlertDemoList& rows,
                                                               const QString& cancelTitle, const QString& confirmTitle,
                                                               const QColor& colour, Block okBlock, QWidget* parent)
    : UtilTradeOrderAlertViewController(Layout::OneColumn, title, rows, cancelTitle, nullptr, confirmTitle, colour,
                                        std::move(okBlock), parent)
{
    // The base is given no cancel block, so cancelling calls nothing on the screen; confirming
    // runs okBlock.
    setObjectName(QStringLiteral("YR_TurnDateAlertViewController"));
}

// ---------------------------------------------------------------- screen

YR_TurnDateHoldingDetailVC::YR_TurnDateHoldingDetailVC(QWidget* parent)
    : M3Trade_HoldingDetailVC(turnDateProfile(), parent)
{
    // One form serves the whole list. It starts as a hidden child of the screen and is moved into
    // a row while a holding is open.
    form_ = new YR_TurnDate_CloseForm(profile().module.bundle(), this);
    form_->hide();
    lock_.setOnChange([this](bool locked) {
        if (form_) form_->setLocked(locked);
    });
    connect(form_->orderButton(), &QAbstractButton::clicked, this, [this] { orderButtonClick(); });
    FormKeys::setSubmit(this, form_->orderButton());
}

YR_TurnDateHoldingDetailVC::~YR_TurnDateHoldingDetailVC()
{
    // The handler captures this screen, so it is removed before the members it touches are torn
    // down.
    lock_.setOnChange({});
    // The sheet is presented by the window's root controller, not by this screen, so it has to be
    // dismissed here. deleteLater lets it finish an event it may be handling.
    if (sheet_) sheet_->deleteLater();
}

// Searches by number at each call instead of keeping an index or pointer, since a reply can
// replace or reorder the list. Null means that no form is open or the holding has gone.
std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO> YR_TurnDateHoldingDetailVC::openHolding() const
{
    if (openHoldingID_.isEmpty()) return nullptr;
    for (const auto& h : holdings())
        if (holdingNumber(*h) == openHoldingID_) return h;
    return nullptr;
}

std::shared_ptr<const M3Trade_CommodityQueryRepRecVO> YR_TurnDateHoldingDetailVC::commodityOf(const QString& id) const
{
    std::shared_ptr<const M3Trade_CommodityQueryRepRecVO> found;
    const auto commodities = memory()->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
    // No commodity list yet gives null, just as an unlisted ID does.
    if (!commodities) return found;
    // The last listed entry of the ID counts.
    for (const auto& r : *commodities)
        if (auto c = std::dynamic_pointer_cast<const M3Trade_CommodityQueryRepRecVO>(r); c && c->commodityID == id)
            found = c;
    return found;
}

// Takes the form out of its table row and hides it. Call it before the table reloads, or the
// form's fate hangs on the row's destructor.
void YR_TurnDateHoldingDetailVC::parkForm()
{
    if (form_ && form_->parentWidget() != this) {
        form_->hide();
        form_->setParent(this);
    }
    if (form_) form_->hide();
}

// Clears texts only. The button keeps its old title and colour until initOrderView sets them for
// the next holding.
void YR_TurnDateHoldingDetailVC::cleanOrderView()
{
    if (!form_) return;
    form_->quotationPriceTextField()->clear();
    form_->quotationTextField()->clear();
    form_->canKaoPriceLabel()->setText(QString());
    form_->canKaoQuotationLabel()->setText(QString());
}

// Expects holdings() to contain the new list already, because openHolding searches it.
void YR_TurnDateHoldingDetailVC::holdingsReplaced()
{
    parkForm();
    // The form stays with its holding wherever the reply puts it; a holding gone closes it.
    if (!openHoldingID_.isEmpty() && !openHolding() && !lock_.isLocked()) {
        // While a close is out this is skipped and the ID is kept; confirming the success message
        // or a later reply clears it.
        openHoldingID_.clear();
        cleanOrderView();
    }
}

// Toggles the form: a tap on the open holding closes it, a tap on another moves it there with the
// old entry cleared. The tag is a section index, so one left over from a longer list is ignored,
// as are taps during a running close.
void YR_TurnDateHoldingDetailVC::cellSellOrTurnButtonClick(int tag)
{
    if (tag < 0 || tag >= holdings().size() || lock_.isLocked() || !sideReads(*holdings().at(tag))) return;
    const QString number = holdingNumber(*holdings().at(tag));
    parkForm();
    cleanOrderView();
    if (number == openHoldingID_) {
        openHoldingID_.clear();
    } else {
        openHoldingID_ = number;
        initOrderView(*holdings().at(tag));
    }
    // The reload asks for the row counts again, so openHoldingID_ must be settled by now.
    gridView()->reloadData();
}

// Needs cleaned fields. The price is left for the trader to type, and for an unlisted commodity
// the limits and quantity stay empty too.
void YR_TurnDateHoldingDetailVC::initOrderView(const M3Trade_HoldPositionByPriceRepRecVO& holding)
{
    const QColor colour = isBuyHolding(holding) ? kBuyBlue : kSellRed;
    form_->orderButton()->setBackgroundColor(colour);
    form_->orderButton()->setTitle(text(YR_TurnDateCloseRules::closeTitleKey(holding)));
    if (const auto info = commodityOf(holding.commodityID)) {
        const auto limits = YR_TurnDateCloseRules::formLimits(info->downLim, info->upLim, holding.quantity);
        form_->canKaoPriceLabel()->setText(limits.priceText);
        form_->canKaoQuotationLabel()->setText(limits.quantityText);
        form_->quotationTextField()->setText(limits.quantity);
    }
}

// The bounds are tested first, so a section the list does not have counts as closed instead of
// reading past the end.
bool YR_TurnDateHoldingDetailVC::isOpenSection(int section) const
{
    return !openHoldingID_.isEmpty() && section >= 0 && section < holdings().size() &&
           holdingNumber(*holdings().at(section)) == openHoldingID_;
}

// Row 0 is the card; row 1 exists only under the open holding and carries the form.
int YR_TurnDateHoldingDetailVC::numberOfRowsInSection(TableView*, int section)
{
    return isOpenSection(section) ? 2 : 1;
}

QWidget* YR_TurnDateHoldingDetailVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // Before the table has been laid out its width is 0, and 390 stands in.
    const int width = table->width() > 0 ? table->width() : 390;
    if (indexPath.row == 1) {
        // The form's row: a holder of its own each time; the form itself stays the screen's.
        auto* holder = new FormRow(form_, this);
        holder->resize(width, kFormHeight);
        if (form_) {
            // This also pulls the form out of an older row, whose destructor then sees a different
            // parent and leaves it alone.
            form_->setParent(holder);
            form_->setGeometry(0, 0, width, kFormHeight);
            // Changing a widget's parent hides it in Qt, so it must be shown again.
            form_->show();
        }
        return holder;
    }
    QWidget* card = M3Trade_HoldingDetailVC::cellForRowAtIndexPath(table, indexPath);
    if (!card || indexPath.section >= holdings().size()) return card;
    const auto& holding = *holdings().at(indexPath.section);
    // A card that already has the button keeps it. Adding one at each pass would stack buttons and
    // connect the click again.
    auto* close = card->findChild<Button*>(QStringLiteral("sellButton"), Qt::FindDirectChildrenOnly);
    if (!close) {
        close = new Button(card);
        close->setObjectName(QStringLiteral("sellButton"));
        close->setTitleColor(Qt::white);
        // not a reply figure: widget tag
        connect(close, &QAbstractButton::clicked, this, [this, close] { cellSellOrTurnButtonClick(close->property("tag").toInt()); });
    }
    // The click reads the tag when it happens, so renewing it here is enough when a card serves
    // another section.
    close->setProperty("tag", indexPath.section);
    const QString title = YR_TurnDateCloseRules::closeTitleKey(holding);
    close->setVisible(!title.isEmpty());
    close->setTitle(title.isEmpty() ? QString() : text(title));
    close->setBackgroundColor(isBuyHolding(holding) ? kBuyBlue : kSellRed);
    // At width 390 the button starts at 276 and ends at 340.
    close->setGeometry(width - 44 - 70, 10, 64, 26);
    // Keeps the button above the card's other children, which could otherwise cover it and take
    // its clicks.
    close->raise();
    return card;
}

// Row 1 must match the height given to the form in cellForRowAtIndexPath; cards keep the height of
// the template.
qreal YR_TurnDateHoldingDetailVC::heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    if (indexPath.row == 1) return kFormHeight;
    return M3Trade_HoldingDetailVC::heightForRowAtIndexPath(table, indexPath);
}

// Checks the entry and asks for confirmation. Nothing is sent from here: submitOrderHolding runs
// when the sheet is confirmed.
void YR_TurnDateHoldingDetailVC::orderButtonClick()
{
    const auto holding = openHolding();
    if (!holding || !form_ || lock_.isLocked()) return;
    const auto info = commodityOf(holding->commodityID);
    // A holding whose commodity is not listed has no limits: every price is outside them.
    const QStringList failed = YR_TurnDateCloseRules::failures(
        form_->quotationPriceTextField()->text(), form_->quotationTextField()->text(), info ? info->downLim : QString(),
        info ? info->upLim : QString(), info ? info->spreadPrice : QString());
    if (!failed.isEmpty()) {
        QStringList lines;
        // One line per key, so a wrong price and a missing quantity are told in one message.
        for (const QString& key : failed) lines << text(key);
        // The form's check takes the module's road: a refusal that comes meanwhile waits for
        // the trader to close it, and the check tapped again is not stacked.
        M3Trade_Tools(profile()).showMessage(AlertCause::repeating(QStringLiteral("form check")),
                                             lines.join(QLatin1Char('\n')));
        return;
    }
    // The button's title, such as the text for rotSell, serves as the sheet's heading and as its
    // confirm button.
    const QString action = form_->orderButton()->title();
    // info needs no null test here: an unlisted commodity has failed the price check and returned
    // above.
    const UtilAlertDemoList rows{{text(QStringLiteral("commodityName")), info->commodityName},
                                 {text(QStringLiteral("commodityPrice")),
                                  AmountFormat::confirmedPrice(form_->quotationPriceTextField()->text())},
                                 {text(QStringLiteral("commodityQuantity")), form_->quotationTextField()->text()},
                                 {text(QStringLiteral("holdingNumber")), holdingNumber(*holding)}};
    QPointer<YR_TurnDateHoldingDetailVC> self(this);
    auto* sheet = new YR_TurnDateAlertViewController(QStringLiteral("%1确认").arg(action), rows,
                                                     text(QStringLiteral("cancelButtonTitile")), action,
                                                     isBuyHolding(*holding) ? kBuyBlue : kSellRed, [self] {
                                                         if (self) self->submitOrderHolding();
                                                     });
    ConfirmationSession::bind(sheet, profile().module);
    sheet_ = sheet;
    MainWindow* window = MainWindow::keyWindow();
    // Without a window or a root controller nobody can show the sheet, so it is discarded and no
    // order goes out.
    if (ViewController* root = window ? window->rootViewController() : nullptr) root->presentViewController(sheet, false);
    else sheet->deleteLater();
}

// Looks the holding up afresh, since a reply may have replaced the list while the sheet was open.
// If the holding or the connection is gone, nothing is sent.
void YR_TurnDateHoldingDetailVC::submitOrderHolding()
{
    const auto holding = openHolding();
    const auto http = memory()->httpTrade();
    if (!holding || !form_ || !http) return;
    auto request = sessionRequest<YR_TurnDateOrderSubmitNoRequestVO>(QStringLiteral("OrderSubmitNoRequestVO"));
    YR_TurnDateCloseRules::fill(*request, *holding, form_->quotationPriceTextField()->text(),
                                form_->quotationTextField()->text());
    // Copied for the reply handler, which may run when the page no longer exists and so must not
    // capture this.
    const M3TradeProfile profile = this->profile();
    const QString sender = objectName();
    // The trader may leave the page while the close is out: its outcome is still told.
    lock_.sendOutliving<YR_TurnDateOrderSubmitNoResponseVO>(
        *http, std::shared_ptr<const YR_TurnDateOrderSubmitNoRequestVO>(std::move(request)), this,
        std::function<void(TypedReply<YR_TurnDateOrderSubmitNoResponseVO>, YR_TurnDateHoldingDetailVC*)>(
            [profile, sender](TypedReply<YR_TurnDateOrderSubmitNoResponseVO> reply, YR_TurnDateHoldingDetailVC* page) {
                if (page) page->hideActivityIndicatorView();
                const M3Trade_Tools tools(profile);
                // This branch is for a request that brought no usable reply; a reply that refuses
                // the close is dealt with in closeAnswered.
                if (!reply.ok()) {
                    const QString message = HttpTrade::errorTextForCode(reply.error->code);
                    QORV_LOG_ERROR("%@ 发生错误 = %@", sender, message);
                    // The server may have closed the holding: the form (while it is there)
                    // forgets the quantity (no retry from it), and the holdings and orders
                    // look again.
                    const QPointer<YR_TurnDateHoldingDetailVC> self(page);
                    // Prepared while the page pointer is at hand and run later, from the last
                    // callback below.
                    const auto post = LostAnswer::postRequery(
                        profile.module, profile.module.notificationName(QStringLiteral("broadcast_order")), page);
                    // True means the callbacks have dealt with the error, message included.
                    // Otherwise processNSError tells it, so the trader does not get both.
                    const bool lost = LostAnswer::handle(
                        *reply.error, profile.module,
                        {sender, [self] {
                             if (self && self->form_) self->form_->quotationTextField()->clear();
                         },
                         [tools](const QString& text) { tools.showMessage(AlertCause::outcome(), text); },
                         [self, post] {
                             // The notification goes out even when the page has gone; only the
                             // page's own query depends on it.
                             post();
                             if (self) self->query();
                         }});
                    if (!lost) tools.processNSError(AlertCause::outcome(), &*reply.error, message);
                    return;
                }
                closeAnswered(profile, page, reply.reply.get(), reply->result.get());
            }),
        // The quantity goes: the holding may be closed already.
        [this] {
            if (form_) form_->quotationTextField()->clear();
        });
    // Taken down again at the top of the reply handler, for success and failure alike.
    showActivityIndicatorView();
}

// Works without a page: the profile is passed in and page may be null. A missing result is
// reported with code 0 and an empty message.
void YR_TurnDateHoldingDetailVC::closeAnswered(const M3TradeProfile& profile, YR_TurnDateHoldingDetailVC* page,
                                               const ResponseVO* reply, const ResponseResultVO* result)
{
    if (!profile.isSuccess(result)) {
        M3Trade_Tools(profile).processErrorResponse(AlertCause::outcome(), reply, result ? result->retCode() : 0,
                                                    result ? result->retMessage : QString());
        return;
    }
    // Posted at once, so listeners need not wait for the trader to close the message; this page's
    // form stays until then.
    ModuleNotifications::post(profile.module, profile.module.notificationName(QStringLiteral("broadcast_order")),
                              static_cast<QObject*>(page));
    QPointer<YR_TurnDateHoldingDetailVC> self(page);
    const Bundle bundle = profile.module.bundle();
    auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")),
                                      bundle.localizedString(QStringLiteral("orderSuccess")));
    alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [self](AlertAction*) {
        if (!self) return;
        // The form leaves its row and the ID is cleared before the query, so the reloaded list is
        // built without a form row.
        self->parkForm();
        self->openHoldingID_.clear();
        self->cleanOrderView();
        self->query();
    });
    // A success waits its turn behind a check or a refusal on screen, never over it.
    ModuleAlerts::present(profile.module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
}

} // namespace qorv
