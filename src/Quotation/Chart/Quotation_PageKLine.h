#pragma once
// Page 2: the commodity's title with the three choice buttons (type, period, indicator),
// its quote panel and its K-line chart with the function bar over it; in portrait one
// under the other, in landscape the chart on the left and title and panel on the right.
// The choices start from the trader's stored ones and are stored again on every change.
//
// The refresh thread calls askForDataOnce and askForDataOnTimer, which read only the
// memory data and the choices (atomics) and queue requests; everything else runs on the
// GUI thread. Buttons, pickers and the function bar live in the chart view; without one
// (tests, benchmarks) the page draws alone.
#include "Quotation/Chart/Quotation_DrawKLine.h"
#include "Quotation/Chart/Quotation_DrawQuote.h"
#include "Quotation/Chart/Quotation_FuncationView.h"
#include "Quotation/Chart/Quotation_PageMain.h"
#include "platform/ui/Button.h"

#include <QFont>
#include <QListWidget>
#include <QPointer>
#include <array>
#include <atomic>
#include <memory>

namespace qorv {

class Quotation_BillDataRequestVO;

class Quotation_PageKLine : public Quotation_PageMain,
                            public Quotation_KLineHost,
                            public Quotation_FuncationViewDelegate {
    Q_OBJECT
public:
    enum Picker { TypePicker = 0, CyclePicker = 1, IndicatorPicker = 2 };
    static constexpr int kPickerWidth = 240;
    static constexpr int kPickerHeight = 180;

    Quotation_PageKLine(const QRectF& rect, Quotation_PaintMainView* view);
    ~Quotation_PageKLine() override;

    int currentPage() const override { return 2; }
    // First requests: the bars of the period when none are held, the quote, the ticks.
    void askForDataOnce() override;
    // Periodic requests: the ticks (folded into 5-minute bars on minute periods), the quote.
    void askForDataOnTimer() override;
    void paint(Quotation_Canvas& canvas) override;
    void paintOther(Quotation_Canvas& canvas) override;
    void dispose() override;
    void resetFont() override;
    void reSetGraphSize() override;
    bool onSingleTapUp(const QPointF& point) override;
    bool onPinch(double scale) override;
    bool onPanVelocity(const QPointF& velocity, const QPointF& translation, const QPointF& curTranslation, int state,
                       const QPointF& curPoint) override;
    // The wheel steps through the history as the function bar's step buttons do: rolled
    // away, one bar older per notch; rolled back, one bar newer.
    bool onWheelSteps(int steps) override;

    // ---- the drawer's view of the page ----
    quint64 kLineCycle() const override { return kLineCycle_; }
    void setKLineCycle(quint64 cycle) override { kLineCycle_ = cycle; }
    quint64 kLineType() const override { return kLineType_; }
    void setKLineType(quint64 type) override { kLineType_ = type; }
    quint64 kLineIndicator() const override { return kLineIndicator_; }
    void setKLineIndicator(quint64 index) override { kLineIndicator_ = index; }
    bool askHistoryKLine() override;
    void changeCycle() override;

    void funcationViewDidSelectIndex(Quotation_FuncationView* view, qint64 index) override;

    // ---- pickers ----
    // The title button of a picker: shows or hides it, hiding the other two.
    void btnClickHandle(Picker picker);
    // A row chosen: applied through the drawer and repainted; the picker closes.
    void pickerDidSelectRow(Picker picker, int row);
    const QList<Quotation_SelectItem>& pickerItems(Picker picker) const { return items_[picker]; }
    QListWidget* pickerView(Picker picker) const { return pickers_[picker]; }
    Button* choiceButton(Picker picker) const { return buttons_[picker]; }

    Quotation_DrawKLine* drawer() const { return drawKLine_.get(); }
    Quotation_DrawQuote* quote() const { return drawQuote_.get(); }
    Quotation_FuncationView* funcationView() const { return funcationView_; }
    QRectF rcTitle() const { return rcTitle_; }
    QRectF rcKLine() const { return rcKLine_; }
    QRectF rcQuote() const { return rcQuote_; }

private:
    void initData();
    void initFont();
    void initPickerView();
    void paintTitle(Quotation_Canvas& canvas);
    void placeButton(Picker picker, const QRect& frame);
    void placeFuncationView();
    void hidePickers();
    // Kind of the bars a period is built from: 0 day, 2 month, 5 five-minute.
    static qint64 kindOf(quint64 cycle);
    std::shared_ptr<Quotation_BillDataRequestVO> tickRequest(bool joinCalculate) const;

    QRectF rcTitle_, rcKLine_, rcQuote_;
    std::array<QPointer<Button>, 3> buttons_;
    qint64 buttonWidth_ = 0;
    qint64 buttonGap_ = 2;
    QFont titleFont_;
    qint64 fontHeight_ = 0;
    std::unique_ptr<Quotation_DrawKLine> drawKLine_;
    std::unique_ptr<Quotation_DrawQuote> drawQuote_;
    bool isH_ = false;
    Quotation_CommodityInfo commodityInfo_;
    std::shared_ptr<const Quotation_CommodityProperty> property_;
    bool isIndex_ = false;
    bool isQuoteSys_ = false;
    std::array<QList<Quotation_SelectItem>, 3> items_;
    std::array<QPointer<QListWidget>, 3> pickers_;
    QPointer<Quotation_FuncationView> funcationView_;
    QFont smallFont_;
    qint64 fontWidth_ = 0;
    std::atomic<quint64> kLineCycle_{0};
    std::atomic<quint64> kLineType_{0};
    std::atomic<quint64> kLineIndicator_{0};
};

} // namespace qorv
