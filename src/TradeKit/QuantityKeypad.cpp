/*
 * Builds a keypad that types into a text field: position keys replace the text with a share of a
 * given quantity, digit keys append to it, and a cover over the last key deletes. Ordinary keys go
 * through clickButton(), which picks the action by tag; the tags also decide where layoutKeys()
 * puts each key. The delete cover works from press and release instead, with a thread that times
 * the repeat while the text itself is changed on the main queue. The field is not owned and may go
 * first, so it is checked before use.
 */
#include "TradeKit/QuantityKeypad.h"

#include "platform/GuardedPost.h"
#include "platform/MainQueue.h"
#include "platform/PollingThread.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QMouseEvent>
#include <QPainter>

namespace qorv {

namespace {

// Deletes on the main queue every repeat step once the hold delay has passed.
class DeleteRepeat : public PollingThread {
public:
    DeleteRepeat(std::shared_ptr<Clock> clock, qint64 repeatMs, std::function<void()> onHeld, std::function<void()> step)
        : PollingThread(std::move(clock)), repeatMs_(repeatMs), onHeld_(std::move(onHeld)), step_(std::move(step))
    {
    }
    // Stops here and not in the base class, because run() uses the callbacks, which are destroyed
    // as soon as this body ends.
    ~DeleteRepeat() override { stopAndWait(); }

protected:
    void run() override
    {
        // A stop during the hold delay ends the run before either callback, so a short tap deletes
        // only the character that press() takes.
        if (!sleepFor(KeypadDeleteButton::kHoldDelayMs)) return;
        onHeld_();
        while (sleepFor(repeatMs_)) step_();
    }

private:
    const qint64 repeatMs_;
    std::function<void()> onHeld_;
    std::function<void()> step_;
};

struct PositionKey {
    int tag;
    const char* title;
    qint64 divisor;
};
// Tags count up from 100 in display order, since layoutKeys() takes the row from tag - 100: 102
// lands in the third row.
constexpr PositionKey kPositionKeys[] = {{100, "全仓", 1}, {101, "半仓", 2}, {102, "1/3仓", 3}, {103, "1/4仓", 4}};

} // namespace

KeypadDeleteButton::KeypadDeleteButton(TextField* field, std::shared_ptr<Clock> clock, QWidget* parent)
    : QWidget(parent), field_(field), clock_(std::move(clock))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

KeypadDeleteButton::~KeypadDeleteButton()
{
    // The repeat thread's callbacks hold a bare pointer to this button, so the thread has to end
    // before the members go.
    stopRepeat();
}

void KeypadDeleteButton::deleteLast()
{
    if (field_ && !field_->text().isEmpty()) field_->setText(field_->text().chopped(1));
}

void KeypadDeleteButton::press()
{
    // A second press without a release in between must not leave two threads deleting.
    stopRepeat();
    MainQueue::post(this, [this] { deleteLast(); });
    const QPointer<QObject> self(this);   // read on the repeat thread: no cast to this class
    // The first callback runs on the repeat thread and only stores a flag; the second posts its
    // work, because the field may be touched on the GUI thread alone.
    auto* repeat = new DeleteRepeat(
        clock_, repeatMs_, [this] { longing_.store(true); },
        [self, this] {
            postGuarded(self, [this] {
                deleteLast();
                // An empty field ends the repeat even while the key is still held.
                if (field_ && field_->text().isEmpty() && repeat_) repeat_->pleaseStop();
            });
        });
    repeat_.reset(repeat);
    repeat_->start();
}

void KeypadDeleteButton::release()
{
    longing_.store(false);
    stopRepeat();
}

bool KeypadDeleteButton::isRepeating() const
{
    return repeat_ && repeat_->isRunning() && !repeat_->isCancelled();
}

void KeypadDeleteButton::stopRepeat()
{
    // Blocks the GUI thread until the repeat thread has ended, so a callback that waited for the
    // GUI thread would deadlock here.
    if (repeat_) repeat_->stopAndWait();
    repeat_.reset();
}

void KeypadDeleteButton::mousePressEvent(QMouseEvent* event)
{
    // The press is kept from the base class, which would pass it on to the key underneath; having
    // taken it, this widget also receives the release.
    event->accept();
    press();
}

void KeypadDeleteButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    release();
}

void KeypadDeleteButton::hideEvent(QHideEvent* event)
{
    // The keypad going away mid-press cancels the press.
    release();
    QWidget::hideEvent(event);
}

