/*
 * Holds an own-commodity page's records in three forms and keeps them in step: the flat list the
 * container sets, the same records grouped by market, and the rows the table reads, with header
 * rows mixed in. New data passes through setDataList, setDisplayArray, sortItems and reloadContent
 * in that order, because each step reads what the one before it wrote. Sorting by a column also
 * writes the sorted order back to the flat list. Requests are built from the flat list, so header
 * rows never reach them.
 */
#include "Quotation/Controller/Quotation_MyCommodityBaseVC.h"

#include "Quotation/Controller/Quotation_PropertyAsker.h"
#include "Quotation/CustomView/Quotation_MyCommodityRows.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

namespace qorv {

// The table is built on the first call and lives until the program ends. The page's constructor
// copies the profile it is given.
const Quotation_MyCommodityPageProfile* Quotation_MyCommodityPageProfile::forTradeMode(const QString& tradeModeID)
{
    // Shared by trade types "1" and "4". Type "1" appends ChangeRate to a copy, so this list
    // itself stays at seven columns.
    static const QStringList seven =
        Quotation_keyList({"CurPrice", "UpValue", "UpRate", "TotalMoney", "TotalAmount", "AmountRate", "ConsignRate"});
    static const Quotation_MyCommodityPageProfile profiles[] = {
        {{QStringLiteral("1"), QStringLiteral("IssuePage"), QStringLiteral("Quotation_IssueVC"),
          QStringLiteral("Quotation_MyCommodityIssueVC"), QStringLiteral("MyCommodityIssueContentCell"),
          QStringList(seven) << QStringLiteral("ChangeRate"), QStringLiteral("Quotation_MycommodityIssueAskDataThread")},
         QStringLiteral("syncMovingMyCommodityIssueScroller")},
        {{QStringLiteral("3"), QStringLiteral("QuotePage"), QStringLiteral("Quotation_QuoteVC"),
          QStringLiteral("Quotation_MyCommodityQuoteVC"), QStringLiteral("MyCommodityQuoteContentCell"),
          Quotation_keyList({"CurPrice", "UpValue", "UpRate"}), QStringLiteral("Quotation_MycommodityQuoteAskDataThread")},
         QStringLiteral("syncMovingMycommodityQuoteScroller")},
        {{QStringLiteral("4"), QStringLiteral("TimebargainPage"), QStringLiteral("Quotation_TimeBargainVC"),
          QStringLiteral("Quotation_MyCommodityTimebargainVC"), QStringLiteral("MyCommodityTimebargainContentCell"),
          seven, QStringLiteral("Quotation_MyCommodityTimebargainAskDataThread")},
         QStringLiteral("syncMovingMycommodityTimebargainScroller")},
    };
    return Quotation_profileForTradeMode(profiles, tradeModeID);
}

// The base class is built before the members, so it has to be given the parameter and not
// profile_, which is still unset at that point.
Quotation_MyCommodityBaseVC::Quotation_MyCommodityBaseVC(const Quotation_MyCommodityPageProfile& profile,
                                                         QWidget* parent)
    // The header and the rows follow one name both ways; the user's order stands for
    // the code column until a title is tapped.
    : Quotation_QuoteListPageVC(profile, {profile.syncName, profile.syncName, profile.syncName},
                                QStringLiteral("Code"), parent),
      profile_(profile), asker_(new Quotation_PropertyAsker(this))
{
    // The painter asks isHeaderRow through the callback, so it sees the header rows as they are at
    // that moment and needs no copy of the set.
    painter_ = new Quotation_MyCommodityRowPainter(profile_.tradeModeID, rowsStrip(),
                                                   [this](int row) { return isHeaderRow(row); }, this);
    // The list is handed over by address. reloadContent therefore refills this same member and
    // then tells the model.
    setUpList(&shown_, painter_);
    empty_ = new Label(Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("noMyCommodity")), this);
    empty_->setObjectName(QStringLiteral("noMycommodityLabel"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setNumberOfLines(0);
    empty_->lower();
}

Quotation_MyCommodityBaseVC::~Quotation_MyCommodityBaseVC() = default;

void Quotation_MyCommodityBaseVC::viewWillAppear(bool animated)
{
    // The colours are read at each appearance; without a colour set the label keeps the colour it
    // had.
    Quotation_QuoteListPageVC::viewWillAppear(animated);
    if (auto colors = Quotation_MemoryData::getInstance()->rhColor())
        empty_->setTextColor(colors->color(Quotation_RHColor::clProductName));
}

void Quotation_MyCommodityBaseVC::resizeEvent(QResizeEvent* event)
{
    Quotation_QuoteListPageVC::resizeEvent(event);
    // The note starts at the header's height with 20 left free on each side: a page 320 wide gives
    // a label 280 wide.
    empty_->setGeometry(20, header()->height(), width() - 40, 120);
}

void Quotation_MyCommodityBaseVC::setDisplayArray()
{
    groups_ = Quotation_MyCommodityList::group(dataList_);
}

void Quotation_MyCommodityBaseVC::sortItems()
{
    // For "Code" the flat list is left alone, so markets may stay interleaved in it. Any other
    // column overwrites it group after group: M1/a, M2/b, M1/c sorted by prices 5, 9, 3 ascending
    // becomes c, a, b.
    if (strSortItem() == QLatin1String("Code")) return;
    Quotation_MyCommodityList::sortGroups(groups_, strSortItem(), descend_);
    dataList_ = Quotation_MyCommodityList::flatten(groups_);
}

void Quotation_MyCommodityBaseVC::reloadContent()
{
    // Headers only when every market of the centre is quoted; the rows stay grouped.
    const bool headers = Quotation_MemoryData::getInstance()->signalMarketID == QLatin1String("-1");
    shown_.clear();
    headerRows_.clear();
    for (const auto& g : groups_) {
        if (headers) {
            // The size before the append is the index the header will get. Groups of 2 and 3 rows
            // give headers at 0 and 3, and 7 rows in all.
            headerRows_.insert(static_cast<int>(shown_.size()));
            Quotation_MyCommodityQuote header;
            header.marketID = g.marketID;
            shown_.append(header);
        }
        shown_ += g.rows;
    }
    model()->reloadAll();
    // Header heights are set after the reload, when the model already counts the new rows.
    for (int row : std::as_const(headerRows_))
        tableView()->QTableView::setRowHeight(row, Quotation_MyCommodityRowGeometry::kHeaderHeight);
}

QString Quotation_MyCommodityBaseVC::marketOfHeaderRow(int row) const
{
    // Header indexes are collected while shown_ is filled, so a row that passes the test is within
    // its range. Other rows answer a null string.
    return isHeaderRow(row) ? shown_.at(row).marketID : QString();
}

void Quotation_MyCommodityBaseVC::setListHidden(bool hidden)
{
    tableView()->setHidden(hidden);
    empty_->setVisible(hidden);
}

bool Quotation_MyCommodityBaseVC::isListHidden() const
{
    return tableView()->isHidden();
}

void Quotation_MyCommodityBaseVC::askForDataOnTimer()
{
    // An empty list yields no request, and then nothing is sent.
    if (auto request = Quotation_MyCommodityList::quoteRequest(dataList_))
        Quotation_MemoryData::getInstance()->askForData(std::move(request));
}

void Quotation_MyCommodityBaseVC::askForDataOnce()
{
    askForDataOnTimer();
    auto memory = Quotation_MemoryData::getInstance();
    for (const auto& row : dataList_) {
        // Properties are looked up by market and commodity together, and a row without a market is
        // passed over.
        const Quotation_CommodityInfo key(row.marketID, row.commodityID);
        if (!row.marketID.isEmpty() && !memory->commodityProperty(key)) asker_->ask(key);
    }
}

void Quotation_MyCommodityBaseVC::applySort(bool descending)
{
    descend_ = descending;
    // Regrouping starts from the flat list, which holds the order of the last column sort. As the
    // sort is stable, rows equal in the new column keep the order the previous one gave them.
    setDisplayArray();
    sortItems();
    reloadContent();
}

const Quotation_Sort* Quotation_MyCommodityBaseVC::recordToOpen(int row) const
{
    if (isHeaderRow(row) || row < 0 || row >= shown_.size()) return nullptr;
    // The pointer leads into shown_ and holds only until the next reloadContent, which clears that
    // list.
    return &shown_.at(row);
}

} // namespace qorv
