#pragma once
// The settings list the user centre embeds: security settings, the two quotation display
// screens, copying settings to and from the platform server, clearing the caches,
// feedback and about; and, while someone is logged on, leaving the account. What a row
// does follows from its identifier; taps are refused while a sync runs.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"

#include <QPointer>
#include <QStringList>

class QVBoxLayout;

namespace qorv {

class Button;

class CustomMarket_OptionsListTableViewController : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_OptionsListTableViewController(QWidget* parent = nullptr);

    // Sections of row identifiers, top to bottom. The first section's rows show only in
    // the framework build ("isUserYRFrameWork" "1").
    static QList<QStringList> sections();
    static qreal sectionHeaderHeight(int section, bool frameworkBuild);
    static qreal rowHeight(int section, bool frameworkBuild);

    Button* row(const QString& identifier) const;
    Button* exitButton() const { return exitButton_; }
    void didSelectRow(const QString& identifier);
    // Leaves the platform account and starts again from the welcome screen.
    void exitUser();

    void clearCacheData();
    // Deletes the cached files and keys; always succeeds as far as the trader is told.
    static void clearCacheFiles();
    void submitData();
    void downLoadData();
    void openAppStore();

    void showActivityIndicatorView() override;
    void hideActivityIndicatorView() override;
    CustomMarket_BlueSpinner* activityIndicator() const { return spinner_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void push(const QString& identifier);
    void rebuild();

    QWidget* content_;
    QVBoxLayout* layout_;
    QMap<QString, Button*> rows_;
    Button* exitButton_ = nullptr;
    QPointer<CustomMarket_BlueSpinner> spinner_;
};

} // namespace qorv
