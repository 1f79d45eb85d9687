/*
 * Keeps two lists of breed ID strings while the user taps: the breeds hidden now, and those whose
 * state differs from when the screen loaded. The breeds have to be set before the view loads,
 * because loading filters the stored hidden IDs by them and builds the buttons. A tap updates both
 * lists and rebuilds the grid; storing waits until the screen has disappeared.
 */
#include "Quotation/Controller/Quotation_SelectDisplayBreedVC.h"

#include "Quotation/Controller/Quotation_BreedMultiQuoteVC.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/MainQueue.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace qorv {

namespace {
constexpr int kInset = 15;
constexpr int kItemHeight = 33;
constexpr int kColumns = 3;
} // namespace

Quotation_SelectDisplayBreedVC::Quotation_SelectDisplayBreedVC(QWidget* parent) : Quotation_BaseVC(parent)
{
    setObjectName(QStringLiteral("Quotation_SelectDisplayBreedVC"));
}

void Quotation_SelectDisplayBreedVC::viewDidLoad()
{
    Quotation_BaseVC::viewDidLoad();
    setLogoTitle(QStringLiteral("品种选择"));
    changedArray_.clear();
    displayBreed_.clear();
    const QStringList stored = Quotation_BreedTabs::hiddenBreedIDs();
    for (const auto& breed : std::as_const(breedInfoArray_))
        if (stored.contains(QString::number(breed.breedID))) displayBreed_.append(QString::number(breed.breedID));
    reloadGrid();
}

// With stored 3, 7, 9, breeds 7 and 8 offered and 8 hidden here, the result is 3, 9, 8: 7 is
// offered but no longer hidden, so it drops out. An ID found twice is kept once.
QStringList Quotation_SelectDisplayBreedVC::hiddenToStore(const QStringList& stored,
                                                          const QList<Quotation_BreedInfo>& offered,
                                                          const QStringList& hiddenHere)
{
    QStringList out;
    for (const QString& id : stored) {
        const bool onScreen = std::any_of(offered.cbegin(), offered.cend(),
                                          [&](const Quotation_BreedInfo& b) { return QString::number(b.breedID) == id; });
        if (!onScreen && !out.contains(id)) out.append(id);
    }
    for (const QString& id : hiddenHere)
        if (!out.contains(id)) out.append(id);
    return out;
}

void Quotation_SelectDisplayBreedVC::toggleBreedAt(int index)
{
    if (index < 0 || index >= breedInfoArray_.size()) return;
    const QString id = QString::number(breedInfoArray_.at(index).breedID);
    // The same flip runs on both lists, so a second tap on a breed removes it from changedArray_
    // again and the two taps count as no change.
    for (QStringList* list : {&displayBreed_, &changedArray_})
        if (!list->removeOne(id)) list->append(id);
    reloadGrid();
}

void Quotation_SelectDisplayBreedVC::viewDidDisappear(bool animated)
{
    Quotation_BaseVC::viewDidDisappear(animated);
    // Stored before the callback runs, so tabs rebuilt in it can read the new list.
    Quotation_NSUserDefaultsTools::setDisplayBreed(
        hiddenToStore(Quotation_BreedTabs::hiddenBreedIDs(), breedInfoArray_, displayBreed_));
    if (!changedArray_.isEmpty() && changed_) changed_();
}

void Quotation_SelectDisplayBreedVC::reloadGrid()
{
    qDeleteAll(buttons_);
    buttons_.clear();
    const QColor nav = Quotation_MemoryData::getInstance()->navigationColor.isValid()
                           ? Quotation_MemoryData::getInstance()->navigationColor
                           : QColor(209, 65, 57);
    for (int i = 0; i < breedInfoArray_.size(); ++i) {
        const bool hidden = displayBreed_.contains(QString::number(breedInfoArray_.at(i).breedID));
        // A hidden breed is drawn light with its marker; a shown one in the bar's colour.
        auto* item = new Button(breedInfoArray_.at(i).breedName + (hidden ? QStringLiteral(" ✓") : QString()), this);
        item->setBackgroundColor(hidden ? QColor(Qt::white) : nav);
        item->setTitleColor(hidden ? nav : QColor(Qt::white));
        item->setSelected(hidden);
        // Deferred: the toggle rebuilds the grid, the tapped button with it.
        connect(item, &QAbstractButton::clicked, this, [this, i] { MainQueue::post(this, [this, i] { toggleBreedAt(i); }); });
        buttons_.append(item);
        // A child made after its parent is already visible stays hidden until it is shown.
        item->show();
    }
    // A null event means layout only; the base class is then left out.
    resizeEvent(nullptr);
}

void Quotation_SelectDisplayBreedVC::resizeEvent(QResizeEvent* event)
{
    if (event) Quotation_BaseVC::resizeEvent(event);
    // The 60 is four insets of 15. A width of 375 gives buttons 105 wide at x 15, 135 and 255,
    // with 15 left at the right.
    const int w = (width() - 60) / kColumns;
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_.at(i)->setGeometry(kInset + (i % kColumns) * (w + kInset), kInset + (i / kColumns) * (kItemHeight + kInset),
                                    w, kItemHeight);
}

} // namespace qorv
