/*
 * Builds the remark form, keeps its text within the limit while it is edited, and hands the result
 * to sendPlatformAction. An edit runs through textViewDidChange, which cuts the text and refreshes
 * the counter and the placeholder; a tap on a kind runs through choose, which sets status_ and the
 * three pictures. commitToServerBtnClick reads these values at the moment of the tap. lock_ goes
 * along with the send and reports its changes back, which the screen keeps as the pending_ count.
 * Clearing the form goes through clearResend, whose change to the editor passes through
 * textViewDidChange again.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_FeedBackVC.h"

#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/CommodityRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qorv {

namespace {
const QString kChecked = QStringLiteral("radio_checked_true.png");
const QString kUnchecked = QStringLiteral("radio_checked_false.png");
// Key of the dynamic property in which choose stores the picture's name beside the picture itself;
// radioImage reads it back.
const char* const kImageName = "qorvRadioImage";

// The length counts UTF-16 code units, so a character made of a surrogate pair adds 2. The cast
// supplies the long that "%ld" expects, as qsizetype is wider than long on some platforms.
QString counterText(qsizetype length)
{
    return format(QStringLiteral("%ld/256"), static_cast<long>(length));
}
} // namespace

// Sizes are UTF-16 code units. 255 units come back untouched and 256 come back whole from
// left(256). Of 300 units 256 stay, or 255 when the units at index 255 and 256 form one surrogate
// pair.
QString CustomMarket_FeedBackVC::cutRemark(const QString& text)
{
    if (text.size() < kRemarkLimit) return text;
    qsizetype n = kRemarkLimit;
    // Half a character would be sent as an unreadable code unit.
    if (text.at(n - 1).isHighSurrogate() && n < text.size() && text.at(n).isLowSurrogate()) --n;
    return text.left(n);
}

// The length is that of the text before the change. At 35 characters a further one is taken; at 36
// an insertion (rangeLength 0) is refused, while deleting one character still passes.
bool CustomMarket_FeedBackVC::contactAccepts(const QString& current, int rangeLength)
{
    return rangeLength == 1 || current.size() < kContactLimit;
}

// Members are initialised in the order the class declares them, so commitContent_ must stay
// declared before placeholderLabel_, whose parent is the editor's viewport.
CustomMarket_FeedBackVC::CustomMarket_FeedBackVC(QWidget* parent)
    : CustomMarket_BaseViewController(parent), commitContent_(new QPlainTextEdit(this)), commitContact_(new TextField(this)),
      consultButton_(new Button(accountText(QStringLiteral("feedbackConsult")), this)),
      adviceButton_(new Button(accountText(QStringLiteral("feedbackAdvice")), this)),
      othersButton_(new Button(accountText(QStringLiteral("feedbackOthers")), this)), commitButton_(new Button(this)),
      placeholderLabel_(new Label(accountText(QStringLiteral("feedbackPlaceholder")), commitContent_->viewport())),
      wordCountLabel_(new Label(this))
{
    setBackgroundColor(QColor(242, 242, 242));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(12);
    auto* kinds = new QHBoxLayout;
    for (Button* b : {consultButton_, adviceButton_, othersButton_}) {
        b->setTitleColor(Qt::black);
        b->setFixedHeight(30);
        kinds->addWidget(b);
    }
    layout->addLayout(kinds);
    commitContent_->setFixedHeight(180);
    layout->addWidget(commitContent_);
    wordCountLabel_->setAlignment(Qt::AlignRight);
    layout->addWidget(wordCountLabel_);
    commitContact_->setPlaceholderText(accountText(QStringLiteral("feedbackContactPlaceholder")));
    commitContact_->setFixedHeight(40);
    commitContact_->setClearButtonEnabled(true);
    layout->addWidget(commitContact_);
    commitButton_->setFixedHeight(44);
    layout->addWidget(commitButton_);
    layout->addStretch(1);
    placeholderLabel_->setTextColor(Qt::gray);
    // Lets a click on the placeholder through to the editor beneath; otherwise the label would
    // swallow it and the editor would not take the focus there.
    placeholderLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholderLabel_->setGeometry(6, 6, 330, 22);

    connect(consultButton_, &Button::clicked, this, &CustomMarket_FeedBackVC::consultBtnClick);
    connect(adviceButton_, &Button::clicked, this, &CustomMarket_FeedBackVC::adviceBtnClick);
    connect(othersButton_, &Button::clicked, this, &CustomMarket_FeedBackVC::othersBtnClick);
    connect(commitButton_, &Button::clicked, this, &CustomMarket_FeedBackVC::commitToServerBtnClick);
    connect(commitContent_, &QPlainTextEdit::textChanged, this, &CustomMarket_FeedBackVC::textViewDidChange);
    commitContact_->setShouldChangeCharacters(
        [](const QString& current, int, int length, const QString&) { return contactAccepts(current, length); });
    connect(commitContact_, &TextField::didBeginEditing, this, [this] { adaptKeyboardHeightByTextField(commitContact_); });
    connect(commitContact_, &TextField::shouldReturn, this, [this] { recoverViewFrame(); });
    // The two calls only raise and lower pending_, so the lock's true and false reports must come
    // in pairs for the count to return to 0.
    lock_.setOnChange([this](bool sending) {
        if (sending) showActivityIndicatorView();
        else hideActivityIndicatorView();
    });
}

void CustomMarket_FeedBackVC::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    Layer::of(commitContent_)->setBorderWidth(0.2);
    Layer::of(commitContent_)->setBorderColor(Qt::gray);
    Layer::of(commitContent_)->setCornerRadius(4);
    Layer::of(commitContent_)->setMasksToBounds(true);
    // status_ already starts as "2", but the call is still needed: choose is where the buttons get
    // their pictures.
    choose(QStringLiteral("2"));
    commitButton_->setTitle(QStringLiteral("提交"));
    commitButton_->setTitleColor(Qt::white);
    commitButton_->setBackgroundColor(QColor(70, 145, 238));
    Layer::of(commitButton_)->setCornerRadius(4);
    setNavigationItemTitle(accountText(QStringLiteral("Feedback")));
    addToolbarToKeyboard();
    // Counter and placeholder are set once by hand here, because textChanged fires only on an
    // edit. An empty form starts at 0/256.
    wordCountLabel_->setText(counterText(commitContent_->toPlainText().size()));
    placeholderLabel_->setVisible(commitContent_->toPlainText().isEmpty());
}

// Kind n belongs to the button at index n - 1, so the order of this list must match the numbers
// the click handlers pass. With "3", index 2 (othersButton_) gets the checked picture and the
// other two the unchecked one.
void CustomMarket_FeedBackVC::choose(const QString& status)
{
    status_ = status;
    const QList<Button*> buttons = {consultButton_, adviceButton_, othersButton_};
    for (int i = 0; i < buttons.size(); ++i) {
        const QString name = QString::number(i + 1) == status ? kChecked : kUnchecked;
        buttons.at(i)->setImage(Bundle::main().image(name));
        buttons.at(i)->setProperty(kImageName, name);
    }
}

// A null button, or one that choose has not reached yet, gives an empty string.
QString CustomMarket_FeedBackVC::radioImage(const Button* button) const
{
    return button ? button->property(kImageName).toString() : QString();
}

void CustomMarket_FeedBackVC::textViewDidChange()
{
    // setPlainText below emits textChanged before it returns, which would enter this method again
    // in the middle of the cut.
    if (cutting_) return;
    QString text = commitContent_->toPlainText();
    if (text.size() >= kRemarkLimit) {
        const QString cut = cutRemark(text);
        if (cut != text) {
            cutting_ = true;
            commitContent_->setPlainText(cut);
            // setPlainText leaves the cursor at the start, so without this further typing would
            // land in front of the remark.
            commitContent_->moveCursor(QTextCursor::End);
            cutting_ = false;
            // The counter must show what the editor now holds: after pasting 300 plain characters
            // it reads 256/256.
            text = cut;
        }
    }
    wordCountLabel_->setText(counterText(text.size()));
    placeholderLabel_->setVisible(text.isEmpty());
}

void CustomMarket_FeedBackVC::keyboardHide()
{
    commitContent_->clearFocus();
    commitContact_->clearFocus();
    recoverViewFrame();
}

// Reached by a press that no child widget took, such as one on the blank area around the fields.
void CustomMarket_FeedBackVC::mousePressEvent(QMouseEvent* event)
{
    keyboardHide();
    CustomMarket_BaseViewController::mousePressEvent(event);
}

void CustomMarket_FeedBackVC::commitToServerBtnClick()
{
    const QString remark = commitContent_->toPlainText();
    // The remark is the one required field; an empty contact is sent as it is.
    if (remark.isEmpty()) {
        presentPrompt(this, accountText(QStringLiteral("FeedbackContentNeeded")));
        return;
    }
    auto memory = CustomMarket_MemoryData::GetInstance();
    Rurariv_FeedbackRequestVO request;
    // Without a logged-on user the two session fields keep the defaults of the request object.
    if (memory->logonUserInfo) {
        request.pinsCode = memory->logonUserInfo->pinsCode;
        request.sessionID = memory->logonUserInfo->sessionID;
    }
    request.ideaStyle = status_;
    request.ideaMessage = remark;
    request.contact = commitContact_->text();
    PlatformAction<Rurariv_FeedbackResponseVO> action([this] { clearResend(); });
    // Captures nothing, so this outcome can be reported even when the screen no longer exists.
    action.succeeded = [](Rurariv_FeedbackResponseVO&) {
        return PlatformSuccess{accountText(QStringLiteral("FeedbackSuccess")), {}};
    };
    // Success empties the form but keeps the kind.
    action.shown = [this](Rurariv_FeedbackResponseVO&) { clearResend(); };
    sendPlatformAction<Rurariv_FeedbackResponseVO>(this, lock_, request, std::move(action));
}

// status_ is left alone, which is how the chosen kind survives. Clearing the editor emits
// textChanged, and that brings back 0/256 and the placeholder.
void CustomMarket_FeedBackVC::clearResend()
{
    commitContact_->clear();
    commitContent_->clear();
}

} // namespace qorv
