#include "YR_TradeManager/Controller/MainPage/TradeManager_MyDirectVC.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_SystemTools.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Style.h"
#include "platform/ui/EmptyState.h"
#include "platform/ui/View.h"

#include <QUrl>

namespace qorv {

namespace {
QString orDashes(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("--") : text;
}
} // namespace

TradeManager_MyDirectCell::TradeManager_MyDirectCell(QWidget* parent)
    : TableViewCell(QString::fromLatin1(kReuseIdentifier), parent), traderIDLabel(new Label(this)), nameLabel(new Label(this))
{
    setSelectionStyle(SelectionStyle::None);
    traderIDLabel->setLabelFont(Fonts::system(15));
    nameLabel->setLabelFont(Fonts::system(15));
    nameLabel->setAlignment(Qt::AlignRight);
}

void TradeManager_MyDirectCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int half = width() / 2;
    traderIDLabel->setGeometry(15, 0, half - 15, height());
    nameLabel->setGeometry(half, 0, width() - half - 15, height());
}

TradeManager_MyDirectVC::TradeManager_MyDirectVC(QWidget* parent) : TradeManagerBaseVC(parent) {}

QString TradeManager_MyDirectVC::reportServletAddress(const QString& entranceTradeServerURL)
{
    // An entrance address without a port reaches the scheme's own port.
    const QUrl entrance(entranceTradeServerURL);
    QUrl servlet;
    servlet.setScheme(entrance.scheme());
    servlet.setHost(entrance.host());
    servlet.setPort(entrance.port());
    servlet.setPath(QStringLiteral("/report-frontend/mobileHttpServlet"));
    return servlet.toString();
}

void TradeManager_MyDirectVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    mainTableView = new TableView(this);
    directClients.clear();
    currentPage = 1;
    QPointer<TradeManager_MyDirectVC> self(this);
    mainTableView->setRefreshHeader([self] {
        if (!self) return;
        self->currentPage = 1;
        self->queryDirectClients();
    });
    mainTableView->setRefreshFooter([self] {
        if (!self) return;
        self->currentPage += 1;
        self->queryDirectClients();
    });
    setNavigationItemTitle(tradeManagerText("TradeManager_myDirect"));
    View::setBackgroundColor(this, Colors::rgb(248, 247, 247));
    mainTableView->setBackgroundColor(Colors::rgb(248, 247, 247));
    mainTableView->setDataSource(this);
    mainTableView->setTableFooterView(new QWidget);
    mainTableView->setGeometry(rect());

    headerView = new QWidget(this);
    headerView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The list's "nothing here" is this screen's own picture, not the kit's band.
    emptystate::mark(headerView);
    emptyLabel_ = new Label(tradeManagerText("TradeManager_no_data"), headerView);
    emptyLabel_->setAlignment(Qt::AlignHCenter);
    emptyLabel_->setTextColor(Colors::darkGray());
    emptyImage_ = new ImageView(Bundle(TradeManagerCommunicate::bundleName()).image(QStringLiteral("noResult.png")), headerView);
    layoutEmptyState();
    headerView->hide();

    queryDirectClients();
}

void TradeManager_MyDirectVC::queryDirectClients()
{
    showActivityIndicatorView();
    const auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
    auto request = std::make_shared<TradeManager_DirectClientQueryRequestVO>();
    if (current) {
        request->userID = current->traderID;
        request->sessionID = current->sessionID;
    }
    request->currentPage = QString::number(currentPage);
    request->pageCount = QString::number(TradeManager_DirectClientQueryRequestVO::kPageSize);
    transport_ = std::make_unique<HttpTrade>(reportServletAddress(current ? current->entranceTradeServerURL : QString()));
    // The GUI thread never waits on the network: the page shows its indicator meanwhile.
    querying_ = true;
    transport_->sendAsynchronousRequestVO(request, ResponseDelegate(this));
}

void TradeManager_MyDirectVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO)
{
    auto reply = std::dynamic_pointer_cast<TradeManager_DirectClientQueryResponseVO>(responseVO);
    if (reply) {
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        if (code < 0) {
            TradeManager_SystemTools::processErrorResponse(reply.get(), code, reply->result->retMessage);
            // The page was not had: the next load-more asks for it again.
            if (currentPage > 1) --currentPage;
        } else {
            const auto page = reply->resultList ? reply->resultList->directClientArray
                                                : QList<std::shared_ptr<TradeManager_DirectClientQueryInfo>>{};
            if (currentPage == 1) {
                directClients = page;
            } else if (!page.isEmpty()) {
                directClients.append(page);
            } else {
                --currentPage;
                ProgressHUD::showText(this, tradeManagerText("noMoreData"));
            }
            mainTableView->reloadData();
        }
    }
    finishQuery();
}

void TradeManager_MyDirectVC::didFailWithError(const QorvError& error)
{
    const QString text = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(metaObject()->className()), text);
    TradeManager_SystemTools::processNSError(&error, text);
    if (currentPage > 1) --currentPage;
    finishQuery();
}

void TradeManager_MyDirectVC::finishQuery()
{
    querying_ = false;
    hideActivityIndicatorView();
    if (mainTableView->refreshHeader()) mainTableView->refreshHeader()->endRefreshing();
    if (mainTableView->refreshFooter()) mainTableView->refreshFooter()->endRefreshing();
    headerView->setVisible(directClients.isEmpty());
    if (directClients.isEmpty()) headerView->raise();
}

QWidget* TradeManager_MyDirectVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TradeManager_MyDirectCell*>(table->dequeueReusableCell(QString::fromLatin1(TradeManager_MyDirectCell::kReuseIdentifier)));
    if (!cell) cell = new TradeManager_MyDirectCell;
    const auto& client = directClients.at(indexPath.section);
    cell->traderIDLabel->setText(orDashes(client ? client->traderID : QString()));
    cell->nameLabel->setText(orDashes(client ? client->name : QString()));
    return cell;
}

void TradeManager_MyDirectVC::layoutEmptyState()
{
    if (!headerView) return;
    const int w = width();
    const int h = height();
    headerView->setGeometry(rect());
    emptyLabel_->setGeometry(0, h / 2 - 34, w, 44);
    emptyImage_->setGeometry(w / 2 - 40, h / 2 - 75 - 34, 80, 75);
}

void TradeManager_MyDirectVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    if (mainTableView) mainTableView->setGeometry(rect());
    layoutEmptyState();
}

} // namespace qorv
