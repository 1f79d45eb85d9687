#pragma once
// The picture verification code of the logon screen: the characters its data source
// supplies, each at a random place in its own slot, over a random pale background,
// crossed by six random lines. A tap draws a new picture, and so a new code.
//
// A new picture is made by setNeedsDisplay() (and the tap), never by a repaint: the
// window system repaints whenever it likes, and a code must not change under the
// user's eyes between taps.
#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <functional>

class QLabel;

namespace qorv {

class CustomMarket_AuthCodeView;

class AuthCodeViewDataSource {
public:
    virtual ~AuthCodeViewDataSource() = default;
    // The code to draw; may answer a new code on every call.
    virtual QString authCodeView(CustomMarket_AuthCodeView* view, int type) = 0;
};

class CustomMarket_AuthCodeView : public QWidget {
    Q_OBJECT
public:
    // A whole number uniform in [0, bound) (bound >= 1).
    using RandomSource = std::function<int(int bound)>;

    explicit CustomMarket_AuthCodeView(int type = 0, QWidget* parent = nullptr);

    int type() const { return type_; }
    AuthCodeViewDataSource* dataSource() const { return dataSource_; }
    // Not owned (the screen that owns the view). Prepares the view for its type.
    void setDataSource(AuthCodeViewDataSource* dataSource);
    void setRandomSource(RandomSource random) { random_ = std::move(random); }

    // Asks the data source for a new code and lays out a new picture.
    void setNeedsDisplay();

    // The picture drawn now (tests and the gallery read it).
    struct Glyph {
        QString text;
        QPointF origin;   // top-left of the character
    };
    QString code() const { return code_; }
    const QList<Glyph>& glyphs() const { return glyphs_; }
    const QList<QPair<QLineF, QColor>>& noiseLines() const { return lines_; }
    QColor backgroundColour() const { return background_; }
    QWidget* imgView() const { return imgView_; }

    static QFont codeFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor randomColour(qreal alpha);
    int randomBelow(int bound);

    int type_;
    AuthCodeViewDataSource* dataSource_ = nullptr;
    RandomSource random_;
    QString code_;
    QColor background_ = QColor(255, 165, 0);
    QList<Glyph> glyphs_;
    QList<QPair<QLineF, QColor>> lines_;
    QWidget* imgView_ = nullptr;
    QWidget* activityView_ = nullptr;
};

} // namespace qorv
