/*
 * Keeps titles, colours and images under a bit mask of states and draws the ones that fit the
 * moment. paintEvent() takes the mask from currentState(), resolves each attribute through
 * lookup(), then places image and title side by side. The three maps are independent, so a state
 * may have its own title and still borrow the normal image. Changes to what sizeHint() measures
 * also call updateGeometry(), so that a layout asks again.
 */
#include "platform/ui/Button.h"

#include "platform/ui/BackKeys.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextLayoutCache.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

namespace qorv {

namespace {
// The back keys pass a button by: the button the trader clicked keeps the focus, and an
// arrow with Alt would otherwise only move the focus among buttons. Left unaccepted, the
// key goes on to the window, which steps back.
class BackKeysPassOn : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isBackKey(key->key(), key->modifiers())) return false;
        // Returning true keeps the key from the button's own handler, and ignore() makes Qt offer
        // it to the parent. Without ignore() the key would stop here.
        key->ignore();
        return true;
    }
};
} // namespace

Button::Button(QWidget* parent) : QAbstractButton(parent), font_(Fonts::system(15))
{
    // Seeds the normal colour, so lookup() has one to end on in any state.
    colors_.insert(Normal, QColor(0, 122, 255));
    setCursor(Qt::PointingHandCursor);
    // The filter holds no state, so one static object serves every button; installEventFilter()
    // takes no ownership.
    static BackKeysPassOn backKeys;
    installEventFilter(&backKeys);
}

Button::Button(const QString& title, QWidget* parent) : Button(parent)
{
    setTitle(title);
}

// Presence in the map decides, not the value: an empty title or null image set for a state hides
// the normal one. Mask 5 (Highlighted | Selected) tries keys 5, 4 and 0; if 0 is absent too, the
// result is a default-constructed value.
template <typename T> T Button::lookup(const QMap<int, T>& map, int state) const
{
    // Exact state first, then selected alone, then normal: the order a phone button falls back in.
    if (map.contains(state)) return map.value(state);
    if ((state & Selected) && map.contains(Selected)) return map.value(Selected);
    return map.value(Normal);
}

void Button::setTitle(const QString& title, int state)
{
    titles_.insert(state, title);
    if (state == Normal) setText(title);   // keeps QAbstractButton::text() meaningful
    updateGeometry();
    update();
}

QString Button::title(int state) const { return lookup(titles_, state); }
void Button::setTitleColor(const QColor& color, int state) { colors_.insert(state, color); update(); }
QColor Button::titleColor(int state) const { return lookup(colors_, state); }
void Button::setImage(const QPixmap& image, int state) { images_.insert(state, image); updateGeometry(); update(); }
QPixmap Button::image(int state) const { return lookup(images_, state); }
void Button::setBackgroundColor(const QColor& color) { View::setBackgroundColor(this, color); }
QColor Button::backgroundColor() const { return View::backgroundColor(this); }
void Button::setTitleFont(const QFont& font) { font_ = font; updateGeometry(); update(); }
void Button::setContentAlignment(Qt::Alignment horizontal) { align_ = horizontal & Qt::AlignHorizontal_Mask; update(); }

// A repaint is enough, as sizeHint() measures the normal title and image whatever the state.
void Button::setSelected(bool selected)
{
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

int Button::currentState() const
{
    int s = Normal;
    if (!isEnabled()) s |= Disabled;
    if (isDown()) s |= Highlighted;
    if (selected_) s |= Selected;
    return s;
}

// A title 60 wide beside an image 20 wide asks for 60 + 20 + 4 + 16 = 100.
QSize Button::sizeHint() const
{
    QFontMetricsF fm(font_);
    const QPixmap img = image(Normal);
    const qreal w = fm.horizontalAdvance(title(Normal)) + (img.isNull() ? 0 : img.deviceIndependentSize().width() + 4) + 16;
    const qreal h = qMax(fm.height(), img.isNull() ? 0 : img.deviceIndependentSize().height()) + 12;
    return QSizeF(w, h).toSize();
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int state = currentState();
    const QString t = title(state);
    const QPixmap img = image(state);
    const QSizeF imgSize = img.isNull() ? QSizeF() : img.deviceIndependentSize();
    const qreal textW = t.isEmpty() ? 0 : qMin<qreal>(TextLayoutCache::horizontalAdvance(font_, t), width() - imgSize.width() - titleInset_);
    const qreal gap = (!img.isNull() && !t.isEmpty()) ? 4 : 0;
    const qreal contentW = imgSize.width() + gap + textW;
    // With a width of 200, a 20 wide image and a 60 wide title, the content is 84 wide: centred,
    // the image starts at 58 and the title at 82, before any inset.
    qreal x = 0;
    if (align_ & Qt::AlignLeft) x = 0;
    else if (align_ & Qt::AlignRight) x = width() - contentW;
    else x = (width() - contentW) / 2;
    if (!img.isNull()) {
        p.drawPixmap(QPointF(x, (height() - imgSize.height()) / 2), img);
        x += imgSize.width() + gap;
    }
    if (!t.isEmpty()) {
        QColor c = titleColor(state);
        // A colour set for exactly this mask is drawn as given; a borrowed one is faded to mark
        // the state. The factors multiply, so pressed and disabled together leave 0.2 of the
        // alpha.
        if ((state & Highlighted) && !colors_.contains(state)) c.setAlphaF(c.alphaF() * 0.5);
        if ((state & Disabled) && !colors_.contains(state)) c.setAlphaF(c.alphaF() * 0.4);
        p.setPen(c);
        p.setFont(font_);
        const QString shown = TextLayoutCache::elidedText(font_, t, Qt::ElideMiddle, textW + 1);
        TextLayoutCache::drawText(p, QRectF(x + titleInset_, 0, textW + 1, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                  shown);
    }
}

} // namespace qorv
