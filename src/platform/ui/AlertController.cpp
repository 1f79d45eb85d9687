#include "platform/ui/AlertController.h"

#include "platform/MainQueue.h"
#include "platform/TextLimit.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtMath>

namespace qorv {

namespace {
QList<QPointer<AlertController>>& livingAlerts()
{
    static QList<QPointer<AlertController>> list;
    return list;
}

constexpr qreal kAlertWidth = 270;
constexpr qreal kButtonHeight = 44;
constexpr qreal kSheetButtonHeight = 57;

// What an alert lays out of its texts, whatever a server put in them: a message of a few
// screens to scroll through, a title and button titles of a line or two. A text of
// megabytes would otherwise cost the GUI thread a layout of all of it.
constexpr qsizetype kMaxShownMessageChars = 2000;
constexpr qsizetype kMaxShownTitleChars = 200;
constexpr qsizetype kMaxShownActionChars = 60;
// The card keeps this far from the window's edges; the text scrolls within what is left
// once the text fields and the buttons have their room, so the buttons always stand in
// the window.
constexpr qreal kWindowMargin = 20;

const char* const kFieldGroundName = "qorv_alert_field_ground";

// Whether the action only turns the alert down: the back keys press it; it is the default
// only where the alert says so.
bool dismissesLikeCancel(const AlertAction* action)
{
    if (!action) return false;
    if (action->style() == AlertAction::Style::Cancel) return true;
    // Many screens add their "取消" as a plain action; it still only turns the question down.
    static const QStringList cancelTitles = {QStringLiteral("取消"), QStringLiteral("否"), QStringLiteral("Cancel")};
    return cancelTitles.contains(action->title().trimmed());
}

qreal wrappedHeight(const QString& text, const QFont& font, qreal width)
{
    if (text.isEmpty()) return 0;
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignHCenter, text).height() + 2;
}
} // namespace

AlertAction::AlertAction(const QString& title, Style style, Handler handler, QObject* parent)
    : QObject(parent), title_(title), style_(style), handler_(std::move(handler))
{
}

void AlertAction::setEnabled(bool enabled)
{
    enabled_ = enabled;
    emit changed();
}

