/*
 * Lets a trader pick the label numbers that go with one delivery and submits them, or leaves the
 * picking to the server. Control runs in a chain: entering own selection asks for the intervals, a
 * picked interval asks for its free numbers, and those fill the source list from which numbers
 * move to the chosen list. The two lists are views of choice_, redrawn after each successful move.
 * Queries and the submission share one exchange routine, which treats failures alike and passes
 * good replies to the caller's handlers. takeDelivery has to come before the view loads, because
 * loading already sends the first query with the bill's id.
 */
#include "IssueSaleTemplate/Delivery/IssueSale_ChooseLabelVC.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/Records/IssueSaleBillRecords.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QListWidget>
#include <QResizeEvent>

namespace qorv {

// Builds the widgets and wires them, but sends nothing; the first query waits for viewDidLoad. The
// hooks are kept for the page's whole life and adapt its requests, reply reading and texts.
IssueSale_ChooseLabelVC::IssueSale_ChooseLabelVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), hooks_(std::move(hooks))
{
    // Takes the member by reference, so one call creates the button, stores it and gives it its
    // object name.
    const auto button = [this](Button*& out, const char* name, QWidget* owner) {
        out = new Button(owner);
        out->setObjectName(QLatin1String(name));
    };
    button(autoModeButton, "autoModeButton", this);
    button(selfModeButton, "selfModeButton", this);
    view_auotoSelectLabel = new QWidget(this);
    view_auotoSelectLabel->setObjectName(QStringLiteral("view_auotoSelectLabel"));
    view_selfSelectLabel = new QWidget(this);
    view_selfSelectLabel->setObjectName(QStringLiteral("view_selfSelectLabel"));
    tx_labelSector = new TextField(view_selfSelectLabel);
    tx_labelSector->setObjectName(QStringLiteral("tx_labelSector"));
    tx_labelSector->setReadOnly(true);
    tx_handelInputLabel = new TextField(view_selfSelectLabel);
    tx_handelInputLabel->setObjectName(QStringLiteral("tx_handelInputLabel"));
    tx_handelInputLabel->setKeyboardType(TextField::KeyboardType::NumberPad);
    tableView_source = new QListWidget(view_selfSelectLabel);
    tableView_source->setObjectName(QStringLiteral("tableView_source"));
    tableView_aim = new QListWidget(view_selfSelectLabel);
    tableView_aim->setObjectName(QStringLiteral("tableView_aim"));
    button(chooseButton, "chooseButton", view_selfSelectLabel);
    button(deleteButton, "deleteButton", view_selfSelectLabel);
    button(addButton, "addButton", view_selfSelectLabel);
    button(submitButton, "submitButton", this);
    connect(autoModeButton, &QAbstractButton::clicked, this, [this] { changeRadio(0); });
    connect(selfModeButton, &QAbstractButton::clicked, this, [this] { changeRadio(1); });
    connect(chooseButton, &QAbstractButton::clicked, this, [this] { chooseLabelFromSource2aim(); });
    connect(deleteButton, &QAbstractButton::clicked, this, [this] { deleteFromAim2Source(); });
    connect(addButton, &QAbstractButton::clicked, this, [this] { addHandelLabel(); });
    connect(submitButton, &QAbstractButton::clicked, this, [this] { selectBillLabelClick(); });
    FormKeys::setSubmit(this, submitButton);
    // A list reports row -1 when it loses its current row, for example on clearing; that is not a
    // tap and must not reach choice_.
    connect(tableView_source, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) tapSourceRow(row);
    });
    connect(tableView_aim, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) tapAimRow(row);
    });
    // The interval field is read-only, so focusing it opens the picker instead of typing; its text
    // changes only through code.
    connect(tx_labelSector, &TextField::didBeginEditing, this, [this] { intervalEditingBegan(); });
    // Created without a parent widget, so the page owns it and deletes it in its destructor.
    picker_ = new Util_PickerView;
    picker_->setDelegate(this);
    // Submit is enabled again only when the lock is free and the numbers have not gone out.
    // Without the spent_ test, releasing the ticket after a submission would offer the same
    // numbers again.
    lock_.setOnChange([this](bool locked) { submitButton->setEnabled(!locked && !spent_); });
}

IssueSale_ChooseLabelVC::~IssueSale_ChooseLabelVC()
{
    delete picker_.data();
}

