/*
 * Builds, lays out and checks a bank form whose rows follow the chosen bank's ask flags. The
 * constructor creates the widgets, and viewDidLoad fills the bank and pool lists, both with a
 * placeholder at index 0. A pick on a wheel arrives in didSelectRow and goes on to chooseBank or
 * choosePool, which move bankIndex_ or poolIndex_, refresh the labels, emit a signal and call
 * relayout. relayout and formErrorKeys read those indexes back through chosenBank and chosenPool.
 * validateForm shows what formErrorKeys finds and tells the caller whether the form may be sent.
 */
#include "BankKit/BankKit_PickerForm.h"

#include "TradeKit/AmountFormat.h"
#include "TradeKit/OrderInputFilter.h"

#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qorv {

namespace {
constexpr int kPickerFormRowHeight = 30;
constexpr int kPickerFormCaptionWidth = 90;
constexpr int kPickerFormMargin = 15;

// The password rows by the two ask flags: which rows show, where the bank row sits and
// where the buttons go, below the amount row.
struct PickerFormLayoutRow {
    bool fund, bank;
    int bankTop, buttonTop;
};
// Offsets count from the bottom of the amount row, with the fund row at 15. With both rows, fund
// covers 15 to 45, bank 60 to 90, and the buttons start at 105. A bank row alone moves up to 15.
constexpr PickerFormLayoutRow kPickerFormLayout[] = {
    {true, true, 60, 105},
    {true, false, 0, 75},
    {false, true, 15, 75},
    {false, false, 0, 15},
};

// The typing rule of an amount of the kind.
OrderInputFilter::Field amountRule(BankKit_PickerForm::FieldKind kind)
{
    return kind == BankKit_PickerForm::FieldKind::AmountFromPoint ? OrderInputFilter::Field::AmountFromPoint
                                                                   : OrderInputFilter::Field::Amount;
}

// Whether a submitted amount keeps the bounds of every typed amount of the kind: digits and
// one point, two decimals, ten whole digits.
bool withinAmountBounds(BankKit_PickerForm::FieldKind kind, const QString& amount)
{
    // Treats the whole amount as one insertion into an empty field, so typing and submission share
    // a single rule and cannot drift apart.
    return OrderInputFilter::accepts(amountRule(kind), QString(), 0, 0, amount);
}
} // namespace

BankKit_PickerForm::RowLayout BankKit_PickerForm::rowLayout(const QString& askFund, const QString& askBank)
{
    for (const auto& row : kPickerFormLayout)
        if (row.fund == asks(askFund) && row.bank == asks(askBank)) return {row.fund, row.bank, row.bankTop, row.buttonTop};
    return {false, false, 0, 15};
}

QList<BankKit_Bank> BankKit_PickerForm::offeredBanks(const QList<BankKit_Bank>& catalogue)
{
    QList<BankKit_Bank> out;
    // Both flags are compared as exact strings, so a bank with an empty or unknown flag is left
    // out.
    for (const BankKit_Bank& bank : catalogue)
        if (bank.support == QLatin1String("0") && bank.registStatus == QLatin1String("1")) out.append(bank);
    return out;
}

bool BankKit_PickerForm::acceptsChange(FieldKind kind, const QString& current, int location, int length,
                                       const QString& replacement)
{
    // An amount takes the one rule of every typed amount: digits and one point, two
    // decimals, a bounded whole part, and a refusal rather than a different number.
    if (kind == FieldKind::Amount || kind == FieldKind::AmountFromPoint)
        return OrderInputFilter::accepts(amountRule(kind), current, location, length, replacement);
    // The range is clamped to the text: for "abc", location 5 and length 2 become 3 and 0, which
    // appends.
    const int at = qBound(0, location, static_cast<int>(current.size()));
    const int span = qBound(0, length, static_cast<int>(current.size()) - at);
    const QString proposed = QString(current).replace(at, span, replacement);
    // A deletion passes before the length limits, so text already over a limit can still be
    // shortened.
    if (replacement.isEmpty()) return true;
    if (replacement.contains(QLatin1Char(' '))) return false;
    // The limit applies to the resulting text, not the insertion: a full field of 16 still takes 4
    // characters over a selection of 4.
    if (kind == FieldKind::FundPassword) return proposed.size() <= kFundPasswordLength;
    if (kind == FieldKind::BankPassword) return proposed.size() <= kBankPasswordLength;
    return true;
}

