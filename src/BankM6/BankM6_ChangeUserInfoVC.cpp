#include "BankM6/BankM6_ChangeUserInfoVC.h"

#include "BankM6/BankM6_FormRows.h"
#include "BankM6/BankM6_MemoryData.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

BankM6_ChangeUserInfoVC::BankM6_ChangeUserInfoVC(QWidget* parent)
    : BankM6_BaseVC(parent), userTypeArray_{QStringLiteral("1"), QStringLiteral("2")}
{
    setObjectName(QStringLiteral("BankM6_ChangeUserInfoVC"));
    userTypeTF = bankM6PickerField(this, QStringLiteral("userTypeTF"));
    certificateTypeTF = bankM6PickerField(this, QStringLiteral("certificateTypeTF"));
    certificateIDTF = bankM6FormField(this, QStringLiteral("certificateIDTF"));
    accountNameTF = bankM6FormField(this, QStringLiteral("accountNameTF"));
    for (TextField* f : {certificateIDTF, accountNameTF})
        f->setShouldChangeCharacters(
            [](const QString&, int, int, const QString& replacement) { return acceptsReplacement(replacement); });
    for (const char* key : {"userTypeCaption", "certificateTypeCaption", "certificateIDCaption", "accountNameCaption"})
        captions_ << new Label(text(QString::fromLatin1(key)), this);
    resetButton = new Button(text(QStringLiteral("resetButtonTitle")), this);
    confirmButton = new Button(text(QStringLiteral("confirmButtonTitile")), this);
    resetButton->setBackgroundColor(QColor(150, 150, 150));
    confirmButton->setBackgroundColor(QColor(233, 50, 51));
    for (Button* b : {resetButton, confirmButton}) {
        b->setTitleColor(Qt::white);
        Layer::of(b)->setCornerRadius(5);
    }
    connect(resetButton, &Button::clicked, this, [this] { buttonResetClicked(); });
    connect(confirmButton, &Button::clicked, this, [this] { buttonConfirmClicked(); });
    FormKeys::setSubmit(this, confirmButton);
    userTypeSelectPickerView = new PickerView(this);
    certificateTypeSelectPickerView = new PickerView(this);
    for (PickerView* picker : {userTypeSelectPickerView, certificateTypeSelectPickerView}) {
        picker->hide();
        picker->setDataSource(this);
    }
    InputViews::setInputView(userTypeTF, userTypeSelectPickerView);
    InputViews::setInputView(certificateTypeTF, certificateTypeSelectPickerView);
    // The wheel opens on the value the form holds.
    connect(userTypeTF, &TextField::didBeginEditing, this, [this] {
        const int row = static_cast<int>(userTypeArray_.indexOf(currentSelectedUserType_));
        if (row >= 0) userTypeSelectPickerView->selectRow(row, 0);
    });
    connect(certificateTypeTF, &TextField::didBeginEditing, this, [this] {
        for (int row = 0; row < certificateTypeArray_.size(); ++row)
            if (certificateTypeArray_.at(row)->credentialsTypeID == currentSelectedCertificateTypeID_)
                return certificateTypeSelectPickerView->selectRow(row, 0);
    });
}

bool BankM6_ChangeUserInfoVC::acceptsReplacement(const QString& replacement)
{
    return replacement != QLatin1String(" ") && !stringContainsEmoji(replacement);
}

BankM6_UserInfoVO BankM6_ChangeUserInfoVC::userInfo() const
{
    const auto memory = BankM6_MemoryData::existing();
    const auto info = memory ? memory->loginUserInfo() : nullptr;
    return info ? *info : BankM6_UserInfoVO{};
}

void BankM6_ChangeUserInfoVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    View::setBackgroundColor(this, QColor(239, 239, 239));
    initData();
    setLogoTitle(text(QStringLiteral("changeUserInfo")));
    addToolbarToKeyboard();
    matchUserSignInfoData();
}