// Stores what the later requests are filled from. The quantity becomes a whole number for choice_,
// which also decides whether the submission warns of too few numbers.
void IssueSale_ChooseLabelVC::takeDelivery(const QString& billID, const QString& quantity, const QString& warehouse,
                                           const QString& commodity)
{
    billLoadingID = billID;
    deliverQuantity = quantity;
    wareHouseID = warehouse;
    commodityID = commodity;
    // A quantity that does not read lets no number be chosen, rather than a count made up.
    choice_.setDeliverQuantity(IssueSaleNumber::quantity64(quantity).whole().value_or(0));
}

// The last step selects own selection, which shows the matching panel and sends the interval
// query. It has to follow the titles and colours, since changeRadio sets the colours of the two
// mode buttons anew.
void IssueSale_ChooseLabelVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("chooseLabelTitle")));
    const QColor panel(248, 247, 247), red(233, 48, 56);
    for (QWidget* w : {view_auotoSelectLabel, view_selfSelectLabel}) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, panel);
        w->setPalette(p);
    }
    const QList<QPair<Button*, const char*>> titles = {
        {autoModeButton, "chooseLabel_autoMode"}, {selfModeButton, "chooseLabel_selfMode"},
        {chooseButton, "chooseLabel_choose"},     {deleteButton, "chooseLabel_delete"},
        {addButton, "chooseLabel_add"},           {submitButton, "chooseLabel_submit"},
    };
    for (const auto& [b, key] : titles) {
        b->setTitle(text(QLatin1String(key)));
        b->setTitleColor(Qt::white);
        b->setBackgroundColor(b == deleteButton ? QColor(166, 166, 166) : red);
    }
    tx_labelSector->setPlaceholderText(text(QStringLiteral("bt_label_defaultText")));
    addToolbarToKeyboard();
    changeRadio(1);
}

// Lays the page out by hand from its size. At a width of 360 the lists are (360 - 112) / 2 = 124
// wide: source from 16 to 140, the move buttons from 148 to 212, chosen from 220 to 344. The 112
// is two margins of 16, two gaps of 8 and the 64 of the buttons, so changing one of these means
// changing the sum.
void IssueSale_ChooseLabelVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    const int w = width();
    autoModeButton->setGeometry(16, 12, (w - 40) / 2, 36);
    selfModeButton->setGeometry(24 + (w - 40) / 2, 12, (w - 40) / 2, 36);
    // Both panels take the same rectangle because changeRadio shows one at a time. The 120 taken
    // off leaves 60 above for the mode buttons and 60 below for submit.
    const QRect panel(0, 60, w, height() - 120);
    view_auotoSelectLabel->setGeometry(panel);
    view_selfSelectLabel->setGeometry(panel);
    tx_labelSector->setGeometry(16, 8, w - 32, 36);
    const int listWidth = (w - 112) / 2;
    // At a height of 600 the panel is 480 and the lists 360, which leaves room for the interval
    // field above and the typed number below. Under a page height of 360 the lists stay at 120 and
    // no longer shrink.
    const int listHeight = qMax(120, panel.height() - 120);
    tableView_source->setGeometry(16, 52, listWidth, listHeight);
    tableView_aim->setGeometry(w - 16 - listWidth, 52, listWidth, listHeight);
    chooseButton->setGeometry(24 + listWidth, 52 + listHeight / 3, 64, 32);
    deleteButton->setGeometry(24 + listWidth, 52 + listHeight / 3 + 44, 64, 32);
    tx_handelInputLabel->setGeometry(16, 60 + listHeight, w - 120, 36);
    addButton->setGeometry(w - 96, 60 + listHeight, 80, 36);
    submitButton->setGeometry(16, height() - 52, w - 32, 44);
}

// ---------------------------------------------------------------- exchanges

namespace {

// The RESULT record of a reply of either generation; null when it has none.
const ResponseResultVO* chooseLabelResult(const ResponseVO& reply)
{
    // A missing field, or a record of another type, gives null; callers have to test the result
    // before reading it.
    const Field* f = reply.fieldTable().find(QStringLiteral("RESULT"));
    // Looked up without creating: the reply is only read.
    return f ? dynamic_cast<const ResponseResultVO*>(f->record(const_cast<ResponseVO&>(reply), false)) : nullptr;
}

} // namespace

