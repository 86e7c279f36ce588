// A minimal host: registers a component, then asks the library about it.
#include <CommonUI/CommonUI.h>

#include <QApplication>
#include <cstdio>

namespace {
// Stub login manager that always reports 10001, the uin the checks below expect.
class Login : public IRoomLoginManager
{
public:
    unsigned GetLoginUin() override { return 10001; }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    com::RegisterComponent<IRoomLoginManager>(base::scoped_refptr<IRoomLoginManager>(new Login));
    // Each check must hold. 900000001 is 90000 ten-thousands plus 1, and the expected text drops
    // that remainder.
    const bool ok = UtilFunction::GetCurrentLoginUin() == 10001 && UtilFunction::IsCurrentLoginUin(10001) &&
                    UtilFunction::FormatBeans(900000001u) == QStringLiteral("90000万 豆") &&
                    CHtmlMsgTranslater::GetNickColor(NICK_COLOR_SELF) == QStringLiteral("03796A");
    com::ResetRegistry();
    std::printf("consumer: %s\n", ok ? "ok" : "FAILED");
    // A failed check makes the process exit with status 1.
    return ok ? 0 : 1;
}
