#pragma once
// Toasts and loading indicators: a dark rounded box in the middle of a view, with a
// spinner and/or text. While shown it covers the whole view and takes its touches, so a
// screen waiting for a reply cannot be tapped twice. A toast hides itself after a delay;
// a loading indicator stays until hidden.
//
// A null view means the key window; with no window nothing is shown (nullptr).
#include <QColor>
#include <QPointer>
#include <QWidget>

namespace qorv {

class Label;

class ProgressHUD : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Text, Indeterminate };

    // A text-only toast; hidden (and deleted) after hideAfterMs.
    static ProgressHUD* showText(QWidget* view, const QString& text, int hideAfterMs = 2000);
    // A spinner with an optional label; stays until hidden.
    static ProgressHUD* showLoading(QWidget* view, const QString& text = QString());
    // Hides every indicator on the view; false when there was none.
    static bool hideAll(QWidget* view);
    // The indicators on a view, oldest first.
    static QList<ProgressHUD*> indicators(QWidget* view);
    static ProgressHUD* find(QWidget* view);

    Mode mode() const { return mode_; }
    QString text() const;
    int hideAfterMs() const { return hideAfter_; }
    void setBoxColor(const QColor& color);
    void setContentColor(const QColor& color);
    // Removes the indicator from its view (deleted later).
    void dismiss();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    ProgressHUD(QWidget* view, Mode mode, const QString& text);
    static QWidget* resolve(QWidget* view);
    void relayout();

    Mode mode_;
    Label* label_;
    QColor box_;
    QColor content_ = Qt::white;
    QRectF boxRect_;
    int angle_ = 0;
    int spinTimer_ = 0;
    int hideAfter_ = -1;
    bool dismissed_ = false;
};

} // namespace qorv