QuantityKeypad::QuantityKeypad(TextField* field, qint64 storehouseNumber, std::function<void(TextField*)> completion,
                               const Bundle& bundle, std::shared_ptr<Clock> clock, QWidget* parent)
    : QWidget(parent), field_(field), storehouse_(storehouseNumber), completion_(std::move(completion)),
      left_(new QWidget(this)), numbers_(new QWidget(this))
{
    resize(390, kHeight);
    auto makeKey = [this](QWidget* parent, int tag, const QString& title) {
        auto* key = new Button(title, parent);
        key->setBackgroundColor(Qt::white);
        key->setTitleColor(Qt::black);
        key->setTitleColor(Qt::white, Button::Highlighted);
        QFont font = key->titleFont();
        font.setPixelSize(17);
        key->setTitleFont(font);
        // A click must not take the focus from the field that is being typed in.
        key->setFocusPolicy(Qt::NoFocus);
        View::setTag(key, tag);
        connect(key, &Button::clicked, this, [this, tag] { clickButton(tag); });
        keys_.append(key);
        return key;
    };
    for (const PositionKey& k : kPositionKeys) makeKey(left_, k.tag, QString::fromUtf8(k.title));
    // Tags run from 201 to 212: 201 to 209 are the digits 1 to 9, 210 is "000", 211 is "0", and
    // 212 has no title and shows the delete image.
    for (int i = 0; i < 12; ++i) {
        QString title;
        if (i < 9) title = QString::number(i + 1);
        else if (i == 9) title = QStringLiteral("000");
        else if (i == 10) title = QStringLiteral("0");
        Button* key = makeKey(numbers_, 201 + i, title);
        if (i == 11) {
            auto* image = new ImageView(bundle.image(QStringLiteral("keyboardDelete.png")), key);
            image->setObjectName(QStringLiteral("keyboardDelete"));
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    // Created after the image in the same key, so it lies on top and takes the key's presses.
    delete_ = new KeypadDeleteButton(field, std::move(clock), keyWithTag(212));
    if (field_) endEditing_ = connect(field_, &TextField::didEndEditing, this, [this] {
        if (completion_ && field_) completion_(field_);
    });
    // The back keys put the keypad away as the phone's back key puts its keyboard away:
    // the form, and the order typed in it, stay.
    WayBack::set(this, [this] {
        if (field_) InputViews::resignFirstResponder(field_);
    });
    // Called directly because Qt holds back the resize event of a widget that is not yet shown. It
    // needs key 212 and the delete cover, so both must exist by now.
    layoutKeys();
}

void QuantityKeypad::releaseEditingRole()
{
    // Only the completion call is cut; the keys go on typing into the field.
    disconnect(endEditing_);
}

Button* QuantityKeypad::keyWithTag(int tag) const
{
    for (Button* key : keys_)
        if (View::tag(key) == tag) return key;
    return nullptr;
}

void QuantityKeypad::clickButton(int tag)
{
    if (!field_) return;
    if (tag < 200) {
        if (!storehouse_) return;
        // Whole-number division drops the remainder: a quantity of 100 gives 100, 50, 33 and 25.
        // The result replaces whatever was typed, whereas the keys below append.
        for (const PositionKey& k : kPositionKeys)
            if (k.tag == tag) field_->setText(QString::number(*storehouse_ / k.divisor));
    } else if (tag == 210) {
        field_->setText(field_->text() + QStringLiteral("000"));
    } else if (tag == 211) {
        field_->setText(field_->text() + QStringLiteral("0"));
    } else if (tag > 200 && tag < 210) {
        field_->setText(field_->text() + QString::number(tag - 200));
    } else {
        return;   // the delete key's presses go to its cover
    }
    emit numberDidChange(field_);
}

void QuantityKeypad::resizeEvent(QResizeEvent*)
{
    layoutKeys();
}

void QuantityKeypad::layoutKeys()
{
    const qreal w = width();
    left_->setGeometry(0, 0, kLeftWidth, kHeight);
    numbers_->setGeometry(kLeftWidth, 0, qMax(0, int(w) - kLeftWidth), kHeight);
    const qreal keyWidth = (w - kLeftWidth) / 3;
    for (Button* key : keys_) {
        const int tag = View::tag(key);
        if (tag < 200) {
            key->setGeometry(0, (tag - 100) * kKeyHeight + 1, kLeftWidth, kKeyHeight - 1);
        } else {
            // Three keys to a row: tag 206 gives i = 5, which is column 2, row 1, both counted
            // from 0.
            const int i = tag - 201;
            View::setFrame(key, QRectF((i % 3) * keyWidth + 1, (i / 3) * kKeyHeight + 1, keyWidth - 1, kKeyHeight - 1));
        }
    }
    Button* del = keyWithTag(212);
    if (auto* image = del->findChild<ImageView*>(QStringLiteral("keyboardDelete")))
        View::setFrame(image, QRectF((keyWidth - 40) / 2, 7, 40, 40));
    delete_->setGeometry(del->rect());
}

void QuantityKeypad::paintEvent(QPaintEvent*)
{
    // The keys leave one-point gaps where the separator lines show.
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    p.setPen(kLineColour);
    for (int y : {0, kKeyHeight, 2 * kKeyHeight, 3 * kKeyHeight}) p.drawLine(0, y, width(), y);
    const qreal keyWidth = (width() - kLeftWidth) / 3.0;
    for (int k = 0; k < 3; ++k) {
        // Uses the same column width as layoutKeys(), but shifted by kLeftWidth, as the number
        // keys are placed inside their own container. The two must change together or the lines
        // slip under the keys.
        const int x = qRound(kLeftWidth + k * keyWidth);
        p.drawLine(x, 0, x, kHeight);
    }
}

} // namespace qorv
