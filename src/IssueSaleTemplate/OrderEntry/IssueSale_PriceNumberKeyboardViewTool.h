#pragma once
// The issue/sale order screens' quantity keypad: the trade kit's keypad whose delete key
// repeats every 0.1 s once held (the M6 and M3 trade forms repeat faster). The keypad is
// the quantity field's input view; the owner keeps its storehouse number up to date.
// What is typed into its field some other way (a hardware keyboard, a paste) it lets in
// one digit at a time, never a 0 in front, and nothing more after a refused key until the
// trader deletes ("1e400" typed key by key leaves 1); its own keys write what they write.
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/ui/TextField.h"

namespace qorv {

class IssueSale_PriceNumberKeyboardViewTool : public QuantityKeypad {
    Q_OBJECT
public:
    static constexpr qint64 kDeleteRepeatMs = 100;
    IssueSale_PriceNumberKeyboardViewTool(TextField* field, qint64 storehouseNumber,
                                          std::function<void(TextField*)> completion, const Bundle& bundle,
                                          std::shared_ptr<Clock> clock = Clock::current(), QWidget* parent = nullptr)
        : QuantityKeypad(field, storehouseNumber, std::move(completion), bundle, std::move(clock), parent)
    {
        setDeleteRepeatMs(kDeleteRepeatMs);
        OrderInputFilter::attach(field, OrderInputFilter::Field::WholeQuantity);
    }
};

} // namespace qorv
