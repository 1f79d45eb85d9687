#include "M6TradeTemplate/M6Trade_BaseVC.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/InputView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/View.h"

namespace qorv {

M6Trade_BaseVC::M6Trade_BaseVC(M6TradeProfile profile, QWidget* parent)
    : QorvUtilBaseViewController(parent), profile_(std::move(profile))
{
}

M6Trade_BaseVC::~M6Trade_BaseVC() = default;

void M6Trade_BaseVC::viewDidLoad()
{
    QorvUtilBaseViewController::viewDidLoad();
    originFrameGotten_ = false;
    needNotToChangeFrame_ = false;
}

QString M6Trade_BaseVC::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void M6Trade_BaseVC::setLogoTitle(const QString& title)
{
    const auto session = M6Trade_MemoryData::forProfile(profile_)->session();
    QorvUtilBaseViewController::setLogoTitle(title, session->marketName, session->traderID);
}

void M6Trade_BaseVC::showActivityIndicatorView()
{
    if (!indicator_) indicator_ = ProgressHUD::showLoading(this);
    indicator_->raise();
    indicator_->show();
}

void M6Trade_BaseVC::hideActivityIndicatorView()
{
    if (indicator_) indicator_->hide();
}

bool M6Trade_BaseVC::isActivityIndicatorShown() const
{
    return indicator_ && indicator_->isVisible();
}

void M6Trade_BaseVC::adaptKeyboardHeightByTextField(QWidget* field)
{
    editTextField_ = field;
    editTextView_ = nullptr;
}

void M6Trade_BaseVC::adaptKeyboardHeightByTextView(QWidget* view)
{
    editTextView_ = view;
    editTextField_ = nullptr;
}

int M6Trade_BaseVC::keyboardWasShown(qreal keyboardTop)
{
    QWidget* input = editTextField_ ? editTextField_.data() : editTextView_.data();
    if (!input) return 0;
    if (!originFrameGotten_) {
        originFrame_ = geometry();
        originFrameGotten_ = true;
    }
    const int shift = Keyboard::coveringLift(View::rectInWindow(input).top(), keyboardTop, kKeyboardMargin);
    if (shift >= 1) {
        setGeometry(0, -shift, width(), height());
        needNotToChangeFrame_ = false;
    } else {
        needNotToChangeFrame_ = true;
    }
    return shift;
}

void M6Trade_BaseVC::recoverViewFrame()
{
    if (!needNotToChangeFrame_) {
        InputViews::endEditing(window());
        if (originFrame_.width() == 0 || originFrame_.height() == 0) setGeometry(0, 0, window()->width(), window()->height());
        else setGeometry(originFrame_);
    }
    if (editTextField_) InputViews::resignFirstResponder(editTextField_);
    if (editTextView_) InputViews::resignFirstResponder(editTextView_);
    editTextField_ = nullptr;
    editTextView_ = nullptr;
}

UIKeyboardCustomView* M6Trade_BaseVC::addToolbarToKeyboard()
{
    return UIKeyboardCustomView::addToolbarToKeyboard(this, this);
}

void M6Trade_BaseVC::toolbarButtonTap(BarButtonItem* item)
{
    Q_UNUSED(item);
    packUpKeyboard();
}

void M6Trade_BaseVC::packUpKeyboard()
{
    if (editTextField_) InputViews::resignFirstResponder(editTextField_);
    if (editTextView_) InputViews::resignFirstResponder(editTextView_);
}

bool M6Trade_BaseVC::stringContainsEmoji(const QString& text)
{
    return TradeValidatorRules::stringContainsEmoji(text);
}

QString M6Trade_BaseVC::stringFormatWithNumber(const QString& number)
{
    return AmountFormat::amount(number);
}

QString M6Trade_BaseVC::stringWithString(const QString& number, const QString& algorithm)
{
    return AmountFormat::byAlgorithm(number, algorithm);
}

QString M6Trade_BaseVC::getCommodityNameWithCommodityID(const QString& commodityID) const
{
    const auto commodities = M6Trade_MemoryData::forProfile(profile_)->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    for (const auto& c : *commodities)
        if (c->commodityID == commodityID) return c->commodityName.isEmpty() ? commodityID : c->commodityName;
    return commodityID;
}

} // namespace qorv
