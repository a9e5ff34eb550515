#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"
#ifdef REAL_SCREEN
#include "RealScreen.h"
#include <algorithm>
#include <optional>
#include <string_view>
#endif
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Outside a scripted test no real dialog may open: it would wait for a user who never comes.
class NoUserInteraction : public ui::Interaction {
public:
    ui::Answer message(QWidget*, const QString& text, const QString& caption, ui::Icon, ui::Buttons) override
    {
        ADD_FAILURE() << "unexpected message box: " << caption.toStdString() << ": " << text.toStdString();
        return ui::Answer::Cancel;
    }
    int runModal(QDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog " << dialog->metaObject()->className();
        return QDialog::Rejected;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return unexpected("open"); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return unexpected("save"); }
    bool shellOpen(const QUrl& target) override
    {
        ADD_FAILURE() << "unexpected shell open of " << target.toString().toStdString();
        return false;
    }

private:
    QString unexpected(const char* kind)
    {
        ADD_FAILURE() << "unexpected " << kind << " file dialog";
        return {};
    }
};

// A test leaves nothing behind: an entry that appears in the temp folder while a test runs
// fails that test.
class TempFolderGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = entries(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QStringList left = entries();
        for (const QString& e : before_)
            left.removeOne(e);
        if (!left.isEmpty())
            ADD_FAILURE() << "the test left in the temp folder: " << left.join(QStringLiteral(", ")).toStdString();
    }

private:
    static QStringList entries()
    {
        return QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QStringList before_;
};

// A critical message is a fault of the program (an exception that escaped its handler into
// the event loop reports itself so): it fails the test that caused it.
QtMessageHandler toolkitHandler = nullptr;
void failOnCritical(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        ADD_FAILURE() << "critical message: " << text.toStdString();
    toolkitHandler(type, context, text);
}

}

int main(int argc, char** argv)
{
    toolkitHandler = qInstallMessageHandler(failOnCritical);
#ifdef REAL_SCREEN
    // Started before the application connects to it, ended after the application is gone;
    // not for a mere listing of the tests.
    const bool listing = std::any_of(argv, argv + argc, [](const char* a) { return std::string_view(a) == "--gtest_list_tests"; });
    std::optional<RealScreen> screen;
    if (!listing)
        screen.emplace();
    if (screen && screen->up()) {
        qputenv("DISPLAY", screen->display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Each test program has a temp folder of its own, so that what another program running
    // beside it writes there is never taken for this one's; it goes when the program ends.
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/torvane-test-XXXXXX"));
    // Open to every user as the system's is: some tests write there as another user.
    if (!temp.isValid() || chmod(QFile::encodeName(temp.path()).constData(), 01777) != 0)
        return 2;
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    ui::Application app(argc, argv);
    NoUserInteraction noUser;
    ui::setInteraction(&noUser);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TempFolderGuard);
    const int result = RUN_ALL_TESTS();
    ui::setInteraction(nullptr);
    return result;
}
