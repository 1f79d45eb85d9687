#include "BankM6/BankM6_InFundOstravelkinVC.h"

#include "BankM6/BankM6_Records.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>

namespace qorv {

BankM6_InFundOstravelkinVC::BankM6_InFundOstravelkinVC(QWidget* parent) : BankM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("BankM6_InFundOstravelkinVC"));
    nameCaption_ = new Label(text(QStringLiteral("inFundPayeeNameCaption")), this);
    accountCaption_ = new Label(text(QStringLiteral("inFundAccountCaption")), this);
    nameLab = new Label(text(QStringLiteral("inFundPayeeName")), this);
    nameLab->setObjectName(QStringLiteral("nameLab"));
    accountLab = new Label(text(QStringLiteral("inFundAccountPlaceholder")), this);
    accountLab->setObjectName(QStringLiteral("accountLab"));
    // The payee and the account are copied into a bank's form: a trader checks them whole.
    for (Label* l : {nameLab, accountLab}) l->setAdjustsFontSizeToFitWidth(true);
    nameCopyButton = new Button(text(QStringLiteral("copyButtonTitle")), this);
    accountCopyButton = new Button(text(QStringLiteral("copyButtonTitle")), this);
    for (Button* b : {nameCopyButton, accountCopyButton}) {
        b->setTitleColor(Qt::white);
        b->setBackgroundColor(QColor(233, 50, 51));
        Layer::of(b)->setCornerRadius(4);
    }
    connect(nameCopyButton, &Button::clicked, this, [this] { nameCopyClick(); });
    connect(accountCopyButton, &Button::clicked, this, [this] { accountCopyClick(); });
}

void BankM6_InFundOstravelkinVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    View::setBackgroundColor(this, QColor(239, 239, 239));
}

void BankM6_InFundOstravelkinVC::viewWillAppear(bool animated)
{
    BankM6_BaseVC::viewWillAppear(animated);
    queryRegestInfo();
}

bool BankM6_InFundOstravelkinVC::queryRegestInfo()
{
    QPointer<BankM6_InFundOstravelkinVC> self(this);
    const quint64 ask = ++asks_;
    const bool sent = sendQuery<BankM6_RegestInfoQueryResponseVO>(
        std::make_shared<BankM6_RegestInfoQueryRequestVO>(),
        [self, ask](TypedReply<BankM6_RegestInfoQueryResponseVO> reply) {
            if (!self) return;
            // Only the newest ask speaks for the tab: an older reply is dropped.
            const bool newest = ask == self->asks_;
            if (newest) self->answered_ = ask;
            if (!self->acceptReply(reply, "###签约信息请求出错:%@") || !newest) return;
            if (!reply->resultList || reply->resultList->RECs.isEmpty() || !reply->resultList->RECs.first()) return;
            const QString account = reply->resultList->RECs.first()->receiptAccount;
            self->receiptAccountL = account;
            self->accountLab->setText(account);
        });
    // With no channel nothing is out, so nothing is awaited.
    if (!sent) answered_ = ask;
    return sent;
}

void BankM6_InFundOstravelkinVC::nameCopyClick()
{
    copied(nameLab->text());
}

void BankM6_InFundOstravelkinVC::accountCopyClick()
{
    if (receiptAccountL.isNull()) return;
    copied(receiptAccountL);
}

void BankM6_InFundOstravelkinVC::copied(const QString& copiedText)
{
    QApplication::clipboard()->setText(copiedText);
    ModuleAlerts::showMessage(module().moduleKey(), AlertCause::repeating(QStringLiteral("copy notice")), text(QStringLiteral("copyNoticeTitle")),
                              text(QStringLiteral("copyNoticeMessage")), text(QStringLiteral("copyNoticeButton")),
                              AlertAction::Style::Default);
}

void BankM6_InFundOstravelkinVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    const int w = width();
    nameCaption_->setGeometry(15, 30, 75, 30);
    nameLab->setGeometry(95, 30, w - 190, 30);
    nameCopyButton->setGeometry(w - 85, 30, 70, 30);
    accountCaption_->setGeometry(15, 80, 75, 30);
    accountLab->setGeometry(95, 80, w - 190, 30);
    accountCopyButton->setGeometry(w - 85, 80, 70, 30);
}

} // namespace qorv