AlertController::AlertController(const QString& title, const QString& message, Style style, QWidget* parent)
    : ViewController(parent), message_(message), style_(style), card_(new QWidget(this)),
      titleLabel_(new Label(card_)), messageLabel_(new Label(card_)), guard_(InputGuard::attach(this))
{
    setTitle(title);
    setModalPresentationStyle(PresentationStyle::OverFullScreen);
    setBackgroundColor(Colors::blackAlpha(0.4));
    setFocusPolicy(Qt::StrongFocus);
    Layer* layer = Layer::of(card_);
    layer->setBackgroundColor(QColor(222, 222, 226));   // shows as the hairlines between buttons
    layer->setCornerRadius(13);
    layer->setMasksToBounds(true);
    // The title and the message lie in a scroll area: a long message scrolls inside the
    // card instead of pushing the buttons out of the window. It takes no focus, so Enter
    // and Escape still reach the alert.
    auto* scroll = new QScrollArea(card_);
    scroll->setObjectName(QStringLiteral("qorv_alert_text"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    auto* textContent = new QWidget;
    scroll->setWidget(textContent);
    scroll->setWidgetResizable(false);
    View::setBackgroundColor(scroll, QColor(248, 248, 248));
    View::setBackgroundColor(scroll->viewport(), QColor(248, 248, 248));
    View::setBackgroundColor(textContent, QColor(248, 248, 248));
    titleLabel_->setParent(textContent);
    messageLabel_->setParent(textContent);
    textArea_ = scroll;
    textArea_->lower();
    auto* fieldGround = new QWidget(card_);
    fieldGround->setObjectName(QString::fromLatin1(kFieldGroundName));
    View::setBackgroundColor(fieldGround, QColor(248, 248, 248));
    fieldGround->lower();
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setAlignment(Qt::AlignHCenter);
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setAlignment(Qt::AlignHCenter);
    if (style_ == Style::Alert) {
        titleLabel_->setLabelFont(Fonts::boldSystem(17));
        messageLabel_->setLabelFont(Fonts::system(13));
    } else {
        titleLabel_->setLabelFont(Fonts::boldSystem(13));
        titleLabel_->setTextColor(Colors::gray());
        messageLabel_->setLabelFont(Fonts::system(13));
        messageLabel_->setTextColor(Colors::gray());
    }
    titleLabel_->setText(limitedText(title, kMaxShownTitleChars));
    messageLabel_->setText(limitedText(message, kMaxShownMessageChars));
    livingAlerts().append(this);
}

AlertController::~AlertController()
{
    livingAlerts().removeAll(this);
    livingAlerts().removeAll(nullptr);
}

void AlertController::setMessage(const QString& message)
{
    message_ = message;
    messageLabel_->setText(limitedText(message, kMaxShownMessageChars));
    relayout();
}

void AlertController::addAction(AlertAction* action)
{
    if (!action) return;
    action->setParent(this);
    actions_.append(action);
    connect(action, &AlertAction::changed, this, [this] { rebuildButtons(); });
    rebuildButtons();
}

AlertAction* AlertController::addAction(const QString& title, AlertAction::Style style, AlertAction::Handler handler)
{
    auto* action = new AlertAction(title, style, std::move(handler));
    addAction(action);
    return action;
}

QList<AlertAction*> AlertController::actions() const
{
    QList<AlertAction*> out;
    for (const auto& a : actions_) {
        if (a) out.append(a);
    }
    return out;
}

void AlertController::setPreferredAction(AlertAction* action)
{
    preferred_ = action;
    rebuildButtons();
}

AlertAction* AlertController::defaultAction() const
{
    const QList<AlertAction*> all = actions();
    if (preferred_ && all.contains(preferred_.data())) return preferred_.data();
    for (AlertAction* a : all)
        if (!dismissesLikeCancel(a)) return a;
    return all.size() == 1 ? all.first() : nullptr;
}

QLineEdit* AlertController::addTextField(const std::function<void(QLineEdit*)>& configure)
{
    auto* field = new QLineEdit(card_);
    field->setFont(Fonts::system(13));
    field->setFixedHeight(28);
    fields_.append(field);
    if (configure) configure(field);
    field->show();
    relayout();
    return field;
}

QList<QLineEdit*> AlertController::textFields() const
{
    return fields_;
}

QList<AlertAction*> AlertController::displayOrder() const
{
    QList<AlertAction*> all = actions();
    QList<AlertAction*> cancel, others;
    for (AlertAction* a : all) (a->style() == AlertAction::Style::Cancel ? cancel : others).append(a);
    if (style_ == Style::Alert && all.size() == 2) {
        // Two buttons side by side: the cancel action takes the left one.
        return cancel + others;
    }
    return others + cancel;
}

QStringList AlertController::displayedActionTitles() const
{
    QStringList out;
    for (AlertAction* a : displayOrder()) out.append(a->title());
    return out;
}

Button* AlertController::buttonForAction(const AlertAction* action) const
{
    for (const auto& pair : buttons_) {
        if (pair.first == action) return pair.second;
    }
    return nullptr;
}

void AlertController::rebuildButtons()
{
    for (auto& pair : buttons_) delete pair.second;
    buttons_.clear();
    const AlertAction* shownDefault = defaultAction();
    for (AlertAction* a : displayOrder()) {
        const bool cancel = a->style() == AlertAction::Style::Cancel;
        QWidget* host = card_;
        if (style_ == Style::ActionSheet && cancel) {
            if (!cancelCard_) {
                cancelCard_ = new QWidget(this);
                Layer* layer = Layer::of(cancelCard_);
                layer->setBackgroundColor(Colors::white());
                layer->setCornerRadius(13);
                layer->setMasksToBounds(true);
            }
            host = cancelCard_;
            cancelCard_->show();
        }
        auto* b = new Button(limitedText(a->title(), kMaxShownActionChars), host);
        const qreal size = style_ == Style::Alert ? 17 : 20;
        // An alert draws in bold the button that Return presses, so the trader sees what the
        // key will do; a sheet sets its cancel apart in bold, and Return has no button there.
        const bool bold = style_ == Style::Alert ? a == shownDefault : cancel;
        b->setTitleFont(bold ? Fonts::boldSystem(size) : Fonts::system(size));
        b->setTitleColor(a->style() == AlertAction::Style::Destructive ? QColor(255, 59, 48) : QColor(0, 122, 255));
        b->setEnabled(a->isEnabled());
        QPointer<AlertAction> guard(a);
        connect(b, &QAbstractButton::clicked, this, [this, guard] {
            if (!guard) return;
            pressAction(actions().indexOf(guard.data()));
        });
        b->show();
        buttons_.append({a, b});
    }
    relayout();
}

bool AlertController::pressAction(int index)
{
    const QList<AlertAction*> all = actions();
    if (pressed_ || index < 0 || index >= all.size() || !all[index]->isEnabled()) return false;
    // Covered, it is not the trader's to answer: a tap that began on it before another
    // alert was laid over it ends there.
    if (presentedViewController() || guard_->isCovered()) return false;
    pressed_ = true;   // a second tap while leaving does nothing
    AlertAction* action = all[index];
    QPointer<AlertAction> guard(action);
    const AlertAction::Handler handler = action->handler();
    QPointer<AlertController> self(this);
    emit closing(QStringLiteral("pressed ") + action->title());
    if (!self) return true;
    if (presentingViewController()) {
        // This alert alone: what its handler or anyone else presents over it meanwhile stays.
        dismissAlone(true);
    } else {
        hide();   // an alert standing alone as its own window
        deleteLater();
    }
    if (handler && guard) handler(guard);
    return true;
}

bool AlertController::pressAction(const QString& title)
{
    const QList<AlertAction*> all = actions();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i]->title() == title) return pressAction(i);
    }
    return false;
}

