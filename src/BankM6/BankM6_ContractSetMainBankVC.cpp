#include "BankM6/BankM6_ContractSetMainBankVC.h"

#include "BankM6/BankM6_FormRows.h"
#include "BankM6/BankM6_FundsRows.h"
#include "BankM6/BankM6_Profile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace qorv {

namespace {
const QString kCardMask = QStringLiteral("**** **** **** ");
} // namespace

BankM6_SetMainBankCell::BankM6_SetMainBankCell(QWidget* parent)
    : TableViewCell(kIdentifier, parent), bankInfoBGView(new QWidget(this))
{
    setSelectionStyle(SelectionStyle::None);
    bankInfoBGView->setObjectName(QStringLiteral("bankInfoBGView"));
    bankInfoBGView->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto label = [this](const QString& name, int size) {
        auto* l = new Label(QString(), this);
        l->setObjectName(name);
        l->setTextColor(Qt::white);
        QFont f = l->font();
        f.setPixelSize(size);
        l->setFont(f);
        return l;
    };
    bankNameLabel = label(QStringLiteral("bankNameLabel"), 18);
    bankClassLabel = label(QStringLiteral("bankClassLabel"), 13);
    bankCardIDLabel = label(QStringLiteral("bankCardIDLabel"), 18);
    setMainBankButton = new Button(bankM6Profile().text(QStringLiteral("setAsMainBank")), this);
    setMainBankButton->setObjectName(QStringLiteral("setMainBankButton"));
    setMainBankButton->setTitleColor(Qt::white);
    Layer::of(setMainBankButton)->setCornerRadius(3);
    Layer::of(setMainBankButton)->setBorderWidth(1);
    Layer::of(setMainBankButton)->setBorderColor(Qt::white);
    connect(setMainBankButton, &Button::clicked, this, [this] { emit setMainBankTapped(bankID_); });
}

QString BankM6_SetMainBankCell::maskedCardNumber(const QString& decrypted)
{
    if (decrypted.size() >= 4) return kCardMask + decrypted.right(4);
    return kCardMask + QString(4 - decrypted.size(), QLatin1Char('*')) + decrypted;
}

void BankM6_SetMainBankCell::setDataWithVO(const BankM6_RegestInfoQueryRepRecVO& row)
{
    bankID_ = row.bankID;
    const bool main = row.isMainBank == QLatin1String("Y");
    // A reused card takes the colours of the row it shows now.
    gradient_ = main ? qMakePair(QColor(254, 122, 186), QColor(231, 92, 101))
                     : qMakePair(QColor(68, 175, 202), QColor(77, 120, 179));
    setMainBankButton->setVisible(!main);
    bankClassLabel->setText(bankM6Profile().text(main ? QStringLiteral("mainBank") : QStringLiteral("subBank")));
    const QString name = bankM6BankName(row.bankID);
    bankNameLabel->setText(name.isEmpty() ? QStringLiteral("--") : name);
    bankCardIDLabel->setText(maskedCardNumber(bankM6Profile().decrypt(row.bankNumber)));
    update();
}

void BankM6_SetMainBankCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const QRect card = rect().adjusted(10, 10, -10, 0);
    bankInfoBGView->setGeometry(card);
    bankNameLabel->setGeometry(card.x() + 15, card.y() + 12, card.width() - 120, 24);
    bankClassLabel->setGeometry(card.x() + 15, card.y() + 40, 120, 18);
    setMainBankButton->setGeometry(card.right() - 100, card.y() + 12, 88, 28);
    bankCardIDLabel->setGeometry(card.x() + 15, card.bottom() - 40, card.width() - 30, 26);
}

void BankM6_SetMainBankCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = bankInfoBGView->geometry();
    QLinearGradient gradient(card.left(), card.center().y(), card.right(), card.center().y());
    gradient.setColorAt(0, gradient_.first);
    gradient.setColorAt(1, gradient_.second);
    QPainterPath path;
    path.addRoundedRect(card, 5, 5);
    painter.fillPath(path, gradient);
}

BankM6_ContractSetMainBankVC::BankM6_ContractSetMainBankVC(QWidget* parent)
    : BankM6_BaseVC(parent), bankContentTableView(new TableView(this)), noResultView(new QWidget(this))
{
    setObjectName(QStringLiteral("BankM6_ContractSetMainBankVC"));
    bankContentTableView->setDataSource(this);
    bankContentTableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    noResultView->setObjectName(QStringLiteral("noResultView"));
    auto* noResultLabel = new Label(text(QStringLiteral("noSignedBank")), noResultView);
    noResultLabel->setAlignment(Qt::AlignCenter);
    noResultLabel->setGeometry(0, 60, 390, 30);
    noResultViewSignButton = new Button(text(QStringLiteral("goSignContract")), noResultView);
    noResultViewSignButton->setObjectName(QStringLiteral("noResultViewSignButton"));
    noResultViewSignButton->setTitleColor(Qt::white);
    noResultViewSignButton->setBackgroundColor(QColor(233, 50, 51));
    Layer::of(noResultViewSignButton)->setCornerRadius(5);
    connect(noResultViewSignButton, &Button::clicked, this, [this] { buttonToSignPageClicked(); });
    noResultView->hide();
}

