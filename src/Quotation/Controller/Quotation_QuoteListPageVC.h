#pragma once
// What every quote list page is made of, whatever its rows: the column header over a
// list of painted quote rows whose value columns scroll sideways in step with it, the
// sort arrows of the header's titles, a tapped row opening the commodity's detail, and
// the polling thread that has the page ask for its rows every refresh interval.
//
// A page of the market (Quotation_MultiQuoteBaseVC) and a page of the user's own
// commodities (Quotation_MyCommodityBaseVC) build on it: each hands over its row list
// and painter, says what a sort and a poll do, and which row a tap opens.
#include "Quotation/Controller/Quotation_MultiQuoteItemInfo.h"
#include "Quotation/CustomView/Quotation_QuoteStrip.h"
#include "Quotation/Quotation_DataModel.h"
#include "platform/ui/ViewController.h"

#include <QHash>
#include <QStringList>
#include <cstddef>
#include <initializer_list>
#include <memory>

class QStyledItemDelegate;

namespace qorv {

class ModelTableView;
class Quotation_ClockTimer;
class Quotation_QuoteHeader;
class Quotation_QuoteListModel;
class Quotation_StripDragFilter;

// What tells the three trade types' pages of one list kind apart.
struct Quotation_QuoteListPageProfile {
    QString tradeModeID;       // handed to the detail screen
    QString pageKey;           // "IssuePage", "QuotePage", "TimebargainPage"
    QString storyboard;        // where the container makes it from
    QString identifier;        // the page's class name
    QString cellIdentifier;    // the row kind
    QStringList sortableKeys;  // column titles that sort
    QString threadName;        // of the polling thread
};

// Column keys as a list.
QStringList Quotation_keyList(std::initializer_list<const char*> keys);

// The profile of tradeModeID in a table of profiles; none for another ID.
template <class Profile, std::size_t N>
const Profile* Quotation_profileForTradeMode(const Profile (&profiles)[N], const QString& tradeModeID)
{
    for (const auto& profile : profiles)
        if (profile.tradeModeID == tradeModeID) return &profile;
    return nullptr;
}

class Quotation_QuoteListPageVC : public ViewController {
    Q_OBJECT
public:
    ~Quotation_QuoteListPageVC() override;

    // ---- polling ----
    void threadStart();
    void threadClose();
    bool askForDataThread() const { return refresh_ != nullptr; }
    // What a poll asks for (on the GUI thread, so it names what is shown then).
    virtual void askForDataOnTimer() = 0;

    // ---- sorting ----
    QString strSortItem() const { return strSortItem_; }
    // A tap on a column title: the same column again turns its direction, another starts
    // ascending; the title shows the arrow of the direction, the previous one loses it.
    void titleButtonClickedWithButton(const QString& key);

    // A tap on a row (what the list's click does): the commodity's detail opens.
    void didSelectRow(int row);

    ModelTableView* tableView() const { return table_; }
    Quotation_QuoteListModel* model() const { return model_; }
    Quotation_QuoteHeader* header() const { return header_; }
    // The header's strip and the rows' one, kept in step by their notifications.
    Quotation_QuoteStrip* headerStrip() const { return headerStrip_; }
    Quotation_QuoteStrip* rowsStrip() const { return rowsStrip_; }

protected:
    // strips: the names the header and row strips exchange their offsets under;
    // strSortItem: the column sorted before any tap.
    Quotation_QuoteListPageVC(const Quotation_QuoteListPageProfile& profile, const Quotation_StripNames& strips,
                              QString strSortItem, QWidget* parent);

    // The list shows rows (which live as long as the page) painted by painter; called
    // once from the page's constructor.
    void setUpList(const QList<Quotation_Sort>* rows, QStyledItemDelegate* painter);
    // The row a tap opens; none when the row opens nothing.
    virtual const Quotation_Sort* recordToOpen(int row) const = 0;
    // The sort turned to descending or not: the page re-sorts or asks again.
    virtual bool isSortDescending() const = 0;
    virtual void applySort(bool descending) = 0;

    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const QHash<QString, Quotation_MultiQuoteItemInfo>& itemInfo() const { return m_htItemInfo; }

private:
    void layoutHeader();

    Quotation_QuoteListPageProfile listProfile_;
    QHash<QString, Quotation_MultiQuoteItemInfo> m_htItemInfo;
    QString strSortItem_;
    QString lastSortKey_;
    Quotation_QuoteStrip* headerStrip_;
    Quotation_QuoteStrip* rowsStrip_;
    Quotation_QuoteHeader* header_;
    ModelTableView* table_;
    Quotation_QuoteListModel* model_ = nullptr;
    Quotation_StripDragFilter* drag_;
    std::unique_ptr<Quotation_ClockTimer> refresh_;
};

} // namespace qorv
