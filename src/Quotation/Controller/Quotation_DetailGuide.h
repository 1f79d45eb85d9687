#pragma once
// The detail screen's first-use guide: a dimmed overlay over the whole window showing
// where to swipe between the chart pages; a tap moves it on. With no single signal market
// ("-1") a second step shows the share guide first. Only the last tap marks the guide as
// seen: leaving or turning the screen before it takes the overlay away unmarked, and it
// comes back on the next opening.
#include <QRectF>
#include <QWidget>

namespace qorv {

class Quotation_DetailGuideView : public QWidget {
    Q_OBJECT
public:
    // zone: the current page's scroll zone; top: where the pages start under the bars.
    Quotation_DetailGuideView(QWidget* window, const QRectF& zone, int top, bool shareStep);

    int step() const { return step_; }
    bool showsShareGuide() const { return shareShown_; }
    // A tap on the overlay.
    void advance();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF zone_;
    int top_;
    bool shareStep_;
    bool shareShown_ = false;
    int step_ = 0;
};

} // namespace qorv
