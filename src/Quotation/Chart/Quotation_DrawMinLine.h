#pragma once
// The intraday chart of one commodity: the price area with the minute price and average
// lines, the volume area with a bar per point and the holding line, the price axis on
// the left, the percentage axis on the right, volume and holding labels, and the time
// axis that marks the ends of the trade sections. A tap or a long press shows a cursor
// and a panel with the values of the touched point.
//
// Before drawing, the commodity's minute list is completed: points without a price take
// yesterday's balance, leading untraded points the opening holding, and flat points run
// up to the market's current time. Those changes are the data service's too (the next
// answer builds on them), so they are published like its own: on a copy, stored through
// the memory data's single write path.
//
// Runs on the GUI thread.
#include "Quotation/Quotation_DataModel.h"

#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <memory>

namespace qorv {

class Quotation_Canvas;
class Quotation_PaintMainView;

class Quotation_DrawMinLine {
public:
    explicit Quotation_DrawMinLine(const Quotation_CommodityInfo& commodity, Quotation_PaintMainView* view = nullptr);

    void resetFont() { initFont(); }
    void dispose() {}
    void paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc);
    void paintOther(Quotation_Canvas& canvas);

    // Cursor selection; every gesture answers false (the overlay is redrawn alone).
    void computerPos(int x, int y);
    void hideCursor();
    bool onSingleTapUp(const QPointF& point);
    bool onLongPress(const QPointF& point);
    bool onPan(const QPointF& curPoint);

    // Conversions between indexes, prices and positions.
    qint64 getXFromTimeIndex(qint64 index) const;
    qint64 getXFromMinLineIndex(qint64 index) const;
    qint64 getMinLineIndexFromX(qint64 x) const;
    qint64 getYFromPrice(double price) const;
    qint64 getYFromVolume(qint64 volume) const;
    qint64 getYFromReserve(qint64 reserve) const;

    // State a test or the page reads.
    qint64 curXPos() const { return curXPos_; }
    qint64 curYPos() const { return curYPos_; }
    qint64 curMinLineNum() const { return curMinLineNum_; }
    qint64 totalMinNum() const { return totalMinNum_; }
    qint64 minLineNum() const { return minLineNum_; }
    float maxPrice() const { return maxPrice_; }
    float minPrice() const { return minPrice_; }
    QRectF rcPrice() const { return rcPrice_; }
    QRectF rcVolume() const { return rcVolume_; }
    QRectF rcLabel() const { return rcLabel_; }
    qint64 fontHeight() const { return fH_; }

    // The first price scale from the quote alone (before the grid centres it).
    void getMaxMinPrice();

private:
    void initFont();
    void lookUpSections();
    void drawLoading(Quotation_Canvas& canvas, const QRectF& rc);
    // False when the rectangle holds no price row: nothing more is drawn then.
    bool drawGrid(Quotation_Canvas& canvas, const QRectF& rc);
    void drawTimeAxis(Quotation_Canvas& canvas);
    void drawPriceAxis(Quotation_Canvas& canvas, int rows);
    void drawVolumeAxes(Quotation_Canvas& canvas, const QRectF& rc, int vrows);
    void drawTrace(Quotation_Canvas& canvas);
    void drawCursor(Quotation_Canvas& canvas);
    void drawLabel(Quotation_Canvas& canvas);
    void needPaint();
    // The record's minute list completed as described above; true when it changed.
    bool completeMinLine(QList<Quotation_MinLineData>& list) const;

    Quotation_CommodityInfo commodityInfo_;
    std::shared_ptr<const Quotation_CommodityProperty> property_;
    std::shared_ptr<const Quotation_MarketData> market_;
    std::shared_ptr<const Quotation_CommodityData> data_;
    QList<Quotation_TradeSection> sections_;
    QPointer<Quotation_PaintMainView> view_;
    QFont font_;
    QFont loadingFont_;
    qint64 fH_ = 0;
    qint64 fW_ = 0;
    qint64 totalMinNum_ = 0;
    qint64 minLineNum_ = 0;
    qint64 curXPos_ = -1;
    qint64 curYPos_ = -1;
    qint64 curMinLineNum_ = 0;
    int precision_ = 0;
    float maxPrice_ = 0;
    float minPrice_ = 0;
    qint64 maxVolume_ = 0;
    qint64 maxReserveCount_ = 0;
    qint64 minReserveCount_ = 0;
    QRectF rcPrice_, rcVolume_, rcLabel_;
};

} // namespace qorv