void BankM6_ChangeUserInfoVC::initData()
{
    const BankM6_UserInfoVO info = userInfo();
    if (info.certificateTypeInfoArray.isEmpty()) {
        queryCertificateType();
        return;
    }
    certificateTypeArray_ = info.certificateTypeInfoArray;
    currentSelectedCertificateTypeID_ = info.certificateType;
    showCertificateType();
}

void BankM6_ChangeUserInfoVC::showUserType(const QString& code)
{
    if (bankM6FlagIs(code, 1)) userTypeTF->setText(text(QStringLiteral("enterprise")));
    else if (bankM6FlagIs(code, 2)) userTypeTF->setText(text(QStringLiteral("individual")));
}

void BankM6_ChangeUserInfoVC::showCertificateType()
{
    for (const CardType& row : certificateTypeArray_)
        if (row->credentialsTypeID == currentSelectedCertificateTypeID_) {
            certificateTypeTF->setText(row->credentialsTypeName);
            return;
        }
}

void BankM6_ChangeUserInfoVC::matchUserSignInfoData()
{
    const BankM6_UserInfoVO info = userInfo();
    showUserType(info.userType);
    currentSelectedUserType_ = info.userType;
    currentSelectedCertificateTypeID_ = info.certificateType;
    certificateIDTF->setText(info.certificateID);
    accountNameTF->setText(info.accountName);
}

bool BankM6_ChangeUserInfoVC::queryCertificateType()
{
    QPointer<BankM6_ChangeUserInfoVC> self(this);
    return sendQuery<BankM6_CardTypeQueryResponseVO>(
        std::make_shared<BankM6_CardTypeQueryRequsetVO>(),
        [self](TypedReply<BankM6_CardTypeQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###证件类型信息请求出错:%@")) return;
            self->certificateTypeArray_.clear();
            if (!reply->resultList) {
                self->certificateTypeSelectPickerView->reloadAllComponents();
                return;
            }
            for (const auto& row : reply->resultList->RECs)
                if (row) self->certificateTypeArray_.append(row);
            if (const auto memory = BankM6_MemoryData::existing()) {
                BankM6_UserInfoVO info = self->userInfo();
                info.certificateTypeInfoArray = self->certificateTypeArray_;
                memory->publish(BankM6_MemoryData::kLoginUserInfo, info);
            }
            self->certificateTypeSelectPickerView->reloadAllComponents();
            self->showCertificateType();
        },
        true);
}

int BankM6_ChangeUserInfoVC::numberOfRowsInComponent(PickerView* picker, int)
{
    return static_cast<int>(picker == userTypeSelectPickerView ? userTypeArray_.size() : certificateTypeArray_.size());
}

QString BankM6_ChangeUserInfoVC::titleForRow(PickerView* picker, int row, int)
{
    if (picker == userTypeSelectPickerView)
        return text(bankM6FlagIs(userTypeArray_.value(row), 1) ? QStringLiteral("enterprise") : QStringLiteral("individual"));
    const CardType type = certificateTypeArray_.value(row);
    return type ? type->credentialsTypeName : QString();
}

void BankM6_ChangeUserInfoVC::didSelectRow(PickerView* picker, int row, int)
{
    if (picker == userTypeSelectPickerView) selectUserTypeRow(row);
    else selectCertificateTypeRow(row);
}

void BankM6_ChangeUserInfoVC::selectUserTypeRow(int row)
{
    if (row < 0 || row >= userTypeArray_.size()) return;
    currentSelectedUserType_ = userTypeArray_.at(row);
    userTypeTF->setText(text(bankM6FlagIs(currentSelectedUserType_, 1) ? QStringLiteral("enterprise")
                                                                         : QStringLiteral("individual")));
}

void BankM6_ChangeUserInfoVC::selectCertificateTypeRow(int row)
{
    if (row < 0 || row >= certificateTypeArray_.size()) return;
    certificateTypeTF->setText(certificateTypeArray_.at(row)->credentialsTypeName);
    currentSelectedCertificateTypeID_ = certificateTypeArray_.at(row)->credentialsTypeID;
}