void AlertController::viewDidLoad()
{
    relayout();
}

void AlertController::resizeEvent(QResizeEvent* e)
{
    ViewController::resizeEvent(e);
    relayout();
}

bool AlertController::takesInput() const
{
    return !pressed_ && !presentedViewController() && guard_->takesInput();
}

void AlertController::presentationEnded(const char* how)
{
    emit closing(QString::fromLatin1(how));
}

void AlertController::presentedViewControllerDidLeave()
{
    // A second tap meant for what covered it finds this one under the finger.
    guard_->restart();
}

void AlertController::keyPressEvent(QKeyEvent* event)
{
    if (!takesInput()) {
        // Neither this alert's answer nor anything for the screens under it.
        event->accept();
        return;
    }
    const QList<AlertAction*> all = actions();
    auto press = [&](auto&& wanted) {
        for (int i = 0; i < all.size(); ++i) {
            if (wanted(all[i]) && all[i]->isEnabled()) return pressAction(i);
        }
        return false;
    };
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->isAutoRepeat()) {
        // A held key presses once.
    } else if (isBackKey(event->key(), event->modifiers())) {
        // A cancel-style action first, then one that cancels by its title.
        if (press([](AlertAction* a) { return a->style() == AlertAction::Style::Cancel; })) return;
        if (press([](AlertAction* a) { return dismissesLikeCancel(a); })) return;
        // A notice with one button has no other way out: either back key acknowledges it as
        // Return does. Where two answers stand, a back key without a cancel button chooses
        // neither.
        if (all.size() == 1 && press([](AlertAction*) { return true; })) return;
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier &&
               style_ == Style::Alert) {
        // The button drawn as the default, nothing else.
        AlertAction* wanted = defaultAction();
        if (wanted && press([wanted](AlertAction* a) { return a == wanted; })) return;
    }
    // A key the alert has no button for stops here: it never reaches the screens under it.
    event->accept();
}

