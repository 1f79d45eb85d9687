/*
 * Builds a white panel of caption and value rows with a cancel and a confirm button, and places
 * them by hand whenever the page is resized. The lines are fixed at construction; resizeEvent
 * walks the same list and finds each value label by its line's name.
 */
#include "IssueSaleTemplate/Delivery/IssueSale_BillAlertVC.h"

#include "platform/ui/DialogKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"


namespace qorv {

IssueSale_BillAlertVC::IssueSale_BillAlertVC(const Bundle& bundle, QList<Line> lines, QWidget* parent)
    : OverlayPage(parent), panel_(new QWidget(this)), lines_(std::move(lines))
{
    panel_->setObjectName(QStringLiteral("alertPanel"));
    panel_->setAutoFillBackground(true);
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel_->setPalette(palette);
    for (const Line& line : lines_) {
        auto* caption = new Label(bundle.localizedString(line.captionKey), panel_);
        caption->setTextColor(QColor(120, 120, 120));
        captions_.append(caption);
        auto* value = new Label(line.value, panel_);
        value->setObjectName(line.name);
        // Names must differ within a page: a second line of the same name would replace the first
        // in this lookup, and resizeEvent would place only the later label.
        values_.insert(line.name, value);
    }
    ok_ = new Button(bundle.localizedString(QStringLiteral("confirmButtonTitile")), panel_);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setBackgroundColor(QColor(233, 48, 56));
    ok_->setTitleColor(Qt::white);
    cancel_ = new Button(bundle.localizedString(QStringLiteral("cancelButtonTitile")), panel_);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setBackgroundColor(QColor(166, 166, 166));
    cancel_->setTitleColor(Qt::white);
    connect(ok_, &QAbstractButton::clicked, this, [this] { quiteButtonClick(); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { cancelButtonClick(); });
    DialogKeys::install(this, ok_, cancel_);
}

void IssueSale_BillAlertVC::resizeEvent(QResizeEvent* event)
{
    OverlayPage::resizeEvent(event);
    const int w = qMin(width() - 40, 340);
    const int rowHeight = 30;
    // Seven lines give 24 + 210 + 72 = 306. The rows then end at 226 and the buttons span 242 to
    // 282, which leaves 24 below them; a taller row or button needs this sum changed too.
    const int h = 24 + rowHeight * int(lines_.size()) + 72;
    panel_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    int y = 16;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        captions_.at(i)->setGeometry(16, y, 130, rowHeight);
        values_.value(lines_.at(i).name)->setGeometry(150, y, w - 166, rowHeight);
        y += rowHeight;
    }
    cancel_->setGeometry(16, y + 16, (w - 48) / 2, 40);
    ok_->setGeometry(32 + (w - 48) / 2, y + 16, (w - 48) / 2, 40);
}

} // namespace qorv
