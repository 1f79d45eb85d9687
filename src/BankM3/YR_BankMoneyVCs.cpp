/*
 * Runs the money-in, money-out and balance forms on one shared picker form, whose Kind says which
 * rows, lists and keys each has. The bank list arrives through firmBanksQueryData() and
 * applyBanks(); a tap on the button goes through subBtnClick() and validateForm() to
 * submitValidForm(), where a transfer asks for confirmation before sendTransfer() and a balance is
 * queried at once. Figures are shown only if their bank is still the chosen one, and reply
 * callbacks hold the screen by QPointer since it may be gone. Money moved elsewhere makes the
 * money-out and balance screens refresh or hide their figures.
 */
#include "BankM3/YR_BankMoneyVCs.h"

#include "BankM3/YR_BankBaseVC.h"
#include "BankM3/YR_BankMemoryData.h"
#include "BankM3/YR_BankProfile.h"
#include "BankM3/YR_BankTools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

namespace {
using RowPlacement = BankKit_PickerForm::RowPlacement;

bool flagIs(const QString& flag, const char* value)
{
    return flag == QLatin1String(value);
}

// The rows of a form with both password rows: fund row first; the bank row and the
// buttons move up as rows hide. Offsets below the last row above the passwords.
struct TwoRowTable {
    // Filled by position in braces, so the member order is part of every table: {70, 120, 80, 30,
    // 80, 30} puts the bank row at 70 and the buttons at 120 when both passwords are asked for.
    int bothBank, bothButtons;   // both asked
    int fundButtons;             // the fund password alone
    int bankBank, bankButtons;   // the bank password alone
    int noneButtons;             // none asked (and the placeholder)
};

// A flag of 0 means the password is asked for, 1 that it is not. With the money-in table, fund 1
// and bank 0 hide the fund row, lift the bank row to 30 and put the buttons at 80. Any other pair,
// such as two empty flags, matches no line and yields a default-made placement.
RowPlacement twoRowPlacement(const TwoRowTable& t, const QString& fund, const QString& bank)
{
    if (flagIs(fund, "0") && flagIs(bank, "0")) return {true, true, t.bothBank, t.bothButtons};
    if (flagIs(fund, "0") && flagIs(bank, "1")) return {true, false, std::nullopt, t.fundButtons};
    if (flagIs(fund, "1") && flagIs(bank, "0")) return {false, true, t.bankBank, t.bankButtons};
    if (flagIs(fund, "1") && flagIs(bank, "1")) return {false, false, std::nullopt, t.noneButtons};
    return {};
}

std::shared_ptr<const BankKitSession> currentSession()
{
    // existing() makes no store, unlike GetInstance(), so merely asking for the session never
    // creates one; without a store the result is null.
    const auto memory = YR_BankMemoryData::existing();
    return memory ? memory->session() : nullptr;
}

QString traderNow()
{
    const auto s = currentSession();
    return s ? s->traderID : QString();
}

BankKit_PickerForm::Spec specOf(const YR_BankPickerFormVC::Kind& kind)
{
    BankKit_PickerForm::Spec spec;
    spec.amountRow = kind.hasAmount;
    // One text serves both a missing amount and one that is not above zero. The balance form has
    // no amount row and passes an empty key.
    spec.amountMissingKey = spec.amountNotPositiveKey = kind.amountErrorKey;
    spec.offersEveryBank = true;
    spec.clearsOnBankChoice = false;
    spec.limitsTyping = false;
    spec.placeholderBankName = YR_BankPickerFormVC::placeholderName();
    spec.selectBankKey = QStringLiteral("YR_Bank_pleaseSelectBank");
    spec.fundPasswordMissingKey = QStringLiteral("YR_Bank_money_fundspassword_error");
    spec.bankPasswordMissingKey = QStringLiteral("YR_Bank_money_bankpassword_error");
    spec.bankPasswordOfSix = false;
    spec.amountPattern = YR_BankPickerFormVC::kAmountPattern;
    spec.placement = kind.placement;
    spec.fundRowTop = kind.fundRowTop;
    return spec;
}

template <typename T>
QPointer<T> guarded(T* screen)
{
    // Deduces the screen's own class, so a callback can call members of the derived form. The
    // pointer turns null when the screen is destroyed.
    return QPointer<T>(screen);
}
} // namespace

