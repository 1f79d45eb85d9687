#pragma once
// A bar per bar of the window with two moving averages over the bars: the traded quantity
// in the fixed volume pane (Quotation_VOL) and the holding at the end of each period in
// the "ORDER" pane (Quotation_Reserve). One design over two fields; the only other
// difference is that a negative volume ends the volume bars (a broken record), while a
// negative holding is drawn like any other.
#include "Quotation/Chart/Indicators/Quotation_IndicatorBase.h"

namespace qorv {

class Quotation_VOL : public Quotation_IndicatorBase {
public:
    enum class Quantity { Volume, Holding };

    // The volume pane; its values are whole numbers whatever precision is passed.
    Quotation_VOL(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision);

    void Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data) override;
    void Calculate() override;
    void AverageVolume(qsizetype line);
    void GetMaxMin();
    void DrawVolume(Quotation_Canvas& canvas);

protected:
    Quotation_VOL(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision, Quantity quantity);

private:
    qint64 quantityOf(const Quotation_KLineData& bar) const;
    // The pane's quantity of every bar, in a column the averages read.
    const qint64* quantities() const;
    Quantity quantity_;
};

class Quotation_Reserve : public Quotation_VOL {
public:
    Quotation_Reserve(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision);
};

} // namespace qorv
