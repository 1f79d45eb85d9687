#pragma once
// The main-bank tab of the contract frame: the trader's signed banks as cards, the main
// bank first, each naming its bank, its class (main or sub bank) and the card number
// masked to its last four characters. Every sub bank's card has a button that makes it
// the main bank after a confirmation; once that is accepted the list is asked again. The
// list is asked whenever the page appears and when the frame has reloaded its catalogue.
// With no signed bank the page shows a view whose button moves the frame to signing.
#include "BankM6/BankM6_BaseVC.h"
#include "BankM6/BankM6_ContractMainVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "platform/ui/TableView.h"

namespace qorv {

class Button;
class Label;

// One signed bank's card: a horizontal gradient (pink for the main bank, blue for the
// others), the bank's name ("--" when the catalogue has none), its class and the masked
// card number; the button only on a sub bank's card.
class BankM6_SetMainBankCell : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString kIdentifier = QStringLiteral("BankM6_SetMainBankCell");
    static constexpr int kHeight = 130;

    explicit BankM6_SetMainBankCell(QWidget* parent = nullptr);

    // "**** **** **** " and the last four characters of the deciphered number; a shorter
    // number is padded with "*" before it to four; nil (it did not decipher) shows four "*".
    static QString maskedCardNumber(const QString& decrypted);

    void setDataWithVO(const BankM6_RegestInfoQueryRepRecVO& row);
    // The gradient's left and right colours for what the card shows now.
    QPair<QColor, QColor> gradientColors() const { return gradient_; }
    QString bankID() const { return bankID_; }

    QWidget* bankInfoBGView;
    Label* bankNameLabel;
    Label* bankClassLabel;
    Label* bankCardIDLabel;
    Button* setMainBankButton;

signals:
    // The button of the card, with the bank the card showed when it was tapped.
    void setMainBankTapped(const QString& bankID);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPair<QColor, QColor> gradient_;
    QString bankID_;
};

class BankM6_ContractSetMainBankVC : public BankM6_BaseVC, public BankM6_ContractPage, private TableViewDataSource {
    Q_OBJECT
public:
    using SignedRow = std::shared_ptr<const BankM6_RegestInfoQueryRepRecVO>;

    explicit BankM6_ContractSetMainBankVC(QWidget* parent = nullptr);

    // The rows to show: each row's bank must be in the catalogue as signed; a main bank
    // ("Y") goes to the front (the later of two marked rows ends first), others after.
    static QList<SignedRow> signedBanks(const QList<std::shared_ptr<BankM6_RegestInfoQueryRepRecVO>>& reply,
                                        const BankM6_MemoryData::BankRows& catalogue);

    void changePageWithLastestDatasource() override { queryUserSignInfo(); }
    bool queryUserSignInfo();
    // The card button's action (after its confirmation: querySetMainBankWithBankID).
    void buttonSetMainBankClicked(const QString& bankID);
    bool querySetMainBankWithBankID(const QString& bankID);
    void buttonToSignPageClicked();

    const QList<SignedRow>& signedBankArray() const { return signedBankArray_; }
    TableView* bankContentTableView;
    QWidget* noResultView;
    Button* noResultViewSignButton;

protected:
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInSection(TableView*, int) override { return static_cast<int>(signedBankArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return BankM6_SetMainBankCell::kHeight; }

    QList<SignedRow> signedBankArray_;
};

} // namespace qorv
