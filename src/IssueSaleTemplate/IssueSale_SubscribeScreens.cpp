/*
 * Takes a subscription from the list of issues to the sent application. A tap on an issue makes
 * the form and gives it terms, which fill the labels and, where the most orderable quantity is not
 * given, start a query for it. The labels are then the source of the limits: the all button and
 * the submit check both read them back as text. Submitting goes through the checks, an optional
 * hook and a confirmation bound to the form's session, and only then takes the lock that keeps a
 * second application from going out while one is under way.
 */
#include "IssueSaleTemplate/IssueSale_SubscribeScreens.h"

#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <QResizeEvent>
#include "platform/Format.h"

namespace qorv {

// ---------------------------------------------------------------- the quantity checks

QList<IssueSaleQuantityCheck> issueSaleSubscriptionChecks()
{
    using In = IssueSaleQuantityCheck::Input;
    // The order matters, since the first failing check supplies the message. The third one catches
    // a quantity that is unread or zero, so the two after it can use q without asking whether it
    // is set. A limit that did not read makes its check pass, while a step of 0 fails any quantity
    // that gets that far.
    return {
        {[](const In& in) { return in.q && in.max && *in.q > *in.max; }, QStringLiteral("txIssueOrderQuantitybudayuzuida")},
        {[](const In& in) { return in.text.isEmpty(); }, QStringLiteral("txIssueOrderQuantityIsdayu0")},
        {[](const In& in) { return !in.q || *in.q == 0; }, QStringLiteral("txIssueOrderQuantityIs0")},
        {[](const In& in) { return in.min && *in.q < *in.min; }, QStringLiteral("txIssueOrderQuantitybuxiaoyuzuixiao")},
        {[](const In& in) { return in.step && (*in.step == 0 || *in.q % *in.step != 0); },
         QStringLiteral("txIssueOrderQuantityIszhengshubei")},
    };
}

// Returns the message key of the first check that fails, or a null string when none does. With max
// 100, min 10 and step 5, an entry of 12 passes the first four checks and fails the last, as 12 %
// 5 leaves 2.
QString issueSaleFailedCheck(const QList<IssueSaleQuantityCheck>& checks, const QString& quantity,
                             const QString& maxLabel, const QString& minLabel, const QString& stepLabel)
{
    // The typed quantity's whole part, from its digits.
    const std::optional<qint64> typed =
        AmountFormat::typedNumber(quantity) ? Figure::read(quantity).whole() : std::nullopt;
    // The limits are read from the text of the labels, so one that is empty or shows no number
    // becomes an unset limit instead of zero.
    const auto limit = [](const QString& label) { return IssueSaleNumber::quantity64(label).whole(); };
    const IssueSaleQuantityCheck::Input in{typed, quantity, limit(maxLabel),
                                           limit(minLabel), limit(stepLabel)};
    // An entry without a function is passed over, so it can never refuse a quantity.
    for (const IssueSaleQuantityCheck& check : checks)
        if (check.fails && check.fails(in)) return check.messageKey;
    return QString();
}

// The quantity the all button puts in the field: the most orderable one unchanged if it passes the
// checks, otherwise one cut to the maximum and the step. A blank input comes back as it is, which
// leaves the field blank until the query has filled the label.
QString issueSaleAllQuantity(const QList<IssueSaleQuantityCheck>& checks, const QString& maxAble,
                             const QString& maxLabel, const QString& minLabel, const QString& stepLabel)
{
    if (maxAble.trimmed().isEmpty()) return maxAble;
    // A most-orderable quantity that did not read ("--") offers nothing.
    if (!AmountFormat::readsAsFigure(maxAble)) return QString();
    if (issueSaleFailedCheck(checks, maxAble, maxLabel, minLabel, stepLabel).isEmpty()) return maxAble;
    // Offering what the form then refuses would only send the trader to work it out.
    qint64 q = qMax<qint64>(0, IssueSaleNumber::quantity64(maxAble).whole().value_or(0));
    const std::optional<qint64> most = IssueSaleNumber::quantity64(maxLabel).whole(),
                                step = IssueSaleNumber::quantity64(stepLabel).whole();
    // Cutting to the maximum has to come before rounding to the step. With 1250 orderable, a
    // maximum of 1000 and a step of 300, this gives 1000 and then 900; rounding first would give
    // 1200, then 1000, which is off the step.
    if (most && *most > 0 && q > *most) q = *most;
    // A step that is unset or not above zero is passed over, which also keeps zero out of the
    // remainder.
    if (step && *step > 0) q -= q % *step;
    return QString::number(q);
}

// ---------------------------------------------------------------- the form

IssueSale_IssueOrderVC::IssueSale_IssueOrderVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), hooks_(std::move(hooks)),
      session_(issueProfile().module)
{
    // A form left standing in a session that has ended (the centre restarted, the trader
    // logged on again and came back) takes no more taps: it goes, and the first tap tells
    // the trader that nothing was sent.
    ConfirmationSession::guardSheet(this, session_, [self = QPointer<IssueSale_IssueOrderVC>(this)] {
        NavigationController* nav = self ? self->navigationController() : nullptr;
        if (!nav) return;
        // On top, the form can simply be popped. Further down, a pop would take away the screen
        // above it, so the form is lifted out of the stack instead.
        if (nav->topViewController() == self) {
            nav->popViewController(false);
            return;
        }
        QList<ViewController*> kept = nav->viewControllers();
        kept.removeAll(self.data());
        // If the form is the only screen it stays, as removing it would leave the navigation with
        // nothing to show.
        if (!kept.isEmpty()) nav->setViewControllers(kept, false);
    });
    form_ = new QWidget(this);
    // Each value's caption is made with it: a caption added once the form is on screen (a
    // screen pushed over a list loads while shown) would stay hidden beside its value.
    const auto label = [this](Label*& out, const char* name) {
        // Takes the member by reference, so this assignment sets it. The value's name must be set
        // before the caption's, which is built from it; viewDidLoad and resizeEvent find the
        // caption again by that name plus "Caption".
        out = new Label(form_);
        out->setObjectName(QLatin1String(name));
        auto* caption = new Label(form_);
        caption->setObjectName(out->objectName() + QStringLiteral("Caption"));
        caption->setTextColor(QColor(120, 120, 120));
    };
    label(commodityLabel, "commodityLabel");
    label(commodityNameLabel, "commodityNameLabel");
    label(issuePriceLabel, "issuePriceLabel");
    label(issueQuantityLabel, "issueQuantityLabel");
    label(minQuantityLabel, "minQuantityLabel");
    label(maxQuantityLabel, "maxQuantityLabel");
    label(minChangeQuantityLabel, "minChangeQuantityLabel");
    label(issueStartDate, "issueStartDate");
    label(issueEndDate, "issueEndDate");
    label(maxAbleQuantityLabel, "maxAbleQuantityLabel");
    issueQuantityTF = new TextField(form_);
    issueQuantityTF->setObjectName(QStringLiteral("issueQuantityTF"));
    issueQuantityTF->setKeyboardType(TextField::KeyboardType::NumberPad);
    allOrderButton = new Button(form_);
    allOrderButton->setObjectName(QStringLiteral("allOrderButton"));
    submitBtn = new Button(form_);
    submitBtn->setObjectName(QStringLiteral("submitBtn"));
    connect(allOrderButton, &QAbstractButton::clicked, this, [this] { btnAllQuantityClick(); });
    connect(submitBtn, &QAbstractButton::clicked, this, [this] { btnSubmitClick(); });
    FormKeys::setSubmit(this, submitBtn);
    // The button follows the lock, so every path that takes the lock must also release it or the
    // button stays disabled.
    lock_.setOnChange([this](bool locked) { submitBtn->setEnabled(!locked); });
}