// Sends a request and sorts its outcome: transport error, negative return code, or success. On
// success done runs if the page still exists, and told runs either way, so told must not rely on
// the page. A ticket handed in is given back here, both when nothing can be sent and when the
// reply arrives.
void IssueSale_ChooseLabelVC::exchange(std::shared_ptr<RequestVO> request, std::function<void(const ResponseVO&)> done,
                                       std::optional<InFlightLock::Ticket> ticket,
                                       std::function<void(const ResponseVO&)> told)
{
    const auto memory = IssueSale_MemoryData::existingFor(issueProfile());
    const std::shared_ptr<HttpTrade> transport = memory ? memory->session()->httpTrade : nullptr;
    // Nothing goes out without a session or a request. The ticket is released here because no
    // reply will come to do it, and submit would otherwise stay disabled. The indicator starts
    // after this check, so it is not left running.
    if (!transport || !request) {
        if (ticket) lock_.release(*ticket);
        return;
    }
    showActivityIndicatorView();
    // The record's kind chooses the road: the submission is an action, whose answer reaches
    // the trader even once the page has gone (the numbers may be taken); the page's own
    // queries go with the page. Only the submission holds a ticket of the page's lock.
    const bool action = request->requestKind() == RequestKind::Action;
    // The reply may arrive after the page is destroyed, so everything the handler needs is copied
    // now and the page itself is reached through a guarded pointer.
    const QPointer<IssueSale_ChooseLabelVC> self(this);
    const IssueSaleProfile profile = issueProfile();
    const QString className = QString::fromLatin1(metaObject()->className());
    // Without a name from the hooks, the log uses the class name's last part: qorv::Page would be
    // logged as Page.
    const QString owner = hooks_.logClassName.isEmpty() ? className.section(QStringLiteral("::"), -1) : hooks_.logClassName;
    const QString sourceFile = hooks_.sourceFile;
    const QString requeryName = profile.notificationName(hooks_.successNotification.toUtf8());
    auto deliver = [self, profile, className, owner, sourceFile, requeryName, done = std::move(done),
                    told = std::move(told), ticket, action](TypedReply<ResponseVO> outcome) {
            // Done before the outcome is looked at, so each path below finds the lock free and the
            // indicator hidden. A handler that sends a follow-up query then shows the indicator
            // afresh.
            if (self) {
                if (ticket) self->lock_.release(*ticket);
                self->hideActivityIndicatorView();
            }
            const IssueSale_ProcessErrorTool tool(profile);
            if (outcome.error) {
                // Once the submission went out whole the numbers may be taken already: the
                // outcome is unknown, not failed, and the bill lists ask again.
                const bool unknown = action && InFlightLock::outcomeUnknown(*outcome.error);
                const QString errorText = unknown ? InFlightLock::failureText(*outcome.error, profile.module.bundle())
                                                  : HttpTrade::errorTextForCode(outcome.error->code);
                const QByteArray file = sourceFile.toUtf8();
                const QByteArray method = QStringLiteral("-[%1 didFailWithError:]").arg(owner).toUtf8();
                QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, file.constData(), method.constData(), __LINE__,
                              QStringLiteral("%@ occur error=%@"), className, errorText);
                if (unknown) {
                    // Back to the bill list, which shows what the exchange made of it: the
                    // form never invites the same numbers a second time.
                    tool.processMessage(AlertCause::outcome(), errorText, [self] {
                        if (!self) return;
                        if (NavigationController* nav = self->navigationController()) nav->popViewController(true);
                    });
                    // Posted without waiting for the trader to close the message. The sender is
                    // null when the page has gone.
                    ModuleNotifications::post(profile.module, requeryName, static_cast<QObject*>(self.data()));
                    return;
                }
                tool.processNSError(AlertCause::outcome(), &*outcome.error, errorText);
                return;
            }
            const ResponseResultVO* result = chooseLabelResult(*outcome.reply);
            // A reply without a RESULT record counts as code 0. Only negative codes are refusals;
            // 0 and above go on to the handlers.
            const qint64 code = result ? result->retCode() : 0;
            if (code < 0) {
                // The lists stay as they were.
                tool.processErrorResponse(AlertCause::outcome(), outcome.reply.get(), code, result->retMessage);
                return;
            }
            // done comes first so that the page's own state, such as spent_, is settled before
            // told puts up a message.
            if (self && done) done(*outcome.reply);
            if (told) told(*outcome.reply);
    };
    if (!action) {
        transport->sendAsync<ResponseVO>(std::shared_ptr<const RequestVO>(request), this, std::move(deliver));
        return;
    }
    transport->sendAction<ResponseVO>(
        std::shared_ptr<const RequestVO>(request), this,
        std::function<void(TypedReply<ResponseVO>, IssueSale_ChooseLabelVC*)>(
            [deliver = std::move(deliver)](TypedReply<ResponseVO> outcome, IssueSale_ChooseLabelVC*) {
                deliver(std::move(outcome));
            }),
        // The numbers may be taken already: the page sends them no more.
        [this] {
            spent_ = true;
            submitButton->setEnabled(false);
        });
}