// The profile argument is moved into the base class, so the body reads it through bankProfile().
BankKit_PickerForm::BankKit_PickerForm(BankKitProfile profile, Spec spec, QWidget* parent)
    : BankKit_BaseVC(std::move(profile), parent), spec_(std::move(spec))
{
    const auto label = [this](const QString& name, const QString& key) {
        auto* l = new Label(text(key), this);
        l->setObjectName(name);
        return l;
    };
    const auto field = [this](const QString& name, FieldKind kind) {
        auto* f = new TextField(this);
        f->setObjectName(name);
        if (kind == FieldKind::Amount)
            // Also on a form that judges its other fields only at submission.
            OrderInputFilter::attach(f, amountRule(amountKind(bankProfile())));
        else if (spec_.limitsTyping)
            f->setShouldChangeCharacters([kind](const QString& current, int location, int length, const QString& r) {
                return acceptsChange(kind, current, location, length, r);
            });
        connect(f, &TextField::didBeginEditing, this, [this, f] { adaptKeyboardHeightByTextField(f); });
        connect(f, &TextField::didEndEditing, this, [this] { recoverViewFrame(); });
        return f;
    };
    bankNameLabel = label(QStringLiteral("bankNameLabel"), QStringLiteral("transferBank"));
    systemNameLabel = label(QStringLiteral("systemNameLabel"), QStringLiteral("fundsPool"));
    moneyNameLabel = label(QStringLiteral("moneyNameLabel"), QStringLiteral("transferAmount"));
    ableMoneyNameLabel = label(QStringLiteral("ableMoneyNameLabel"), QStringLiteral("availableAmount"));
    ableMoneyLabel = label(QStringLiteral("ableMoneyLabel"), QString());
    // The label helper looks its key up even when it is empty; setting the text again leaves the
    // line blank whatever the lookup returned.
    ableMoneyLabel->setText(QString());
    fundLabel = label(QStringLiteral("fundLabel"), QStringLiteral("fundPassword"));
    bankLabel = label(QStringLiteral("bankLabel"), QStringLiteral("bankPassword"));
    bankLabel->setAdjustsFontSizeToFitWidth(true);
    availableTimeLabel = label(QStringLiteral("availableTimeLabel"), QString());
    availableTimeLabel->setText(QString());
    selectBankTF = field(QStringLiteral("selectBankTF"), FieldKind::Other);
    selectSystemTF = field(QStringLiteral("selectSystemTF"), FieldKind::Other);
    moneyTF = field(QStringLiteral("moneyTF"), FieldKind::Amount);
    fundPasswordTF = field(QStringLiteral("fundPasswordTF"), FieldKind::FundPassword);
    bankPasswordTF = field(QStringLiteral("bankPasswordTF"), FieldKind::BankPassword);
    moneyTF->setKeyboardType(TextField::KeyboardType::DecimalPad);
    for (TextField* secret : {fundPasswordTF, bankPasswordTF}) secret->setEchoMode(QLineEdit::Password);
    // The picker fields show a choice; only the wheels change them.
    for (TextField* picked : {selectBankTF, selectSystemTF})
        picked->setShouldChangeCharacters([](const QString&, int, int, const QString&) { return false; });
    selectSystemBGView = new QWidget(this);
    selectSystemBGView->setObjectName(QStringLiteral("selectSystemBGView"));
    // The row's background: beneath its field, which would otherwise never get a tap.
    selectSystemBGView->lower();
    selBankPickerView = new PickerView(this);
    selSystemPickerView = new PickerView(this);
    for (PickerView* picker : {selBankPickerView, selSystemPickerView}) {
        picker->hide();
        picker->setDataSource(this);
    }
    // From here the hidden wheels serve as the input views of the two choice fields, whose own
    // typing is refused above.
    InputViews::setInputView(selectBankTF, selBankPickerView);
    InputViews::setInputView(selectSystemTF, selSystemPickerView);
    resetBtn = new Button(text(QStringLiteral("resetButtonTitle")), this);
    submitBtn = new Button(text(QStringLiteral("confirmButtonTitile")), this);
    resetBtn->setObjectName(QStringLiteral("resetBtn"));
    submitBtn->setObjectName(QStringLiteral("submitBtn"));
    resetBtn->setBackgroundColor(QColor(150, 150, 150));
    submitBtn->setBackgroundColor(QColor(233, 50, 51));
    for (Button* b : {resetBtn, submitBtn}) {
        b->setTitleColor(Qt::white);
        Layer::of(b)->setCornerRadius(5);
    }
    // The lambda calls the virtual resetBtnClick at click time, so a subclass's override runs.
    // submitBtn gets no click action here, only its registration with FormKeys.
    connect(resetBtn, &Button::clicked, this, [this] { resetBtnClick(); });
    FormKeys::setSubmit(this, submitBtn);
    selectSystemBGView->setVisible(hasPoolRow());
    selectSystemTF->setVisible(hasPoolRow());
    systemNameLabel->setVisible(hasPoolRow());
}