// Turns a list row into plain texts plus two functions for the parts that depend on the kind of
// request. maxAbleQuantity is left unset on purpose of the flow: showTerms sees that and queries
// it with the plan's ID.
IssueSale_IssueOrderVC::Terms IssueSale_IssueOrderVC::termsOfIssueRow(const IssueSale_IssueCommodityInfo& row)
{
    Terms t;
    t.commodityID = row.commodityID;
    t.commodityName = row.commodityName;
    t.issuePrice = row.issuePriceValue().fixedText(2);
    t.issueQuantity = row.issueQuantityValue().wholeText();
    t.minQuantity = row.issueMinQuantityValue().wholeText();
    t.maxQuantity = row.issueMaxQuantityValue().wholeText();
    t.minChangeQuantity = row.issueMinChangeQuantityValue().wholeText();
    t.startDate = row.startDate;
    t.endDate = row.endDate;
    t.maxQueryRole = QStringLiteral("IssueCommodityDetailRequestVO");
    t.maxQueryArgument = row.planID;
    // A reply of another type, or one without a result, gives a null text, and the label is then
    // blank.
    t.maxAbleText = [](const ResponseVO& reply) {
        const auto* detail = dynamic_cast<const IssueSale_IssueCommodityDetailResponseVO*>(&reply);
        return detail && detail->result ? detail->result->maxAbleQuantityValue().wholeText() : QString();
    };
    t.applyRole = QStringLiteral("IssueOrderRequestVO");
    // Keeps the plan's ID by value, so the application does not depend on the row still being
    // held. A request of another type is left unfilled.
    t.fillApplication = [planID = row.planID](RequestVO& request, const QString& quantity) {
        if (auto* apply = dynamic_cast<IssueSale_IssueOrderRequestVO*>(&request)) {
            apply->planID = planID;
            apply->quantityID = quantity;
        }
    };
    return t;
}

