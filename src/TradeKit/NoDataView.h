#pragma once
// What an empty list shows, on every list screen of a trading module: a clear band across
// the screen with the bundle's picture "noDataImage.png" and, under it, the text of the
// key "noData" in grey. Lists that fill the screen show it a quarter of the way down the
// screen, over the list; a page that puts its list under a form shows it as the list
// section's header, in a smaller band. One class, two shapes.
#include <QPointer>
#include <QSizeF>
#include <QWidget>

namespace qorv {

class Bundle;
class ImageView;
class Label;

class NoDataView : public QWidget {
    Q_OBJECT
public:
    struct Shape {
        qreal height;
        QSizeF image;      // centred across, at imageTop
        qreal imageTop;
        qreal labelTop;    // the label spans the width
        qreal labelHeight;
    };
    // The band over a whole-screen list: 114 high, a 60 x 70 picture at its top.
    static Shape listShape();
    // The band of a list section under a form: 112 high, a 50 x 60 picture 10 down.
    static Shape sectionShape();
    // The smaller band under an M3 order form: 102 high, a 50 x 60 picture at its top.
    static Shape compactSectionShape();

    static inline const QColor kTextColour{178, 178, 178};

    NoDataView(const Bundle& bundle, const Shape& shape, QWidget* parent = nullptr);

    // A band over host (as its child, hidden until shown), kept across host's width with
    // its top at a quarter of the height of host's window, as host or the window resizes.
    static NoDataView* over(QWidget* host, const Bundle& bundle);
    // Shown exactly when the list has no rows.
    void showForRowCount(qsizetype rows) { setVisible(rows == 0); }

    Label* label() const { return label_; }
    ImageView* imageView() const { return image_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOverHost();
    Shape shape_;
    ImageView* image_;
    Label* label_;
    QPointer<QWidget> host_;
};

} // namespace qorv