// The lists are filled here rather than in the constructor because resetForm ends in the virtual
// relayout, which would not reach a subclass's override during construction.
void BankKit_PickerForm::viewDidLoad()
{
    BankKit_BaseVC::viewDidLoad();
    View::setBackgroundColor(this, QColor(239, 239, 239));
    addToolbarToKeyboard();
    reloadLists();
}

void BankKit_PickerForm::reloadLists()
{
    // Released first, so that resetForm below returns the pool to its placeholder; an index kept
    // from the old list could name a different pool in the new one.
    poolFixed_ = false;
    banks_ = {placeholderBank()};
    banks_.append(offered(spec_.banks ? spec_.banks() : QList<BankKit_Bank>()));
    // The placeholder's empty poolID keeps isPoolChosen false. It is added even without a pool
    // source, so chosenPool has an entry to return.
    pools_ = {BankKit_Pool{QStringLiteral(""), text(QStringLiteral("pleaseSelectFundsPool"))}};
    if (spec_.pools) pools_.append(spec_.pools());
    // The wheels reload after both lists are complete and before resetForm selects rows on them.
    selBankPickerView->reloadAllComponents();
    selSystemPickerView->reloadAllComponents();
    resetForm();
}

BankKit_Bank BankKit_PickerForm::placeholderBank() const
{
    BankKit_Bank head;
    head.bankID = QStringLiteral("");
    // The test is for null, not empty: a Spec can give an empty, non-null name and have it kept.
    head.bankName = spec_.placeholderBankName.isNull() ? text(QStringLiteral("pleaseSelectBank")) : spec_.placeholderBankName;
    // Any flag but "0" means not asked, so the placeholder requires no password and shows no
    // password row in the kit's table.
    head.askFund = head.askBank = QStringLiteral("1");
    return head;
}

QList<BankKit_Bank> BankKit_PickerForm::offered(const QList<BankKit_Bank>& banks) const
{
    return spec_.offersEveryBank ? banks : offeredBanks(banks);
}

void BankKit_PickerForm::setBankRows(const QList<BankKit_Bank>& banks)
{
    banks_ = {placeholderBank()};
    banks_.append(offered(banks));
    selBankPickerView->reloadAllComponents();
    // chooseBank would return early when the placeholder is already selected, leaving the labels
    // and layout of the old list. selectBankRow refreshes them regardless, emits bankChosen, and
    // empties the entries if clearsOnBankChoice is set.
    selectBankRow(0);
}

void BankKit_PickerForm::clearEntries()
{
    for (TextField* f : {moneyTF, fundPasswordTF, bankPasswordTF}) f->clear();
}

void BankKit_PickerForm::resetForm()
{
    packUpKeyboard();
    bankIndex_ = 0;
    // A pool set by fixPool outlives the reset; the wheel below is then turned to that row instead
    // of 0.
    if (!poolFixed_) poolIndex_ = 0;
    selectBankTF->setText(chosenBank().bankName);
    selectSystemTF->setText(chosenPool().poolName);
    selBankPickerView->selectRow(0, 0);
    selSystemPickerView->selectRow(poolIndex_, 0);
    bankLabel->setText(text(QStringLiteral("bankPassword")));
    ableMoneyLabel->setText(QString());
    ableMoneyLabel->hide();
    ableMoneyNameLabel->hide();
    availableTimeLabel->setText(QString());
    availableTimeLabel->hide();
    clearEntries();
    // Emitted before relayout, so what a directly connected slot changes, such as showing the time
    // line, is measured in the same pass.
    emit formReset();
    relayout();
}

