/*
 * Carries a query from request to cards: the reply passes through the subclass's takeReply into
 * the list, then heldRows goes to finishQuery, which sets the no-data view and ends the pull.
 */
#include "IssueSaleTemplate/IssueSale_CardQueryList.h"

#include "IssueSaleTemplate/IssueSale_FeatureSender.h"

namespace qorv {

IssueSale_CardQueryVC::IssueSale_CardQueryVC(IssueSaleProfile profile, Spec spec, QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent),
      requestRole_(std::move(spec.requestRole)),
      titleKey_(std::move(spec.titleKey)),
      requeryNotifications_(std::move(spec.requeryNotifications)),
      list_(std::make_unique<ExpandableCardList>(tableView(), std::move(spec.cards)))
{
}

IssueSale_CardQueryVC::~IssueSale_CardQueryVC()
{
    // list_ is destroyed before the base destructor runs, so the data source is cleared while
    // list_ still exists.
    tableView()->setDataSource(nullptr);
}

void IssueSale_CardQueryVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    if (!titleKey_.isEmpty()) setLogoTitle(text(titleKey_));
    for (const QString& name : requeryNotifications_)
        if (!name.isEmpty()) requeryOn(name);
}

void IssueSale_CardQueryVC::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = requestRole_;
    call.screen = this;
    IssueSale_FeatureSender::send(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<ResponseVO>& reply) {
            list_->setRows(takeReply(reply));
            // Counted after takeReply, which keeps the new records; the second callback leaves the
            // cards as they were.
            finishQuery(heldRows());
        },
        [this] { finishQuery(heldRows()); });
}

} // namespace qorv