// Asks for the bill's number range and turns the reply into the intervals on offer. The casts fill
// and read this module's own records; a profile with other record types supplies hooks for both. A
// null request is passed on too, since exchange deals with it.
void IssueSale_ChooseLabelVC::getIntervalNumberReq()
{
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), QStringLiteral("GetIntervalNumberRequestVO"));
    if (auto* r = dynamic_cast<IssueSale_GetIntervalNumberRequestVO*>(request.get())) r->billID = billLoadingID;
    if (request && hooks_.fillIntervalRequest) hooks_.fillIntervalRequest(*this, *request);
    exchange(request, [this](const ResponseVO& reply) {
        Hooks::Intervals read;
        if (hooks_.readIntervals) {
            read = hooks_.readIntervals(reply);
        } else if (const auto* issue = dynamic_cast<const IssueSale_GetIntervalNumberResponseVO*>(&reply)) {
            // A reply without its figures reads as a maximum of 0: no intervals.
            // So does one whose figures do not read.
            const auto* r = issue->result.get();
            if (r && r->maxNumberValue() && r->cutNumberValue())
                read.intervals = hooks_.intervals(*r->maxNumberValue(), *r->cutNumberValue());
        }
        // The picker gets the same entries in the same order, so a row it reports is an index into
        // intervals_.
        intervals_ = read.intervals;
        QVariantList items;
        for (const QString& i : intervals_) items.append(i);
        if (picker_) picker_->setDataArray(items);
        if (intervals_.isEmpty()) {
            // Nothing to choose from, for as long as the screen lives.
            tx_labelSector->setText(text(QStringLiteral("chooseLabel_no_label")));
            tx_labelSector->setEnabled(false);
        } else if (!read.choosable) {
            // The range fits one interval: nothing to pick, its free numbers at once.
            tx_labelSector->setText(intervals_.first());
            tx_labelSector->setEnabled(false);
            // Has to follow setText, because the query takes its bounds from the field's text.
            getLabelledReq();
        }
    });
}

// Asks for the free numbers of the interval in the field. The text is the only source of the
// bounds; when it does not read as an interval nothing is sent and the lists stay as they are.
void IssueSale_ChooseLabelVC::getLabelledReq()
{
    const auto bounds = issueSaleBillIntervalBounds(tx_labelSector->text(), hooks_.separator);
    if (!bounds) return;
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), QStringLiteral("GetLabelledRequestVO"));
    if (auto* r = dynamic_cast<IssueSale_GetLabelledRequestVO*>(request.get())) {
        r->billID = billLoadingID;
        r->wareID = wareHouseID;
        r->startNumber = bounds->first;
        r->endNumber = bounds->second;
    }
    if (request && hooks_.fillFreeRequest) hooks_.fillFreeRequest(*this, *request, bounds->first, bounds->second);
    exchange(request, [this](const ResponseVO& reply) {
        QString free;
        if (hooks_.readFree) free = hooks_.readFree(reply);
        else if (const auto* issue = dynamic_cast<const IssueSale_GetLabelledResponseVO*>(&reply); issue && issue->result)
            free = issue->result->labelled;
        // The reply goes into choice_ first and the lists are redrawn from it. If neither the hook
        // nor the cast reads the reply, an empty text is loaded.
        choice_.loadFree(free);
        reloadLists();
    });
}

// ---------------------------------------------------------------- mode and interval

void IssueSale_ChooseLabelVC::changeRadio(int index)
{
    mode_ = index == 0 ? 0 : 1;
    view_auotoSelectLabel->setVisible(mode_ == 0);
    view_selfSelectLabel->setVisible(mode_ == 1);
    autoModeButton->setBackgroundColor(mode_ == 0 ? QColor(233, 48, 56) : QColor(166, 166, 166));
    selfModeButton->setBackgroundColor(mode_ == 1 ? QColor(233, 48, 56) : QColor(166, 166, 166));
    // Every return to own selection builds the interval list anew.
    if (mode_ == 1) getIntervalNumberReq();
}

