#pragma once
// Page 1: the commodity's title line, its quote panel and its minute line; in portrait
// one under the other, in landscape the chart on the left and title and panel in a
// column on the right. Its refresh thread keeps the quote, the minute data and the ticks
// coming.
#include "Quotation/Chart/Quotation_DrawMinLine.h"
#include "Quotation/Chart/Quotation_DrawQuote.h"
#include "Quotation/Chart/Quotation_PageMain.h"

#include <QFont>
#include <memory>

namespace qorv {

class Quotation_PageMinLine : public Quotation_PageMain {
    Q_OBJECT
public:
    Quotation_PageMinLine(const QRectF& rect, Quotation_PaintMainView* view);
    ~Quotation_PageMinLine() override;

    int currentPage() const override { return 1; }
    // First requests: the quote, the minute data when none is held, and the ticks.
    void askForDataOnce() override;
    // Periodic requests: the quote and the ticks after the last held one (minute data
    // only while no tick is held).
    void askForDataOnTimer() override;
    void paint(Quotation_Canvas& canvas) override;
    void paintOther(Quotation_Canvas& canvas) override;
    void dispose() override;
    void resetFont() override;
    bool onSingleTapUp(const QPointF& point) override;
    bool onPanVelocity(const QPointF& velocity, const QPointF& translation, const QPointF& curTranslation, int state,
                       const QPointF& curPoint) override;

    Quotation_DrawMinLine* minLine() const { return drawMinLine_.get(); }
    Quotation_DrawQuote* quote() const { return drawQuote_.get(); }
    QRectF rcTitle() const { return rcTitle_; }
    QRectF rcMinLine() const { return rcMinLine_; }
    QRectF rcQuote() const { return rcQuote_; }

private:
    void initData();
    void initFont();
    void paintTitle(Quotation_Canvas& canvas);
    void ask(bool first);

    QFont titleFont_;
    QRectF rcTitle_, rcMinLine_, rcQuote_;
    std::unique_ptr<Quotation_DrawMinLine> drawMinLine_;
    std::unique_ptr<Quotation_DrawQuote> drawQuote_;
    bool isH_ = false;
    Quotation_CommodityInfo commodityInfo_;
    std::shared_ptr<const Quotation_CommodityProperty> property_;
};

} // namespace qorv
