#include "TradeKit/ProfiledListScreen.h"

#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QPointer>
#include <atomic>

namespace qorv {

namespace {
const QString kCellIdentifier = QStringLiteral("ProfiledListCell");
} // namespace

ProfiledListScreen::ProfiledListScreen(ModuleProfile profile, Spec spec, QWidget* parent)
    : ViewController(parent),
      profile_(std::move(profile)),
      spec_(std::move(spec)),
      store_(SessionStore::forProfile(profile_)),
      table_(new TableView(this))
{
    setObjectName(profile_.className(spec_.role));
    table_->setDataSource(this);

    // Stores publish from polling threads: the observer runs there and only schedules a
    // reload. The guard is made here, on the GUI thread, so the writer's thread never
    // touches the screen; a burst of publishes costs one reload.
    QPointer<ProfiledListScreen> guard(this);
    auto pending = std::make_shared<std::atomic<bool>>(false);
    const SessionStore* own = store_.get();
    NotificationCenter::defaultCenter().addObserver(store_->changedNotificationName(), this,
        [guard, pending, own](const Notification& n) {
            const auto* from = n.objectAs<const SessionStore*>();
            if (!from || *from != own) return;   // a twin's store with the same prefix
            if (pending->exchange(true)) return;
            MainQueue::post([guard, pending] {
                pending->store(false);
                if (guard) guard->reload();
            });
        });
}

ProfiledListScreen::~ProfiledListScreen() = default;

void ProfiledListScreen::viewDidLoad()
{
    setBackgroundColor(Colors::white());
    setTitle(profile_.bundle().localizedString(spec_.titleKey));
    reload();
}

void ProfiledListScreen::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    table_->setGeometry(rect());
}

void ProfiledListScreen::reload()
{
    rows_ = spec_.rows ? spec_.rows(*store_) : Rows();
    table_->reloadData();
}

int ProfiledListScreen::numberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(rows_.size());
}

QWidget* ProfiledListScreen::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(kCellIdentifier));
    if (!cell) cell = new TableViewCell(kCellIdentifier);
    const auto& row = rows_.at(indexPath.row);
    cell->textLabel()->setText(row ? row->stringValue(spec_.textElement) : QString());
    cell->detailTextLabel()->setText(row ? row->stringValue(spec_.detailElement) : QString());
    return cell;
}

} // namespace qorv
