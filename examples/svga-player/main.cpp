// Full-screen SVGA animations, as a host plays them: the host takes the controller
// from the library's entry point, registers it as "ISvgaController" in the room scope
// and plays through it; the backpack plays an owned SVGA gift through the same
// registration. The controller starts the player service (QuivraService, installed
// with the library) and hands it each request through shared memory; the stand-in
// service writes every request it takes to a log, which this host reads back.
//
// Exit code 77 (skipped) when the player service is not installed.

#include "FakeHost.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace fakehost;

namespace {

constexpr int kSvgaGift = 1008;

// An owned gift whose animation is an SVGA file (kind 2).
class SvgaCatalogue : public Catalogue
{
public:
    QString svgaPath;
    FlashGiftPtr GetAnimatedGift(int id) override
    {
        if (id != kSvgaGift)
            return nullptr;
        FlashGiftPtr animation(new CFlashGift);
        animation->kind = 2;
        animation->svgaPath = svgaPath;
        return animation;
    }
};

// The requests the service reports having taken, in order.
QStringList Requests(const QString& log)
{
    QFile file(log);
    QStringList requests;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("request "))
                requests << QString::fromUtf8(line);
    return requests;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Checks check;
    // The controller looks for the service beside the application, then on the PATH.
    QString service =
        QStandardPaths::findExecutable(QStringLiteral("QuivraService"), {app.applicationDirPath()});
    if (service.isEmpty())
        service = QStandardPaths::findExecutable(QStringLiteral("QuivraService"));
    if (service.isEmpty()) {
        std::printf(
            "SKIPPED: the player service QuivraService is installed neither beside this program nor on "
            "the PATH\n");
        return 77;
    }
    // This run's own service and segment: a private copy under a name of its own (the
    // controller recognises a running service by its file name) and a key of its own,
    // so that it never meets a service someone else started. The stand-in reports into
    // our log and quits when we end.
    QTemporaryDir run;
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString ownService = run.filePath(QStringLiteral("QuivraService-example-") + pid);
    const QString log = run.filePath(QStringLiteral("service.log"));
    QFile::copy(service, ownService);
    qputenv("COMMONUI_SVGA_SERVICE", QFile::encodeName(ownService));
    qputenv("COMMONUI_SVGA_SEGMENT_KEY", "SvgaExample-" + pid.toUtf8());
    qputenv("COMMONUI_SVGA_SERVICE_LOG", QFile::encodeName(log));
    qputenv("COMMONUI_SVGA_SERVICE_OWNER_PID", pid.toUtf8());

    com::IComponent* component = nullptr;
    check(DllGetComponent(QStringLiteral("isvgacontroller"), &component) == E_NOINTERFACE && !component,
          "the entry point knows only the exact name \"ISvgaController\"");
    const HRESULT result = DllGetComponent(QStringLiteral("ISvgaController"), &component);
    base::scoped_refptr<com::IComponent> owner(component); // owns the new component from here on
    auto* controller = dynamic_cast<ISvgaController*>(owner.get());
    if (!check(result == S_OK && controller, "DllGetComponent hands out the SVGA controller"))
        return check.ExitCode();
    com::RegisterComponent<ISvgaController>(controller);

    const std::string rocket = run.filePath(QStringLiteral("rocket.svga")).toStdString();
    if (auto svga = com::Find<ISvgaController>()) {
        svga->Play(rocket, 960, 540);
        svga->Play(rocket, 100, 200, 7);
    }

    // The backpack asks the registered controller for the animation of an owned SVGA
    // gift, at the centre of the screen.
    auto* catalogue = new SvgaCatalogue;
    catalogue->AddGift(kSvgaGift, "跑车", "辆", 10000, 2);
    catalogue->svgaPath = run.filePath(QStringLiteral("car.svga"));
    com::RegisterComponent<IPropData>(catalogue);
    CPackageContainer backpack;
    PropInPackage car;
    car.propId = kSvgaGift;
    car.count = 1;
    backpack.UpdateGiftInPackage({car});
    const QPoint centre(QGuiApplication::primaryScreen()->geometry().width() / 2,
                        QGuiApplication::primaryScreen()->geometry().height() / 2);

    check(QTest::qWaitFor([&log] { return Requests(log).size() >= 3; }, 30000),
          "the service started by the controller takes three requests");
    const QStringList requests = Requests(log);
    const QString first = QStringLiteral("x=960 y=540 reserved=0");
    check(requests.value(0).contains(first) &&
              requests.value(0).endsWith(QStringLiteral("extra=0 path=") + QString::fromStdString(rocket)),
          "Play(rocket, 960, 540) reaches the service first");
    check(requests.value(1).contains(QStringLiteral("x=100 y=200")) &&
              requests.value(1).contains(QStringLiteral("extra=7")),
          "Play(rocket, 100, 200, 7) second, with its extra value");
    check(requests.value(2).contains(QStringLiteral("x=%1 y=%2").arg(centre.x()).arg(centre.y())) &&
              requests.value(2).endsWith(QStringLiteral("path=") + catalogue->svgaPath),
          "the backpack's SVGA gift plays at the screen centre through the registered controller");

    com::ResetRegistry();
    return check.ExitCode();
}