// ---------------------------------------------------------------- the shared form

QString YR_BankPickerFormVC::placeholderName()
{
    return QStringLiteral("请选择银行");
}

const YR_BankPickerFormVC::Kind& YR_BankPickerFormVC::inMoney()
{
    // A visible password row moves the buttons down by 50: they sit at 30 with none and at 80 with
    // one. With two, the bank row is at 70 and the buttons at 120.
    static const Kind kind{"YR_BankInMoneyVC", QStringLiteral("0"), false, true, true, true, true,
                           QStringLiteral("YR_Bank_inmoney_error"),
                           [](const QString& f, const QString& b) {
                               return twoRowPlacement({70, 120, 80, 30, 80, 30}, f, b);
                           },
                           30};
    return kind;
}

const YR_BankPickerFormVC::Kind& YR_BankPickerFormVC::outMoney()
{
    static const Kind kind{"YR_BankOutMoneyVC", QStringLiteral("1"), true, true, true, true, false,
                           QStringLiteral("YR_Bank_outmoney_error"),
                           [](const QString& f, const QString&) -> RowPlacement {
                               // No bank password row at all; an unknown fund flag keeps the
                               // row and puts the buttons at the top.
                               if (flagIs(f, "1")) return {false, false, std::nullopt, 30};
                               // The fund row pushes the buttons from 30 to 80; the bank flag
                               // plays no part in this form.
                               if (flagIs(f, "0")) return {true, false, std::nullopt, 80};
                               return {std::nullopt, false, std::nullopt, 0};
                           },
                           30};
    return kind;
}

const YR_BankPickerFormVC::Kind& YR_BankPickerFormVC::firmBalance()
{
    // The password rows start at offset 19 here, not 30: with both asked for, the bank row follows
    // at 64 and the buttons at 114; with one, the buttons are at 69.
    static const Kind kind{"YR_BankFirmBalanceVC", QStringLiteral("2"), true, false, false, false, true, QString(),
                           [](const QString& f, const QString& b) {
                               return twoRowPlacement({64, 114, 69, 19, 69, 19}, f, b);
                           },
                           19};
    return kind;
}

YR_BankPickerFormVC::YR_BankPickerFormVC(const Kind& kind, QWidget* parent)
    : BankKit_PickerForm(bankM3Profile(), specOf(kind), parent), kind_(kind)
{
    setObjectName(QString::fromLatin1(kind_.className));
    selectBankTF->setObjectName(QStringLiteral("selectBanksTF"));
    fundPasswordTF->setObjectName(QStringLiteral("fundspasswordTF"));
    bankPasswordTF->setObjectName(QStringLiteral("bankspasswordTF"));
    connect(submitBtn, &Button::clicked, this, [this] { subBtnClick(); });
}

void YR_BankPickerFormVC::viewDidLoad()
{
    BankKit_PickerForm::viewDidLoad();
    View::setBackgroundColor(this, YR_BankBaseVC::kBackground);
    // Load and appearance can each ask for the list, as the Kind says. With both set the list is
    // applied twice, and the second reply sets the rows again.
    if (kind_.listsAtLoad) firmBanksQueryData();
}

void YR_BankPickerFormVC::viewWillAppear(bool animated)
{
    BankKit_PickerForm::viewWillAppear(animated);
    // Read before the list is asked for, because applyBanks() uses this name to pick the row when
    // the reply comes.
    if (kind_.remembersBank) curBankName_ = YR_BankNSUserDefaultsTools::lastBankOf(traderNow());
    if (kind_.listsOnAppear) firmBanksQueryData();
}

