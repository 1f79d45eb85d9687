#include "FrameworkInterface/PlaceholderViewController.h"

#include "platform/ui/Label.h"

#include <QResizeEvent>

namespace qorv {

PlaceholderViewController::PlaceholderViewController(const QString& title, const QString& explanation, QWidget* parent)
    : ViewController(parent), heading_(new Label(title, this)), body_(new Label(explanation, this))
{
    setTitle(title);
    setBackgroundColor(QColor(245, 245, 245));
    QFont big = heading_->labelFont();
    big.setPixelSize(20);
    big.setBold(true);
    heading_->setLabelFont(big);
    heading_->setAlignment(Qt::AlignHCenter);
    heading_->setTextColor(QColor(60, 60, 60));
    QFont small = body_->labelFont();
    small.setPixelSize(14);
    body_->setLabelFont(small);
    body_->setAlignment(Qt::AlignHCenter);
    body_->setNumberOfLines(0);
    body_->setTextColor(QColor(128, 128, 128));
}

QString PlaceholderViewController::explanation() const
{
    return body_->text();
}

void PlaceholderViewController::setExplanation(const QString& text)
{
    body_->setText(text);
}

void PlaceholderViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    const int w = width();
    const int mid = height() / 2;
    heading_->setGeometry(20, mid - 60, w - 40, 36);
    body_->setGeometry(30, mid - 16, w - 60, 80);
}

} // namespace qorv
