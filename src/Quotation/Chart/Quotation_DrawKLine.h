#pragma once
// The K-line chart of one commodity: the bars of the chosen period in three panes (prices
// with their moving averages, volume, and the indicator the trader picked) sharing one
// window of bars, the period name, the time axis, and on the overlay the cursor with the
// values of its bar. Taps and drags place the cursor, a pinch zooms one step, and the
// function bar folds, zooms and steps one bar older or newer; at either end of the data a
// message says so, at most once every 3 s (counted on the injected clock).
//
// The page that owns the drawer holds the choices of type, period and indicator and asks
// for data; the drawer reaches it only through Quotation_KLineHost and forgets it on
// dispose(). Runs on the GUI thread.
#include "Quotation/Chart/Indicators/Quotation_IndicatorBase.h"
#include "Quotation/Chart/Quotation_FuncationView.h"
#include "Quotation/Quotation_DataModel.h"

#include <QFont>
#include <QPointer>
#include <QRectF>
#include <array>
#include <memory>

namespace qorv {

class Quotation_Canvas;
class Quotation_PaintMainView;

// What the drawer needs of its page.
class Quotation_KLineHost {
public:
    virtual ~Quotation_KLineHost() = default;
    virtual quint64 kLineCycle() const = 0;
    virtual void setKLineCycle(quint64 cycle) = 0;
    virtual quint64 kLineType() const = 0;
    virtual void setKLineType(quint64 type) = 0;
    virtual quint64 kLineIndicator() const = 0;
    virtual void setKLineIndicator(quint64 index) = 0;
    // Queues the request of the next older history file; false when none was queued.
    virtual bool askHistoryKLine() = 0;
    // Asks the server for the bars of the period just chosen.
    virtual void changeCycle() = 0;
};

class Quotation_DrawKLine {
public:
    static constexpr qint64 kStartZoom = 18;
    static constexpr qint64 kMinZoom = 2;
    static constexpr qint64 kMaxZoom = 60;
    static constexpr qint64 kMessageLockMs = 3000;

    Quotation_DrawKLine(const Quotation_CommodityInfo& commodity, Quotation_KLineHost* page,
                        Quotation_PaintMainView* view = nullptr);
    ~Quotation_DrawKLine();

    void paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc);
    void paintOther(Quotation_Canvas& canvas);
    void hideCursor() { curXPos_ = -1; }
    void resetFont() { initFont(); }
    void dispose() { page_ = nullptr; }

    // The pickers' choices; true when the choice differs and was applied.
    bool changeCycle(quint64 cycle);
    bool changeKLineType(quint64 type);
    bool changeIndicator(quint64 index);
    void createIndicator();

    // Gestures; true asks for a full repaint.
    bool onSingleTapUp(const QPointF& point);
    bool onPan(const QPointF& curPoint);
    bool onPinch(double scale);
    void funcationViewDidSelectIndex(Quotation_FuncationView* bar, qint64 index);

    // The text of a bar's date on the time axis of a period.
    static QString TimeToString(quint64 cycle, qint64 date);

    // State the page, a test or the gallery reads.
    qint64 curXPos() const { return curXPos_; }
    void setCurXPos(qint64 pos) { curXPos_ = pos; }
    const Quotation_IndicatorPos& pos() const { return *pos_; }
    Quotation_IndicatorPos& pos() { return *pos_; }
    const QList<Quotation_KLineData>& kData() const { return kData_; }
    QRectF rcPanel(int i) const { return rcPanel_[std::size_t(i)]; }
    QRectF rcLabel() const { return rcLabel_; }
    QRectF rcKLine() const { return rcKLine_; }
    Quotation_IndicatorBase* indicator(int slot) const { return indicators_[std::size_t(slot)].get(); }
    qint64 fontHeight() const { return fontHeight_; }
    qint64 fontWidth() const { return fontWidth_; }
    qint64 historyStepPending() const { return getHistoryDataMoveNum_; }
    bool isAllNew() const;
    bool isAllOld() const;

private:
    void initData();
    void initFont();
    void makeCycleData();
    void makeToday5MinLine();
    void getScreen(Quotation_Canvas& canvas, const QRectF& rc);
    void drawCycle(Quotation_Canvas& canvas);
    void drawTimeCoordinate(Quotation_Canvas& canvas);
    void drawCursor(Quotation_Canvas& canvas);
    void drawLabel(Quotation_Canvas& canvas);
    void drawLoading(Quotation_Canvas& canvas, const QRectF& rc);
    void showMessage(const QString& text);
    void repaintView();
    void needPaint();
    quint64 cycle() const;
    bool cursorAt(qint64 c);

    Quotation_KLineHost* page_;
    QPointer<Quotation_PaintMainView> view_;
    qint64 cache_m_VirtualRatio = kStartZoom;
    Quotation_CommodityInfo commodityInfo_;
    std::shared_ptr<const Quotation_CommodityProperty> property_;
    std::shared_ptr<const Quotation_MarketData> market_;
    std::shared_ptr<const Quotation_CommodityData> data_;
    QList<Quotation_KLineData> kData_;
    // The records kData_ was built from; held, so that a record let go cannot be
    // replaced by another at the same address that passes for it.
    struct BuiltFrom {
        quint64 cycle = 0;
        std::shared_ptr<const Quotation_CommodityData> data;
        std::shared_ptr<const Quotation_MarketData> market;
        std::shared_ptr<const Quotation_CommodityProperty> property;
        qint64 dayBars = 0;   // before a week was built of them
    };
    BuiltFrom built_;
    QRectF rcKLine_;
    std::array<QRectF, 3> rcPanel_;
    std::array<std::unique_ptr<Quotation_IndicatorBase>, 3> indicators_;
    std::shared_ptr<Quotation_IndicatorPos> pos_;
    qint64 curXPos_ = -1;
    QRectF rcLabel_;
    QFont font_;
    qint64 fontHeight_ = 0;
    qint64 fontWidth_ = 0;
    qint64 precision_ = 0;
    qint64 getHistoryDataMoveNum_ = 0;
    qint64 allNewUntil_ = 0;   // clock ms; the message lock holds while now is before it
    qint64 allOldUntil_ = 0;
};

} // namespace qorv
