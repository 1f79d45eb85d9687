/*
 * Builds the settings list from section tables of row identifiers and carries out what each row
 * stands for. The identifier ties it together: it picks the title, names the button and selects
 * the branch in didSelectRow, which opens a screen, clears the caches, starts a sync or opens the
 * store address. A sync reads the local settings on the calling thread, does its requests on a
 * background queue and posts the outcome back to the main queue. The spinner marks that period and
 * blocks further row taps.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_OptionsListTableViewController.h"

#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyPasswordVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_SettingsSync.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_DestoryManager.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QDir>
#include <QtMath>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qorv {

namespace {
const QString kUserCenterStoryboard = QStringLiteral("CustomMarket_UserCenterStoryboard");

// The text key of each row.
QString titleKey(const QString& identifier)
{
    static const QMap<QString, QString> keys = {
        {QStringLiteral("appStoreScore"), QStringLiteral("appStoreScore")},
        {QStringLiteral("SecuritySetting"), QStringLiteral("SecuritySetting")},
        {QStringLiteral("HQStyleSetVCSegue"), QStringLiteral("setStyle")},
        {QStringLiteral("HQRefreshTimeVCSegue"), QStringLiteral("refreshTime")},
        {QStringLiteral("submitData"), QStringLiteral("submitDataTitle")},
        {QStringLiteral("downLoadData"), QStringLiteral("downLoadDataTitle")},
        {QStringLiteral("clearCacheData"), QStringLiteral("clearCacheDataTitle")},
        {QStringLiteral("FeedBackVC"), QStringLiteral("Feedback")},
        {QStringLiteral("AboutVCSegue"), QStringLiteral("aboutTitle")},
    };
    // An identifier without an entry serves as its own text key.
    return keys.value(identifier, identifier);
}

bool frameworkBuild()
{
    return CustomMarket_MemoryData::GetInstance()->isUserYRFrameWork == QLatin1String("1");
}

// No screen is passed to the prompt, because a sync may report its result after the list has been
// destroyed.
void showResult(const QString& messageKey)
{
    presentPrompt(nullptr, accountText(messageKey));
}
} // namespace

// Sets up just the scrolling frame; the rows and the exit button are added by rebuild when the
// view loads.
CustomMarket_OptionsListTableViewController::CustomMarket_OptionsListTableViewController(QWidget* parent)
    : CustomMarket_BaseViewController(parent), content_(new QWidget)
{
    setBackgroundColor(QColor(242, 242, 242));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    layout_ = new QVBoxLayout(content_);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The scroll area stretches the content to its own height; top alignment keeps the rows
    // together at the top instead of spreading them out.
    layout_->setAlignment(Qt::AlignTop);
    setDefinesPresentationContext(true);
}

// The order here is the order on screen. A new identifier also needs its branch in didSelectRow,
// because one that is not named there opens the app store address.
QList<QStringList> CustomMarket_OptionsListTableViewController::sections()
{
    return {{QStringLiteral("appStoreScore")},
            {QStringLiteral("SecuritySetting")},
            {QStringLiteral("HQStyleSetVCSegue"), QStringLiteral("HQRefreshTimeVCSegue")},
            {QStringLiteral("submitData"), QStringLiteral("downLoadData")},
            {QStringLiteral("clearCacheData"), QStringLiteral("FeedBackVC"), QStringLiteral("AboutVCSegue")}};
}

// Space above each section: in the framework build the five sections get 10, 18, 40, 18 and 40;
// otherwise the first gets 0.1 and the others stay the same.
qreal CustomMarket_OptionsListTableViewController::sectionHeaderHeight(int section, bool framework)
{
    if (section == 0) return framework ? 10 : 0.1;
    return section == 1 || section == 3 ? 18 : 40;
}

// Outside the framework build the first section has height 0, which rebuild also takes as the sign
// to hide its row.
qreal CustomMarket_OptionsListTableViewController::rowHeight(int section, bool framework)
{
    return section == 0 && !framework ? 0 : 50;
}

void CustomMarket_OptionsListTableViewController::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    rebuild();
}

void CustomMarket_OptionsListTableViewController::viewWillAppear(bool animated)
{
    CustomMarket_BaseViewController::viewWillAppear(animated);
    // The logon state can change while another screen is in front, so the button is brought up to
    // date at each appearance. It is null until rebuild has run.
    if (exitButton_) exitButton_->setVisible(bool(CustomMarket_MemoryData::GetInstance()->logonUserInfo));
}

// Appends to the layout without emptying it first, so it is meant to run once, from viewDidLoad; a
// second run would add every row again.
void CustomMarket_OptionsListTableViewController::rebuild()
{
    const bool framework = frameworkBuild();
    const QList<QStringList> all = sections();
    for (int s = 0; s < all.size(); ++s) {
        // Header heights below a point round up, as the list draws them.
        layout_->addSpacing(qCeil(sectionHeaderHeight(s, framework)));
        for (const QString& id : all.at(s)) {
            auto* row = new Button(accountText(titleKey(id)), content_);
            row->setObjectName(id);
            row->setFixedHeight(static_cast<int>(rowHeight(s, framework)));
            // The hidden row is still made and entered in rows_, so row() finds it in both builds.
            row->setVisible(rowHeight(s, framework) > 0);
            row->setBackgroundColor(Qt::white);
            row->setTitleColor(Qt::black);
            row->setContentAlignment(Qt::AlignLeft);
            row->setTitleLeftInset(15);
            layout_->addWidget(row);
            layout_->addSpacing(1);
            rows_.insert(id, row);
            connect(row, &Button::clicked, this, [this, id] { didSelectRow(id); });
        }
    }
    layout_->addSpacing(40);
    exitButton_ = new Button(accountText(QStringLiteral("exitUserTitle")), content_);
    exitButton_->setFixedHeight(44);
    exitButton_->setBackgroundColor(QColor(209, 65, 57));
    exitButton_->setTitleColor(Qt::white);
    exitButton_->setVisible(bool(CustomMarket_MemoryData::GetInstance()->logonUserInfo));
    layout_->addWidget(exitButton_);
    connect(exitButton_, &Button::clicked, this, &CustomMarket_OptionsListTableViewController::exitUser);
}

// Gives null for an identifier that has no row, and for every identifier before rebuild has run.
Button* CustomMarket_OptionsListTableViewController::row(const QString& identifier) const
{
    return rows_.value(identifier);
}

// Without a navigation controller nothing takes over the new screen, so it is deleted here;
// deleting null does nothing when the storyboard has no such screen.
void CustomMarket_OptionsListTableViewController::push(const QString& identifier)
{
    ViewController* screen = Storyboard(kUserCenterStoryboard).instantiate(identifier);
    if (screen && navigationController()) navigationController()->pushViewController(screen, true);
    else delete screen;
}

void CustomMarket_OptionsListTableViewController::didSelectRow(const QString& identifier)
{
    // One sync at a time: both directions share the failure flag, and a second tap would reset it
    // under the running worker.
    if (spinner_ && spinner_->isAnimating()) return;
    if (identifier == QLatin1String("SecuritySetting")) {
        push(QStringLiteral("CustomMarket_SecuritySettingsTableViewVC"));
    } else if (identifier == QLatin1String("FeedBackVC")) {
        push(QStringLiteral("CustomMarket_FeedBackVC"));
    } else if (identifier == QLatin1String("clearCacheData")) {
        clearCacheData();
    } else if (identifier == QLatin1String("AboutVCSegue")) {
        push(QStringLiteral("CustomMarket_AboutVC"));
    } else if (identifier == QLatin1String("HQStyleSetVCSegue")) {
        push(QStringLiteral("CustomMarket_HQStyleSetVC"));
    } else if (identifier == QLatin1String("HQRefreshTimeVCSegue")) {
        ViewController* screen = Storyboard(kUserCenterStoryboard).instantiate(QStringLiteral("CustomMarket_HQRefreshTimeVC"));
        if (!screen) return;
        // This screen is laid over the list instead of being pushed. Black with alpha 77 of 255,
        // about 30 percent, leaves the list visible but dimmed behind it.
        screen->setModalPresentationStyle(PresentationStyle::OverFullScreen);
        screen->setBackgroundColor(QColor(0, 0, 0, 77));
        presentViewController(screen, false);
    } else if (identifier == QLatin1String("submitData")) {
        // The flag outlives a sync, so a failure left from the last one would make this one report
        // failure too. submitData and downLoadData do not reset it themselves; whoever calls them
        // directly must do so first.
        CustomMarket_SettingsSync::failureFlag() = false;
        submitData();
    } else if (identifier == QLatin1String("downLoadData")) {
        CustomMarket_SettingsSync::failureFlag() = false;
        downLoadData();
    } else {
        // Takes each identifier not named above; in sections() that is just "appStoreScore".
        openAppStore();
    }
}

void CustomMarket_OptionsListTableViewController::exitUser()
{
    // The same way out as a password change: the welcome flow builds a fresh shell, so
    // nothing runs on after the tear-down without configuration or facades.
    CustomMarket_ModifyPasswordVC::restartFromWelcome();
}

void CustomMarket_OptionsListTableViewController::clearCacheData()
{
    clearCacheFiles();
    showResult(QStringLiteral("Successfully release memory data"));
}

// Removes cached data in the documents folder, empties the temporary folder and drops two
// update-time keys. Results of the single deletions are not checked, so a missing file does not
// stop the rest. The notice store is recreated after its file is deleted, not before, or the new
// file would be lost.
void CustomMarket_OptionsListTableViewController::clearCacheFiles()
{
    QuotationCommunicate::cleanHistoryKLineData();
    const QDir documents(Paths::documents());
    for (const QString& name : {QStringLiteral("ADImages"), QStringLiteral("customqorv.db"), QStringLiteral("images")}) {
        const QString path = documents.filePath(name);
        // A link to a folder also counts as a folder, so links are sorted out first: the link
        // itself is removed and the contents of its target stay.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) QDir(path).removeRecursively();
        else QFile::remove(path);
    }
    // The store keeps no connection: a new file with both tables serves the next save.
    News_NoticeDBManager::getSharedInstance()->recreate();
    // The search history is replaced by a valid empty list rather than deleted. QSaveFile puts the
    // new file in place at commit, so a failed write leaves the old history whole.
    QSaveFile history(documents.filePath(QStringLiteral("searchHistory.plist")));
    if (history.open(QIODevice::WriteOnly)) {
        history.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array/>\n</plist>\n");
        history.commit();
    }
    const QDir temporary(Paths::temporary());
    // Hidden and system entries have to be asked for, or they would be left behind. Leaving out
    // the dot entries matters more: the parent folder would otherwise be among the things to
    // delete. The temporary folder itself stays.
    for (const QFileInfo& entry : temporary.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) QDir(entry.filePath()).removeRecursively();
        else QFile::remove(entry.filePath());
    }
    UserDefaults::standard().remove(QStringLiteral("AllMarketUpdateTime_2.0.0"));
    UserDefaults::standard().remove(QStringLiteral("AllMemberUpdateTime_2.0.0"));
    UserDefaults::standard().synchronize();
}

// The settings are read before the worker starts, and the worker gets its own copy. With nobody
// logged on there is nothing to read, and the failure is shown at once without a spinner or a
// request.
void CustomMarket_OptionsListTableViewController::submitData()
{
    const auto local = CustomMarket_SettingsSync::localSettings();
    if (!local) {
        showResult(QStringLiteral("Fail to sync to server"));
        return;
    }
    showActivityIndicatorView();
    // The list can be closed while the worker runs. The guarded pointer is looked at on the main
    // queue, where it is null if the list is gone; the result is shown either way.
    QPointer<CustomMarket_OptionsListTableViewController> self(this);
    DispatchQueue::global().async([self, local = *local] {
        const QString message = CustomMarket_SettingsSync::submit(local);
        MainQueue::post([self, message] {
            if (self) self->hideActivityIndicatorView();
            showResult(message);
        });
    });
}

// Same course as submitData, with one more step: the worker just collects the values, and they are
// stored on the main queue.
void CustomMarket_OptionsListTableViewController::downLoadData()
{
    const auto local = CustomMarket_SettingsSync::localSettings();
    if (!local) {
        showResult(QStringLiteral("Fail to sync to local"));
        return;
    }
    showActivityIndicatorView();
    QPointer<CustomMarket_OptionsListTableViewController> self(this);
    DispatchQueue::global().async([self, local = *local] {
        // Shared between the worker, which fills it, and the posted closure, which reads it. The
        // post comes after the download has returned, so the two do not touch it at the same time.
        auto received = std::make_shared<CustomMarket_SettingsSync::Received>();
        const QString message = CustomMarket_SettingsSync::download(local, *received);
        MainQueue::post([self, message, local, received] {
            if (self) self->hideActivityIndicatorView();
            // Does not depend on the list still being open. It comes before the message, so the
            // new settings are in place when the trader reads the result.
            CustomMarket_SettingsSync::apply(local, *received);
            showResult(message);
        });
    });
}

void CustomMarket_OptionsListTableViewController::openAppStore()
{
    const QString address = CustomMarket_MemoryData::GetInstance()->trackViewURL();
    AppLifecycle::openWebAddress(address);
}

void CustomMarket_OptionsListTableViewController::showActivityIndicatorView()
{
    // Made at the first sync and reused afterwards.
    if (!spinner_) spinner_ = new CustomMarket_BlueSpinner(this);
    spinner_->start();
}

void CustomMarket_OptionsListTableViewController::hideActivityIndicatorView()
{
    if (spinner_) spinner_->stop();
}

} // namespace qorv
