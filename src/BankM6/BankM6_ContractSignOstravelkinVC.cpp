#include "BankM6/BankM6_ContractSignOstravelkinVC.h"

#include "BankM6/BankM6_FormRows.h"
#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_Profile.h"
#include "FrameworkInterface/FrameworkProtocols.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>
#include <QRegularExpression>

namespace qorv {

namespace {
// The clearing bank of the market is never offered for signing here.
const QString kSignExcludedBankID = QStringLiteral("02500");
const QString kSignStar = QStringLiteral("*");
} // namespace

BankM6_ContractSignOstravelkinVC::BankM6_ContractSignOstravelkinVC(QWidget* parent)
    : BankM6_ContractSignOstravelkinVC(Extras{}, parent)
{
}

BankM6_ContractSignOstravelkinVC::BankM6_ContractSignOstravelkinVC(Extras extras, QWidget* parent)
    : BankM6_BaseVC(parent), extras_(extras), scroll_(new QScrollArea(this)), content_(new QWidget)
{
    setObjectName(QStringLiteral("BankM6_ContractSignOstravelkinVC"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(content_);
    scroll_->setWidgetResizable(false);
    const auto field = [this](const char* name, bool picker = false) {
        TextField* f = picker ? bankM6PickerField(this, QString::fromLatin1(name))
                              : bankM6FormField(this, QString::fromLatin1(name));
        f->setParent(content_);
        f->setShouldChangeCharacters([this, f](const QString& current, int, int, const QString& r) {
            return acceptsChange(f, current, r);
        });
        return f;
    };
    const auto label = [this](const QString& textShown) {
        auto* l = new Label(textShown, content_);
        l->setAdjustsFontSizeToFitWidth(true);
        return l;
    };
    userTypeTF = field("userTypeTF");
    certificateTypeTF = field("certificateTypeTF");
    certificateIDTF = field("certificateIDTF");
    accountNameTF = field("accountNameTF");
    for (TextField* readOnly : {userTypeTF, certificateTypeTF, certificateIDTF, accountNameTF}) {
        readOnly->setReadOnly(true);
        View::setBackgroundColor(readOnly, QColor(239, 239, 239));
    }
    selectBankTF = field("selectBankTF", true);
    selectOpenBankTF = field("selectOpenBankTF", true);
    openBankKeywordTF = field("openBankKeywordTF");
    selectBranchBankTF = field("selectBranchBankTF", true);
    bankBranchIDTF = field("bankBranchIDTF");
    bankCardIDTF = field("bankCardIDTF");
    fundPasswordTF = field("fundPasswordTF");
    bankPasswordTF = field("bankPasswordTF");
    cellPhoneNumberTF = field("cellPhoneNumberTF");
    phoneNumberTF = field("phoneNumberTF");
    emailTF = field("emailTF");
    contactTF = field("contactTF");
    verificationCodeTF = field("verificationCodeTF");
    for (TextField* secret : {fundPasswordTF, bankPasswordTF}) secret->setEchoMode(QLineEdit::Password);
    for (const char* key : {"userTypeCaption", "certificateTypeCaption", "certificateIDCaption", "accountNameCaption",
                            "clearingBankCaption", "openBankCaption", "openBankKeywordCaption", "branchBankCaption",
                            "bankCardIDCaption", "fundPassword", "cellPhoneCaption", "emailCaption", "contactCaption",
                            "verificationCodeCaption"})
        captions_ << label(text(QString::fromLatin1(key)));
    branchBankTitleLabel = label(text(QStringLiteral("branchBankID")));
    branchBankIDStarLabel = label(QString());
    bankPasswordTitleLabel = label(text(QStringLiteral("bankPassword")));
    bankPasswordTitleLabel->setNumberOfLines(2);
    cellPhoneStarLabel = label(QString());
    phoneNumTitleLabel = label(text(QStringLiteral("phoneNum")));
    phoneNumStarLabel = label(QString());
    openBankKeywordStarLabel = label(kSignStar);
    openBankKeywordStarLabel->setObjectName(QStringLiteral("openBankKeywordStarLabel"));
    for (Label* star : {branchBankIDStarLabel, cellPhoneStarLabel, phoneNumStarLabel, openBankKeywordStarLabel})
        star->setTextColor(QColor(233, 50, 51));
    getVerificationCodeButton =
        bankM6CodeButton(content_, text(QStringLiteral("getVerificationCode")), &getVerificationCodeLabel);
    connect(getVerificationCodeButton, &Button::clicked, this, [this] { buttonGetVerificationCodeClicked(); });
    resetButton = new Button(text(QStringLiteral("resetButtonTitle")), content_);
    signButton = new Button(text(QStringLiteral("signButtonTitle")), content_);
    resetButton->setBackgroundColor(QColor(150, 150, 150));
    signButton->setBackgroundColor(QColor(233, 50, 51));
    for (Button* b : {resetButton, signButton}) {
        b->setTitleColor(Qt::white);
        Layer::of(b)->setCornerRadius(5);
    }
    connect(resetButton, &Button::clicked, this, [this] { buttonResetClicked(); });
    connect(signButton, &Button::clicked, this, [this] { buttonSignClicked(); });
    FormKeys::setSubmit(this, signButton);
    signStatusBankView = new QWidget(this);
    signStatusBankView->setObjectName(QStringLiteral("signStatusBankView"));
    View::setBackgroundColor(signStatusBankView, Qt::white);
    auto* statusText = new Label(text(QStringLiteral("signedStatusText")), signStatusBankView);
    statusText->setAlignment(Qt::AlignCenter);
    statusText->setGeometry(0, 40, 390, 30);
    signYesButton = new Button(text(QStringLiteral("signedStatusButton")), signStatusBankView);
    signYesButton->setTitleColor(Qt::white);
    signYesButton->setBackgroundColor(QColor(233, 50, 51));
    Layer::of(signYesButton)->setCornerRadius(5);
    // Back to choosing: the placeholder again.
    connect(signYesButton, &Button::clicked, this, [this] { selectBankRow(0); });
    signStatusBankView->hide();
    bankSelectPickerView = new PickerView(this);
    openBankSelectPickerView = new PickerView(this);
    branchBankSelectPickerView = new PickerView(this);
    for (PickerView* picker : {bankSelectPickerView, openBankSelectPickerView, branchBankSelectPickerView}) {
        picker->hide();
        picker->setDataSource(this);
    }
    InputViews::setInputView(selectBankTF, bankSelectPickerView);
    InputViews::setInputView(selectOpenBankTF, openBankSelectPickerView);
    InputViews::setInputView(selectBranchBankTF, branchBankSelectPickerView);
    connect(selectBankTF, &TextField::didBeginEditing, this, [this] {
        if (current_) {
            bankSelectPickerView->selectRow(qMax(0, int(signableBankArray_.indexOf(current_))), 0);
            return;
        }
        current_ = signableBankArray_.value(0);
        setSelectedBankWithVO(current_);
        bankSelectPickerView->selectRow(0, 0);
    });
    for (TextField* f : {openBankKeywordTF, selectOpenBankTF})
        connect(f, &TextField::didEndEditing, this, [this] { searchBranches(); });
}

QList<BankM6_ContractSignOstravelkinVC::BankRow> BankM6_ContractSignOstravelkinVC::signableBanks(
    const BankM6_MemoryData::BankRows& catalogue, bool signedToo)
{
    QList<BankRow> out;
    for (const BankRow& bank : catalogue) {
        if (!bank || bank->bankID == kSignExcludedBankID || !bankM6FlagIs(bank->isSupportRegest, 0)) continue;
        if (bankM6FlagIs(bank->registStatus, -1) || bankM6FlagIs(bank->registStatus, -2) ||
            (signedToo && bankM6FlagIs(bank->registStatus, 1)))
            out.append(bank);
    }
    return out;
}

QString BankM6_ContractSignOstravelkinVC::particularsAccountName(const QString& received)
{
    const QString deciphered = bankM6Profile().decrypt(received);
    return deciphered.isEmpty() ? received : deciphered;
}

int BankM6_ContractSignOstravelkinVC::lengthLimit(const TextField* field) const
{
    const QHash<const TextField*, int> limits = {
        {bankBranchIDTF, 32}, {bankCardIDTF, 20},   {emailTF, 32},        {phoneNumberTF, 11},
        {cellPhoneNumberTF, 11}, {fundPasswordTF, 16}, {bankPasswordTF, 6}, {verificationCodeTF, 6},
    };
    return limits.value(field, 0);
}

bool BankM6_ContractSignOstravelkinVC::acceptsChange(const TextField* field, const QString& current,
                                                     const QString& replacement) const
{
    if (replacement == QLatin1String(" ")) return false;
    if (stringContainsEmoji(replacement)) return false;
    if (replacement.isEmpty()) return true;
    const int limit = lengthLimit(field);
    // The limit looks at the text before the change: a paste into a shorter text is taken.
    return limit <= 0 || current.size() < limit;
}

void BankM6_ContractSignOstravelkinVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    View::setBackgroundColor(this, QColor(239, 239, 239));
    fundPasswordTF->setKeyboardType(TextField::KeyboardType::Default);
    setSignableBankArray();
    setSelectedBankWithVO(nullptr);
    addToolbarToKeyboard();
    openBankSelectArray_ = {QString()};
    if (const auto memory = BankM6_MemoryData::existing(); memory && extras_.openBankSearch)
        if (const auto session = memory->session(); session && session->tradeManagerCommunicate)
            for (const auto& openBank : session->tradeManagerCommunicate->getOstravelkinOpenBankList())
                if (openBank) openBankSelectArray_.append(openBank->bankName);
    openBankSelectPickerView->reloadAllComponents();
    selectOpenBankTF->clear();
    branchBankSelectArray_ = {Branch{}};
    branchBankSelectPickerView->reloadAllComponents();
    selectBranchBankTF->clear();
    queryRegestInfo();
}

void BankM6_ContractSignOstravelkinVC::viewWillAppear(bool animated)
{
    BankM6_BaseVC::viewWillAppear(animated);
    refreshIfBackFromBankWebPage();
}

void BankM6_ContractSignOstravelkinVC::setSignableBankArray()
{
    signableBankArray_ = {std::make_shared<BankM6_BanksInfoQueryRepRecVO>()};
    if (const auto memory = BankM6_MemoryData::existing())
        signableBankArray_.append(signableBanks(*memory->bankInfoArray(), extras_.signedBankPanel));
    bankSelectPickerView->reloadAllComponents();
    selectBankTF->clear();
}

int BankM6_ContractSignOstravelkinVC::numberOfRowsInComponent(PickerView* picker, int)
{
    if (picker == bankSelectPickerView) return static_cast<int>(signableBankArray_.size());
    if (picker == openBankSelectPickerView) return static_cast<int>(openBankSelectArray_.size());
    return static_cast<int>(branchBankSelectArray_.size());
}

QString BankM6_ContractSignOstravelkinVC::titleForRow(PickerView* picker, int row, int)
{
    QString title;
    if (picker == bankSelectPickerView) {
        const BankRow bank = signableBankArray_.value(row);
        title = bank && !bank->bankID.isEmpty() ? bank->bankName : QString();
    } else if (picker == openBankSelectPickerView) {
        title = openBankSelectArray_.value(row);
    } else {
        title = branchBankSelectArray_.value(row).subBankName;
    }
    return title.isEmpty() ? text(QStringLiteral("pleaseSelectBank")) : title;
}

void BankM6_ContractSignOstravelkinVC::didSelectRow(PickerView* picker, int row, int)
{
    if (picker == bankSelectPickerView) selectBankRow(row);
    else if (picker == openBankSelectPickerView) selectOpenBankRow(row);
    else selectBranchRow(row);
}

void BankM6_ContractSignOstravelkinVC::selectBankRow(int row)
{
    if (row < 0 || row >= signableBankArray_.size()) return;
    const BankRow chosen = signableBankArray_.at(row);
    if (chosen == current_) return;
    current_ = chosen;
    setSelectedBankWithVO(current_);
    clearInputZone();
    // The server's contract data of the bank prefills the form.
    if (!current_->bankID.isEmpty()) queryRegestInfo();
}

void BankM6_ContractSignOstravelkinVC::selectOpenBankRow(int row)
{
    if (row < 0 || row >= openBankSelectArray_.size()) return;
    selectOpenBankTF->setText(openBankSelectArray_.at(row));
}

void BankM6_ContractSignOstravelkinVC::selectBranchRow(int row)
{
    if (row < 0 || row >= branchBankSelectArray_.size()) return;
    selectBranchBankTF->setText(branchBankSelectArray_.at(row).subBankID);
    bankBranchIDTF->setText(branchBankSelectArray_.at(row).subBankID);
}

bool BankM6_ContractSignOstravelkinVC::enterpriseShown() const
{
    return userTypeTF->text() == text(QStringLiteral("enterprise"));
}

void BankM6_ContractSignOstravelkinVC::setSelectedBankWithVO(const BankRow& bank)
{
    if (!bank || bank->bankID.isEmpty()) {
        bankShown_ = fundShown_ = branchShown_ = smsShown_ = false;
        cellPhoneStarLabel->setText(QString());
        phoneNumStarLabel->setText(QString());
        phoneNumTitleLabel->setText(text(QStringLiteral("phoneNum")));
        bankPasswordTitleLabel->setText(text(QStringLiteral("bankPassword")));
        selectBankTF->clear();
        signStatusBankView->hide();
        relayout();
        return;
    }
    if (extras_.signedBankPanel && bank->registStatus == QLatin1String("1")) {
        // Signed already: the panel says so; the rows stay as they were.
        signStatusBankView->show();
        signStatusBankView->raise();
        relayout();
        return;
    }
    signStatusBankView->hide();
    bankShown_ = !bankM6FlagIs(bank->askBankPassword_Regest, 1);
    fundShown_ = !bankM6FlagIs(bank->askFundPassword_Regest, 1);
    if (bank->bankID == kSmsBankID) {
        branchShown_ = true;
        branchBankTitleLabel->setText(text(QStringLiteral("openAccountBankID")));
        branchBankIDStarLabel->setText(enterpriseShown() ? kSignStar : QString());
        smsShown_ = true;
        phoneShown_ = false;
        if (extras_.mobileForSmsBankOnly) cellPhoneStarLabel->setText(kSignStar);
    } else {
        branchBankTitleLabel->setText(text(QStringLiteral("branchBankID")));
        branchShown_ = !bankM6FlagIs(bank->askNetworkID, 1);
        branchBankIDStarLabel->setText(branchShown_ ? kSignStar : QString());
        smsShown_ = false;
        cellPhoneStarLabel->setText(extras_.mobileForSmsBankOnly ? QString() : kSignStar);
        phoneShown_ = true;
    }
    bankPasswordTitleLabel->setText(bank->bankPasswordName);
    selectBankTF->setText(bank->bankName);
    relayout();
}

void BankM6_ContractSignOstravelkinVC::clearInputZone()
{
    for (TextField* f : {bankBranchIDTF, bankCardIDTF, fundPasswordTF, bankPasswordTF, cellPhoneNumberTF, phoneNumberTF,
                         emailTF, verificationCodeTF, contactTF})
        f->clear();
}

void BankM6_ContractSignOstravelkinVC::changePageWithLastestDatasource()
{
    setSignableBankArray();
    current_.reset();
    setSelectedBankWithVO(nullptr);
    clearInputZone();
}

void BankM6_ContractSignOstravelkinVC::buttonResetClicked()
{
    packUpKeyboard();
    changePageWithLastestDatasource();
}

// ---------------------------------------------------------------- particulars

template <typename Result>
void BankM6_ContractSignOstravelkinVC::fillParticulars(const Result& result)
{
    if (bankM6FlagIs(result.userType, 1)) {
        userTypeTF->setText(text(QStringLiteral("enterprise")));
        contactShown_ = extras_.contactRow;
    } else if (bankM6FlagIs(result.userType, 2)) {
        userTypeTF->setText(text(QStringLiteral("individual")));
        contactShown_ = false;
    }
    BankM6_UserInfoVO info;
    if (const auto memory = BankM6_MemoryData::existing())
        if (const auto known = memory->loginUserInfo()) info = *known;
    info.userType = result.userType;
    info.certificateType = result.credentialsType;
    info.certificateID = bankProfile().decrypt(result.credentialsNumber);
    info.accountName = particularsAccountName(result.accountName);
    if (const auto memory = BankM6_MemoryData::existing()) memory->publish(BankM6_MemoryData::kLoginUserInfo, info);
    certificateIDTF->setText(info.certificateID);
    accountNameTF->setText(info.accountName);
    accountInfoGotten_ = true;
    relayout();
}

bool BankM6_ContractSignOstravelkinVC::queryRegestInfo()
{
    QPointer<BankM6_ContractSignOstravelkinVC> self(this);
    return sendQuery<BankM6_RegestInfoQueryResponseVO>(
        std::make_shared<BankM6_RegestInfoQueryRequestVO>(), [self](TypedReply<BankM6_RegestInfoQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###签约信息请求出错:%@")) return;
            const auto& result = reply->result;
            if (result && result->isRegested == QLatin1String("1")) {
                self->queryAccountInfo();
                return;
            }
            if (!self->accountInfoGotten_) {
                if (result) self->fillParticulars(*result);
            } else if (reply->resultList) {
                self->prefillFromRows(reply->resultList->RECs);
            }
            self->queryCardType();
        });
}

bool BankM6_ContractSignOstravelkinVC::queryAccountInfo()
{
    QPointer<BankM6_ContractSignOstravelkinVC> self(this);
    return sendQuery<BankM6_AccountInfoQueryResponseVO>(
        std::make_shared<BankM6_AccountInfoQueryRequestVO>(), [self](TypedReply<BankM6_AccountInfoQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###签约信息请求出错:%@")) return;
            if (!self->accountInfoGotten_ && reply->result) self->fillParticulars(*reply->result);
            self->queryCardType();
        });
}

void BankM6_ContractSignOstravelkinVC::prefillFromRows(const QList<std::shared_ptr<BankM6_RegestInfoQueryRepRecVO>>& rows)
{
    if (!current_ || current_->bankID.isEmpty()) return;
    for (const auto& row : rows) {
        if (!row || row->bankID != current_->bankID) continue;
        const auto fill = [](TextField* field, const QString& value) {
            if (!value.isEmpty()) field->setText(value);
        };
        fill(bankCardIDTF, bankProfile().decrypt(row->bankNumber));
        fill(phoneNumberTF, bankProfile().decrypt(row->phoneNumber));
        fill(cellPhoneNumberTF, bankProfile().decrypt(row->cellphoneNumber));
        fill(emailTF, row->mail);
        fill(bankBranchIDTF, row->subBranchBankID);
        return;
    }
}

bool BankM6_ContractSignOstravelkinVC::queryCardType()
{
    QPointer<BankM6_ContractSignOstravelkinVC> self(this);
    return sendQuery<BankM6_CardTypeQueryResponseVO>(
        std::make_shared<BankM6_CardTypeQueryRequsetVO>(),
        [self](TypedReply<BankM6_CardTypeQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###证件类型信息请求出错:%@")) return;
            const auto memory = BankM6_MemoryData::existing();
            if (!memory) return;
            BankM6_UserInfoVO info;
            if (const auto known = memory->loginUserInfo()) info = *known;
            info.certificateTypeInfoArray.clear();
            if (reply->resultList)
                for (const auto& row : reply->resultList->RECs)
                    if (row) info.certificateTypeInfoArray.append(row);
            memory->publish(BankM6_MemoryData::kLoginUserInfo, info);
            if (info.certificateType.isEmpty()) return;
            for (const auto& row : info.certificateTypeInfoArray)
                if (row->credentialsTypeID == info.certificateType) {
                    self->certificateTypeTF->setText(row->credentialsTypeName);
                    return;
                }
        },
        true);
}

bool BankM6_ContractSignOstravelkinVC::searchBranches()
{
    if (!extras_.openBankSearch || selectOpenBankTF->text().isEmpty() || openBankKeywordTF->text().isEmpty()) return false;
    auto request = std::make_shared<BankM6_QueryBranchListOstravelkinRequestVO>();
    request->openBankName = selectOpenBankTF->text();
    request->keyword = openBankKeywordTF->text();
    QPointer<BankM6_ContractSignOstravelkinVC> self(this);
    return sendQuery<BankM6_QueryBranchListOstravelkinResponseVO>(
        request, [self](TypedReply<BankM6_QueryBranchListOstravelkinResponseVO> reply) {
            // A failed branch search is shown like any other but not logged.
            if (!self || !reply.ok() || !reply->result || !self->bankProfile().succeeded(reply->result->retCode())) {
                if (self && reply.ok() && reply->result)
                    self->tools().processErrorResponse(AlertCause::outcome(), reply->result->retCode(), reply->result->retMessage);
                else if (self && !reply.ok())
                    self->tools().processNSError(AlertCause::outcome(), HttpTrade::errorTextForCode(reply.error->code));
                return;
            }
            self->branchBankSelectArray_ = {Branch{}};
            if (reply->resultList)
                for (const auto& row : reply->resultList->RECs)
                    if (row) self->branchBankSelectArray_.append({row->subBankID, row->subBankName});
            self->branchBankSelectPickerView->reloadAllComponents();
            self->selectBranchBankTF->clear();
        });
}

// ---------------------------------------------------------------- checks and sends

QString BankM6_ContractSignOstravelkinVC::formFailure() const
{
    const bool sms = isSmsBank();
    const QString bankText = selectBankTF->text();
    if (!extras_.openBankSearch) {
        if (bankText.isEmpty() || bankText == text(QStringLiteral("pleaseSelectBank")))
            return text(QStringLiteral("pleaseSelectBank"));
    } else {
        if (bankText.isEmpty() || bankText == QLatin1String("请选择")) return QStringLiteral("请选择清算机构");
        if (selectOpenBankTF->text().isEmpty()) return QStringLiteral("请选择开户银行");
        if (openBankKeywordTF->text().isEmpty()) return QStringLiteral("请输入开户行名关键字");
    }
    if (branchBankIDStarLabel->text() == kSignStar && branchShown_ && bankBranchIDTF->text().isEmpty())
        return text(sms ? QStringLiteral("pleaseInputOpenAccountBankID") : QStringLiteral("pleaseInputBranchBankID"));
    if (bankCardIDTF->text().isEmpty()) return text(QStringLiteral("pleaseInputBankCardID"));
    // Typing stops at 20, but a paste or a prefilled number from the server can be longer.
    if (bankCardIDTF->text().size() > 20) return text(QStringLiteral("bankCardIDMoreThan20DigitError"));
    if (contactShown_ && contactTF->text().isEmpty()) return QStringLiteral("请输入联系人信息");
    if (fundShown_ && fundPasswordTF->text().isEmpty()) return text(QStringLiteral("pleaseInputFundPassword"));
    if (bankShown_) {
        if (bankPasswordTF->text().isEmpty()) return QStringLiteral("请输入%1").arg(bankPasswordTitleLabel->text());
        if (bankPasswordTF->text().size() != 6) return text(QStringLiteral("bankPasswordNot6DigitError"));
    }
    const QString mobile = cellPhoneNumberTF->text();
    if (!mobile.isEmpty() && mobile.size() != 11) return text(QStringLiteral("cellPhoneNumNot11DigitError"));
    if (cellPhoneStarLabel->text() == kSignStar && mobile.isEmpty()) return text(QStringLiteral("pleaseInputCellPhoneNum"));
    const qsizetype phone = phoneNumberTF->text().size();
    if (!sms && phone > 0 && phone != 7 && phone != 8 && phone != 11)
        return text(QStringLiteral("PhoneNumNot7Or8Or11DigitError"));
    static const QRegularExpression email(QStringLiteral("\\A[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}\\z"));
    if (!emailTF->text().isEmpty() && !email.match(emailTF->text()).hasMatch())
        return text(QStringLiteral("emailFormatError"));
    if (sms && verificationCodeTF->text().isEmpty()) return text(QStringLiteral("pleaseInputVerificationCode"));
    return QString();
}

bool BankM6_ContractSignOstravelkinVC::validateForm()
{
    const QString failure = formFailure();
    if (failure.isNull()) return true;
    ViewController* frame = weakContractMainVC ? static_cast<ViewController*>(weakContractMainVC.data()) : this;
    tools().showFormCheckFailure(failure, frame);
    return false;
}

void BankM6_ContractSignOstravelkinVC::buttonSignClicked()
{
    packUpKeyboard();
    if (!validateForm()) return;
    QPointer<BankM6_ContractSignOstravelkinVC> self(this);
    confirmAction(text(QStringLiteral("confirmSign?")), [self] {
        if (self) self->querySignBank();
    });
}

bool BankM6_ContractSignOstravelkinVC::querySignBank()
{
    if (!current_ || current_->bankID.isEmpty()) return false;
    const BankKitProfile& profile = bankProfile();
    BankM6_UserInfoVO info;
    if (const auto memory = BankM6_MemoryData::existing())
        if (const auto known = memory->loginUserInfo()) info = *known;
    auto request = std::make_shared<BankM6_RegestBankRequestVO>();
    request->bankID = current_->bankID;
    request->bankNumber = profile.encrypt(bankCardIDTF->text());
    request->userType = info.userType;
    request->credentialsType = info.certificateType;
    request->credentialsNumber = profile.encrypt(info.certificateID);
    request->accountName = profile.encrypt(info.accountName);
    if (!phoneNumberTF->text().isEmpty()) request->phoneNumber = profile.encrypt(phoneNumberTF->text());
    if (!cellPhoneNumberTF->text().isEmpty()) {
        request->cellPhoneNumber = profile.encrypt(cellPhoneNumberTF->text());
        if (isSmsBank()) request->phoneNumber = request->cellPhoneNumber;
    }
    if (!emailTF->text().isEmpty()) request->mail = emailTF->text();
    if (branchBankIDStarLabel->text() == kSignStar) request->subBranchBankID = bankBranchIDTF->text();
    if (bankShown_) request->bankPassword = profile.encrypt(bankPasswordTF->text());
    if (fundShown_) request->fundsPassword = profile.encrypt(fundPasswordTF->text());
    if (isSmsBank()) {
        request->messageVerificationCodeSerialID = verificationSerialID_;
        request->messageVerificationCode = verificationCodeTF->text();
    }
    if (contactShown_) request->contact = contactTF->text();
    const QString bankName = selectBankTF->text();
    QPointer<BankM6_ContractSignOstravelkinVC> self(this);
    Movement movement([self] {
        if (!self) return;
        for (TextField* f : {self->fundPasswordTF, self->bankPasswordTF, self->verificationCodeTF}) f->clear();
    });
    movement.failureLog = "###签约请求出错:%@";
    // The catalogue tells whether the contract was made; the pages rebuild from it.
    movement.requery = [self] {
        if (self) self->askFrameToUpdate();
    };
    const QString succeeded = bankName + text(QStringLiteral("signSucceed"));
    return sendMovement<BankM6_RegestBankResponseVO>(
        request, std::move(movement), [self, bankName, succeeded](const BankM6_RegestBankResponseVO& reply) {
            return contractTold(self, succeeded, bankName,
                                reply.result ? bankM6PageAddress(*reply.result) : QString());
        });
}

bool BankM6_ContractSignOstravelkinVC::buttonGetVerificationCodeClicked()
{
    packUpKeyboard();
    const QString mobile = cellPhoneNumberTF->text();
    ViewController* frame = weakContractMainVC ? static_cast<ViewController*>(weakContractMainVC.data()) : this;
    if (mobile.isEmpty()) {
        tools().showFormCheckFailure(text(QStringLiteral("pleaseInputCellPhoneNum")), frame);
        return false;
    }
    if (mobile.size() != 11) {
        tools().showFormCheckFailure(text(QStringLiteral("cellPhoneNumNot11DigitError")), frame);
        return false;
    }
    auto request = std::make_shared<BankM6_SignVerificationCodeRequestVO>();
    request->bankID = kSmsBankID;
    request->phoneNum = mobile;
    QPointer<BankM6_ContractSignOstravelkinVC> self(this);
    return sendRequest<BankM6_SignVerificationCodeResponseVO>(
        request, [self](TypedReply<BankM6_SignVerificationCodeResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###签约验证码请求出错:%@")) return;
            self->verificationSerialID_ = reply->result ? reply->result->verificationCodeSerialID : QString();
            bankM6CodeSent(self, self->verificationCodeTF, self->getVerificationCodeButton, self->getVerificationCodeLabel);
        });
}

// ---------------------------------------------------------------- layout

void BankM6_ContractSignOstravelkinVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    scroll_->setGeometry(rect());
    signStatusBankView->setGeometry(0, 120, width(), height() - 120);
    signYesButton->setGeometry((width() - 160) / 2, 100, 160, 40);
    relayout();
}

void BankM6_ContractSignOstravelkinVC::relayout()
{
    const int w = width();
    const int bottom = bankM6LayoutRows(
        {
            {captions_[0], userTypeTF},
            {captions_[1], certificateTypeTF},
            {captions_[2], certificateIDTF},
            {captions_[3], accountNameTF},
            {captions_[4], selectBankTF},
            {captions_[5], selectOpenBankTF, extras_.openBankSearch},
            {captions_[6], openBankKeywordTF, extras_.openBankSearch, 40, openBankKeywordStarLabel},
            {captions_[7], selectBranchBankTF, branchShown_ && extras_.openBankSearch},
            {branchBankTitleLabel, bankBranchIDTF, branchShown_, 40, branchBankIDStarLabel},
            {captions_[8], bankCardIDTF},
            {captions_[9], fundPasswordTF, fundShown_},
            {bankPasswordTitleLabel, bankPasswordTF, bankShown_},
            {captions_[10], cellPhoneNumberTF, true, 40, cellPhoneStarLabel},
            {phoneNumTitleLabel, phoneNumberTF, phoneShown_, 40, phoneNumStarLabel},
            {captions_[11], emailTF},
            {captions_[12], contactTF, contactShown_},
            {captions_[13], verificationCodeTF, smsShown_, 40, getVerificationCodeButton},
        },
        10, w);
    getVerificationCodeLabel->setGeometry(getVerificationCodeButton->rect());
    const int buttonW = (w - 45) / 2;
    resetButton->setGeometry(15, bottom + 20, buttonW, 40);
    signButton->setGeometry(30 + buttonW, bottom + 20, buttonW, 40);
    content_->resize(w, bottom + 80);
}

} // namespace qorv