// A null row is stored but leaves the terms as they were. Call it before the view loads if the
// title is to follow, since viewDidLoad picks the title by whether a row is set.
void IssueSale_IssueOrderVC::setIssueInfo(std::shared_ptr<const IssueSale_IssueCommodityInfo> row)
{
    issueInfo_ = std::move(row);
    if (issueInfo_) setTerms(termsOfIssueRow(*issueInfo_));
}

// Works before and after the view has loaded: earlier terms are only kept, and viewDidLoad shows
// them; later ones are shown at once.
void IssueSale_IssueOrderVC::setTerms(const Terms& terms)
{
    terms_ = terms;
    hasTerms_ = true;
    if (viewReady_) showTerms();
}

void IssueSale_IssueOrderVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(issueInfo_ ? QStringLiteral("issueTitle") : QStringLiteral("issueOrderTitle")));
    allOrderButton->setBackgroundColor(QColor(233, 48, 56));
    allOrderButton->setTitleColor(Qt::white);
    allOrderButton->setTitle(text(QStringLiteral("allOrderQuantity")));
    submitBtn->setBackgroundColor(QColor(70, 145, 238));
    submitBtn->setTitleColor(Qt::white);
    submitBtn->setTitle(text(QStringLiteral("issueSubmit")));
    issueQuantityTF->setPlaceholderText(text(QStringLiteral("issueQuantityPlaceholder")));
    connect(issueQuantityTF, &QLineEdit::editingFinished, this, [this] { recoverViewFrame(); });
    // Captions beside the labels.
    const QList<QPair<Label*, const char*>> captions = {
        {commodityLabel, "issueCol_commodityID"},          {commodityNameLabel, "issueCol_commodityName"},
        {issuePriceLabel, "issueCol_issuePrice"},          {issueQuantityLabel, "issueCol_issueQuantity"},
        {minQuantityLabel, "issueCol_issueMinQuantity"},   {maxQuantityLabel, "issueCol_issueMaxQuantity"},
        {minChangeQuantityLabel, "issueCol_issueMinChangeQuantity"}, {issueStartDate, "issueCol_startDate"},
        {issueEndDate, "issueCol_endDate"},                {maxAbleQuantityLabel, "issueCol_maxAbleQuantity"},
    };
    for (const auto& [value, key] : captions)
        if (auto* caption = form_->findChild<Label*>(value->objectName() + QStringLiteral("Caption")))
            caption->setText(text(QLatin1String(key)));
    addToolbarToKeyboard();
    // Must be set before the hook runs: a setTerms called from inside loadTerms would otherwise
    // only store the terms, and nothing after it would show them.
    viewReady_ = true;
    // With the hook in place, terms set earlier are not shown here; showing is left to the hook's
    // own call of setTerms.
    if (hooks_.loadTerms) hooks_.loadTerms(*this);
    else if (hasTerms_) showTerms();
}

