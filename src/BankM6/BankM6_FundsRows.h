#pragma once
// The rows of the bank M6 lists. Each places texts its screen prepared; where a row
// names a pool or a bank by ID, the name comes from the session's catalogues, and an ID
// that names none shows "--" (never the name a reused row showed before).
#include "BankKit/BankKit_RowCell.h"
#include "BankM6/BankM6_Records.h"

#include <QVariantMap>

namespace qorv {

// The names of the session's pools and banks by ID (the last of equal IDs wins); nil
// when none matches.
QString bankM6PoolName(const QString& fundsPoolID);
QString bankM6BankName(const QString& bankID);

// One in/out transfer between a bank and a pool ("FundsFlowQueryCell").
class BankM6_FundsFlowQueryCell : public BankKit_RowCell {
    Q_OBJECT
public:
    static inline const QString kIdentifier = QStringLiteral("FundsFlowQueryCell");
    explicit BankM6_FundsFlowQueryCell(QWidget* parent = nullptr);
    static qreal height();
    void matchaData(const QVariantMap& row);
};

// One transfer between two pools ("TransferFlowQueryCell").
class BankM6_TranferFlowQueryCell : public BankKit_RowCell {
    Q_OBJECT
public:
    static inline const QString kIdentifier = QStringLiteral("TransferFlowQueryCell");
    explicit BankM6_TranferFlowQueryCell(QWidget* parent = nullptr);
    static qreal height();
    void matchaData(const QVariantMap& row);
};

// One pool's funds ("BankM6_FundQueryCell"): the pool name as a title as wide as its
// text plus three points, then the available, frozen and balance texts as received.
class BankM6_FundQueryCell : public BankKit_RowCell {
    Q_OBJECT
public:
    static inline const QString kIdentifier = QStringLiteral("BankM6_FundQueryCell");
    explicit BankM6_FundQueryCell(QWidget* parent = nullptr);
    static qreal height();
    void setDataWithVO(const BankM6_TotalFundsQueryRepRecVO& row);
    Label* systemTitleLabel;
    int systemTitleLabelWidthConstraint = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// One booking of a pool's funds flow ("FundsSystemFlowQueryCell"); the balance shows
// with two decimals, a balance that is no number as 0.00.
class BankM6_FundsSystemFlowQueryCell : public BankKit_RowCell {
    Q_OBJECT
public:
    static inline const QString kIdentifier = QStringLiteral("FundsSystemFlowQueryCell");
    explicit BankM6_FundsSystemFlowQueryCell(QWidget* parent = nullptr);
    static qreal height();
    void matchaData(const QVariantMap& row);
};

} // namespace qorv
