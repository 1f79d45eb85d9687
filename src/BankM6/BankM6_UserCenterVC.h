#pragma once
// The bank settings list: change the particulars kept with the trader's contracts, and
// change the fund password. The first entry reads the particulars ("regest_info_query"),
// keeps them deciphered in the session's user information and opens the change of
// particulars only for a registered trader (a flag whose number is not 0); anyone else
// is told to sign first. The second entry opens the fund-password page.
//
// No menu of the module opens this screen; it is a scene of "BankM6_SubPages".
#include "BankM6/BankM6_BaseVC.h"
#include "platform/ui/TableView.h"

namespace qorv {

class BankM6_UserCenterVC : public BankM6_BaseVC, private TableViewDataSource {
    Q_OBJECT
public:
    explicit BankM6_UserCenterVC(QWidget* parent = nullptr);

    // Whether the particulars' registration flag lets the trader change them.
    static bool mayChangeUserInfo(const QString& isRegisted);

    // A tap on an entry (0 particulars, 1 fund password).
    void selectRow(int row);
    // Reads the particulars; false when nothing went out.
    bool queryUserSignInfo();

    QStringList selectItemArray;
    TableView* contentTableView;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInSection(TableView*, int) override { return static_cast<int>(selectItemArray.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 10; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    void pushSubPage(const QString& identifier);
};

} // namespace qorv