void IssueSale_IssueOrderVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    form_->setGeometry(rect());
    const Label* values[] = {commodityLabel,    commodityNameLabel,     issuePriceLabel, issueQuantityLabel,
                             minQuantityLabel,  maxQuantityLabel,       minChangeQuantityLabel,
                             issueStartDate,    issueEndDate,           maxAbleQuantityLabel};
    // Ten rows of 32 starting at 16 bring y to 336, so the quantity field lies at 344 and the
    // submit button at 396. At a width of 320 the field ends at 216 and the all button runs from
    // 224 to 304, which keeps the right margin at 16.
    int y = 16;
    for (const Label* value : values) {
        if (auto* caption = form_->findChild<Label*>(value->objectName() + QStringLiteral("Caption")))
            caption->setGeometry(16, y, 120, 28);
        const_cast<Label*>(value)->setGeometry(140, y, width() - 156, 28);
        y += 32;
    }
    issueQuantityTF->setGeometry(16, y + 8, width() - 120, 36);
    allOrderButton->setGeometry(width() - 96, y + 8, 80, 36);
    submitBtn->setGeometry(16, y + 60, width() - 32, 44);
}

void IssueSale_IssueOrderVC::showTerms()
{
    // Cleared first so that the most orderable quantity of earlier terms does not stand beside the
    // new ones while its query runs, or after that query fails.
    for (Label* l : {commodityLabel, commodityNameLabel, issuePriceLabel, issueQuantityLabel, minQuantityLabel,
                     maxQuantityLabel, minChangeQuantityLabel, issueStartDate, issueEndDate, maxAbleQuantityLabel})
        l->setText(QString());
    commodityLabel->setText(terms_.commodityID);
    commodityNameLabel->setText(terms_.commodityName);
    issuePriceLabel->setText(terms_.issuePrice);
    issueQuantityLabel->setText(terms_.issueQuantity);
    minQuantityLabel->setText(terms_.minQuantity);
    maxQuantityLabel->setText(terms_.maxQuantity);
    minChangeQuantityLabel->setText(terms_.minChangeQuantity);
    issueStartDate->setText(terms_.startDate);
    issueEndDate->setText(terms_.endDate);
    // Null means not given and starts the query; an empty but non-null text counts as given and is
    // shown as it is.
    if (!terms_.maxAbleQuantity.isNull()) maxAbleQuantityLabel->setText(terms_.maxAbleQuantity);
    else queryMaxAbleQuantity();
}

void IssueSale_IssueOrderVC::queryMaxAbleQuantity()
{
    // Terms without a role have nothing to ask, and the label stays empty.
    if (terms_.maxQueryRole.isEmpty()) return;
    IssueSale_FeatureSender::Call call;
    call.requestRole = terms_.maxQueryRole;
    call.arguments = {terms_.maxQueryArgument};
    call.screen = this;
    // A failed query leaves the label empty.
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [this](const std::shared_ptr<ResponseVO>& reply) {
        if (reply && terms_.maxAbleText) maxAbleQuantityLabel->setText(terms_.maxAbleText(*reply));
    });
}

