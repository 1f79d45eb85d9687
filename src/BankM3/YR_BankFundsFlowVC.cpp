/*
 * Shows the fund records of a date range as cards that come in a short and a long form. A search
 * in list_ calls queryFundsFlow, whose reply is turned into text maps by cardTexts, offered to
 * list_ through applyPage and, once accepted, passed to cards_. The keys of those maps have to
 * equal the field names in flowLayout, because they tie a text to its place on the card. cards_
 * works on the table inside list_, so list_ is made first.
 */
#include "BankM3/YR_BankFundsFlowVC.h"

#include "BankM3/YR_BankMemoryData.h"
#include "BankM3/YR_BankProfile.h"
#include "BankM3/YR_BankTools.h"
#include "TradeKit/AmountFormat.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace {
// The short card has five fields and the long one seven, with date and note added. Both are filled
// from the same map, so the short card simply has no place for those two texts.
ListCard::Layout flowLayout(bool longCard)
{
    ListCard::Layout layout;
    layout.nameKey = QStringLiteral("bankName");
    // No bare figure under the bank's name: a record number standing there alone reads as
    // a count or a code. It stands with its caption beside the market's number instead.
    layout.idKey = QString();
    layout.fields = {{QStringLiteral("type"), QStringLiteral("YR_Bank_flow_type")},
                     {QStringLiteral("tradeMoney"), QStringLiteral("YR_Bank_flow_money")},
                     {QStringLiteral("status"), QStringLiteral("YR_Bank_flow_status")},
                     {QStringLiteral("recordNumber"), QStringLiteral("YR_Bank_flow_recordNumber")},
                     {QStringLiteral("marketNumber"), QStringLiteral("YR_Bank_flow_marketNumber")}};
    if (longCard)
        layout.fields << ListCard::Field{QStringLiteral("date"), QStringLiteral("YR_Bank_flow_date")}
                      << ListCard::Field{QStringLiteral("note"), QStringLiteral("YR_Bank_flow_note")};
    return layout;
}

QString marketNow()
{
    // A reply can arrive after the session has ended, so the store and the session are each
    // tested; without them the market is an empty text.
    const auto memory = YR_BankMemoryData::existing();
    const auto session = memory ? memory->session() : nullptr;
    return session ? session->marketID : QString();
}
} // namespace

YR_BankFundsFlowShortCell::YR_BankFundsFlowShortCell(QWidget* parent)
    : ListCard(bankM3Profile().module.bundle(), QStringLiteral("shortCell"), flowLayout(false), false, parent)
{
}

YR_BankFundsFlowLongCell::YR_BankFundsFlowLongCell(QWidget* parent)
    : ListCard(bankM3Profile().module.bundle(), QStringLiteral("longCell"), flowLayout(true), true, parent)
{
}

QString YR_BankFundsFlowVC::remarkText(const QString& note)
{
    static const char* const kMarkers[][2] = {{"market_in", "YR_Bank_market_in"},
                                              {"market_out", "YR_Bank_market_out"},
                                              {"bank_out", "YR_Bank_bank_out"},
                                              {"bank_in", "YR_Bank_bank_in"}};
    // The first marker found in the note decides, and its bundle text replaces the whole note:
    // "ref 7 market_in" shows just the text of YR_Bank_market_in. A note without a marker is shown
    // as received.
    for (const auto& marker : kMarkers)
        if (note.contains(QLatin1String(marker[0]))) return bankM3Profile().text(QString::fromLatin1(marker[1]));
    return note;
}

QVariantMap YR_BankFundsFlowVC::cardTexts(const FundsRecord& r, const QMap<QString, QString>& bankNames)
{
    // A bank code that bankNames does not hold gives an empty name here, not the bare code.
    return {
        {QStringLiteral("bankName"), bankNames.value(r.transferBank)},
        {QStringLiteral("type"), YR_BankSelectItemsUtil::getSelectItemsValue(YR_BankSelectItemsUtil::getTransferType(), r.type)},
        {QStringLiteral("tradeMoney"), AmountFormat::figureAsReceived(r.money)},
        {QStringLiteral("status"),
         YR_BankSelectItemsUtil::getSelectItemsValue(YR_BankSelectItemsUtil::getTransferStatus(), r.status)},
        {QStringLiteral("recordNumber"), r.recordNumber},
        {QStringLiteral("marketNumber"), r.marketNumber},
        {QStringLiteral("date"), r.date},
        {QStringLiteral("note"), remarkText(r.note)},
    };
}

