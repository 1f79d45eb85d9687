#pragma once
// The order-confirmation card every order form shows before it sends an order: a bold
// heading, the order's fields as label/value rows, the confirm button on the left and
// the cancel button on the right. The card is complete when the constructor returns; the
// caller presents it (presentViewController, not animated) and never dismisses it: a tap
// on either button runs that button's block, then the card dismisses itself. Taps on the
// dimmed backdrop do nothing.
//
// Three layouts: one column of rows, two columns of rows, and the quick close at market
// price (with the market-price notice under the first row). The geometry is computed by
// orderCardGeometry() so it can be checked without a window.
#include "SharedUI/UtilAlertDemo.h"
#include "platform/ui/ViewController.h"

#include <QColor>
#include <QRectF>
#include <functional>

namespace qorv {

class Button;
class Label;

// The frames of one card, in card coordinates (the card's own origin), all in points.
struct OrderCardGeometry {
    enum class Layout { OneColumn, TwoColumns, QuickClose };
    Layout layout = Layout::OneColumn;
    qreal width = 280;
    qreal height = 0;
    QPointF center;                // in the controller's view
    QRectF heading;
    QList<QRectF> keys, values;    // one per row, in row order
    QRectF note, reference;        // quick close only: the notice and "(参考市场价格)"
    QRectF confirm, cancel;
};

// S: the main screen's width. valueWidths: the measured widths of the values (quick close).
OrderCardGeometry orderCardGeometry(OrderCardGeometry::Layout layout, int rows, qreal screenWidth,
                                    const QList<qreal>& valueWidths = {});
// The red notice of the quick close: the selling text for the confirm title "平仓卖出",
// the buying text for any other.
QString quickCloseNotice(const QString& confirmTitle);
inline const char* const kReferencePriceText = "(参考市场价格)";

class UtilTradeOrderAlertViewController : public ViewController {
    Q_OBJECT
public:
    using Block = std::function<void()>;
    using Layout = OrderCardGeometry::Layout;

    UtilTradeOrderAlertViewController(Layout layout, const QString& title, const UtilAlertDemoList& rows,
                                      const QString& cancelTitle, Block cancelBlock, const QString& trueTitle,
                                      const QColor& trueColor, Block trueBlock, QWidget* parent = nullptr);

    // initWithTitle:withDemoMutableArray:withCancelTitle:withCancelBlack:withTrueTitle:withTrueColor:withTrueBlock:
    static UtilTradeOrderAlertViewController* withDemoMutableArray(const QString& title, const UtilAlertDemoList& rows,
        const QString& cancelTitle, Block cancelBlack, const QString& trueTitle, const QColor& trueColor, Block trueBlock);
    // initWithTitle:withTwoDemoMutableArray:...
    static UtilTradeOrderAlertViewController* withTwoDemoMutableArray(const QString& title, const UtilAlertDemoList& rows,
        const QString& cancelTitle, Block cancelBlack, const QString& trueTitle, const QColor& trueColor, Block trueBlock);
    // initWithTitle:withQuickSellMutableArray:...
    static UtilTradeOrderAlertViewController* withQuickSellMutableArray(const QString& title, const UtilAlertDemoList& rows,
        const QString& cancelTitle, Block cancelBlack, const QString& trueTitle, const QColor& trueColor, Block trueBlock);

    Block okBlack;
    Block cancelBlack;

    void okbuttonCilck();
    void cancelbuttonCilck();
    // The width of the text on one line in the system font of size 17.
    static double stringWidthWithString(const QString& text);

    // What the card shows (tests read these).
    QWidget* card() const { return card_; }
    Label* headingLabel() const { return heading_; }
    QList<Label*> keyLabels() const { return keys_; }
    QList<Label*> valueLabels() const { return values_; }
    Label* noteLabel() const { return note_; }
    Label* referenceLabel() const { return reference_; }
    Button* confirmButton() const { return confirm_; }
    Button* cancelButton() const { return cancel_; }
    const OrderCardGeometry& cardGeometry() const { return geometry_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    Label* addLabel(const QRectF& frame, const QString& text, const QFont& font, Qt::Alignment align, bool shrink);
    OrderCardGeometry geometry_;
    QWidget* card_;
    Label* heading_ = nullptr;
    QList<Label*> keys_, values_;
    Label* note_ = nullptr;
    Label* reference_ = nullptr;
    Button* confirm_ = nullptr;
    Button* cancel_ = nullptr;
    bool done_ = false;
};

} // namespace qorv