void BankKit_PickerForm::chooseBank(int row)
{
    if (row < 0 || row >= banks_.size()) return;
    // Picking the current bank again does nothing, which keeps the typed amount and passwords.
    if (row == bankIndex_) return;
    selectBankRow(row);
}

void BankKit_PickerForm::selectBankRow(int row)
{
    if (row < 0 || row >= banks_.size()) return;
    bankIndex_ = row;
    const BankKit_Bank bank = chosenBank();
    selectBankTF->setText(bank.bankName);
    // The bank's own password name also decides whether the service hours show: a bank without one
    // gets the general caption and no time line, even if its times are filled.
    if (!bank.bankPasswordName.isEmpty()) {
        bankLabel->setText(bank.bankPasswordName);
        // Both values go in with one arg call: "%1-%2" with "09:00" and "15:00" gives
        // "09:00-15:00", and a percent sign inside the first value is not expanded again.
        availableTimeLabel->setText(
            text(spec_.transferTimeKey).arg(bank.startTime, bank.endTime));
        availableTimeLabel->show();
    } else {
        bankLabel->setText(text(QStringLiteral("bankPassword")));
        availableTimeLabel->setText(QString());
        availableTimeLabel->hide();
    }
    if (!poolFixed_) {
        poolIndex_ = 0;
        selectSystemTF->setText(chosenPool().poolName);
        selSystemPickerView->selectRow(0, 0);
    }
    // The available amount belonged to the previous choice, so it is blanked and hidden, even when
    // the pool itself is fixed and stays.
    ableMoneyLabel->setText(QString());
    ableMoneyLabel->hide();
    ableMoneyNameLabel->hide();
    if (spec_.clearsOnBankChoice) clearEntries();
    emit bankChosen();
    relayout();
}

// Unlike chooseBank, this has no check for the current row: picking the same pool again clears the
// entries and emits poolChosen again. The clearing does not depend on clearsOnBankChoice.
void BankKit_PickerForm::choosePool(int row)
{
    if (row < 0 || row >= pools_.size()) return;
    poolIndex_ = row;
    selectSystemTF->setText(chosenPool().poolName);
    ableMoneyLabel->setText(QString());
    ableMoneyLabel->setVisible(isPoolChosen() && spec_.poolAmountRow);
    ableMoneyNameLabel->setVisible(isPoolChosen() && spec_.poolAmountRow);
    clearEntries();
    emit poolChosen();
    relayout();
}

void BankKit_PickerForm::fixPool(int row)
{
    poolFixed_ = true;
    // Zero, negative and too large rows all end at the placeholder: with three entries, 2 is kept
    // and 3 becomes 0. The lists must therefore be loaded first. No signal is emitted and typed
    // text stays.
    poolIndex_ = row > 0 && row < pools_.size() ? row : 0;
    selectSystemTF->setText(chosenPool().poolName);
    selSystemPickerView->selectRow(poolIndex_, 0);
    relayout();
}

QString BankKit_PickerForm::extraAmountErrorKey(double) const
{
    return QString();
}