void YR_BankPickerFormVC::viewWillDisappear(bool animated)
{
    BankKit_PickerForm::viewWillDisappear(animated);
    // The placeholder is never remembered.
    if (kind_.remembersBank && isBankChosen())
        YR_BankNSUserDefaultsTools::rememberLastBank(traderNow(), chosenBank().bankName);
}

bool YR_BankPickerFormVC::firmBanksQueryData()
{
    auto request = std::make_shared<YR_BankFirmBanksQueryRequestVO>();
    request->type = kind_.listType;
    const auto self = guarded(this);
    return sendQuery<YR_BankFirmBanksQueryResponseVO>(
        request,
        [self](TypedReply<YR_BankFirmBanksQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###银行列表请求出错:%@")) return;
            self->applyBanks(reply->rows());
        },
        true);
}

// Builds the form's rows and the id-to-name map in one pass. Null entries are skipped; a bank
// without an id keeps its row but gets no name entry, and of two banks with one id the later name
// stands in the map.
void YR_BankPickerFormVC::applyBanks(const QList<std::shared_ptr<Bank_BankInfo>>& rows)
{
    QList<BankKit_Bank> banks;
    QMap<QString, QString> names;
    for (const auto& row : rows) {
        if (!row) continue;
        BankKit_Bank bank;
        bank.bankID = row->bankId.isNull() ? QStringLiteral("") : row->bankId;
        bank.bankName = row->bankName;
        bank.askFund = row->askFirmPassword;
        // A screen without a bank password row never asks for one.
        bank.askBank = kind_.hasBankPassword ? row->askBankPassword : QStringLiteral("1");
        banks.append(bank);
        if (!bank.bankID.isEmpty()) names.insert(bank.bankID, bank.bankName);
    }
    if (kind_.remembersBank) {
        // The names are filed under a market, as the funds-flow cards need them, so without a
        // session to name the market they are not stored.
        const auto session = currentSession();
        if (session) YR_BankSelectItemsUtil::setAllBanks(names, session->marketID);
    }
    // The rows are installed before the remembered name is searched, since the search reads
    // bankRows(), where row 0 is the placeholder.
    setBankRows(banks);
    if (!curBankName_.isEmpty()) {
        // A remembered name no longer listed leaves the placeholder.
        for (int row = 1; row < bankRows().size(); ++row) {
            if (bankRows().at(row).bankName != curBankName_) continue;
            // The form and the wheel are set separately: selectBankRow() changes the form's bank,
            // and selectRow() brings the wheel into line with it. If two banks share the name, the
            // first one wins.
            selectBankRow(row);
            selBankPickerView->selectRow(row, 0);
            break;
        }
    }
    // Emitted once the rows and the selection are settled, and also for an empty list, so a
    // listener finds the form finished.
    emit banksApplied();
}

QString YR_BankPickerFormVC::askedFundPassword() const
{
    // Text left in a field whose password the chosen bank does not ask for is not passed on: the
    // result is a null string.
    return asks(chosenBank().askFund) ? fundPasswordTF->text() : QString();
}

QString YR_BankPickerFormVC::askedBankPassword() const
{
    return kind_.hasBankPassword && asks(chosenBank().askBank) ? bankPasswordTF->text() : QString();
}

void YR_BankPickerFormVC::subBtnClick()
{
    recoverViewFrame();
    if (validateForm()) submitValidForm();
}

void YR_BankPickerFormVC::resetBtnClick()
{
    moneyTF->clear();
    clearPasswords();
    // The wheel stays where it was; the form shows the placeholder.
    selectBankRow(0);
}

void YR_BankPickerFormVC::clearPasswords()
{
    fundPasswordTF->clear();
    bankPasswordTF->clear();
}