// Opens the picker at the interval now in the field. With no intervals or a disabled field there
// is nothing to pick, so it stays closed.
void IssueSale_ChooseLabelVC::intervalEditingBegan()
{
    if (intervals_.isEmpty() || !tx_labelSector->isEnabled()) return;
    // Text without the separator is not an interval yet, so the first one is filled in and the
    // picker opens on a real entry.
    if (!tx_labelSector->text().contains(hooks_.separator)) chooseInterval(0);
    if (!picker_) return;
    // indexOf gives -1 for a text not in the list, which becomes row 0. With intervals 1-100 and
    // 101-200 and the text 101-200, the picker opens at row 1.
    picker_->selectRow = qMax(0, int(intervals_.indexOf(tx_labelSector->text())));
    picker_->showInView(nullptr);
    adaptKeyboardHeightByTextField(tx_labelSector);
}

// Only sets the text; the free numbers are asked for by intervalEditingEnded. A row outside the
// list leaves the text as it was.
void IssueSale_ChooseLabelVC::chooseInterval(int row)
{
    if (row < 0 || row >= intervals_.size()) return;
    tx_labelSector->setText(intervals_.at(row));
}

void IssueSale_ChooseLabelVC::intervalEditingEnded()
{
    getLabelledReq();
}

// The order matters: the picked interval must be in the field before editing ends, because the
// query that follows reads it from there.
void IssueSale_ChooseLabelVC::util_pickerView(Util_PickerView*, int selectRow, const QString&)
{
    chooseInterval(selectRow);
    InputViews::resignFirstResponder(tx_labelSector);
    intervalEditingEnded();
}

// ---------------------------------------------------------------- moves

void IssueSale_ChooseLabelVC::reloadLists()
{
    // Refilling can change the current row, and each such change would otherwise be taken for the
    // trader's tap and reach choice_. Clearing also drops the old selection, so a row number from
    // before the move is not reused.
    const QSignalBlocker sourceBlock(tableView_source), aimBlock(tableView_aim);
    tableView_source->clear();
    tableView_source->addItems(choice_.available());
    tableView_aim->clear();
    tableView_aim->addItems(choice_.chosen());
}

// Serves both the list's signal and direct calls. From the signal the current row already matches;
// for a direct call it is set with signals blocked, so that one tap is not counted twice.
void IssueSale_ChooseLabelVC::tapSourceRow(int row)
{
    choice_.tap(row);
    if (tableView_source->currentRow() != row) {
        const QSignalBlocker block(tableView_source);
        tableView_source->setCurrentRow(row);
    }
}

void IssueSale_ChooseLabelVC::tapAimRow(int row)
{
    // choice_ is given the row alone, by the same call as for the source list, and is not told
    // which list was tapped.
    choice_.tap(row);
    if (tableView_aim->currentRow() != row) {
        const QSignalBlocker block(tableView_aim);
        tableView_aim->setCurrentRow(row);
    }
}

