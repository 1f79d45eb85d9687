#include "Quotation/Controller/Quotation_MyCommodityBaseVC.h"

#include "Quotation/Controller/Quotation_PagePolling.h"
#include "Quotation/Controller/Quotation_PropertyAsker.h"
#include "Quotation/CustomView/Quotation_MyCommodityRows.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/CustomView/Quotation_QuoteStrip.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Thread/Quotation_PageRefreshThread.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <QHeaderView>

namespace qorv {

namespace {
QStringList keys(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* key : list) out << QLatin1String(key);
    return out;
}
} // namespace

const Quotation_MyCommodityPageProfile* Quotation_MyCommodityPageProfile::forTradeMode(const QString& tradeModeID)
{
    static const QStringList seven =
        keys({"CurPrice", "UpValue", "UpRate", "TotalMoney", "TotalAmount", "AmountRate", "ConsignRate"});
    static const Quotation_MyCommodityPageProfile profiles[] = {
        {QStringLiteral("1"), QStringLiteral("IssuePage"), QStringLiteral("Quotation_IssueVC"),
         QStringLiteral("Quotation_MyCommodityIssueVC"), QStringLiteral("MyCommodityIssueContentCell"),
         QStringList(seven) << QStringLiteral("ChangeRate"), QStringLiteral("Quotation_MycommodityIssueAskDataThread"),
         QStringLiteral("syncMovingMyCommodityIssueScroller")},
        {QStringLiteral("3"), QStringLiteral("QuotePage"), QStringLiteral("Quotation_QuoteVC"),
         QStringLiteral("Quotation_MyCommodityQuoteVC"), QStringLiteral("MyCommodityQuoteContentCell"),
         keys({"CurPrice", "UpValue", "UpRate"}), QStringLiteral("Quotation_MycommodityQuoteAskDataThread"),
         QStringLiteral("syncMovingMycommodityQuoteScroller")},
        {QStringLiteral("4"), QStringLiteral("TimebargainPage"), QStringLiteral("Quotation_TimeBargainVC"),
         QStringLiteral("Quotation_MyCommodityTimebargainVC"), QStringLiteral("MyCommodityTimebargainContentCell"),
         seven, QStringLiteral("Quotation_MyCommodityTimebargainAskDataThread"),
         QStringLiteral("syncMovingMycommodityTimebargainScroller")},
    };
    for (const auto& profile : profiles)
        if (profile.tradeModeID == tradeModeID) return &profile;
    return nullptr;
}

Quotation_MyCommodityBaseVC::Quotation_MyCommodityBaseVC(const Quotation_MyCommodityPageProfile& profile,
                                                         QWidget* parent)
    : ViewController(parent), profile_(profile), m_htItemInfo(Quotation_MultiQuoteItemInfo::getHTItemInfo()),
      asker_(new Quotation_PropertyAsker(this))
{
    setObjectName(profile_.identifier);
    // The header and the rows follow one name both ways.
    headerStrip_ = new Quotation_QuoteStrip(profile_.syncName, profile_.syncName, profile_.syncName, this);
    rowsStrip_ = new Quotation_QuoteStrip(profile_.syncName, profile_.syncName, profile_.syncName, this);
    header_ = new Quotation_QuoteHeader(profile_.tradeModeID, headerStrip_, this);
    table_ = new ModelTableView(this);
    table_->setHeaderVisible(false);
    table_->setRowHeight(Quotation_QuoteRowGeometry::kRowHeight);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    model_ = new Quotation_QuoteListModel(&shown_, this);
    painter_ = new Quotation_MyCommodityRowPainter(profile_.tradeModeID, rowsStrip_,
                                                   [this](int row) { return isHeaderRow(row); }, this);
    table_->setModel(model_);
    table_->setItemDelegate(painter_);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    drag_ = new Quotation_StripDragFilter(
        rowsStrip_, static_cast<int>(Quotation_QuoteRowFormatter::valueColumns(profile_.tradeModeID).size()),
        table_->viewport());
    connect(rowsStrip_, &Quotation_QuoteStrip::moved, table_->viewport(), qOverload<>(&QWidget::update));
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { didSelectRow(index.row()); });
    connect(header_, &Quotation_QuoteHeader::titleTapped, this, [this](const QString& key) {
        if (profile_.sortableKeys.contains(key)) titleButtonClickedWithButton(key);
    });
    empty_ = new Label(Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("noMyCommodity")), this);
    empty_->setObjectName(QStringLiteral("noMycommodityLabel"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setNumberOfLines(0);
    empty_->lower();
}

Quotation_MyCommodityBaseVC::~Quotation_MyCommodityBaseVC()
{
    threadClose();
}

void Quotation_MyCommodityBaseVC::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (auto colors = Quotation_MemoryData::getInstance()->rhColor()) {
        setBackgroundColor(colors->color(Quotation_RHColor::clBackGround));
        empty_->setTextColor(colors->color(Quotation_RHColor::clProductName));
    }
    model_->reloadAll();
}

