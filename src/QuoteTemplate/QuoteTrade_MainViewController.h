#pragma once
// The first screen of a quote module: the commodity line (the chosen commodity as
// "name (ID)", a picker of the market's commodities, a button to its quotation), the
// quote header (buy, sell, high, low of the chosen commodity with the direction of the
// last move), and the module's tabs below, all made when the screen loads so that each
// listens from the start.
//
// The chosen commodity lives in the module memory, where the order tabs read it. It is
// chosen again at every appearance: the commodity handed in by the entry, else the one
// stored for the market and trader, else the list's first; one the list lacks gives the
// first. With no commodity at all the line stays empty and nothing is reloaded.
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "platform/ui/PickerView.h"

#include <QColor>

namespace qorv {

class Button;
class ImageView;
class Label;
class TextField;
class TitleTabFrameVC;
class QuoteTrade_CommodityQueryInfo;

// A tab whose order form follows the commodity chosen on the main screen.
class QuoteTrade_CommodityFollower {
public:
    virtual ~QuoteTrade_CommodityFollower() = default;
    virtual void commodityChosen() = 0;
};

class QuoteTrade_MainViewController : public QuoteTrade_BaseVC, public PickerViewDataSource {
    Q_OBJECT
public:
    static inline const QColor kRisingColor{233, 48, 56};
    static inline const QColor kFallingColor{9, 132, 6};

    explicit QuoteTrade_MainViewController(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_MainViewController() override;

    // The tab the screen opens on: the key when it names a tab after the first, else the first.
    void setSelectWithE_IssueFunctionKey(qint64 key);
    qint64 selectVC() const { return selectVC_; }
    // The commodity to show first (nil: none handed in).
    void setCommodityID(const QString& commodityID) { commodityID_ = commodityID; }
    QString commodityID() const { return commodityID_; }

    // "%.<n>f" of the value.
    static QString StringWithDouble(double value, long precision);
    // The decimals a price step's prices show: the digits after the point of its shortest text.
    static int decimalsOfSpread(const QString& spread);

    // ---- actions
    // Chooses the commodity (see the header comment) and shows it.
    void chooseCommodity();
    // The picker's toolbar confirmation: the turned-to row becomes the chosen commodity.
    void toolbarButtonTap(BarButtonItem* item) override;
    void confirmPickerRow();
    // The quote header from the memory's quotation of the chosen commodity.
    void updataQuotation();
    void segmentDidChange(int index);
    // Asks trade management for the commodity's quotation screen and pushes it.
    void buttonGoQuotation();

    // ---- outlets
    TextField* txfQuoteInfoName() const { return txfQuoteInfoName_; }
    PickerView* mainPickerView() const { return mainPickerView_; }
    Label* labBuyPrice() const { return labBuyPrice_; }
    Label* labSellPrice() const { return labSellPrice_; }
    Label* labHeightPrice() const { return labHeightPrice_; }
    Label* labLowPrice() const { return labLowPrice_; }
    Button* commodityButton() const { return commodityButton_; }
    Button* quotationButton() const { return quotationButton_; }
    TitleTabFrameVC* tabs() const { return tabs_; }
    int row() const { return row_; }
    // The arrow pictures ("upBuySell", "DownBuySell", empty before the first move) and box
    // colours of each side.
    QString buyArrow() const { return buyArrow_; }
    QString sellArrow() const { return sellArrow_; }
    QColor buyBoxColor() const;
    QColor sellBoxColor() const;

    // PickerViewDataSource
    int numberOfRowsInComponent(PickerView*, int) override;
    QString titleForRow(PickerView*, int row, int) override;
    void didSelectRow(PickerView*, int row, int) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutScreen();
    void showDirection(bool buySide, int direction);
    void openPicker();
    QString lineText(const QuoteTrade_CommodityQueryInfo& info) const;

    qint64 selectVC_ = 0;
    QString commodityID_;
    int row_ = 0;
    double buyPrice_ = 0;
    double sellPrice_ = 0;
    QString buyArrow_, sellArrow_;

    QWidget* mainView_ = nullptr;
    TextField* txfQuoteInfoName_ = nullptr;
    PickerView* mainPickerView_ = nullptr;
    Button* commodityButton_ = nullptr;
    Button* quotationButton_ = nullptr;
    QWidget* buyView_ = nullptr;
    QWidget* sellView_ = nullptr;
    Label* labBuyPrice_ = nullptr;
    Label* labSellPrice_ = nullptr;
    Label* labHeightPrice_ = nullptr;
    Label* labLowPrice_ = nullptr;
    ImageView* imageViewUpDownBuy_ = nullptr;
    ImageView* imageViewUpDownSell_ = nullptr;
    TitleTabFrameVC* tabs_ = nullptr;
};

} // namespace qorv