YR_BankFundsFlowVC::YR_BankFundsFlowVC(QWidget* parent) : YR_BankBaseVC(parent)
{
    setObjectName(QStringLiteral("YR_BankFundsFlowVC"));
    DateRangeList::Spec spec(module().bundle());
    spec.noDataKey = QStringLiteral("YR_Bank_bank_mode_no_data");
    spec.dateOrderKey = QStringLiteral("YR_Bank_startDate_endDate_error");
    // The callbacks capture this without a guard, which holds because list_ is a child of this
    // screen and is deleted with it.
    spec.refuse = [this](const QString& message) { tools().showFormCheckFailure(message, this); };
    spec.send = [this](const DateRangeList::Criteria& c) { return queryFundsFlow(c); };
    spec.pullDownSearches = false;
    // With paging off, queryFundsFlow hands over the rows of a reply as a single page.
    spec.pages = false;
    list_ = new DateRangeList(std::move(spec), this);
    list_->startDateField()->setObjectName(QStringLiteral("startDateTF"));
    list_->endDateField()->setObjectName(QStringLiteral("endDateTF"));
    ExpandableCardList::Spec cards;
    // These two names are the ones the card constructors above pass to ListCard, so a change has
    // to be made in both places.
    cards.shortIdentifier = QStringLiteral("shortCell");
    cards.longIdentifier = QStringLiteral("longCell");
    cards.shortHeight = YR_BankFundsFlowShortCell::kHeight;
    cards.longHeight = YR_BankFundsFlowLongCell::kHeight;
    cards.footerHeight = 4;
    cards.makeCard = [](bool longCard) -> ListCard* {
        if (longCard) return new YR_BankFundsFlowLongCell;
        return new YR_BankFundsFlowShortCell;
    };
    // Takes over the table of list_, so it cannot be built before the list exists.
    cards_ = std::make_unique<ExpandableCardList>(list_->tableView(), std::move(cards));
    // The tab lives as long as the frame: money moved on another tab is asked again, or
    // the list would show the day without its newest transfers.
    onMoneyMoved([this] {
        // Before the view has loaded there is nothing to refresh, and viewDidLoad runs its own
        // search; asking here as well would send the query twice.
        if (isViewLoaded()) list_->search();
    });
}

void YR_BankFundsFlowVC::viewDidLoad()
{
    YR_BankBaseVC::viewDidLoad();
    // The fields hold today's date from the list's making, up to which the wheels go.
    list_->search();
}

void YR_BankFundsFlowVC::resizeEvent(QResizeEvent* event)
{
    YR_BankBaseVC::resizeEvent(event);
    list_->setGeometry(rect());
}

bool YR_BankFundsFlowVC::queryFundsFlow(const DateRangeList::Criteria& criteria)
{
    // Shared ownership lets the request outlive this method, which returns before the reply comes.
    auto request = std::make_shared<YR_BankFundsRecordsRequestVO>();
    request->startDate = criteria.startDate;
    request->endDate = criteria.endDate;
    // Turns null when the screen is destroyed, so a late reply is dropped instead of touching a
    // deleted object.
    QPointer<YR_BankFundsFlowVC> self(this);
    return sendQuery<YR_BankFundsRecordsResponseVO>(
        request,
        [self, criteria](TypedReply<YR_BankFundsRecordsResponseVO> reply) {
            if (!self) return;
            if (!self->acceptReply(reply, "###资金流水请求出错:%@")) {
                // No page is applied after a refused reply, so the refresh has to be ended here;
                // the cards keep the rows they had.
                self->list_->endRefreshing();
                return;
            }
            // Looked up once per reply rather than per record, for the market of the session as it
            // is when the reply arrives.
            const QMap<QString, QString> names = YR_BankSelectItemsUtil::getAllBanksWithkey(marketNow());
            QList<QVariantMap> page;
            for (const auto& record : reply->rows())
                if (record) page.append(cardTexts(*record, names));
            // The criteria the request was sent with go back along with its rows. The cards are
            // refilled only when applyPage accepts them, and from the list's own rows rather than
            // from page, so list and cards stay in step.
            if (self->list_->applyPage(criteria, page, QString())) self->cards_->setRows(self->list_->rows());
        },
        true);
}

} // namespace qorv