void IssueSale_IssueOrderVC::btnAllQuantityClick()
{
    // Replaces whatever was typed. The result is not taken for granted later: btnSubmitClick runs
    // the same checks on it as on a typed entry.
    issueQuantityTF->setText(issueSaleAllQuantity(hooks_.checks, maxAbleQuantityLabel->text(), maxQuantityLabel->text(),
                                                  minQuantityLabel->text(), minChangeQuantityLabel->text()));
}

// Nothing is sent from here. The steps go from the cheapest refusal to the question, and only the
// confirm button of that question reaches submit. The ended session is tested before the entry, so
// the trader is not asked to correct a quantity that could no longer be sent.
void IssueSale_IssueOrderVC::btnSubmitClick()
{
    if (lock_.isLocked()) return;
    if (!session_.alive()) {
        session_.tellEnded();
        return;
    }
    // Ends the entry before it is read. A line edit that loses focus can report the end of
    // editing, which already restores the frame; the direct call covers a field that had no focus.
    issueQuantityTF->clearFocus();
    recoverViewFrame();
    const IssueSale_ProcessErrorTool tool(issueProfile());
    const QString failed = issueSaleFailedCheck(hooks_.checks, issueQuantityTF->text(), maxQuantityLabel->text(),
                                                minQuantityLabel->text(), minChangeQuantityLabel->text());
    if (!failed.isEmpty()) {
        tool.processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failed));
        return;
    }
    const QPointer<IssueSale_IssueOrderVC> self(this);
    // Kept as a function because beforeConfirm may run it later or not at all. It therefore holds
    // the form weakly, and it reads the quantity when it runs, not when the button was tapped.
    auto confirm = [self, tool] {
        if (!self) return;
        const QString title = tool.text(QStringLiteral("promptInfo")), message =
            self->confirmationText(self->issueQuantityTF->text());
        const QString ok = tool.text(QStringLiteral("confirmButtonTitile")),
                      cancel = tool.text(QStringLiteral("cancelButtonTitile"));
        // Made with the form's session: it closes when that session ends and never sends
        // on another.
        ModuleAlerts::present(self->issueProfile().module.moduleKey(),
                              AlertCause::repeating(QStringLiteral("confirmation")),
                              [session = self->session(), title, message, ok, cancel, self] {
                                  // Built with the session copied into the closure, since the
                                  // alert may be made after its turn has come, when the form could
                                  // be gone. The confirm button tests the form once more for the
                                  // same reason.
                                  auto* alert = new SessionConfirmation(session, title, message);
                                  alert->addConfirm(ok, [self] {
                                      if (self) self->submit();
                                  });
                                  alert->addCancel(cancel);
                                  return alert;
                              });
    };
    // The hook receives the function and decides whether the question is asked; if it never calls
    // it, the submit ends here without a message.
    if (hooks_.beforeConfirm) hooks_.beforeConfirm(*this, confirm);
    else confirm();
}

// Builds the question, and below it, if the hooks ask for them, a line with the quantity and one
// with the amount. An entry of "1,000" at a price of 12.50 shows the quantity as typed and an
// amount of 12500 with two decimals.
QString IssueSale_IssueOrderVC::confirmationText(const QString& quantity) const
{
    // Without a key of its own the form uses the module's prefix followed by "order_isOK", so each
    // module can word the question differently.
    const QString key = hooks_.confirmKey.isEmpty() ? issueProfile().module.classPrefix + QStringLiteral("order_isOK")
                                                    : hooks_.confirmKey;
    QString message = text(key);
    if (!hooks_.confirmNamesQuantityAndAmount) return message;
    // A question alone left the trader to remember what he typed and to work out the money.
    // The quantity shows as it goes out; the money counts the whole entry as the checks
    // read it ("1,000" is a thousand), and shows "--" when the entry or the price is no number.
    const QString typed = quantity.trimmed();
    const std::optional<double> q = AmountFormat::typedNumber(typed);
    // The price is the issue's figure as shown ("--" when it did not read).
    const Figure price = Figure::readSent(terms_.issuePrice);
    // Both numbers must be known. Falling back to zero for either would show an amount of nothing
    // as if it had been worked out.
    const QString amount = q && price.known() ? groupedDecimals(*q * price.value(), 2) : QStringLiteral("--");
    message += QLatin1Char('\n') + text(QStringLiteral("issueOrder_confirmQuantity")).arg(typed);
    message += QLatin1Char('\n') + text(QStringLiteral("issueOrder_confirmAmount")).arg(amount);
    return message;
}