void YR_BankPickerFormVC::confirmTransfer(const char* titleKey, const char* askKey, const char* amountKey,
                                          std::function<void()> go)
{
    // All texts are put together now and copied into the closure below, which therefore does not
    // need the form when the alert is built.
    const QString title = text(QString::fromLatin1(titleKey));
    const QString message = text(QString::fromLatin1(askKey)) + QLatin1Char('\n') +
                            text(QString::fromLatin1(amountKey)) + moneyTF->text() + QLatin1Char('\n');
    const QString confirm = text(bankProfile().alertKeys.confirm), cancel = text(bankProfile().alertKeys.cancel);
    // Confirmed for the session it is asked in: once that session ends (the centre
    // restarted), the confirmation goes with it, and a tap racing that sends nothing and
    // says the session has ended.
    const ConfirmationSession session(bankProfile().module);
    ModuleAlerts::present(module().moduleKey(), AlertCause::repeating(QStringLiteral("confirmation")), [=] {
        auto* alert = new SessionConfirmation(session, title, message);
        alert->addConfirm(confirm, go);
        alert->addCancel(cancel);
        return alert;
    });
}

// Runs once the trader has confirmed. The request reads the form's bank, amount and passwords at
// this moment, so a caller must not clear or change them beforehand.
bool YR_BankPickerFormVC::sendTransfer(const QString& direction, const QString& successText,
                                       std::function<void()> confirmed)
{
    auto request = std::make_shared<YR_BankInOutFundsRequestVO>();
    request->type = direction;
    request->bankId = chosenBank().bankID;
    // The amount goes out as the typed text, with no conversion to a number that could round it.
    request->money = moneyTF->text();
    // Only what the chosen bank asks for goes; the others go as empty elements.
    request->firmPassword = askedFundPassword();
    request->bankPassword = askedBankPassword();
    const auto self = guarded(this);
    // This callback is for a transfer whose answer was lost: emptying the amount and the passwords
    // keeps a second tap from sending the same transfer again.
    Movement movement([self] {
        if (!self) return;
        self->moneyTF->clear();
        self->clearPasswords();
    });
    movement.failureLog = "###出入金请求出错:%@";
    movement.requery = [self] {
        if (self) self->requeryAfterTransfer();
    };
    // An answer, whatever it says, spends the passwords; a request that never went out
    // leaves the form as it was.
    movement.answered = [self](bool succeeded) {
        if (!self) return;
        self->clearPasswords();
        // After a refusal the amount stays, so the trader can correct it and has only the
        // passwords to type again.
        if (succeeded) self->moneyTF->clear();
    };
    return sendMovement<YR_BankInOutFundsResponseVO>(
        request, std::move(movement), [successText, confirmed = std::move(confirmed)](const YR_BankInOutFundsResponseVO&) {
            return MovementSuccess{successText, confirmed, {}};
        });
}

// ---------------------------------------------------------------- money in

YR_BankInMoneyVC::YR_BankInMoneyVC(QWidget* parent) : YR_BankPickerFormVC(inMoney(), parent)
{
    moneyNameLabel->setText(text(QStringLiteral("YR_Bank_inMoneyAmount")));
}

void YR_BankInMoneyVC::submitValidForm()
{
    const auto self = guarded(this);
    confirmTransfer("YR_Bank_inMoneyTitle", "YR_Bank_inmoney_money_ask", "YR_Bank_inmoney_money", [self] {
        if (self) self->queryInMoney();
    });
}

bool YR_BankInMoneyVC::queryInMoney()
{
    // Direction 0 is money in; queryOutMoney() sends 1 for money out. No extra step is passed for
    // after the success message.
    return sendTransfer(QStringLiteral("0"), text(QStringLiteral("YR_Bank_inMoney_success")));
}

// ---------------------------------------------------------------- money out