void AlertController::relayout()
{
    const bool sheet = style_ == Style::ActionSheet;
    const qreal cardW = sheet ? qMax<qreal>(100, width() - 16) : kAlertWidth;
    const qreal textW = cardW - 32;
    const QString shownTitle = titleLabel_->text();
    const QString shownMessage = messageLabel_->text();
    const qreal pad = (shownTitle.isEmpty() && shownMessage.isEmpty()) ? 0 : (sheet ? 14 : 20);

    // The texts, laid out in the scroll area's content.
    qreal y = pad;
    const qreal th = wrappedHeight(shownTitle, titleLabel_->labelFont(), textW);
    titleLabel_->setVisible(th > 0);
    titleLabel_->setGeometry(QRectF(16, y, textW, th).toRect());
    y += th;
    const qreal mh = wrappedHeight(shownMessage, messageLabel_->labelFont(), textW);
    if (th > 0 && mh > 0) y += 4;
    messageLabel_->setVisible(mh > 0);
    messageLabel_->setGeometry(QRectF(16, y, textW, mh).toRect());
    y += mh;
    const qreal fieldsH = fields_.size() * (8 + 28);
    // The bottom padding follows the fields when there are any, else the text.
    const qreal bottomPad = sheet ? 14 : 20;
    const qreal textH = y > 0 && fields_.isEmpty() ? y + bottomPad : y;
    const qreal fieldsBlockH = fields_.isEmpty() ? 0 : fieldsH + bottomPad;

    QList<Button*> inCard, inCancel;
    for (const auto& pair : buttons_) (pair.second->parentWidget() == card_ ? inCard : inCancel).append(pair.second);
    const qreal bh = sheet ? kSheetButtonHeight : kButtonHeight;
    const bool sideBySide = !sheet && inCard.size() == 2;
    const qreal buttonsH = sideBySide ? 1 + bh : inCard.size() * (1 + bh);
    const qreal cancelH = (sheet && cancelCard_ && !inCancel.isEmpty()) ? bh + 8 : 0;

    // What the window leaves for the text once fields and buttons have their room.
    const qreal margin = sheet ? 8 : kWindowMargin;
    const qreal room = height() - 2 * margin - cancelH - fieldsBlockH - buttonsH;
    // In whole pixels, the same for the text and the area showing it: a text of 82.4
    // pixels in an area rounded down to 82 would show a scroll bar for the last pixel.
    const int wholeTextH = qCeil(textH);
    const int shownTextH = qMax(0, qMin(wholeTextH, qFloor(room)));

    auto* scroll = static_cast<QScrollArea*>(textArea_);
    scroll->widget()->resize(int(cardW), wholeTextH);
    scroll->setGeometry(QRectF(0, 0, cardW, shownTextH).toRect());
    scroll->setVisible(shownTextH > 0);
    y = shownTextH;
    QWidget* fieldGround = card_->findChild<QWidget*>(QString::fromLatin1(kFieldGroundName), Qt::FindDirectChildrenOnly);
    if (fieldGround) {
        fieldGround->setGeometry(QRectF(0, y, cardW, fieldsBlockH).toRect());
        fieldGround->setVisible(fieldsBlockH > 0);
    }
    for (QLineEdit* f : fields_) {
        y += 8;
        f->setGeometry(QRectF(16, y, textW, 28).toRect());
        y += 28;
    }
    if (!fields_.isEmpty()) y += bottomPad;

    // Hairlines between the buttons are the card's own background showing through.
    if (sideBySide) {
        y += 1;
        const qreal half = qFloor((cardW - 1) / 2);
        inCard[0]->setGeometry(QRectF(0, y, half, bh).toRect());
        inCard[1]->setGeometry(QRectF(half + 1, y, cardW - half - 1, bh).toRect());
        y += bh;
    } else {
        for (Button* b : inCard) {
            y += 1;
            b->setGeometry(QRectF(0, y, cardW, bh).toRect());
            y += bh;
        }
    }
    for (Button* b : inCard + inCancel) View::setBackgroundColor(b, Colors::white());
    const qreal cardH = y;
    if (sheet) {
        qreal bottom = height() - 8;
        if (cancelCard_ && !inCancel.isEmpty()) {
            cancelCard_->setGeometry(QRectF(8, bottom - bh, cardW, bh).toRect());
            inCancel.first()->setGeometry(0, 0, int(cardW), int(bh));
            bottom -= bh + 8;
        }
        card_->setGeometry(QRectF(8, bottom - cardH, cardW, cardH).toRect());
    } else {
        card_->setGeometry(QRectF((width() - cardW) / 2, (height() - cardH) / 2, cardW, cardH).toRect());
    }
    card_->setVisible(cardH > 0);
}

void AlertController::presentOnKeyWindow(AlertController* alert, bool animated)
{
    if (!alert) return;
    if (!MainQueue::isMainThread()) {
        QPointer<AlertController> guard(alert);
        MainQueue::post(alert, [guard, animated] {
            if (guard) presentOnKeyWindow(guard, animated);
        });
        return;
    }
    MainWindow* window = MainWindow::keyWindow();
    ViewController* root = window ? window->rootViewController() : nullptr;
    if (root) {
        root->presentViewController(alert, animated);
        return;
    }
    // No window to present over: the alert stands alone.
    alert->resize(int(Screen::width()), int(Screen::height()));
    alert->show();
    alert->raise();
}

QList<AlertController*> AlertController::presentedAlerts()
{
    QList<AlertController*> out;
    for (const auto& a : livingAlerts()) {
        if (a && !a->pressed_ && (a->presentingViewController() || (a->isWindow() && a->isVisible()))) out.append(a);
    }
    return out;
}

int AlertController::dismissPresentedAlerts()
{
    const QList<AlertController*> open = presentedAlerts();
    // Newest first: an alert presented over another goes with its presenter anyway.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        QPointer<AlertController> alert(*it);
        if (!alert) continue;
        alert->pressed_ = true;
        emit alert->closing(QStringLiteral("taken off the screen"));
        if (!alert) continue;
        if (alert->presentingViewController()) {
            alert->dismissViewController(false);
        } else {
            alert->hide();
            alert->deleteLater();
        }
    }
    return int(open.size());
}

AlertController* AlertController::topAlert()
{
    const QList<AlertController*> all = presentedAlerts();
    return all.isEmpty() ? nullptr : all.last();
}

} // namespace qorv
