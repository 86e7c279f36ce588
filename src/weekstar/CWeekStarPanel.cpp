#include "weekstar/CWeekStarPanel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <algorithm>
#include <string>

#include "common/HostFiles.h"
#include "common/LogCodes.h"
#include "common/TextTemplate.h"
#include "log/Log.h"
#include "sdk/HostSdk.h"
#include "ui_WeekStartPanel.h"
#include "weekstar/WeekStarIcons.h"
#include "weekstar/WeekStarTexts.h"

namespace {

// `path` with the extension of its file name replaced by `extension` (".png"); a
// file name without one gets it appended. A dot in a folder name is not an extension.
QString WithExtension(const QString& path, const QString& extension)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return (dot > separator ? path.left(dot) : path) + extension;
}

} // namespace

CWeekStarPanel::CWeekStarPanel(QWidget* parent) : QWidget(parent), m_pUi(new Ui::WeekStartPanel)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::PointingHandCursor);
    m_pMovieBg = new QMovie(this);
    weekstaricons::RegisterAccessible();
    setAccessibleName(weekstartext::PanelName());

    m_arrIcons.fill(nullptr);
    m_nIconCount = 0;
    InitPluginIcons();
    InitPluginDlgs();
    // The height follows the configured plug-ins, also those without an icon.
    if (!m_vecPlugins.empty())
        resize(kIconSide, kIconSide * static_cast<int>(m_vecPlugins.size()));
    if (parent)
        parent->installEventFilter(this);
}

CWeekStarPanel::~CWeekStarPanel()
{
    delete m_pUi;
}

void CWeekStarPanel::OnTimeout() {}

void CWeekStarPanel::StopMovie() {}

void CWeekStarPanel::StartMovie() {}

void CWeekStarPanel::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
}

void CWeekStarPanel::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
}

void CWeekStarPanel::InitPluginIcons()
{
    m_mapIndexToPlugin.clear();
    {
        // A missing account component counts as a restricted account.
        auto account = com::Find<IMyContantInfo>();
        if (!account || account->IsRestrictedAccount())
            return;
    }
    if (auto config = com::Find<IClientConfig>())
        config->GetPluginList(m_vecPlugins);
    com::IApplication* app = com::GetApp();
    if (!app)
        return;
    const QString iconDir = app->GetInstallDir() + QStringLiteral("\\") + QStringLiteral("\\plugins\\");
    for (const PluginInfo& plugin : m_vecPlugins) {
        if (m_nIconCount >= kMaxIcons)
            break;
        // The id is a byte: written as a number, never as a character.
        const int pluginId = plugin.pluginId;
        QString path =
            commonui::FillTemplate(QStringLiteral("%1\\%2.png"), {iconDir, QString::number(pluginId)});
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QPixmap pixmap = commonui::LoadHostPixmap(path);
        if (!pixmap.isNull())
            _AddIcon(pixmap, pluginId, plugin.name);
    }
}

void CWeekStarPanel::_AddIcon(const QPixmap& pixmap, int pluginId, const std::string& name)
{
    auto* label = new QLabel(this);
    label->setPixmap(pixmap);
    weekstaricons::SetUpIcon(*label, pluginId, name);
    label->installEventFilter(this);
    m_pUi->verticalLayout->addWidget(label);
    m_arrIcons[m_nIconCount] = label;
    m_mapIndexToPlugin.insert(m_nIconCount, pluginId);
    ++m_nIconCount;
}

void CWeekStarPanel::InitPluginDlgs()
{
    if (auto room = com::Find<IRoomMainWndView>())
        room->PreparePluginDlgs();
}

bool CWeekStarPanel::_LoadBgPix()
{
    auto props = com::Find<IPropData>();
    if (!props)
        return false;
    const GiftInfoPtr picture = props->GetGiftInfo(specialgift::kWeekStarBackground);
    if (!picture)
        return false;
    const QString picturePath = WithExtension(picture->imagePath, QStringLiteral(".png"));
    const GiftInfoPtr animation = props->GetGiftInfo(specialgift::kWeekStarAnimation);
    if (!animation)
        return false;
    const QString animationPath = WithExtension(animation->imagePath, QStringLiteral(".gif"));

    // Wide text through "%ls", the one spelling every C library reads as a wide string
    // in a wide format; the path then needs no conversion through the C locale.
    const std::wstring loggedPath = picturePath.toStdWString();
    if (!m_pixBg.load(picturePath)) {
        LogWrite(commonui::kLogCode, commonui::kHostFileLogTag, L"weekstar %ls pix faild",
                 loggedPath.c_str());
        return false;
    }
    m_pMovieBg->setFileName(animationPath);
    LogWrite(commonui::kLogCode, commonui::kHostFileLogTag, L"weekstar %ls pix suc", loggedPath.c_str());
    return true;
}

void CWeekStarPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_ptPressGlobal = event->globalPos();
        m_ptPressTopLeft = frameGeometry().topLeft();
    }
    event->accept();
}

void CWeekStarPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        move(_ClampToParent(m_ptPressTopLeft + (event->globalPos() - m_ptPressGlobal)));
    event->accept();
}

// The panel moves in its parent's coordinates, so the bounds are the parent's own
// rectangle (its geometry() would be in the grandparent's or the screen's).
QPoint CWeekStarPanel::_ClampToParent(QPoint topLeft) const
{
    topLeft.setX(std::max(topLeft.x(), 0));
    topLeft.setY(std::max(topLeft.y(), 0));
    const QWidget* parent = parentWidget();
    if (!parent)
        return topLeft;
    const QRect bounds = parent->rect();
    const QSize frame = frameGeometry().size();
    if (topLeft.x() + frame.width() > bounds.right())
        topLeft.setX(bounds.right() - frame.width());
    if (topLeft.y() + frame.height() + kBottomMargin > bounds.bottom())
        topLeft.setY(bounds.bottom() - kBottomMargin - frame.height());
    return topLeft;
}

void CWeekStarPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The drag ends with the button, whether or not a room window is there to ask.
    m_bDragging = false;
    auto room = com::Find<IRoomMainWndView>();
    if (!room)
        return;
    for (int i = 0; i < m_nIconCount; ++i) {
        if (m_arrIcons[i] && m_arrIcons[i]->geometry().contains(event->pos()))
            room->OpenPlugin(m_mapIndexToPlugin.value(i), 0, 0);
    }
}

bool CWeekStarPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (weekstaricons::HandleIconKey(watched, event))
        return true;
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const QWidget* parent = parentWidget();
        move(parent->width() - width(), parent->height() - height());
    }
    return QWidget::eventFilter(watched, event);
}
