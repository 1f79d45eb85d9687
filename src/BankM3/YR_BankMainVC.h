#pragma once
// The bank main page: four tabs (money in, money out, balance, funds flow) under a bar of
// titles. Every tab screen is made and loaded with the frame and kept for its life; the
// entry chooses the first tab (selectVC, the card's key). The underline is as wide as the
// chosen title's text.
#include "TradeKit/TitleTabFrameVC.h"

namespace qorv {

class YR_BankMainVC : public TitleTabFrameVC {
    Q_OBJECT
public:
    // The underline's width is the chosen title's text in this size.
    static constexpr int kUnderlineTitlePixelSize = 17;

    YR_BankMainVC(QList<Page> pages, QWidget* parent = nullptr);

    qint64 selectVC() const { return firstPageIndex(); }
    void setSelectVC(qint64 index) { setFirstPageIndex(index); }

protected:
    void viewDidLoad() override;
};

class YR_BankMainTraderVC : public YR_BankMainVC {
    Q_OBJECT
public:
    // The four tabs in key order: title, storyboard and identifier.
    static QList<Page> tabs();
    explicit YR_BankMainTraderVC(QWidget* parent = nullptr);
};

} // namespace qorv
