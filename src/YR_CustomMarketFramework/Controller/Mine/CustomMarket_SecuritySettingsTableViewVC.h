#pragma once
// The security settings list: change the password, or set or change the security
// questions (after asking the platform whether the account has any).
#include "platform/ui/ViewController.h"

#include <QPointer>

namespace qorv {

class Button;
class CustomMarket_BlueSpinner;

class CustomMarket_SecuritySettingsTableViewVC : public ViewController {
    Q_OBJECT
public:
    explicit CustomMarket_SecuritySettingsTableViewVC(QWidget* parent = nullptr);

    // Rows by reuse identifier: "ModifyPassword", "ModifyProtectionQuestions".
    QStringList rowIdentifiers() const { return {QStringLiteral("ModifyPassword"), QStringLiteral("ModifyProtectionQuestions")}; }
    Button* rowButton(int row) const { return rows_.value(row); }
    void didSelectRow(const QString& identifier);
    void getUserType();
    void setNavigationItemTitle(const QString& title);

    void showActivityIndicatorView();
    void hideActivityIndicatorView();
    CustomMarket_BlueSpinner* activityIndicator() const { return spinner_; }

protected:
    void viewDidLoad() override;

private:
    QList<Button*> rows_;
    QPointer<CustomMarket_BlueSpinner> spinner_;
};

} // namespace qorv
