/*
 * Turns prepared text maps, or one funds record, into the values on four kinds of list cards. Each
 * class hands BankKit_RowCell a field list when built, and its filling method later sets the same
 * fields by key, so a key must be spelled alike in both places. Money texts pass through
 * AmountFormat or Figure, and pool and bank IDs are looked up in BankM6_MemoryData at the moment
 * of filling. The static height functions work from the same lists, or from a matching count, so a
 * row can be sized without building it.
 */
#include "BankM6/BankM6_FundsRows.h"

#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_Profile.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "platform/ui/Label.h"

#include <QFontMetricsF>
#include <cmath>
#include "platform/Format.h"

namespace qorv {

namespace {
// All four row classes take their bundle from here, so it is read from the module's profile anew
// for each cell built.
Bundle bankM6RowBundle()
{
    return bankM6Profile().module.bundle();
}

// A key the map lacks gives an invalid QVariant and so a null string, not an error. The name
// look-ups below rely on that: a row without a pool ID reaches bankM6PoolName as null and comes
// back without a name.
QString rowText(const QVariantMap& row, const char* key)
{
    return row.value(QString::fromLatin1(key)).toString();
}

// The flow cards' fields. A pool's name shrinks to its half line; a date and time takes a
// line of its own, since a trader reads the time of a transfer whole or not at all.
using RowField = BankKit_RowCell::Field;

// Each entry is a key, a caption key and two optional flags: the third value lets the text shrink
// within its half line, the fourth gives the field a whole line. The order here is the order on
// the card. Constructor and height() both call this function, so a field added here changes the
// two together; matchaData needs its own setValue for it.
QList<RowField> inOutFlowFields()
{
    return {{QStringLiteral("fundsFlowID"), QStringLiteral("flowIDCaption")},
            {QStringLiteral("operateType"), QStringLiteral("operateTypeCaption")},
            {QStringLiteral("fundsPoolName"), QStringLiteral("fundsPoolCaption"), true},
            {QStringLiteral("inOrOutMoney"), QStringLiteral("amountCaption")},
            {QStringLiteral("fee"), QStringLiteral("feeCaption")},
            {QStringLiteral("transferBankID"), QStringLiteral("bankCaption"), true},
            {QStringLiteral("status"), QStringLiteral("statusCaption")},
            {QStringLiteral("fundsPoolOwnerType"), QStringLiteral("operatorTypeCaption")},
            {QStringLiteral("operater"), QStringLiteral("operatorCaption"), true},
            {QStringLiteral("note"), QStringLiteral("noteCaption")},
            {QStringLiteral("inOrOutMoneyDate"), QStringLiteral("timeCaption"), false, true}};
}

// The keys "opeater" and "opeaterType" are spelled differently from "operater" in the in/out list.
// They are identifiers matched by matchaData, so a spelling may change only in both places at
// once.
QList<RowField> transferFlowFields()
{
    // The two owners and the operator are traders: a twelve-digit ID is read whole, on a
    // line of its own.
    return {{QStringLiteral("fundsFlowID"), QStringLiteral("flowIDCaption")},
            {QStringLiteral("status"), QStringLiteral("statusCaption")},
            {QStringLiteral("transferMoney"), QStringLiteral("amountCaption")},
            {QStringLiteral("opeaterType"), QStringLiteral("operatorTypeCaption"), true},
            {QStringLiteral("transferOutFundsPoolName"), QStringLiteral("outPoolCaption"), true},
            {QStringLiteral("transferInFundsPoolName"), QStringLiteral("inPoolCaption"), true},
            {QStringLiteral("transferOutOwner"), QStringLiteral("outOwnerCaption"), false, true},
            {QStringLiteral("transferInOwner"), QStringLiteral("inOwnerCaption"), false, true},
            {QStringLiteral("opeater"), QStringLiteral("operatorCaption"), false, true},
            {QStringLiteral("transferTime"), QStringLiteral("timeCaption"), false, true}};
}

// The keys match the setValue calls of BankM6_FundsSystemFlowQueryCell; the screen's own map keys
// carry the prefix "systemFlow" and are translated there.
QList<RowField> systemFlowFields()
{
    return {{QStringLiteral("flowID"), QStringLiteral("flowIDCaption")},
            {QStringLiteral("summarizeID"), QStringLiteral("summarizeIDCaption")},
            {QStringLiteral("summarizeName"), QStringLiteral("summarizeNameCaption"), true},
            {QStringLiteral("amountIncurred"), QStringLiteral("amountCaption")},
            {QStringLiteral("balance"), QStringLiteral("balanceCaption")},
            {QStringLiteral("attachAccount"), QStringLiteral("attachAccountCaption")},
            {QStringLiteral("operateTime"), QStringLiteral("timeCaption"), false, true}};
}
} // namespace

// Walks the whole catalogue without stopping at a match, which is what lets the last of equal IDs
// win: with 11 = "A" and a later 11 = "B" the result is "B".
QString bankM6PoolName(const QString& fundsPoolID)
{
    QString name;
    const auto memory = BankM6_MemoryData::existing();
    // Without a session there is no catalogue to read, and a null ID is refused before the
    // comparison, since QString treats null and empty as equal and would otherwise match a pool
    // whose ID is empty.
    if (!memory || fundsPoolID.isNull()) return name;
    for (const auto& pool : *memory->fundsPoolArray())
        if (pool && pool->fundsPoolID == fundsPoolID) name = pool->fundsPoolName;
    return name;
}

// Same rules as bankM6PoolName, over the bank catalogue: no session, a null ID or an unknown ID
// leaves the name null, and the last match wins.
QString bankM6BankName(const QString& bankID)
{
    QString name;
    const auto memory = BankM6_MemoryData::existing();
    if (!memory || bankID.isNull()) return name;
    for (const auto& bank : *memory->bankInfoArray())
        if (bank && bank->bankID == bankID) name = bank->bankName;
    return name;
}

// ---------------------------------------------------------------- in/out transfer

BankM6_FundsFlowQueryCell::BankM6_FundsFlowQueryCell(QWidget* parent)
    : BankKit_RowCell(bankM6RowBundle(), kIdentifier, inOutFlowFields(), parent)
{
}

// Static, because the table asks for a height before it has a cell; it depends on the field list
// alone, not on the texts of a row.
qreal BankM6_FundsFlowQueryCell::height()
{
    return heightFor(inOutFlowFields());
}

// Sets every field of inOutFlowFields on each call. A reused cell still holds the texts of its
// previous row, so a field skipped here would show another transfer's value.
void BankM6_FundsFlowQueryCell::matchaData(const QVariantMap& row)
{
    setValue(QStringLiteral("fundsFlowID"), rowText(row, "BankFlowFundsFlowID"));
    setValue(QStringLiteral("operateType"), rowText(row, "BankFlowOperateType"));
    // Amounts as received; a word (which a trader would read as an amount) or a text naming
    // no finite number shows "--".
    setValue(QStringLiteral("inOrOutMoney"), AmountFormat::figureAsReceived(rowText(row, "BankFlowInOrOutMoney")));
    setValue(QStringLiteral("fee"), AmountFormat::figureAsReceived(rowText(row, "BankFlowFee")));
    setValue(QStringLiteral("status"), rowText(row, "BankFlowStatus"));
    setValue(QStringLiteral("operater"), rowText(row, "BankFlowOperater"));
    setValue(QStringLiteral("inOrOutMoneyDate"), rowText(row, "BankFlowInOrOutMoneyDate"));
    // The row carries IDs only. The names are resolved now, from the session's catalogues as they
    // stand, and not when the screen prepared the map.
    setValue(QStringLiteral("fundsPoolName"), bankM6PoolName(rowText(row, "BankFlowFundsPoolID")));
    setValue(QStringLiteral("transferBankID"), bankM6BankName(rowText(row, "BankFlowTransferBankID")));
    // Despite its key, this field shows the operator's type: its caption is operatorTypeCaption
    // and its text comes from BankFlowOperaterType.
    setValue(QStringLiteral("fundsPoolOwnerType"), rowText(row, "BankFlowOperaterType"));
    setValue(QStringLiteral("note"), rowText(row, "BankFlowNote"));
}

// ---------------------------------------------------------------- transfer between pools

BankM6_TranferFlowQueryCell::BankM6_TranferFlowQueryCell(QWidget* parent)
    : BankKit_RowCell(bankM6RowBundle(), kIdentifier, transferFlowFields(), parent)
{
}

qreal BankM6_TranferFlowQueryCell::height()
{
    return heightFor(transferFlowFields());
}

// Fills all ten fields of transferFlowFields, for the same reason of reuse as the in/out row. Both
// pool IDs go through the same look-up, so either name can be missing while the other shows.
void BankM6_TranferFlowQueryCell::matchaData(const QVariantMap& row)
{
    setValue(QStringLiteral("fundsFlowID"), rowText(row, "TransferFlowFundsFlowID"));
    setValue(QStringLiteral("status"), rowText(row, "TransferFlowStatus"));
    setValue(QStringLiteral("transferMoney"), AmountFormat::figureAsReceived(rowText(row, "TransferFlowTransferMoney")));
    setValue(QStringLiteral("transferOutFundsPoolName"), bankM6PoolName(rowText(row, "TransferFlowTransferOutFundsPoolID")));
    setValue(QStringLiteral("transferInFundsPoolName"), bankM6PoolName(rowText(row, "TransferFlowTransferInFundsPoolID")));
    setValue(QStringLiteral("transferInOwner"), rowText(row, "TransferFlowTransferInOwner"));
    setValue(QStringLiteral("transferOutOwner"), rowText(row, "TransferFlowTransferOutOwner"));
    setValue(QStringLiteral("transferTime"), rowText(row, "TransferFlowTransferTime"));
    setValue(QStringLiteral("opeaterType"), rowText(row, "TransferFlowOperaterType"));
    setValue(QStringLiteral("opeater"), rowText(row, "TransferFlowOperater"));
}

// ---------------------------------------------------------------- a pool's funds

BankM6_FundQueryCell::BankM6_FundQueryCell(QWidget* parent)
    : BankKit_RowCell(bankM6RowBundle(), kIdentifier,
                      {{QStringLiteral("availableFundLabel"), QStringLiteral("availableFundCaption")},
                       {QStringLiteral("frozenFundLabel"), QStringLiteral("frozenFundCaption")},
                       {QStringLiteral("balanceLabel"), QStringLiteral("balanceCaption")}},
                      parent),
      systemTitleLabel(new Label(this))
{
    // The title is a label of this class, not one of the base class's fields, so the base neither
    // fills nor places it; setDataWithVO and resizeEvent do.
    systemTitleLabel->setObjectName(QStringLiteral("systemTitleLabel"));
    QFont font = systemTitleLabel->labelFont();
    font.setBold(true);
    systemTitleLabel->setLabelFont(font);
    // The title takes 10 to 34 from the top, so fields starting at 40 leave 6 below it.
    fieldsTop_ = 40;
}

qreal BankM6_FundQueryCell::height()
{
    // The 3 is the number of fields given in the constructor and must change with them; the added
    // 30 makes room for the title line.
    return heightFor(3) + 30;
}

// Measures the title in the bold font set by the constructor and keeps the width for resizeEvent.
// A name 83.2 wide gives 84 after rounding up, then 87 with the 3 added.
void BankM6_FundQueryCell::setDataWithVO(const BankM6_TotalFundsQueryRepRecVO& row)
{
    systemTitleLabel->setText(row.fundsPoolName);
    systemTitleLabelWidthConstraint =
        qCeil(QFontMetricsF(systemTitleLabel->labelFont()).horizontalAdvance(row.fundsPoolName)) + 3;
    // Sizes the title at once, since filling a cell need not cause a resize event; the position is
    // set by resizeEvent.
    systemTitleLabel->resize(systemTitleLabelWidthConstraint, 24);
    // The texts as received, an empty one included; a word ("十二点五" reads as an amount to
    // a trader) or a text naming no finite number shows "--".
    setValue(QStringLiteral("availableFundLabel"), AmountFormat::figureAsReceived(row.availableFunds), QString());
    setValue(QStringLiteral("frozenFundLabel"), AmountFormat::figureAsReceived(row.frozenFunds), QString());
    setValue(QStringLiteral("balanceLabel"), AmountFormat::figureAsReceived(row.balance), QString());
}

void BankM6_FundQueryCell::resizeEvent(QResizeEvent* event)
{
    // The base class lays out its fields first; the title is then placed with the width last
    // measured, which is 0 until a record has been set.
    BankKit_RowCell::resizeEvent(event);
    systemTitleLabel->setGeometry(12, 10, systemTitleLabelWidthConstraint, 24);
}

// ---------------------------------------------------------------- a pool's booking

BankM6_FundsSystemFlowQueryCell::BankM6_FundsSystemFlowQueryCell(QWidget* parent)
    : BankKit_RowCell(bankM6RowBundle(), kIdentifier, systemFlowFields(), parent)
{
}

qreal BankM6_FundsSystemFlowQueryCell::height()
{
    return heightFor(systemFlowFields());
}

// The one row with two treatments of money: the amount stays as received, while the balance is
// read as a number and written again with two decimals, so "497795.5" shows as 497795.50.
void BankM6_FundsSystemFlowQueryCell::matchaData(const QVariantMap& row)
{
    setValue(QStringLiteral("flowID"), rowText(row, "systemFlowFlowID"));
    setValue(QStringLiteral("summarizeID"), rowText(row, "systemFlowSummarizeID"));
    setValue(QStringLiteral("summarizeName"), rowText(row, "systemFlowSummarizeName"));
    setValue(QStringLiteral("amountIncurred"), AmountFormat::figureAsReceived(rowText(row, "systemFlowAmountIncurred")));
    setValue(QStringLiteral("balance"),
             Figure::read(rowText(row, "systemFlowBalance")).fixedText(2));
    setValue(QStringLiteral("attachAccount"), rowText(row, "systemFlowAttachAccount"));
    setValue(QStringLiteral("operateTime"), rowText(row, "systemFlowOperateTime"));
}

} // namespace qorv