QString BankM6_ChangeUserInfoVC::validationFailureKey() const
{
    if (certificateIDTF->text().isEmpty()) return QStringLiteral("pleaseInputCertificateID");
    if (accountNameTF->text().isEmpty()) return QStringLiteral("pleaseInputAccountName");
    return QString();
}

bool BankM6_ChangeUserInfoVC::validateForm()
{
    const QString key = validationFailureKey();
    if (key.isNull()) return true;
    tools().showFormCheckFailure(text(key), this);
    return false;
}

void BankM6_ChangeUserInfoVC::buttonConfirmClicked()
{
    packUpKeyboard();
    if (!validateForm()) return;
    QPointer<BankM6_ChangeUserInfoVC> self(this);
    confirmAction(text(QStringLiteral("confirmChange?")), [self] {
        if (self) self->queryChangeUserInfo();
    });
}

bool BankM6_ChangeUserInfoVC::queryChangeUserInfo()
{
    // What the trader confirmed: stored as sent once the server has taken it.
    BankM6_UserInfoVO changed = userInfo();
    changed.userType = currentSelectedUserType_;
    changed.certificateType = currentSelectedCertificateTypeID_;
    changed.certificateID = certificateIDTF->text();
    changed.accountName = accountNameTF->text();
    auto request = std::make_shared<BankM6_ChangeUserInfoRequestVO>();
    request->userType = changed.userType;
    request->credentialsType = changed.certificateType;
    request->credentialsNumber = bankProfile().encrypt(changed.certificateID);
    request->accountName = bankProfile().encrypt(changed.accountName);
    QPointer<BankM6_ChangeUserInfoVC> self(this);
    // The particulars typed go once the answer is lost: a second tap on the unchanged form
    // would send the change again. Nothing on this screen to ask again.
    Movement movement([self] {
        if (!self) return;
        self->certificateIDTF->clear();
        self->accountNameTF->clear();
    });
    movement.failureLog = "###签约信息请求出错:%@";
    const QString succeeded = text(QStringLiteral("changeUserInfoSucceed"));
    return sendMovement<BankM6_ChangeUserInfoResponseVO>(
        request, std::move(movement), [self, changed, succeeded](const BankM6_ChangeUserInfoResponseVO&) {
            // The session's particulars are the server's now, whether or not the screen
            // still shows.
            if (const auto memory = BankM6_MemoryData::existing()) {
                const auto stored = memory->loginUserInfo();
                BankM6_UserInfoVO info = stored ? *stored : BankM6_UserInfoVO{};
                info.userType = changed.userType;
                info.certificateType = changed.certificateType;
                info.certificateID = changed.certificateID;
                info.accountName = changed.accountName;
                memory->publish(BankM6_MemoryData::kLoginUserInfo, info);
            }
            return toldThenBack(self, succeeded);
        });
}

void BankM6_ChangeUserInfoVC::buttonResetClicked()
{
    packUpKeyboard();
    const BankM6_UserInfoVO info = userInfo();
    showUserType(info.userType);
    currentSelectedUserType_ = info.userType;
    currentSelectedCertificateTypeID_ = info.certificateType;
    showCertificateType();
    certificateIDTF->clear();
    accountNameTF->clear();
}

void BankM6_ChangeUserInfoVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    const int bottom = bankM6LayoutRows({{captions_[0], userTypeTF},
                                         {captions_[1], certificateTypeTF},
                                         {captions_[2], certificateIDTF},
                                         {captions_[3], accountNameTF}},
                                        10, width());
    const int buttonW = (width() - 45) / 2;
    resetButton->setGeometry(15, bottom + 20, buttonW, 40);
    confirmButton->setGeometry(30 + buttonW, bottom + 20, buttonW, 40);
}

} // namespace qorv