// Collects the failures in the order of the rows, and changes nothing. The amount yields at most
// one key, since its checks form one chain, while the other fields are judged independently.
QStringList BankKit_PickerForm::formErrorKeys() const
{
    QStringList keys;
    if (!isBankChosen() || selectBankTF->text().isEmpty()) keys << spec_.selectBankKey;
    // Tests spec_.pools rather than hasPoolRow(), so a pool fixed at the placeholder still fails
    // although its row is hidden.
    if (spec_.pools && (!isPoolChosen() || selectSystemTF->text().isEmpty()))
        keys << QStringLiteral("pleaseSelectFundsPool");
    const QString amountText = moneyTF->text();
    const std::optional<double> typed = AmountFormat::typedNumber(amountText);
    const double amount = typed.value_or(0);
    if (!spec_.amountRow) {
        // Nothing to move, nothing to check.
    } else if (amountText.isEmpty()) {
        keys << spec_.amountMissingKey;
    } else if (!typed || !(amount > 0) ||
               !withinAmountBounds(amountKind(bankProfile()), amountText) ||
               (!spec_.amountPattern.isEmpty() &&
                !QRegularExpression(QRegularExpression::anchoredPattern(spec_.amountPattern)).match(amountText).hasMatch())) {
        // One key covers an unreadable number, zero or less, broken typing bounds and a pattern
        // mismatch. "0.00" fails as not positive and "1.234" for its third decimal. The pattern is
        // anchored, so it must match the whole text, not a part of it.
        keys << spec_.amountNotPositiveKey;
    } else if (const QString extra = extraAmountErrorKey(amount); !extra.isEmpty()) {
        // Reached only when the earlier amount checks passed, so an override receives a positive,
        // readable amount.
        keys << extra;
    }
    const BankKit_Bank bank = chosenBank();
    if (asks(bank.askFund) && fundPasswordTF->text().isEmpty()) keys << spec_.fundPasswordMissingKey;
    if (asks(bank.askBank)) {
        // An empty password adds this key and, with bankPasswordOfSix, the length key too, because
        // 0 is not 6. The missing key comes first, so it is the one shown when only the first
        // failure is.
        if (bankPasswordTF->text().isEmpty()) keys << spec_.bankPasswordMissingKey;
        if (spec_.bankPasswordOfSix && bankPasswordTF->text().size() != kBankPasswordLength)
            keys << QStringLiteral("bankPasswordNot6DigitError");
    }
    // Runs even when earlier checks failed, so an override must cope with no bank chosen and empty
    // fields.
    keys << extraFormErrorKeys();
    return keys;
}

bool BankKit_PickerForm::validateForm()
{
    const QStringList keys = formErrorKeys();
    if (keys.isEmpty()) return true;
    if (!bankProfile().showsEveryFormFailure) {
        tools().showFormCheckFailure(text(keys.first()), this);
        return false;
    }
    // Each key is translated on its own before joining, since the keys and not the joined text are
    // what the bundle knows.
    QStringList lines;
    for (const QString& key : keys) lines << text(key);
    tools().showFormCheckFailure(lines.join(QLatin1Char('\n')), this);
    return false;
}

void BankKit_PickerForm::confirm(const QStringList& lines, std::function<void()> onConfirm)
{
    confirmAction(lines.join(QLatin1Char('\n')), std::move(onConfirm));
}

QString BankKit_PickerForm::enciphered(const TextField* field) const
{
    return bankProfile().encrypt(field->text());
}

int BankKit_PickerForm::numberOfRowsInComponent(PickerView* picker, int)
{
    return static_cast<int>(picker == selBankPickerView ? banks_.size() : pools_.size());
}

QString BankKit_PickerForm::titleForRow(PickerView* picker, int row, int)
{
    // value() returns a default entry for a row outside the list, so such a row gets an empty
    // title.
    return picker == selBankPickerView ? banks_.value(row).bankName : pools_.value(row).poolName;
}

void BankKit_PickerForm::didSelectRow(PickerView* picker, int row, int)
{
    if (picker == selBankPickerView) chooseBank(row);
    else choosePool(row);
}

void BankKit_PickerForm::resizeEvent(QResizeEvent* event)
{
    BankKit_BaseVC::resizeEvent(event);
    relayout();
}