YR_BankOutMoneyVC::YR_BankOutMoneyVC(QWidget* parent) : YR_BankPickerFormVC(outMoney(), parent)
{
    moneyNameLabel->setText(text(QStringLiteral("YR_Bank_outMoneyAmount")));
    canout_moneyNameLabel = new Label(text(QStringLiteral("YR_Bank_canOutMoney")), this);
    canout_moneyNameLabel->setObjectName(QStringLiteral("canout_moneyNameLabel"));
    canout_moneyLabel = new Label(kNoAmount, this);
    canout_moneyLabel->setObjectName(QStringLiteral("canout_moneyLabel"));
    canout_moneyLabel->setTextColor(QColor(233, 50, 51));
    // Every choice, the placeholder's included, asks the amount anew.
    connect(this, &BankKit_PickerForm::bankChosen, this, [this] { firmBankCanoutMoney(); });
    // Money moved on another screen (money in on its tab) changes what may go out. This
    // screen's own transfers ask again on their own road.
    ModuleNotifications::observe(bankProfile().module, moneyMovedName(bankProfile()), this,
                                 [this](const Notification& n) {
                                     const auto* poster = n.objectAs<QObject*>();
                                     // The poster is compared by address, so only this very screen
                                     // is left out, not another one of the same class.
                                     if (poster && *poster == this) return;
                                     if (isBankChosen()) firmBankCanoutMoney();
                                 });
}

void YR_BankOutMoneyVC::relayout()
{
    YR_BankPickerFormVC::relayout();
    // The label made second is the one tested: once it is set, the first exists too. A layout pass
    // before that stops after the base's part.
    if (!canout_moneyLabel) return;
    canout_moneyNameLabel->setGeometry(15, formBottom(), 90, 30);
    // The value starts where the caption ends, 15 + 90 = 105, and keeps 15 free on the right: a
    // width of 375 gives 255. qMax stops it from going negative on a very narrow screen.
    canout_moneyLabel->setGeometry(105, formBottom(), qMax(0, width() - 120), 30);
}

bool YR_BankOutMoneyVC::firmBankCanoutMoney()
{
    // Never the amount of the bank chosen before: "--" until this bank's answer.
    canout_moneyLabel->setText(kNoAmount);
    if (!isBankChosen()) return false;
    auto request = std::make_shared<YR_BankFirmMoneyQueryRequestVO>();
    request->bankID = chosenBank().bankID;
    // The id is copied for the comparison in the reply, since the trader may pick another bank
    // while the query runs.
    const QString asked = request->bankID;
    const auto self = guarded(this);
    return sendQuery<YR_BankFirmMoneyQueryResponseVO>(
        request, [self, asked](TypedReply<YR_BankFirmMoneyQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###可出金额请求出错:%@")) return;
            // Choosing bank A and then B can bring A's reply while B is selected; it is dropped,
            // and the label waits for B's own answer.
            if (self->chosenBank().bankID != asked) return;
            // As it came, but a word or a number past range is no amount to take out.
            self->canout_moneyLabel->setText(reply->result ? AmountFormat::figureAsReceived(reply->result->outMoney) : QString());
        });
}

void YR_BankOutMoneyVC::submitValidForm()
{
    const auto self = guarded(this);
    confirmTransfer("YR_Bank_outMoneyTitle", "YR_Bank_outmoney_money_ask", "YR_Bank_outmoney_money", [self] {
        if (self) self->queryOutMoney();
    });
}

bool YR_BankOutMoneyVC::queryOutMoney()
{
    const auto self = guarded(this);
    // Confirming asks again how much may still go out.
    return sendTransfer(QStringLiteral("1"), QStringLiteral("出金成功"), [self] {
        if (self) self->firmBankCanoutMoney();
    });
}

// ---------------------------------------------------------------- firm balance

