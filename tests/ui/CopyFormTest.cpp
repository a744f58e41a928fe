#include "CopyForm.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include "QtTestSupport.h"
#include "QtUi.h"
#include "core/App.h"
#include "core/Clock.h"
#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "operations/CopyCommands.h"
#include "support/TestMachine.h"

namespace {

using namespace tarvex;

// A copy of a large file through the real operation window: Cancel is pressed in the
// window while the engine runs, the question is answered Yes, and nothing half-written
// stays behind.
TEST(CopyFormTest, CancelDuringACopyStopsItWithinABlock) {
    test::QtApplication();
    test::TestMachine machine;
    QtUi ui;
    ManualClock clock;
    App app(ui, clock);
    ReadDrives(app);
    CreateBufferRings(app);
    app.settings.CopyChunkSize = 2048;
    machine.WriteFile("C:\\src\\big.bin", std::string(8 << 20, 'q'));
    machine.MakeDir("D:\\dst");
    ActivateSide(app, 1);
    ReadDirectory(app, "D:\\dst");
    ActivateSide(app, 0);
    ReadDirectory(app, "C:\\src");
    for (DirEntry& entry : app.Sides[0].Entries)
        entry.Selected = entry.Name == "big.bin";
    CountSelection(app.Sides[0]);

    bool cancelPressed = false;
    QString caption;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // "cancel the operation ?" gets Yes; "View results ?" gets Cancel.
            if (box->button(QMessageBox::Yes))
                box->button(QMessageBox::Yes)->click();
            else if (box->button(QMessageBox::Cancel))
                box->button(QMessageBox::Cancel)->click();
            else
                box->button(QMessageBox::Ok)->click();
            return;
        }
        CopyForm* form = ui.operationForm();
        if (form && form->isVisible() && !cancelPressed) {
            caption = form->windowTitle();
            auto* cancel = test::Child<QPushButton>(*form, "CommandCopyCancel");
            EXPECT_EQ(cancel->toolTip(), "Cancel operation");
            cancelPressed = true;
            // Queued: the question opens its own loop, in which this timer must fire again.
            QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
        }
    });
    driver.start(1);
    CopyCommand(app, CopyKind::Copy);
    driver.stop();

    EXPECT_TRUE(cancelPressed);
    EXPECT_EQ(caption, "Copy");
    EXPECT_FALSE(machine.Exists("D:\\dst\\big.bin"));
    ASSERT_EQ(app.operation.OperationList.size(), 1u);
    EXPECT_EQ(app.operation.OperationList[0].Status, 2);
    EXPECT_EQ(ui.operationForm(), nullptr);
}

} // namespace