// Sends the application once the question has been confirmed. The lock is taken first, and from
// then on every way out has to give it back: directly if no request can be made, otherwise through
// the call's settled function.
void IssueSale_IssueOrderVC::submit()
{
    if (terms_.applyRole.isEmpty()) return;
    // No ticket means another application is still under way, and this one is dropped without a
    // message.
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    auto request = IssueSale_FeatureSender::makeRequest(issueProfile(), terms_.applyRole);
    // Releasing here is needed because no call goes out, so settled would never run and the submit
    // button would stay disabled.
    if (!request) {
        lock_.release(*ticket);
        return;
    }
    // The field's text goes into the request as it stands, grouping marks included; the checks
    // read a number from it but do not rewrite it.
    if (terms_.fillApplication) terms_.fillApplication(*request, issueQuantityTF->text());
    IssueSale_FeatureSender::Call call;
    call.requestRole = terms_.applyRole;
    call.request = request;
    call.screen = this;
    // The ticket is copied into the function, so what is released is the very hold taken above.
    call.settled = [this, t = *ticket] { lock_.release(t); };
    // An application that may stand leaves no quantity behind to be sent a second time.
    call.outcomeUnknown = [this] { issueQuantityTF->clear(); };
    // The trader hears of the application and its lists ask again even after leaving the form.
    if (!hooks_.successNotification.isEmpty()) call.successNotifications = {hooks_.successNotification};
    // The told function can run after the trader has left the form, so it holds the form weakly.
    // Its text is looked up now, while the form is certain to exist.
    const QPointer<IssueSale_IssueOrderVC> self(this);
    call.told = [self, message = text(QStringLiteral("issueOrderQuantitySuccess"))](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, [self] {
                                                       if (!self) return;
                                                       self->issueQuantityTF->clear();
                                                       if (NavigationController* nav = self->navigationController())
                                                           nav->popViewController(true);
                                                   }};
    };
    // Comes last so that the hook sees the finished call and can replace anything set above. It
    // must stay before the send, which moves the call away.
    if (hooks_.prepareCall) hooks_.prepareCall(*this, call);
    // Both callbacks are empty because the work is already attached to the call: told handles the
    // success, settled the lock and outcomeUnknown the field.
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [](const std::shared_ptr<ResponseVO>&) {}, [] {});
}

// ---------------------------------------------------------------- the commodity list

IssueSale_IssueCommodityVC::IssueSale_IssueCommodityVC(IssueSaleProfile profile, Spec spec, QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent), spec_(std::move(spec))
{
}

void IssueSale_IssueCommodityVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    // The notification is only written to the log; it does not make the list query again. An empty
    // name registers nothing.
    if (!spec_.changeNotification.isEmpty())
        ModuleNotifications::observe(issueProfile().module, spec_.changeNotification, this, [](const Notification& n) {
            QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
        });
}

