#pragma once
// The funds flow of the bank card's key 3: the bookings of one funds pool at a time,
// twenty at a time. A bar of titles holds one title per pool of the session (equal widths
// when all names fit the screen, else each as wide as its name and the bar scrolls);
// choosing a pool restarts at its first page, a pull-down reloads from the start and a
// pull-up asks the page after the last booking received. Only a reply with code 0 is a
// success here. A reply that comes back after another pool was chosen, or after a
// reload, is dropped. Without any pool the page shows its empty view and asks nothing.
// Money moved on another screen reloads the chosen pool from the start.
#include "BankM6/BankM6_BaseVC.h"
#include "TradeKit/DateRangeList.h"
#include "platform/ui/TableView.h"

#include <QScrollArea>
#include <functional>

namespace qorv {

class Button;
class Label;
class NoDataView;

class BankM6_FundsSystemFlowQueryVC : public BankM6_BaseVC, private TableViewDataSource {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 39;
    static inline const QString kQueryInfoNum = QStringLiteral("20");

    explicit BankM6_FundsSystemFlowQueryVC(QWidget* parent = nullptr);

    // The title widths for the pool names: equal shares of screenWidth when every name's
    // width plus 10 fits it in sum, else each name's width plus 10.
    struct TitleWidths {
        bool equal;
        QList<int> widths;
    };
    static TitleWidths titleWidths(const QStringList& names, int screenWidth,
                                   const std::function<qreal(const QString&)>& textWidth);
    // The width of a text in the title bar's measuring font (17-point system font).
    static qreal stringWidthWithString(const QString& text);

    void buttonTitleClicked(int tag);
    bool headerRereshing();
    bool footerRereshing();

    qint64 selectIndex() const { return selectIndex_; }
    QString selectFundsPoolID() const { return selectFundsPoolID_; }
    const QList<QVariantMap>& rows() const { return paged_.rows(); }
    QString recordedFlowNum() const { return paged_.marker(); }
    bool titlesHaveEqualWidth() const { return equalWidths_; }

    QScrollArea* titleScrollView() const { return titleScrollView_; }
    TableView* gridView() const { return gridView_; }
    NoDataView* noresultView() const { return noresultView_; }
    QWidget* readView() const { return readView_; }
    QList<Button*> titleButtons() const { return titleButtons_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fundsFlowQueryData(bool upPull);
    void addTitleButtons();
    int numberOfSectionsInTableView(TableView*) override;
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 0.5; }
    qreal heightForFooterInSection(TableView*, int section) override
    {
        return section + 1 == paged_.rows().size() ? 0.5 : 10;
    }

    QScrollArea* titleScrollView_;
    QWidget* titleContent_;
    QWidget* readView_;
    TableView* gridView_;
    NoDataView* noresultView_;
    QList<Button*> titleButtons_;
    QList<Label*> titleLabels_;
    bool equalWidths_ = true;
    qint64 selectIndex_ = -1;
    QString selectFundsPoolID_;
    PagedRows paged_;
};

} // namespace qorv
