#include "TradeKit/ModuleBaseVC.h"

#include "TradeKit/AmountFormat.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/InputView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/View.h"

namespace qorv {

ModuleBaseVC::ModuleBaseVC(ModuleProfile module, Hooks hooks, QWidget* parent)
    : QorvUtilBaseViewController(parent), module_(std::move(module)), hooks_(std::move(hooks))
{
}

ModuleBaseVC::~ModuleBaseVC() = default;

void ModuleBaseVC::viewDidLoad()
{
    QorvUtilBaseViewController::viewDidLoad();
    originFrameGotten_ = false;
    needNotToChangeFrame_ = false;
}

void ModuleBaseVC::showEvent(QShowEvent* event)
{
    QorvUtilBaseViewController::showEvent(event);
    // The session is the one the sheet is shown in: a sheet built ahead is not held to an
    // earlier one.
    if (followsSession_ || !presentingViewController() || modalPresentationStyle() == PresentationStyle::FullScreen)
        return;
    followsSession_ = true;
    QPointer<ModuleBaseVC> self(this);
    ConfirmationSession::guardSheet(this, ConfirmationSession(module_), [self] {
        if (self && self->presentingViewController()) self->closeForEndedSession();
    });
}

void ModuleBaseVC::closeForEndedSession()
{
    dismissViewController(false);
}

QString ModuleBaseVC::text(const QString& key) const
{
    return module_.bundle().localizedString(key);
}

void ModuleBaseVC::setLogoTitle(const QString& title)
{
    const TitleNames names = hooks_.titleNames ? hooks_.titleNames() : TitleNames{};
    QorvUtilBaseViewController::setLogoTitle(title, names.marketName, names.traderID);
}

void ModuleBaseVC::showActivityIndicatorView()
{
    if (!indicator_) indicator_ = ProgressHUD::showLoading(this);
    indicator_->raise();
    indicator_->show();
}

void ModuleBaseVC::hideActivityIndicatorView()
{
    if (indicator_) indicator_->hide();
}

bool ModuleBaseVC::isActivityIndicatorShown() const
{
    return indicator_ && indicator_->isVisible();
}

void ModuleBaseVC::adaptKeyboardHeightByTextField(QWidget* field)
{
    editTextField_ = field;
    editTextView_ = nullptr;
}

void ModuleBaseVC::adaptKeyboardHeightByTextView(QWidget* view)
{
    editTextView_ = view;
    editTextField_ = nullptr;
}

int ModuleBaseVC::keyboardWasShown(qreal keyboardTop)
{
    QWidget* input = editTextField_ ? editTextField_.data() : editTextView_.data();
    if (!input) return 0;
    if (!originFrameGotten_) {
        originFrame_ = geometry();
        originFrameGotten_ = true;
    }
    const int shift = Keyboard::coveringLift(View::rectInWindow(input).top(), keyboardTop, keyboardMargin_);
    if (shift >= 1) {
        // Lifted from where the screen stands: under a navigation bar that is not the
        // window's top.
        setGeometry(originFrame_.translated(0, -shift));
        needNotToChangeFrame_ = false;
    } else {
        needNotToChangeFrame_ = true;
    }
    return shift;
}

void ModuleBaseVC::recoverViewFrame()
{
    if (!needNotToChangeFrame_) {
        InputViews::endEditing(window());
        // A screen never lifted stays where its container laid it out: moving it to the
        // window's top would slide it under the navigation bar.
        if (originFrameGotten_ && originFrame_.width() > 0 && originFrame_.height() > 0) setGeometry(originFrame_);
    }
    if (editTextField_) InputViews::resignFirstResponder(editTextField_);
    if (editTextView_) InputViews::resignFirstResponder(editTextView_);
    editTextField_ = nullptr;
    editTextView_ = nullptr;
}

UIKeyboardCustomView* ModuleBaseVC::addToolbarToKeyboard()
{
    return UIKeyboardCustomView::addToolbarToKeyboard(this, this);
}

void ModuleBaseVC::toolbarButtonTap(BarButtonItem* item)
{
    Q_UNUSED(item);
    packUpKeyboard();
}

void ModuleBaseVC::packUpKeyboard()
{
    if (editTextField_) InputViews::resignFirstResponder(editTextField_);
    if (editTextView_) InputViews::resignFirstResponder(editTextView_);
    // A screen that never said which input it edits still has its keyboard closed: the
    // done item ends whatever editing lies inside the screen.
    InputViews::endEditing(this);
}

bool ModuleBaseVC::stringContainsEmoji(const QString& text)
{
    return TradeValidatorRules::stringContainsEmoji(text);
}

QString ModuleBaseVC::stringFormatWithNumber(const QString& number)
{
    return AmountFormat::amount(number);
}

QString ModuleBaseVC::stringWithString(const QString& number, const QString& algorithm)
{
    return AmountFormat::byAlgorithm(number, algorithm);
}

QString ModuleBaseVC::getCommodityNameWithCommodityID(const QString& commodityID) const
{
    const QString name = hooks_.commodityName ? hooks_.commodityName(commodityID) : QString();
    return name.isEmpty() ? commodityID : name;
}

} // namespace qorv
