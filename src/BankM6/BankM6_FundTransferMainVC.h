#pragma once
// The fund-transfer frame of the bank card's key 2: two tabs (a transfer between two of
// the trader's funds pools, and the list of transfers) made and loaded with the frame
// and kept for its life. The underline starts as wide as the first title's text and is
// 58 points wide once the trader has switched tabs.
#include "TradeKit/TitleTabFrameVC.h"

namespace qorv {

class BankM6_FundTransferMainVC : public TitleTabFrameVC {
    Q_OBJECT
public:
    static constexpr int kSwitchedUnderlineWidth = 58;

    BankM6_FundTransferMainVC(QList<Page> pages, QWidget* parent = nullptr);

    // The inset that leaves an underline `underlineWidth` wide under one of `count` titles
    // sharing `barWidth`.
    static int underlineInset(int barWidth, int count, qreal underlineWidth);
    // The width of a title's text in the measuring font (17-point system font).
    static qreal stringWidth(const QString& title);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void pageShown(int index) override;

private:
    void applyUnderline();
    bool switched_ = false;
    int shownPages_ = 0;
};

class BankM6_FundTransferMainTraderVC : public BankM6_FundTransferMainVC {
    Q_OBJECT
public:
    static QList<Page> tabs();
    explicit BankM6_FundTransferMainTraderVC(QWidget* parent = nullptr);
};

} // namespace qorv
