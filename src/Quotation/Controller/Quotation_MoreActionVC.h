#pragma once
// The detail screen's drop-down "more" menu: rows of an icon and a title on a balloon,
// over the whole screen. A tapped row tells the owner which and hides the menu; a touch
// anywhere else closes it without a choice.
#include "platform/ui/ViewController.h"

#include <QRectF>
#include <QStringList>
#include <functional>

class QScrollArea;

namespace qorv {

class Button;

class Quotation_MoreActionVC : public ViewController {
    Q_OBJECT
public:
    // frame: where the menu sits (its height follows the rows); rows: each the key of
    // its icon and title.
    Quotation_MoreActionVC(const QRectF& frame, const QStringList& rows, QWidget* parent = nullptr);

    // n rows: n × 48 + 15.5, at most half the screen.
    static qreal menuHeight(int rows, qreal screenHeight);
    void moreActionViewChangeDataArray(const QStringList& rows);
    void setDidSelectRow(std::function<void(int)> chosen) { chosen_ = std::move(chosen); }

    QRectF tableViewFrame() const { return frame_; }
    // The list inside the balloon.
    QRectF listFrame() const;
    QList<Button*> rowButtons() const { return rows_; }
    void selectRow(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();

    QRectF frame_;
    QScrollArea* scroll_;
    QStringList dataArray_;
    QList<Button*> rows_;
    std::function<void(int)> chosen_;
};

} // namespace qorv
