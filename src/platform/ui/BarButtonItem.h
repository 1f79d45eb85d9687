#pragma once
// Items of navigation bars and toolbars (the keyboard toolbar included): a title or a
// picture, a style (done is bold), a tag, and an action run when tapped. A flexible
// space takes the room left between items.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace qorv {

class Button;

class BarButtonItem : public QObject {
    Q_OBJECT
public:
    enum class Style { Plain, Done };
    enum class Kind { Button, FlexibleSpace, FixedSpace, Custom };

    explicit BarButtonItem(const QString& title, Style style = Style::Plain, QObject* parent = nullptr);
    BarButtonItem(const QPixmap& image, Style style = Style::Plain, QObject* parent = nullptr);
    static BarButtonItem* flexibleSpace(QObject* parent = nullptr);
    static BarButtonItem* fixedSpace(qreal width, QObject* parent = nullptr);
    // An item showing a widget of the caller's. A bar showing the item holds the widget
    // meanwhile and gives it to the item's screen afterwards; a widget no screen or bar
    // took goes with the item.
    static BarButtonItem* custom(QWidget* view, QObject* parent = nullptr);
    ~BarButtonItem() override;

    Kind kind() const { return kind_; }
    QString title() const { return title_; }
    void setTitle(const QString& title);
    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    Style style() const { return style_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    qreal width() const { return width_; }
    QWidget* customView() const { return custom_; }
    void setTintColor(const QColor& color);
    QColor tintColor() const { return tint_; }

    // A screen whose left item stands where the back arrow would (a close button, an arrow
    // of its own that checks before leaving) marks it so that the desktop's back keys press
    // it as they press the arrow; an unmarked left item (edit, refresh) is never pressed by
    // a key.
    void setTakesBackKey(bool takes) { takesBackKey_ = takes; }
    bool takesBackKey() const { return takesBackKey_; }

    void setAction(std::function<void(BarButtonItem*)> action) { action_ = std::move(action); }
    // What a tap does: emits triggered() and runs the action.
    void trigger();

signals:
    void triggered(qorv::BarButtonItem* item);
    void changed();

private:
    BarButtonItem(Kind kind, QObject* parent);
    Kind kind_ = Kind::Button;
    QString title_;
    QPixmap image_;
    Style style_ = Style::Plain;
    int tag_ = 0;
    bool enabled_ = true;
    bool takesBackKey_ = false;
    qreal width_ = 0;
    QColor tint_;
    QPointer<QWidget> custom_;
    std::function<void(BarButtonItem*)> action_;
};

// A horizontal bar of items, 44 high unless sized otherwise.
class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);
    // Items without a parent become the toolbar's.
    void setItems(const QList<BarButtonItem*>& items);
    QList<BarButtonItem*> items() const;
    void setBarTintColor(const QColor& color);
    void setTintColor(const QColor& color);
    // The button that shows an item (nullptr for spaces); tests click it.
    Button* buttonForItem(const BarButtonItem* item) const;
    QSize sizeHint() const override { return QSize(320, 44); }

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void rebuild();
    void relayout();
    QList<QPointer<BarButtonItem>> items_;
    QList<QPointer<QWidget>> widgets_;
    QColor bar_ = QColor(247, 247, 247);
    QColor tint_ = QColor(0, 122, 255);
};

// Builds the button that shows an item in a bar, wired to trigger it.
Button* makeBarButton(BarButtonItem* item, const QColor& tint, QWidget* parent);

} // namespace qorv