// Ends each move. An empty key means the move was made and both lists are redrawn, as a number may
// have left one for the other; any other key names the message to show, and the lists are left
// alone.
void IssueSale_ChooseLabelVC::showMove(const QString& key)
{
    if (key.isEmpty()) {
        reloadLists();
        return;
    }
    ModuleAlerts::showMessage(issueProfile().module.moduleKey(), AlertCause::repeating(QStringLiteral("form check")), text(QStringLiteral("promptInfo")),
                              hooks_.message ? hooks_.message(*this, key) : text(key),
                              text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
}

static std::optional<int> chooseLabelSelected(const QListWidget* list)
{
    // Qt reports -1 when no row is current. It is passed on as no value, so choice_ can answer
    // with a message instead of using a false index.
    const int row = list->currentRow();
    return row >= 0 ? std::optional<int>(row) : std::nullopt;
}

void IssueSale_ChooseLabelVC::chooseLabelFromSource2aim()
{
    showMove(choice_.chooseFromSource(chooseLabelSelected(tableView_source)));
}

void IssueSale_ChooseLabelVC::deleteFromAim2Source()
{
    // Besides the selected row, choice_ gets the interval in the field at this moment, which may
    // differ from the one the number was chosen under.
    showMove(choice_.deleteFromChosen(chooseLabelSelected(tableView_aim), tx_labelSector->text(), hooks_.separator));
}

void IssueSale_ChooseLabelVC::addHandelLabel()
{
    // Editing is ended before the text is read and before a message can appear over the page.
    InputViews::endEditing(this);
    recoverViewFrame();
    // The typed text stays in its field.
    showMove(choice_.addTyped(tx_handelInputLabel->text()));
}

// ---------------------------------------------------------------- submission

void IssueSale_ChooseLabelVC::selectBillLabelClick()
{
    // Stops a tap while a submission is under way or after the numbers have gone out, whatever
    // state the button shows.
    if (lock_.isLocked() || spent_) return;
    QString message = text(QStringLiteral("chooseLabel_autoSelectLabel_submit"));
    if (mode_ == 1) {
        message = text(QStringLiteral("chooseLabel_selfSelectLabel_submit"));
        // Fewer numbers than the delivery covers may go (even none): the trader is told.
        if (choice_.chosen().size() < choice_.deliverQuantity())
            message = text(QStringLiteral("chooseLabel_selfSelectLabel_less")) + QLatin1Char('\n') + message;
    }
    const QPointer<IssueSale_ChooseLabelVC> self(this);
    IssueSale_ProcessErrorTool(issueProfile()).confirmAction(message, [self] {
        if (self) self->submit();
    });
}

// Runs once the trader has confirmed. The ticket admits one submission at a time: a second
// confirmation during the first gets none and ends here. From then on exchange is responsible for
// releasing it.
void IssueSale_ChooseLabelVC::submit()
{
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), QStringLiteral("SubmitLabelledRequestVO"));
    if (auto* r = dynamic_cast<IssueSale_SubmitLabelledRequestVO*>(request.get())) {
        r->billID = billLoadingID;
        // Read at confirmation: automatic leaves the numbers to the server, whatever was chosen.
        if (mode_ == 1) r->inputNumber = choice_.chosen().join(QLatin1Char(','));
    }
    if (request && hooks_.fillSubmitRequest)
        hooks_.fillSubmitRequest(*this, *request, mode_ == 1 ? choice_.chosen().join(QLatin1Char(',')) : QString());
    // The trader hears that the numbers went and the bill lists ask again, even once the
    // page has gone.
    const QPointer<IssueSale_ChooseLabelVC> self(this);
    // The texts and names are worked out while the page exists, because told may run after it has
    // gone.
    const IssueSaleProfile profile = issueProfile();
    const QString requeryName = profile.notificationName(hooks_.successNotification.toUtf8());
    const QString fixed = hooks_.successKey.isEmpty() ? QString() : text(hooks_.successKey);
    const QString fallback = text(QStringLiteral("chooseLabel_submit_ok"));
    auto told = [self, profile, requeryName, fixed, fallback](const ResponseVO& reply) {
        // The lists are told before the message shows, so their refresh does not wait for the
        // trader's answer.
        ModuleNotifications::post(profile.module, requeryName, static_cast<QObject*>(self.data()));
        const ResponseResultVO* result = chooseLabelResult(reply);
        // A fixed text from the hooks wins over the server's message; the general success text is
        // used when both are missing.
        const QString message = !fixed.isEmpty()                            ? fixed
                                : result && !result->retMessage.isEmpty() ? result->retMessage
                                                                          : fallback;
        const Bundle bundle = profile.module.bundle();
        // not a confirmation: the submission's outcome; its confirm only leaves the page
        ModuleAlerts::showChoice(profile.module.moduleKey(), AlertCause::outcome(), bundle.localizedString(QStringLiteral("promptInfo")),
                                 message, bundle.localizedString(QStringLiteral("confirmButtonTitile")),
                                 bundle.localizedString(QStringLiteral("cancelButtonTitile")), [self] {
                                     // Confirming leaves the page if it is still there; cancelling
                                     // has no handler, so the page stays.
                                     if (!self) return;
                                     if (NavigationController* nav = self->navigationController())
                                         nav->popViewController(true);
                                 }, {});
    };
    exchange(request, [this](const ResponseVO&) {
        // The bill's numbers are taken: the page may stay open (取消) but sends them no more.
        spent_ = true;
        // Set directly as well, because exchange releases the ticket before this runs and the
        // lock's handler may have enabled the button while spent_ was still false.
        submitButton->setEnabled(false);
    }, ticket, std::move(told));
}

} // namespace qorv
