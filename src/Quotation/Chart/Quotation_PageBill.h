#pragma once
// Page 4: the commodity's ticks as a full-page table of column groups side by side, with
// a title line naming the commodity and the page, paged by vertical swipes. The view
// follows the newest ticks while it shows the last page; a page chosen by swiping stays.
// Older ticks a page needs are asked for and drawn when they arrive. Tick numbers are
// 64-bit, and so is everything counted from them.
#include "Quotation/Chart/Quotation_PageMain.h"
#include "Quotation/Quotation_DataModel.h"

#include <QFont>
#include <QList>
#include <QString>

namespace qorv {

struct Quotation_BillFieldInfo {
    QString key;    // the bundle key, by which the drawing knows the column
    QString name;   // its text
    bool visible = true;
    qint64 width = 0;   // before stretching
};

class Quotation_PageBill : public Quotation_PageMain {
    Q_OBJECT
public:
    Quotation_PageBill(const QRectF& rect, Quotation_PaintMainView* view);
    ~Quotation_PageBill() override;

    int currentPage() const override { return 4; }
    void askForDataOnce() override;
    void askForDataOnTimer() override;
    void paint(Quotation_Canvas& canvas) override;
    void resetFont() override { initFont(); }
    void dispose() override { fields_.clear(); }
    // Up shows the next page, down the previous one; true when the page can be drawn now,
    // false at either end or when older ticks were asked for.
    bool onSwipe(int direction) override;

    // Layout and paging; true when every tick of the current page is held.
    void calculateColsOfPage();
    void calculateRowsOfPage();
    bool initPageInfo();
    // Asks for the ticks start..end that are not held.
    void askBill(qint64 start, qint64 end);

    qint64 startNum() const { return startNum_; }
    qint64 endNum() const { return endNum_; }
    qint64 curPageNo() const { return curPageNo_; }
    qint64 totalPages() const { return totalPages_; }
    int colNum() const { return colNum_; }
    int pageRows() const { return pageRows_; }
    QRectF rcBill() const { return rcBill_; }

private:
    void initFont();
    void refreshCommodity();
    void paintTitle(Quotation_Canvas& canvas);
    void paintBillData(Quotation_Canvas& canvas);
    void askTicks();

    QList<Quotation_BillFieldInfo> fields_;
    Quotation_CommodityInfo commodityInfo_;
    std::shared_ptr<const Quotation_CommodityData> data_;
    std::shared_ptr<const Quotation_CommodityProperty> property_;
    QRectF rcTitle_, rcBill_;
    QFont font_, titleFont_;
    int fontHeight_ = 0;
    int fontTitleHeight_ = 0;
    static constexpr int GAP = 2;
    double zoomRate_ = 1.0;
    int colNum_ = 0;
    qint64 startNum_ = 0;
    qint64 endNum_ = 0;
    int pageRows_ = 0;
    qint64 totalPages_ = 0;
    qint64 curPageNo_ = 0;
};

} // namespace qorv