// Places every row from the top down and can be repeated at will. At width 360 the fields start at
// 105 and are 240 wide. With a pool and its amount line, the rows start at 15 (bank), 60 (pool),
// 105 (available) and 150 (amount). Without a pool the amount starts at 60.
void BankKit_PickerForm::relayout()
{
    const int w = width();
    const int fieldX = kPickerFormMargin + kPickerFormCaptionWidth;
    const int fieldW = qMax(0, w - fieldX - kPickerFormMargin);
    const auto row = [&](Label* caption, QWidget* field, int y) {
        caption->setGeometry(kPickerFormMargin, y, kPickerFormCaptionWidth, kPickerFormRowHeight);
        field->setGeometry(fieldX, y, fieldW, kPickerFormRowHeight);
    };
    int y = kPickerFormMargin;
    row(bankNameLabel, selectBankTF, y);
    y += kPickerFormRowHeight;
    selectSystemBGView->setVisible(hasPoolRow());
    selectSystemTF->setVisible(hasPoolRow());
    systemNameLabel->setVisible(hasPoolRow());
    if (hasPoolRow()) {
        y += kPickerFormMargin;
        selectSystemBGView->setGeometry(0, y, w, kPickerFormRowHeight);
        row(systemNameLabel, selectSystemTF, y);
        y += kPickerFormRowHeight;
        // Sets the line's place without advancing y; amountRowTop below accounts for it, with 60
        // instead of 15.
        row(ableMoneyNameLabel, ableMoneyLabel, y + kPickerFormMargin);
    }
    // The pool's available amount has its line from the start: the rows under it never
    // move while the trader works down the form (a click aimed at the password landed in
    // the amount once a chosen pool had pushed the rows down).
    y += amountRowTop(hasPoolRow() && spec_.poolAmountRow);
    row(moneyNameLabel, moneyTF, y);
    moneyNameLabel->setVisible(spec_.amountRow);
    moneyTF->setVisible(spec_.amountRow);
    // Without an amount row, this backs up by one margin, so a password row at offset 15 lands
    // exactly where the amount would have stood.
    const int amountBottom = spec_.amountRow ? y + kPickerFormRowHeight : y - kPickerFormMargin;
    const BankKit_Bank bank = chosenBank();
    if (spec_.placement) {
        // A flag the module's table does not know leaves what it decides where it was.
        const RowPlacement p = spec_.placement(bank.askFund, bank.askBank);
        // Unset parts fall back to layout_, which holds the previous pass, so the result depends
        // on the bank shown before. Resetting layout_ first would lose the rows that an unknown
        // flag is meant to leave alone.
        layout_.fundRow = p.fundRow.value_or(layout_.fundRow);
        layout_.bankRow = p.bankRow.value_or(layout_.bankRow);
        layout_.bankRowTop = p.bankRowTop.value_or(layout_.bankRowTop);
        layout_.buttonTop = p.buttonTop.value_or(layout_.buttonTop);
        layout_.fundRowTop = spec_.fundRowTop;
    } else {
        layout_ = rowLayout(bank.askFund, bank.askBank);
    }
    const RowLayout layout = layout_;
    fundLabel->setVisible(layout.fundRow);
    fundPasswordTF->setVisible(layout.fundRow);
    bankLabel->setVisible(layout.bankRow);
    bankPasswordTF->setVisible(layout.bankRow);
    // Hidden rows get a geometry too; their offset of 0 in the kit's table has no visible effect.
    row(fundLabel, fundPasswordTF, amountBottom + layout.fundRowTop);
    row(bankLabel, bankPasswordTF, amountBottom + layout.bankRowTop);
    // The buttons stand from the start where the most demanding offered bank puts them:
    // choosing a bank shows its password rows in room already kept, and the buttons never
    // jump from under the pointer (they moved 60 points down once a bank was chosen).
    int buttonTop = layout.buttonTop;
    // Takes the largest offset over all listed banks, placeholder included: tops of 75 and 105
    // give 105, so with the amount ending at 180 the buttons start at 285. An unset placement
    // counts as 0 and cannot raise it. layout_.buttonTop keeps the chosen bank's own value.
    for (const BankKit_Bank& offered : std::as_const(banks_)) {
        const int top = spec_.placement ? spec_.placement(offered.askFund, offered.askBank).buttonTop.value_or(0)
                                        : rowLayout(offered.askFund, offered.askBank).buttonTop;
        buttonTop = std::max(buttonTop, top);
    }
    const int buttonsY = amountBottom + buttonTop;
    // Three margins and two equal buttons share the width: at 360 each button is 157 wide,
    // starting at 15 and 187. The division drops the odd pixel.
    const int buttonW = (w - 3 * kPickerFormMargin) / 2;
    resetBtn->setGeometry(kPickerFormMargin, buttonsY, buttonW, 40);
    submitBtn->setGeometry(2 * kPickerFormMargin + buttonW, buttonsY, buttonW, 40);
    int bottom = buttonsY + 40 + kPickerFormMargin;
    // isVisibleTo asks whether the label would show along with the form. isVisible would be false
    // before the form itself is shown, and the line would get no height.
    const int timeHeight = availableTimeLabel->isVisibleTo(this) ? 16 : 0;
    availableTimeLabel->setGeometry(kPickerFormMargin, bottom, w - 2 * kPickerFormMargin, timeHeight);
    formBottom_ = bottom + timeHeight;
}

} // namespace qorv
