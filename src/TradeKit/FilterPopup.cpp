#include "TradeKit/FilterPopup.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/View.h"

#include <QEvent>
#include <QMouseEvent>

namespace qorv {

namespace {
// The phone screen the formulas were made for, when no window is there yet.
int screenHeight(const QWidget* anyInWindow)
{
    if (anyInWindow && anyInWindow->window() && anyInWindow->window()->height() > 0) return anyInWindow->window()->height();
    if (MainWindow* key = MainWindow::keyWindow()) return key->height();
    return 844;
}
} // namespace

FilterPopup::FilterPopup(const QRect& frame, SelectItems items, const Bundle& bundle, QWidget* parent)
    : FilterPopup(frame, std::move(items), bundle, Shape::plain(), parent)
{
}

FilterPopup::FilterPopup(const QRect& frame, SelectItems items, const Bundle& bundle, Shape shape, QWidget* parent)
    : QWidget(parent),
      shape_(std::move(shape)),
      viewFrame_(frame),
      items_(std::move(items)),
      bundle_(bundle),
      background_(new ImageView(this)),
      list_(new TableView(this))
{
    setObjectName(QStringLiteral("lcSetView"));
    const int entries = static_cast<int>(items_.size());
    viewFrame_.setHeight(qMin(screenHeight(parent) / 2, 30 * entries + shape_.margin));
    // The rows are white: without the module's picture they still need a dark ground.
    const QPixmap picture = bundle_.image(shape_.picture);
    if (!picture.isNull()) background_->setImage(picture);
    else View::setBackgroundColor(background_, kPlainBackground);
    background_->setGeometry(viewFrame_);
    list_->setDataSource(this);
    list_->setRowHeight(shape_.rowHeight);
    list_->setSeparatorStyle(TableView::SeparatorStyle::None);
    list_->setBackgroundColor(Qt::transparent);
    list_->setGeometry(viewFrame_.x(), viewFrame_.y() + shape_.listTop, viewFrame_.width(),
                       viewFrame_.height() - shape_.listShorter);
    if (entries <= shape_.stillUpTo) list_->setScrollEnabled(false);
    list_->reloadData();
    coverWindow();
}

void FilterPopup::coverWindow()
{
    if (QWidget* p = parentWidget()) setGeometry(p->rect());
    else setGeometry(0, 0, 390, screenHeight(nullptr));
}

void FilterPopup::attachTo(QWidget* owner)
{
    QWidget* window = owner->window();
    setParent(window);
    window->installEventFilter(this);
    coverWindow();
    hide();
    // The popup leaves the window with its screen.
    connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
}

void FilterPopup::toggle()
{
    if (isHidden()) {
        coverWindow();
        show();
        raise();
    } else {
        hide();
    }
}

bool FilterPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) coverWindow();
    return QWidget::eventFilter(watched, event);
}

QWidget* FilterPopup::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(QStringLiteral("cell")));
    if (!cell) {
        cell = new TableViewCell(QStringLiteral("cell"));
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        // A cell is white by default, and so are the rows' texts: the ground shows through.
        View::setBackgroundColor(cell, Qt::transparent);
        cell->textLabel()->setTextColor(Qt::white);
        cell->textLabel()->setAlignment(Qt::AlignHCenter);
        QFont font;
        font.setPixelSize(15);
        cell->textLabel()->setLabelFont(font);
    }
    cell->textLabel()->setText(items_.at(indexPath.row).displayText);
    return cell;
}

void FilterPopup::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (auto* d = delegate.get()) d->lcSetViewWithDidSelectRow(indexPath);
}

void FilterPopup::mousePressEvent(QMouseEvent* event)
{
    // Touches on the list go to the list; one that reaches the popup itself is beside it.
    hide();
    event->accept();
}

Button* FilterPopup::funnelButton(const Bundle& bundle, const QString& objectName)
{
    auto* button = new Button;
    button->setObjectName(objectName);
    button->setImage(bundle.image(QStringLiteral("funnel.png")));
    QFont font;
    font.setPixelSize(12);
    button->setTitleFont(font);
    // The title stands on the navigation bar's colour: white reads on it.
    button->setTitleColor(Qt::white);
    button->setFixedSize(50, 30);
    return button;
}

void FilterPopup::setChoiceTitle(Button* button, const SelectItem& choice)
{
    QString title = choice.displayText;
    title.remove(QLatin1Char(' '));
    button->setTitle(title);
}

} // namespace qorv