void IssueSale_IssueCommodityVC::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("IssueCommodityRequestVO");
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_IssueCommodityResponseVO>(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<IssueSale_IssueCommodityResponseVO>& reply) {
            // Cleared before the reply is looked at, so a reply without a list shows an empty
            // table. After a failure the earlier rows stay, and finishQuery gets their count.
            dataArray_.clear();
            if (reply && reply->resultList) dataArray_ = reply->resultList->issueCommodityArray;
            tableView()->reloadData();
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

QWidget* IssueSale_IssueCommodityVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // The prefix gives the cells of each module an identifier of their own.
    const QString identifier = issueProfile().module.classPrefix + QStringLiteral("IssueCommodityVCCell");
    auto* cell = qobject_cast<IssueSale_FieldCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        QList<IssueSale_FieldCell::Field> fields;
        QStringList keys = spec_.fields;
        // The spec can name its own fields in its own order; these ten are used only when it names
        // none.
        if (keys.isEmpty())
            for (const char* key : {"commodityName", "planID", "commodityID", "issuePrice", "issueQuantity",
                                    "issueMaxQuantity", "issueMinQuantity", "issueMinChangeQuantity", "startDate",
                                    "endDate"})
                keys.append(QLatin1String(key));
        for (const QString& key : keys) fields.append({key, QStringLiteral("issueCol_") + key});
        cell = new IssueSale_FieldCell(issueProfile().module.bundle(), identifier, fields, {QStringLiteral("issueButton")});
        // Connected once, when the cell is made, so that a reused cell does not open the form
        // twice for one tap. The tag set below tells which issue was tapped and has to be renewed
        // for each row.
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString&, int tag) { btnClickHandle(tag); });
    }
    cell->setTag(indexPath.section);
    const IssueSale_IssueCommodityInfo& row = *dataArray_.at(indexPath.section);
    const IssueSale_FormatColItemInfoTool format(issueProfile());
    const int quantity = spec_.quantityFormat;
    // A negative format number means the text is shown as it came, without the formatting tool.
    const auto text = [&](const QString& value) {
        return spec_.textFormat < 0 ? value : format.getFormatResult(value, spec_.textFormat);
    };
    const QList<QPair<const char*, QString>> texts = {
        {"commodityName", text(row.commodityName)},
        {"planID", text(row.planID)},
        {"commodityID", text(row.commodityID)},
        {"startDate", text(row.startDate)},
        {"endDate", text(row.endDate)},
        {"issuePrice", format.getFormatResult(row.issuePriceValue(), spec_.priceFormat)},
        {"issueQuantity", format.getFormatResult(row.issueQuantityValue(), quantity)},
        {"issueMaxQuantity", format.getFormatResult(row.issueMaxQuantityValue(), quantity)},
        {"issueMinQuantity", format.getFormatResult(row.issueMinQuantityValue(), quantity)},
        {"issueMinChangeQuantity", format.getFormatResult(row.issueMinChangeQuantityValue(), spec_.stepFormat)},
    };
    // All ten texts are worked out whatever the spec shows, so a key the cell was not built with
    // finds no label and is skipped.
    for (const auto& [key, value] : texts)
        if (Label* label = cell->label(QLatin1String(key))) label->setText(value);
    return cell;
}

void IssueSale_IssueCommodityVC::btnClickHandle(int section)
{
    // The tag dates from when the cell was filled, and a newer reply may have left fewer issues.
    if (section < 0 || section >= dataArray_.size()) return;
    auto* form = qobject_cast<IssueSale_IssueOrderVC*>(Storyboard::instantiate(spec_.formStoryboard, spec_.formIdentifier));
    if (!form) return;
    // The form is given its row before it is pushed, so its title and labels are right when the
    // view loads. A prepareForm hook takes over this step entirely, and setIssueInfo is then not
    // called from here.
    if (spec_.prepareForm) spec_.prepareForm(*this, *dataArray_.at(section), *form);
    else form->setIssueInfo(dataArray_.at(section));
    // Without a navigation controller nothing takes the form over, so it is deleted here.
    if (NavigationController* nav = navigationController()) nav->pushViewController(form, true);
    else delete form;
}

} // namespace qorv
