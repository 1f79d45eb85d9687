/*
 * Runs the form that moves money between two funds pools, from picking the pools to sending the
 * transfer. Coming into view rebuilds the pool list and the session from memory, then resets the
 * fields. Each picker choice narrows the other picker's list, and leaving the source field asks
 * for the amount available. Submitting checks the session, then the form, then asks for
 * confirmation; only the confirm action builds and sends the request. The reply leads back to the
 * same reset.
 */
#include "BankM6/BankM6_FundTransferVC.h"
#include "TradeKit/AmountFormat.h"

#include "BankM6/BankM6_FormRows.h"
#include "BankM6/BankM6_MemoryData.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/OrderInputFilter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>
#include <cmath>
#include <optional>

namespace qorv {

BankM6_FundTransferVC::BankM6_FundTransferVC(QWidget* parent)
    : BankM6_BaseVC(parent), formSession_(bankProfile().module)
{
    setObjectName(QStringLiteral("BankM6_FundTransferVC"));
    // The order matters: relayout pairs these captions with their fields by index, 0 to 4.
    for (const char* key : {"transferOutPool", "transferInPool", "ableToTransferMoney", "transferMoneyCaption",
                            "fundPassword"})
        captions_ << new Label(text(QString::fromLatin1(key)), this);
    transferOutFundPoolTF = bankM6PickerField(this, QStringLiteral("transferOutFundPoolTF"));
    transferInFundPoolTF = bankM6PickerField(this, QStringLiteral("transferInFundPoolTF"));
    transferMoneyTF = bankM6FormField(this, QStringLiteral("transferMoneyTF"));
    fundPasswordTF = bankM6FormField(this, QStringLiteral("fundPasswordTF"));
    transferMoneyTF->setKeyboardType(TextField::KeyboardType::DecimalPad);
    fundPasswordTF->setEchoMode(QLineEdit::Password);
    OrderInputFilter::attach(transferMoneyTF, OrderInputFilter::Field::Amount);
    // The handler passes no replaced length on, since acceptsChange judges by the current text and
    // the replacement alone.
    fundPasswordTF->setShouldChangeCharacters([](const QString& current, int location, int, const QString& r) {
        return acceptsChange(FieldKind::FundPassword, current, location, r);
    });
    ableToTransferMoneyLabel = new Label(QString(), this);
    ableToTransferMoneyLabel->setObjectName(QStringLiteral("ableToTransferMoneyLabel"));
    transferOutPickerView = new PickerView(this);
    transferInPickerView = new PickerView(this);
    // The pickers are input views of their fields, so they stay hidden in the form itself. Both
    // share this object as data source, and the callbacks tell them apart by pointer.
    for (PickerView* picker : {transferOutPickerView, transferInPickerView}) {
        picker->hide();
        picker->setDataSource(this);
    }
    InputViews::setInputView(transferOutFundPoolTF, transferOutPickerView);
    InputViews::setInputView(transferInFundPoolTF, transferInPickerView);
    // The amount is asked when editing ends, not at each row the picker passes, which spares a
    // request for every pool scrolled over.
    connect(transferOutFundPoolTF, &TextField::didEndEditing, this, [this] { transferOutEditingEnded(); });
    resetButton = new Button(text(QStringLiteral("resetButtonTitle")), this);
    submitButton = new Button(text(QStringLiteral("confirmButtonTitile")), this);
    resetButton->setBackgroundColor(QColor(150, 150, 150));
    submitButton->setBackgroundColor(QColor(233, 50, 51));
    for (Button* b : {resetButton, submitButton}) {
        b->setTitleColor(Qt::white);
        Layer::of(b)->setCornerRadius(5);
    }
    connect(resetButton, &Button::clicked, this, [this] { resetBtn(); });
    connect(submitButton, &Button::clicked, this, [this] { submitBtn(); });
    FormKeys::setSubmit(this, submitButton);
    View::setBackgroundColor(this, QColor(239, 239, 239));
}

bool BankM6_FundTransferVC::acceptsChange(FieldKind kind, const QString& current, int location,
                                          const QString& replacement)
{
    if (kind == FieldKind::Amount)
        return OrderInputFilter::accepts(OrderInputFilter::Field::Amount, current, location, 0, replacement);
    // Deletions come first: a password already at its full length must still be able to shrink.
    if (replacement.isEmpty()) return true;
    if (replacement == QLatin1String(" ")) return false;
    // With 15 characters in the field a further one is taken; with 16 it is refused.
    if (kind == FieldKind::FundPassword) return current.size() < kFundPasswordLength;
    return true;
}

void BankM6_FundTransferVC::viewWillAppear(bool animated)
{
    BankM6_BaseVC::viewWillAppear(animated);
    // The order is needed, because resetBtn fills both pickers from the pool list initView has
    // just built. Anything typed before the tab was left is dropped.
    initView();
    resetBtn();
}

void BankM6_FundTransferVC::initView()
{
    // The empty ID is what marks the placeholder for isPlaceholder; the name is only what the
    // picker shows. It must stay first, since resetBtn takes row 0 as "nothing chosen".
    BankM6_FundsPoolInfoVO placeholder{QStringLiteral(""), text(QStringLiteral("pleaseSelectFundsPool"))};
    systemQueryArray_ = {placeholder};
    // Without session data the list holds the placeholder alone, and the form cannot pass its
    // checks.
    if (const auto memory = BankM6_MemoryData::existing())
        for (const auto& pool : *memory->fundsPoolArray())
            if (pool) systemQueryArray_.append({pool->fundsPoolID, pool->fundsPoolName});
    transferOutArray_ = transferInArray_ = systemQueryArray_;
    transferOutPoolInfo_ = transferInPoolInfo_ = placeholder;
    // Taken together with the pools, so that the session checked in submitBtn is the one they were
    // read under.
    formSession_ = ConfirmationSession(bankProfile().module);
    addToolbarToKeyboard();
}

QList<BankM6_FundsPoolInfoVO> BankM6_FundTransferVC::poolsWithout(const BankM6_FundsPoolInfoVO& excluded) const
{
    if (isPlaceholder(excluded)) return systemQueryArray_;
    QList<BankM6_FundsPoolInfoVO> out;
    // The placeholder's empty ID never equals a real pool's, so it survives the filter: from
    // placeholder, A and B, excluding A leaves placeholder and B.
    for (const auto& pool : systemQueryArray_)
        if (pool.fundsPoolID != excluded.fundsPoolID) out.append(pool);
    return out;
}

int BankM6_FundTransferVC::numberOfRowsInComponent(PickerView* picker, int)
{
    return static_cast<int>(picker == transferOutPickerView ? transferOutArray_.size() : transferInArray_.size());
}

QString BankM6_FundTransferVC::titleForRow(PickerView* picker, int row, int)
{
    // A row past the end gives a default pool, whose name is empty.
    return (picker == transferOutPickerView ? transferOutArray_ : transferInArray_).value(row).fundsPoolName;
}

void BankM6_FundTransferVC::didSelectRow(PickerView* picker, int row, int)
{
    if (picker == transferOutPickerView) selectTransferOutRow(row);
    else selectTransferInRow(row);
}

void BankM6_FundTransferVC::selectTransferOutRow(int row)
{
    // The row indexes the narrowed list, not systemQueryArray_, so it is checked against that
    // list. A row outside it changes nothing.
    if (row < 0 || row >= transferOutArray_.size()) return;
    transferOutPoolInfo_ = transferOutArray_.at(row);
    transferOutFundPoolTF->setText(transferOutPoolInfo_.fundsPoolName);
    // The other picker loses this pool, so the same pool cannot be picked on both sides. It must
    // be reloaded afterwards, as its row count and titles have changed.
    transferInArray_ = poolsWithout(transferOutPoolInfo_);
    transferInPickerView->reloadAllComponents();
}

void BankM6_FundTransferVC::selectTransferInRow(int row)
{
    if (row < 0 || row >= transferInArray_.size()) return;
    transferInPoolInfo_ = transferInArray_.at(row);
    transferInFundPoolTF->setText(transferInPoolInfo_.fundsPoolName);
    // Mirrors selectTransferOutRow. The available amount is untouched, because it depends on the
    // source pool only.
    transferOutArray_ = poolsWithout(transferInPoolInfo_);
    transferOutPickerView->reloadAllComponents();
}

void BankM6_FundTransferVC::transferOutEditingEnded()
{
    // Cleared before asking, so the previous pool's amount is not shown beside the new one while
    // the reply is awaited or if it fails.
    ableToTransferMoneyLabel->setText(QString());
    if (!isPlaceholder(transferOutPoolInfo_)) availableTransferFundsQuery();
}

bool BankM6_FundTransferVC::availableTransferFundsQuery()
{
    auto request = std::make_shared<BankM6_FundsPoolFundinfoQueryRequestVO>();
    request->affiliatedAccountQuery = QStringLiteral("0");
    request->fundsPoolID = transferOutPoolInfo_.fundsPoolID;
    QPointer<BankM6_FundTransferVC> self(this);
    return sendQuery<BankM6_FundsPoolFundinfoQueryResponseVO>(
        request,
        [self](TypedReply<BankM6_FundsPoolFundinfoQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###可划转金额请求出错:%@")) return;
            QORV_LOG_INFO("%@", reply->result ? reply->result->retMessage : QString());
            // A missing list becomes an empty one, which the single-row check below turns away.
            const auto rows = reply->resultList ? reply->resultList->RECs
                                                : QList<std::shared_ptr<BankM6_FundsPoolFundinfoQueryRepRecVO>>();
            // One row, for the pool chosen now: a reply for an earlier choice shows nothing.
            if (rows.size() != 1 || !rows.first() || isPlaceholder(self->transferOutPoolInfo_) ||
                rows.first()->fundsPoolID != self->transferOutPoolInfo_.fundsPoolID)
                return;
            // As it came; "--" for an amount that does not read, never the word.
            self->ableToTransferMoneyLabel->setText(AmountFormat::figureAsReceived(rows.first()->availableTransferMoney));
        },
        true);
}

QStringList BankM6_FundTransferVC::formErrorKeys() const
{
    QStringList keys;
    // Both the chosen pool and the visible text must be there, so an emptied field fails even if a
    // pool is still remembered.
    if (isPlaceholder(transferOutPoolInfo_) || transferOutFundPoolTF->text().isEmpty())
        keys << QStringLiteral("pleaseTransferOutPool");
    if (isPlaceholder(transferInPoolInfo_) || transferInFundPoolTF->text().isEmpty())
        keys << QStringLiteral("pleaseTransferInPool");
    // Skipped while the source is the placeholder: two placeholders have equal empty IDs and would
    // add a misleading "same pool" key.
    if (!isPlaceholder(transferOutPoolInfo_) && transferOutPoolInfo_.fundsPoolID == transferInPoolInfo_.fundsPoolID)
        keys << QStringLiteral("pleaseTransferPoolSame");
    // An empty amount has its own message. "0", "-5" and "abc" all get the other one, and since
    // the test is written as not greater than zero, a NaN would fail it too.
    const QString amount = transferMoneyTF->text();
    if (amount.isEmpty()) keys << QStringLiteral("transferMoney_error");
    // A typed word, "inf" or "1e400" is no amount; no money moves by it.
    else if (const std::optional<double> value = AmountFormat::typedNumber(amount); !value || !(*value > 0))
        keys << QStringLiteral("transferFundShouldMoreThan0");
    if (fundPasswordTF->text().isEmpty()) keys << QStringLiteral("money_fundspassword_error");
    return keys;
}

bool BankM6_FundTransferVC::validateForm()
{
    const QStringList keys = formErrorKeys();
    if (keys.isEmpty()) return true;
    // Only the first failing check is shown; the order in formErrorKeys therefore sets which
    // message the trader meets first.
    tools().showFormCheckFailure(text(keys.first()), this);
    return false;
}

void BankM6_FundTransferVC::submitBtn()
{
    packUpKeyboard();
    // A form whose session ended before the tap confirms nothing: its pools and amount
    // belong to that session, and the trader is told it has ended.
    if (!formSession_.alive()) {
        formSession_.tellEnded();
        return;
    }
    // Comes after the session check, so a trader whose session has ended is not asked to correct a
    // form that can no longer be sent.
    if (!validateForm()) return;
    // The money moves between two pools: the trader confirms which, after the amount.
    const QString message = text(QStringLiteral("transferMoney_money_ask")) + QLatin1Char('\n') +
                            text(QStringLiteral("transferMoney_money")) + transferMoneyTF->text() + QLatin1Char('\n') +
                            text(QStringLiteral("transferMoney_outPool")).arg(transferOutPoolInfo_.fundsPoolName) +
                            QLatin1Char('\n') +
                            text(QStringLiteral("transferMoney_inPool")).arg(transferInPoolInfo_.fundsPoolName) +
                            QLatin1Char('\n');
    // The transfer is confirmed for the session the form was filled in: once that session
    // ends (the centre restarted), the confirmation goes with it and sends nothing.
    QPointer<BankM6_FundTransferVC> self(this);
    auto* alert = new SessionConfirmation(formSession_, text(QStringLiteral("transferMoneyTitle")), message);
    // The request is built when this action runs, not when the alert is made. If the page has gone
    // by then, nothing is sent.
    alert->addConfirm(text(QStringLiteral("confirmButtonTitile")), [self] {
        if (self) self->fundsTransferSubmitQuery();
    });
    alert->addCancel(text(QStringLiteral("cancelButtonTitile")));
    AlertController::presentOnKeyWindow(alert);
}

bool BankM6_FundTransferVC::fundsTransferSubmitQuery()
{
    // The form is read here, on the GUI thread, before anything leaves.
    auto request = std::make_shared<BankM6_FundsTransferRequestVO>();
    request->transferOutFundsPondID = transferOutPoolInfo_.fundsPoolID;
    request->transferInFundsPondID = transferInPoolInfo_.fundsPoolID;
    // Sent as the text typed, so the amount goes through no floating-point rounding; the number
    // parsed in formErrorKeys serves the check only.
    request->transferMoney = transferMoneyTF->text();
    request->fundsPassword = bankProfile().encrypt(fundPasswordTF->text());
    QPointer<BankM6_FundTransferVC> self(this);
    // The request already holds its own values, so clearing the amount and password fields does
    // not affect what is sent.
    Movement movement([self] {
        if (!self) return;
        self->transferMoneyTF->clear();
        self->fundPasswordTF->clear();
    });
    movement.requery = [self] {
        // The available amount shown may predate the transfer.
        if (!self) return;
        self->ableToTransferMoneyLabel->setText(QString());
        // After a reset the source is the placeholder again, and then there is no pool to ask
        // about.
        if (!isPlaceholder(self->transferOutPoolInfo_)) self->availableTransferFundsQuery();
    };
    // Exactly 0 is a success here: a positive code is a refusal with the server's message.
    movement.succeeded = [](qint64 code) { return code == 0; };
    // Every answer, taken or refused, starts the form afresh.
    movement.answered = [self](bool) {
        if (self) self->resetBtn();
    };
    // Read now and captured by value, so the success message does not depend on this page still
    // existing when the reply comes.
    const QString succeeded = text(QStringLiteral("transfer_success"));
    return sendMovement<BankM6_FundsTransferResponseVO>(
        request, std::move(movement), [succeeded](const BankM6_FundsTransferResponseVO&) {
            return MovementSuccess{succeeded, {}, {}};
        });
}

void BankM6_FundTransferVC::resetBtn()
{
    packUpKeyboard();
    transferOutArray_ = transferInArray_ = systemQueryArray_;
    // Before initView has run the list is empty, and value(0) gives a default pool; its empty ID
    // also counts as the placeholder.
    transferOutPoolInfo_ = transferInPoolInfo_ = systemQueryArray_.value(0);
    transferOutFundPoolTF->setText(transferOutPoolInfo_.fundsPoolName);
    transferInFundPoolTF->setText(transferInPoolInfo_.fundsPoolName);
    transferOutPickerView->reloadAllComponents();
    transferInPickerView->reloadAllComponents();
    // Row 0 is selected after the reload, so both pickers rest on the placeholder of the full
    // lists and match the pool fields set above.
    transferOutPickerView->selectRow(0, 0);
    transferInPickerView->selectRow(0, 0);
    transferMoneyTF->clear();
    fundPasswordTF->clear();
    ableToTransferMoneyLabel->setText(QString());
}

void BankM6_FundTransferVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    relayout();
}

void BankM6_FundTransferVC::relayout()
{
    const int bottom = bankM6LayoutRows({{captions_[0], transferOutFundPoolTF},
                                         {captions_[1], transferInFundPoolTF},
                                         {captions_[2], ableToTransferMoneyLabel},
                                         {captions_[3], transferMoneyTF},
                                         {captions_[4], fundPasswordTF}},
                                        10, width());
    // The 45 is three gaps of 15: left, middle and right. At a width of 360 each button is 157
    // wide, reset starts at 15 and submit at 187.
    const int buttonW = (width() - 45) / 2;
    resetButton->setGeometry(15, bottom + 20, buttonW, 40);
    submitButton->setGeometry(30 + buttonW, bottom + 20, buttonW, 40);
}

} // namespace qorv
