/*
 * Puts up a white centred title and keeps at most one loading indicator, held by a guarded
 * pointer, so that one destroyed elsewhere reads as none.
 */
#include "Quotation/Controller/Quotation_BaseVC.h"

#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

namespace qorv {

Quotation_BaseVC::Quotation_BaseVC(QWidget* parent) : ViewController(parent) {}

void Quotation_BaseVC::setLogoTitle(const QString& title)
{
    auto* label = new Label(title);
    label->setLabelFont(Fonts::system(18));
    label->setTextColor(Colors::white());
    label->setAlignment(Qt::AlignHCenter);
    navigationItem()->setTitleView(label);
}

void Quotation_BaseVC::showActivityIndicatorView()
{
    // Repeated calls raise the indicator already there instead of stacking a second one, so a
    // single hide ends them all.
    if (indicator_) {
        indicator_->raise();
        return;
    }
    indicator_ = ProgressHUD::showLoading(this);
}

void Quotation_BaseVC::hideActivityIndicatorView()
{
    if (!indicator_) return;
    indicator_->dismiss();
    indicator_.clear();
}

QList<QWidget*> Quotation_BaseVC::allSubviews(QWidget* view)
{
    return View::allSubviews(view);
}

} // namespace qorv