QList<BankM6_ContractSetMainBankVC::SignedRow> BankM6_ContractSetMainBankVC::signedBanks(
    const QList<std::shared_ptr<BankM6_RegestInfoQueryRepRecVO>>& reply, const BankM6_MemoryData::BankRows& catalogue)
{
    QList<SignedRow> out;
    for (const auto& row : reply) {
        if (!row) continue;
        const bool signedInCatalogue = std::any_of(catalogue.begin(), catalogue.end(), [&](const auto& bank) {
            return bank && bank->bankID == row->bankID && bankM6FlagIs(bank->registStatus, 1);
        });
        if (!signedInCatalogue) continue;
        if (row->isMainBank == QLatin1String("Y")) out.prepend(row);
        else out.append(row);
    }
    return out;
}

void BankM6_ContractSetMainBankVC::viewWillAppear(bool animated)
{
    BankM6_BaseVC::viewWillAppear(animated);
    queryUserSignInfo();
}

bool BankM6_ContractSetMainBankVC::queryUserSignInfo()
{
    QPointer<BankM6_ContractSetMainBankVC> self(this);
    // Unlocked: the frame's reload may ask again while a showing's query is out; the
    // newest reply is what stays on screen.
    return sendQuery<BankM6_RegestInfoQueryResponseVO>(
        std::make_shared<BankM6_RegestInfoQueryRequestVO>(),
        [self](TypedReply<BankM6_RegestInfoQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###签约信息请求出错:%@")) return;
            const auto memory = BankM6_MemoryData::existing();
            self->signedBankArray_ = signedBanks(reply->resultList ? reply->resultList->RECs
                                                                   : QList<std::shared_ptr<BankM6_RegestInfoQueryRepRecVO>>(),
                                                 memory ? *memory->bankInfoArray() : BankM6_MemoryData::BankRows());
            self->noResultView->setVisible(self->signedBankArray_.isEmpty());
            self->bankContentTableView->reloadData();
        },
        true);
}

void BankM6_ContractSetMainBankVC::buttonSetMainBankClicked(const QString& bankID)
{
    packUpKeyboard();
    QPointer<BankM6_ContractSetMainBankVC> self(this);
    confirmAction(text(QStringLiteral("confirmSetMainBank?")), [self, bankID] {
        if (self) self->querySetMainBankWithBankID(bankID);
    });
}

bool BankM6_ContractSetMainBankVC::querySetMainBankWithBankID(const QString& bankID)
{
    auto request = std::make_shared<BankM6_SetPrimaryBankIDRequestVO>();
    request->bankID = bankID;
    QPointer<BankM6_ContractSetMainBankVC> self(this);
    // Nothing typed to resend: what a second tap acts on is the list's row, so the list is
    // asked again at once and shows which bank is the main one now.
    Movement movement([self] {
        if (self) self->queryUserSignInfo();
    });
    movement.failureLog = "###设置主银行请求出错:%@";
    // A main-bank change shows in no money flow: the lost answer names the contract page's
    // main-bank list, which is asked again at once.
    movement.unknownKey = "mainBankOutcomeUnknown";
    const QString succeeded = text(QStringLiteral("setMainBankSucceed"));
    return sendMovement<BankM6_SetPrimaryBankIDResponseVO>(
        request, std::move(movement), [self, succeeded](const BankM6_SetPrimaryBankIDResponseVO&) {
            MovementSuccess success;
            success.message = succeeded;
            success.confirmed = [self] {
                if (self) self->queryUserSignInfo();
            };
            return success;
        });
}

void BankM6_ContractSetMainBankVC::buttonToSignPageClicked()
{
    if (weakContractMainVC) weakContractMainVC->moveToSignPage();
}

QWidget* BankM6_ContractSetMainBankVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<BankM6_SetMainBankCell*>(table->dequeueReusableCell(BankM6_SetMainBankCell::kIdentifier));
    if (!cell) {
        cell = new BankM6_SetMainBankCell;
        connect(cell, &BankM6_SetMainBankCell::setMainBankTapped, this,
                [this](const QString& bankID) { buttonSetMainBankClicked(bankID); });
    }
    if (const SignedRow row = signedBankArray_.value(indexPath.row)) cell->setDataWithVO(*row);
    return cell;
}

void BankM6_ContractSetMainBankVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    bankContentTableView->setGeometry(rect());
    noResultView->setGeometry(0, 100, width(), 160);
    noResultViewSignButton->setGeometry((width() - 160) / 2, 100, 160, 40);
}

} // namespace qorv
