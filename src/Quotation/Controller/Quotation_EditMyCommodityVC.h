#pragma once
// Editing the own commodities of one trade type at a time: move a market to the top,
// drag a commodity within its market (a drop in another market springs back), delete a
// commodity. Every change is saved at once in the memory data and in both stored settings;
// the own-commodity screen picks it up when shown again. Rows without a name show
// "Loading......" and ask for the property (spaced), and a property reply reloads them.
#include "Quotation/Controller/Quotation_BaseVC.h"
#include "Quotation/Controller/Quotation_MyCommodityList.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

class QScrollArea;
class QTabBar;

namespace qorv {

class Button;
class Quotation_PropertyAsker;

// A row of the edit list: its market group and place in it.
struct Quotation_EditIndexPath {
    int section = 0;
    int row = 0;
    bool operator==(const Quotation_EditIndexPath& o) const { return section == o.section && row == o.row; }
};

class Quotation_EditMyCommodityVC : public Quotation_BaseVC {
    Q_OBJECT
public:
    explicit Quotation_EditMyCommodityVC(QWidget* parent = nullptr);
    ~Quotation_EditMyCommodityVC() override;

    void setFirstSegmentIndex(qint64 index) { firstSegmentIndex_ = index; }
    qint64 currentSegmentIndex() const { return currentSegmentIndex_; }
    QStringList tradeModeIDArray() const { return tradeModeIDArray_; }
    QTabBar* tradeModeSegmentedControl() const { return segments_; }

    // Rereads the trade type's stored list and regroups it.
    void setDisplayArray();
    void changeTradeMode(int index);
    // The move-to-top button of a section header (section 0 does nothing).
    void marketHeaderClickHandle(int section);
    // A drag ends: within its market the row moves, elsewhere it stays where it was.
    static Quotation_EditIndexPath targetIndexPathForMove(const Quotation_EditIndexPath& from,
                                                          const Quotation_EditIndexPath& proposed);
    void moveRow(const Quotation_EditIndexPath& from, const Quotation_EditIndexPath& proposed);
    // The delete button of a row: the commodity it was made for.
    void deleteCommodity(const Quotation_CommodityInfo& commodity);
    // Saves a list as the current trade type's own list; other trade types save nothing.
    void saveCommodityArrayWithArray(const QList<Quotation_MyCommodityQuote>& list);

    // ---- what is shown ----
    const QList<Quotation_MyCommodityGroup>& marketCommodityNumArray() const { return groups_; }
    bool isListHidden() const;
    // Section headers are shown only when every market of the centre is quoted.
    bool hasSectionHeaders() const;
    // The name a row shows.
    QString nameOf(const Quotation_MyCommodityQuote& row);
    // The move-to-top buttons of the headers shown, by section.
    QList<Button*> moveToTopButtons() const { return moveToTop_; }
    // The delete buttons of the rows, section by section.
    QList<Button*> deleteButtons() const { return deletes_; }
    Quotation_PropertyAsker* propertyAsker() const { return asker_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setNavigationBarItems();
    void reloadContent();
    QWidget* makeHeader(int section, int width);
    QWidget* makeRow(int section, int row, int width);
    Quotation_EditIndexPath indexPathAt(const QPoint& contentPos) const;

    qint64 firstSegmentIndex_ = 0;
    qint64 currentSegmentIndex_ = 0;
    QStringList tradeModeIDArray_;
    QPointer<QTabBar> segments_;
    QList<Quotation_MyCommodityQuote> currentTradeModeCommodityArray_;
    QList<Quotation_MyCommodityGroup> groups_;
    QScrollArea* scroll_;
    QWidget* content_ = nullptr;
    QList<Button*> moveToTop_;
    QList<Button*> deletes_;
    // Row widgets with their place, for dropping a drag.
    QList<QPair<QWidget*, Quotation_EditIndexPath>> rowWidgets_;
    std::optional<Quotation_EditIndexPath> dragFrom_;
    Quotation_PropertyAsker* asker_;
    quint64 reloadObserver_ = 0;
};

} // namespace qorv
