#include "TradeKit/CustomAlertVC.h"

#include "platform/TextLimit.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/InputGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QMouseEvent>

namespace qorv {

namespace {
constexpr qsizetype kMaxTitleChars = 200;
}

CustomAlertVC::CustomAlertVC(ModuleProfile module, Hooks hooks, QWidget* parent)
    : ModuleBaseVC(std::move(module), std::move(hooks), parent),
      backView_(new QWidget(this)),
      mainView_(new QWidget(this)),
      content_(new QWidget(mainView_)),
      titleLabel_(new Label(mainView_)),
      confirm_(new Button(mainView_)),
      cancel_(new Button(mainView_)),
      keyboardLift_(new KeyboardLift(mainView_, [this] { layoutSheet(); }, this)),
      session_(this->module())
{
    setModalPresentationStyle(PresentationStyle::Custom);
    // The sheet lies over the screen it asks about: only the dimmed back view is drawn, not
    // the screen base's white ground, which hid everything under a flat grey.
    setBackgroundColor(Qt::transparent);
    backView_->setObjectName(QStringLiteral("backView"));
    mainView_->setObjectName(QStringLiteral("mainView"));
    content_->setObjectName(QStringLiteral("alertContentView"));
    View::setBackgroundColor(backView_, QColor(0, 0, 0, 100));
    titleLabel_->setAlignment(Qt::AlignHCenter);
    connect(confirm_, &QAbstractButton::clicked, this, [this] { buttonConfirmClick(); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { buttonCancelClick(); });
    backView_->installEventFilter(this);
    DialogKeys::install(this, confirm_, cancel_);
}

void CustomAlertVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    View::setBackgroundColor(mainView_, Qt::white);
    Layer::of(mainView_)->setCornerRadius(8);
    Layer::of(mainView_)->setMasksToBounds(true);
    layoutSheet();
}

void CustomAlertVC::initBaseViewWithTitle(const QString& title, const QString& confirmTitle, const QColor& confirmColor,
                                          const QString& cancelTitle, QWidget* customAlertView,
                                          double customAlertViewHeight)
{
    loadViewIfNeeded();
    // One line of title: more than a line's worth is never laid out.
    titleLabel_->setText(limitedText(title, kMaxTitleChars));
    confirm_->setTitle(confirmTitle);
    confirm_->setTitleColor(Qt::white);
    confirm_->setBackgroundColor(confirmColor);
    cancel_->setTitle(cancelTitle);
    cancel_->setTitleColor(Qt::black);
    Layer::of(cancel_)->setBorderColor(QColor(211, 211, 211));
    Layer::of(cancel_)->setBorderWidth(1);
    sheetHeight_ = static_cast<int>(customAlertViewHeight) + kChromeHeight;
    layoutSheet();
    customView_ = customAlertView;
    if (customAlertView) {
        customAlertView->setParent(content_);
        customAlertView->setGeometry(content_->rect());
        customAlertView->show();
        keyboardLift_->watchFields();
    }
}

void CustomAlertVC::layoutSheet()
{
    backView_->setGeometry(rect());
    const int w = qMax(0, width() - 40);
    // A sheet taller than the window gives up content, never its buttons: the content is
    // cut at the bottom and the buttons stay in sight (while shown at all, height() > 0).
    constexpr int kMargin = 10;
    const int h = height() > 0 ? qMin(sheetHeight_, qMax(kChromeHeight, height() - 2 * kMargin)) : sheetHeight_;
    mainView_->setGeometry(20, qMax(0, (height() - h) / 2) - qRound(keyboardLift_->lift()), w, h);
    titleLabel_->setGeometry(0, 10, w, 30);
    content_->setGeometry(0, 47, w, qMax(0, h - kChromeHeight));
    // Laid out for the sheet's width of the moment it was given, the content would keep it
    // and be cut at the sheet's right edge once the window settles narrower.
    if (customView_) customView_->setGeometry(content_->rect());
    const int buttonWidth = (w - 30) / 2;
    cancel_->setGeometry(10, h - 50, buttonWidth, 40);
    confirm_->setGeometry(20 + buttonWidth, h - 50, buttonWidth, 40);
}

void CustomAlertVC::resizeEvent(QResizeEvent* event)
{
    ModuleBaseVC::resizeEvent(event);
    layoutSheet();
}

bool CustomAlertVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == backView_ && event->type() == QEvent::MouseButtonRelease) {
        hideAlertView();
        return true;
    }
    return ModuleBaseVC::eventFilter(watched, event);
}

void CustomAlertVC::buttonConfirmClick()
{
    // Covered, the sheet is not the trader's to answer: a tap that began on its button before
    // an alert rose over it ends there.
    if (InputGuard::isCoveredNow(this)) return;
    if (!session_.alive()) {
        hideAlertView();
        session_.tellEnded();
        return;
    }
    if (confirmBlock) confirmBlock();
}

void CustomAlertVC::buttonCancelClick()
{
    hideAlertView();
}

void CustomAlertVC::hideAlertView()
{
    if (cancelBlock) cancelBlock();
    if (presentingViewController()) dismissViewController(false);
}

} // namespace qorv