YR_BankFirmBalanceVC::YR_BankFirmBalanceVC(QWidget* parent) : YR_BankPickerFormVC(firmBalance(), parent)
{
    submitBtn->setObjectName(QStringLiteral("queryBtn"));
    submitBtn->setTitle(text(QStringLiteral("YR_Bank_queryButtonTitle")));
    resetBtn->hide();
    detailBackGroundView = new QWidget(this);
    detailBackGroundView->setObjectName(QStringLiteral("detailBackGroundView"));
    // Each entry points at a label member, so the loop can fill the member while it builds the
    // row. The order here is the order in the panel.
    const struct {
        Label** label;
        const char* name;
        const char* caption;
    } rows[] = {{&avilableBalanceLabel, "avilableBalanceLabel", "YR_Bank_availableBalance"},
                {&canOutBalanceLabel, "canOutBalanceLabel", "YR_Bank_canOutBalance"},
                {&frozenBalanceLabel, "frozenBalanceLabel", "YR_Bank_frozenBalance"},
                {&marketBalanceLabel, "marketBalanceLabel", "YR_Bank_marketBalance"},
                {&bankBalanceLabel, "bankBalanceLabel", "YR_Bank_bankBalance"},
                {&bankAccountLabel, "bankAccountLabel", "YR_Bank_bankAccount"}};
    for (const auto& r : rows) {
        auto* cell = new YR_BankQorvInfoCell(detailBackGroundView);
        cell->typeLabel->setText(text(QString::fromLatin1(r.caption)));
        cell->valueLabel->setObjectName(QString::fromLatin1(r.name));
        *r.label = cell->valueLabel;
        detailRows_.append(cell);
    }
    detailBackGroundView->hide();
    // The panel belongs to the bank it was asked of.
    connect(this, &BankKit_PickerForm::bankChosen, this, [this] { detailBackGroundView->hide(); });
    // Figures from before money moved are not shown as current: asked again where the bank
    // needs no password for it, else hidden until the trader asks.
    onMoneyMoved([this] {
        detailBackGroundView->hide();
        const BankKit_Bank bank = chosenBank();
        if (isBankChosen() && !asks(bank.askFund) && !asks(bank.askBank)) queryFirmBalance();
    });
}

void YR_BankFirmBalanceVC::relayout()
{
    YR_BankPickerFormVC::relayout();
    resetBtn->hide();
    // With the reset button hidden, this one takes the whole width less 15 on each side; the
    // height and vertical position from the base's pass are kept.
    submitBtn->setGeometry(15, submitBtn->y(), qMax(0, width() - 30), submitBtn->height());
    if (!detailBackGroundView) return;
    // Six rows of 35 make the panel 210 high, starting where the form ends.
    detailBackGroundView->setGeometry(0, formBottom(), width(), 35 * int(detailRows_.size()));
    for (int i = 0; i < detailRows_.size(); ++i) detailRows_.at(i)->setGeometry(0, 35 * i, width(), 35);
}

void YR_BankFirmBalanceVC::submitValidForm()
{
    queryFirmBalance();
}

bool YR_BankFirmBalanceVC::queryFirmBalance()
{
    auto request = std::make_shared<YR_BankBalanceQueryRequestVO>();
    request->bankId = chosenBank().bankID;
    request->firmPassword = askedFundPassword();
    request->bankPassword = askedBankPassword();
    const QString asked = request->bankId;
    const auto self = guarded(this);
    return sendRequest<YR_BankBalanceQueryResponseVO>(
        request, [self, asked](TypedReply<YR_BankBalanceQueryResponseVO> reply) {
            if (!self) return;
            // Placed before both checks below, so an ok reply spends the passwords even if it is
            // then refused or belongs to a bank no longer chosen.
            if (reply.ok()) self->clearPasswords();
            if (!self->acceptReply(reply, "###余额查询出错:%@")) return;
            // A balance of a bank no longer chosen is not shown against another.
            if (self->chosenBank().bankID != asked || !reply->result) return;
            const auto& r = *reply->result;
            // The balances as they came, "--" for one that does not read; the account is no figure.
            self->avilableBalanceLabel->setText(AmountFormat::figureAsReceived(r.availableBalance));
            self->canOutBalanceLabel->setText(AmountFormat::figureAsReceived(r.canOutBalance));
            self->frozenBalanceLabel->setText(AmountFormat::figureAsReceived(r.frozenBalance));
            self->marketBalanceLabel->setText(AmountFormat::figureAsReceived(r.marketBalance));
            self->bankBalanceLabel->setText(AmountFormat::figureAsReceived(r.bankBalance));
            self->bankAccountLabel->setText(r.bankAccount);
            // Shown last, after all six labels are set, so the panel does not open with the
            // figures of an earlier query.
            self->detailBackGroundView->show();
        });
}

} // namespace qorv