void Quotation_MyCommodityBaseVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    header_->setGeometry(0, 0, width(), header_->height());
    table_->setGeometry(0, header_->height(), width(), height() - header_->height());
    empty_->setGeometry(20, header_->height(), width() - 40, 120);
}

void Quotation_MyCommodityBaseVC::setDisplayArray()
{
    groups_ = Quotation_MyCommodityList::group(dataList_);
}

void Quotation_MyCommodityBaseVC::sortItems()
{
    if (strSortItem_ == QLatin1String("Code")) return;
    Quotation_MyCommodityList::sortGroups(groups_, strSortItem_, descend_);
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
            headerRows_.insert(static_cast<int>(shown_.size()));
            Quotation_MyCommodityQuote header;
            header.marketID = g.marketID;
            shown_.append(header);
        }
        shown_ += g.rows;
    }
    model_->reloadAll();
    for (int row : std::as_const(headerRows_))
        table_->QTableView::setRowHeight(row, Quotation_MyCommodityRowGeometry::kHeaderHeight);
}

QString Quotation_MyCommodityBaseVC::marketOfHeaderRow(int row) const
{
    return isHeaderRow(row) ? shown_.at(row).marketID : QString();
}

void Quotation_MyCommodityBaseVC::setListHidden(bool hidden)
{
    table_->setHidden(hidden);
    empty_->setVisible(hidden);
}

bool Quotation_MyCommodityBaseVC::isListHidden() const
{
    return table_->isHidden();
}

void Quotation_MyCommodityBaseVC::askForDataOnTimer()
{
    if (auto request = Quotation_MyCommodityList::quoteRequest(dataList_))
        Quotation_MemoryData::getInstance()->askForData(std::move(request));
}

void Quotation_MyCommodityBaseVC::askForDataOnce()
{
    askForDataOnTimer();
    auto memory = Quotation_MemoryData::getInstance();
    for (const auto& row : dataList_) {
        const Quotation_CommodityInfo key(row.marketID, row.commodityID);
        if (!row.marketID.isEmpty() && !memory->commodityProperty(key)) asker_->ask(key);
    }
}

void Quotation_MyCommodityBaseVC::titleButtonClickedWithButton(const QString& key)
{
    const auto column = m_htItemInfo.constFind(key);
    if (column == m_htItemInfo.constEnd() || column->sortID() == -1) return;
    if (!lastSortKey_.isEmpty() && lastSortKey_ != key) header_->setTitle(lastSortKey_, m_htItemInfo.value(lastSortKey_).name());
    if (key == strSortItem_) {
        descend_ = !descend_;
    } else {
        descend_ = false;
        strSortItem_ = key;
    }
    setDisplayArray();
    sortItems();
    reloadContent();
    header_->setTitle(key, column->name() + (descend_ ? QStringLiteral("↓") : QStringLiteral("↑")));
    lastSortKey_ = key;
}

void Quotation_MyCommodityBaseVC::didSelectRow(int row)
{
    if (isHeaderRow(row) || row < 0 || row >= shown_.size()) return;
    const Quotation_MyCommodityQuote& record = shown_.at(row);
    auto memory = Quotation_MemoryData::getInstance();
    memory->setCurCommodityInfo({record.marketID, record.commodityID});
    memory->setCurMarketID(record.marketID);
    Quotation_CommonTools::pushToCommodityDetailViewcontrollerFromViewcontroller(this, profile_.tradeModeID);
}

void Quotation_MyCommodityBaseVC::threadStart()
{
    threadClose();
    refresh_ = Quotation_startPagePolling(this, [this] { askForDataOnTimer(); }, profile_.threadName);
}

void Quotation_MyCommodityBaseVC::threadClose()
{
    Quotation_stopPagePolling(refresh_);
}

} // namespace qorv
