#include "Quotation/Controller/Quotation_BaseVC.h"

#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Style.h"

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
    QList<QWidget*> out;
    if (!view) return out;
    const QList<QWidget*> children = view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    out += children;
    for (QWidget* child : children) out += allSubviews(child);
    return out;
}

} // namespace qorv
