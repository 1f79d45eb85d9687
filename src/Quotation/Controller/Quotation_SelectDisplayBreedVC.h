#pragma once
// "品种选择": the breeds of the breed container's current tree as a grid of toggles; each
// tap moves a breed in or out of the user's hidden breeds. Leaving stores the hidden list
// (keeping the hidden IDs of breeds not on this screen, such as another trade type's) and,
// when something changed in the end, tells the container to rebuild its tabs.
#include "Quotation/Controller/Quotation_BaseVC.h"
#include "Quotation/Quotation_DataModel.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace qorv {

class Button;

class Quotation_SelectDisplayBreedVC : public Quotation_BaseVC {
    Q_OBJECT
public:
    explicit Quotation_SelectDisplayBreedVC(QWidget* parent = nullptr);

    void setBreedInfoArray(const QList<Quotation_BreedInfo>& breeds) { breedInfoArray_ = breeds; }
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // A tap on the breed at index.
    void toggleBreedAt(int index);
    // The hidden breeds of this screen, and those toggled an odd number of times.
    QStringList displayBreed() const { return displayBreed_; }
    QStringList changedArray() const { return changedArray_; }
    QList<Button*> breedButtons() const { return buttons_; }
    // What is stored on leaving: the stored IDs not offered here, then this screen's.
    static QStringList hiddenToStore(const QStringList& stored, const QList<Quotation_BreedInfo>& offered,
                                     const QStringList& hiddenHere);

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reloadGrid();

    QList<Quotation_BreedInfo> breedInfoArray_;
    std::function<void()> changed_;
    QStringList displayBreed_;
    QStringList changedArray_;
    QList<Button*> buttons_;
};

} // namespace qorv
