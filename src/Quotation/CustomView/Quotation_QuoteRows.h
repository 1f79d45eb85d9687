#pragma once
// The quote rows of a list page, painted: one model row per commodity position and one
// painter for every trade type's row (name and code fixed on the left, the value columns
// in a horizontal strip), parameterised by the column set and the own-commodity twin
// flag. The model announces changed rows only, so a refresh repaints just those.
#include "Quotation/CustomView/Quotation_QuoteRowFormatter.h"
#include "Quotation/Quotation_DataModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

namespace qorv {

class Quotation_QuoteStrip;

// Geometry shared by the rows and the header, so both line up. Both are laid out for the
// width of the list's rows (the header is made as wide as they are).
namespace Quotation_QuoteRowGeometry {
inline constexpr int kFixedWidth = 110;    // name and code, at the least
inline constexpr int kColumnWidth = 80;    // one strip column: the snapping step
inline constexpr int kRowHeight = 44;
// The name and code area of a list viewWidth wide: it takes what whole strip columns
// leave over, so a strip at rest on a step never shows a column cut at the right edge
// (a cut column shows part of its value and none of its caption).
int fixedWidth(int columnCount, int viewWidth);
// The furthest a strip of columnCount columns scrolls in a list viewWidth wide: a whole
// number of steps once the strip is wider than the area.
int maxOffset(int columnCount, int viewWidth);
// The left edge of strip column i in a row or header viewWidth wide, scrolled by offset.
int columnLeft(int i, qreal offset, int columnCount, int viewWidth);
} // namespace Quotation_QuoteRowGeometry

class Quotation_QuoteListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // rows: the list the page keeps (its address stays valid for the model's life).
    explicit Quotation_QuoteListModel(const QList<Quotation_Sort>* rows, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the commodity ID of a received row, nothing for a placeholder.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const Quotation_Sort* rowAt(int row) const;

    // The list was replaced whole (new market, sort, clean).
    void reloadAll();
    // These rows changed (ascending); one signal per contiguous run.
    void rowsChanged(const QList<int>& rows);

private:
    const QList<Quotation_Sort>* rows_;
    int shownCount_ = 0;
};

class Quotation_QuoteRowPainter : public QStyledItemDelegate {
    Q_OBJECT
public:
    // property: the commodity's property record or none, looked up at each paint.
    using PropertyLookup = std::function<std::shared_ptr<const Quotation_CommodityProperty>(const Quotation_Sort&)>;
    Quotation_QuoteRowPainter(QString tradeModeID, bool twin, const Quotation_QuoteStrip* strip,
                              PropertyLookup property, QObject* parent = nullptr);

    // What the row at index shows now (the painter draws exactly this).
    Quotation_RowTexts textsFor(const QModelIndex& index) const;
    // Where a row at rowRect draws the value of column key (empty for a key it lacks);
    // the header's rectOf answers the same place for the caption.
    QRect valueRect(const QRect& rowRect, const QString& key) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QString tradeModeID_;
    bool twin_;
    QStringList columns_;
    QPointer<const Quotation_QuoteStrip> strip_;
    PropertyLookup property_;
};

// The header: titles of the fixed and strip columns; a tap on a sortable title asks for
// that sort, a sideways drag moves the strip.
class Quotation_QuoteHeader : public QWidget {
    Q_OBJECT
public:
    Quotation_QuoteHeader(const QString& tradeModeID, Quotation_QuoteStrip* strip, QWidget* parent = nullptr);
    // A title's text; the sorted one ends with its arrow.
    QString titleOf(const QString& key) const;
    void setTitle(const QString& key, const QString& title);
    // The column key under a point (the fixed area answers "Code").
    QString keyAt(const QPoint& point) const;
    QRect rectOf(const QString& key) const;

signals:
    void titleTapped(const QString& key);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    int fixed() const;

    QStringList columns_;
    QHash<QString, QString> titles_;
    Quotation_QuoteStrip* strip_;
    QPoint pressAt_;
    qreal pressOffset_ = 0;
    bool dragging_ = false;
};

// Moves a strip by a sideways drag on a list's rows and lets it come to rest on a step;
// vertical drags stay the list's. Installed on the list's viewport.
class Quotation_StripDragFilter : public QObject {
    Q_OBJECT
public:
    Quotation_StripDragFilter(Quotation_QuoteStrip* strip, int columnCount, QWidget* viewport);
    bool isDragging() const { return dragging_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Quotation_QuoteStrip* strip_;
    int columnCount_;
    QWidget* viewport_;
    QPoint pressAt_;
    qreal pressOffset_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
};

} // namespace qorv
