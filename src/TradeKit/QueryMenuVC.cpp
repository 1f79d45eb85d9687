/*
 * Maps a sectioned table onto one flat list of entries. The section sizes answer the table's
 * counts, and entryIndex turns a section and row into a list position, which both the cell titles
 * and the taps use. The sizes and the list are not checked against each other here, so each user
 * of the index tests it against the list's length.
 */
#include "TradeKit/QueryMenuVC.h"

#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QResizeEvent>

namespace qorv {

QueryMenuVC::QueryMenuVC(ModuleProfile module, Hooks hooks, QList<Entry> entries, QList<int> sections, QWidget* parent)
    : ModuleBaseVC(std::move(module), std::move(hooks), parent),
      entries_(std::move(entries)),
      sections_(std::move(sections)),
      table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("mainListTableView"));
}

QueryMenuVC::~QueryMenuVC()
{
    // The table is a child widget, deleted by the QWidget base only after entries_ and sections_
    // are gone, so it must not be left pointing at this object.
    table_->setDataSource(nullptr);
}

void QueryMenuVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    table_->setDataSource(this);
    table_->setRowHeight(44);
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());
    table_->reloadData();
}

void QueryMenuVC::resizeEvent(QResizeEvent* event)
{
    ModuleBaseVC::resizeEvent(event);
    table_->setGeometry(rect());
}

int QueryMenuVC::numberOfSectionsInTableView(TableView*)
{
    return static_cast<int>(sections_.size());
}

int QueryMenuVC::numberOfRowsInSection(TableView*, int section)
{
    // value() gives 0 for a section out of range, where at() would assert.
    return sections_.value(section);
}

int QueryMenuVC::entryIndex(const IndexPath& indexPath) const
{
    int index = indexPath.row;
    // With sections {3, 2}, section 1 row 1 gives 1 + 3 = 4, the fifth entry.
    for (int s = 0; s < indexPath.section && s < sections_.size(); ++s) index += sections_.at(s);
    return index;
}

QWidget* QueryMenuVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(QStringLiteral("queryListCell")));
    if (!cell) {
        cell = new TableViewCell(QStringLiteral("queryListCell"));
        cell->setShowsDisclosureIndicator(true);
    }
    const int entry = entryIndex(indexPath);
    // Sections that add up to more than the entries leave blank rows at the end.
    cell->textLabel()->setText(entry < entries_.size() ? text(entries_.at(entry).titleKey) : QString());
    return cell;
}

void QueryMenuVC::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    table->deselectRowAtIndexPath(indexPath);
    const int entry = entryIndex(indexPath);
    if (entry < 0 || entry >= entries_.size()) return;
    const Entry& screen = entries_.at(entry);
    if (!Storyboard::contains(screen.storyboard, screen.identifier)) return;
    ViewController* made = Storyboard::instantiate(screen.storyboard, screen.identifier);
    if (!made) return;
    // Without a navigation controller nothing takes the new screen, so it is deleted here.
    if (NavigationController* nav = navigationController()) nav->pushViewController(made, true);
    else made->deleteLater();
}

} // namespace qorv
