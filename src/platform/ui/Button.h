#pragma once
// A tappable button with the phone's per-state title, title colour and image (normal,
// highlighted while pressed, selected, disabled; a state without its own value takes
// the normal one), a background colour, a content alignment and a left title inset.
// clicked() is the touch-up-inside action.
#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QMap>
#include <QPixmap>

namespace qorv {

class Button : public QAbstractButton {
    Q_OBJECT
public:
    enum State { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };

    explicit Button(QWidget* parent = nullptr);
    Button(const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title, int state = Normal);
    QString title(int state = Normal) const;
    void setTitleColor(const QColor& color, int state = Normal);
    QColor titleColor(int state = Normal) const;
    void setImage(const QPixmap& image, int state = Normal);
    QPixmap image(int state = Normal) const;
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    void setTitleFont(const QFont& font);
    QFont titleFont() const { return font_; }
    void setContentAlignment(Qt::Alignment horizontal);
    void setTitleLeftInset(qreal inset) { titleInset_ = inset; update(); }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // The state the button shows now (Normal, Highlighted, Selected, Selected|Highlighted...).
    int currentState() const;
    // The title shown now.
    QString currentTitle() const { return title(currentState()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    template <typename T> T lookup(const QMap<int, T>& map, int state) const;
    QMap<int, QString> titles_;
    QMap<int, QColor> colors_;
    QMap<int, QPixmap> images_;
    QFont font_;
    Qt::Alignment align_ = Qt::AlignHCenter;
    qreal titleInset_ = 0;
    bool selected_ = false;
};

} // namespace qorv
