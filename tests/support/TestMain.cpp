#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"
#include <QDialog>
#include <gtest/gtest.h>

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

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    NoUserInteraction noUser;
    ui::setInteraction(&noUser);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    ui::setInteraction(nullptr);
    return result;
}
