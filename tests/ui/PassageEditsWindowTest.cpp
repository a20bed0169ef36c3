// The passage edits in the real window, as a new user runs them: menus,
// frmTrackSel, the copy dialogs and frmBalance driven by real key events,
// then Undo putting every file back.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

#include "DialogTyping.h"
#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "commands/Session.h"
#include "model/Piece.h"
#include "storage/TrackFile.h"
#include "support/RunCli.h"
#include "support/ScratchDirectory.h"
#include "ui/MainWindow.h"
#include "ui/TrackColumn.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;
using sorvanta::testing::ModalScript;
using namespace sorvanta::testing::typing;

// DEMO with two bars of quarters on track 2 and of halves on track 3.
class PassageEditsWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        pieceDirectory = fileDirectory / "DEMO.PCR";
        fs::create_directories(pieceDirectory);
        const char* names[] = {"C", "E", "G", "B"};
        std::string quarters, halves;
        for (int i = 0; i < 8; ++i) {
            quarters += FormatTrackRecord({names[i % 4], "4", "q", "0", "64", std::to_string(i / 4 + 1)});
        }
        for (int i = 0; i < 4; ++i) {
            halves += FormatTrackRecord({names[i % 4], "3", "h", "0", "64", std::to_string(i / 2 + 1)});
        }
        const std::string end = FormatTrackRecord({"END", "", "", "", "", ""});
        sorvanta::testing::WriteBytes(pieceDirectory / "DEMO02", quarters + end);
        sorvanta::testing::WriteBytes(pieceDirectory / "DEMO03", halves + end);
        const auto made = sorvanta::testing::RunCli({"recalc", pieceDirectory.string()});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        OpenDemo();
    }

    void OpenDemo()
    {
        ModalScript script;
        script.Then<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectFile(QString::fromStdString((pieceDirectory / "DEMO.PCR").string()));
            static_cast<QDialog&>(dialog).accept();
        });
        program.Window().MenuAction("mnuFilOpen")->trigger();
    }

    std::map<std::string, std::string> TrackFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(pieceDirectory)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name != "DEMO.PCR") {
                files[name] = sorvanta::testing::FileBytes(entry.path());
            }
        }
        return files;
    }

    std::vector<TrackRecord> Items(int track) const
    {
        std::vector<TrackRecord> records;
        EXPECT_TRUE(ReadTrackFile(pieceDirectory / ("DEMO0" + std::to_string(track)), records).Ok());
        while (!records.empty() && records.back().noteName != "END") {
            records.pop_back();
        }
        if (!records.empty()) {
            records.pop_back();
        }
        return records;
    }

    // Vertical Copy of bars 1-2 of track 2 onto the tracks given.
    void VerticalCopy(std::vector<const char*> boxesToClick, int pitchSteps)
    {
        ModalScript script;
        script.Then<QInputDialog>([](QInputDialog& box) {
            EXPECT_EQ(box.labelText(), "Enter track to copy from (then select tracks to copy to)");
            box.setTextValue("2");
            box.accept();
        });
        script.Then<QDialog>([boxesToClick](QDialog& tracks) {
            for (const char* box : boxesToClick)
                Click(Child<QCheckBox>(tracks, box));
            Click(Child<QPushButton>(tracks, "btnSelTrkOK"));
            // frmTrackSel is hidden, not destroyed: the next showing is a new step.
            tracks.setProperty("scripted", false);
        });
        script.Then<QDialog>([pitchSteps](QDialog& dialog) {
            WaitActive(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Vertical Copy by Bar");
            EXPECT_EQ(Child<QLineEdit>(dialog, "txtTitle").text(), "DEMO");
            EXPECT_TRUE(Child<QRadioButton>(dialog, "optAdd").isChecked());
            TypeInto(dialog, "txtFromBar", "1");
            Key(dialog, Qt::Key_Return);
            EXPECT_EQ(dialog.focusWidget()->objectName(), "txtToBar") << "Enter moves on";
            Type(dialog, "2");
            auto& pitch = Child<QComboBox>(dialog, "cboPitch");
            pitch.setFocus();
            for (int i = 0; i < pitchSteps; ++i)
                Key(dialog, Qt::Key_Down);
            PressOk(dialog);
        });
        program.Window().MenuAction("mnuEdtVertical")->trigger();
    }

    fs::path pieceDirectory;
};

TEST_F(PassageEditsWindowTest, CopiesAndBalanceAsANewUserRunsThemAndUndoPutsEverythingBack)
{
    const auto before = TrackFiles();
    program.Window().activateWindow();

    // Bars 1-2 of track 2 up a perfect 5th to the end of track 3.
    VerticalCopy({"chkTrack(3)"}, 7);
    auto track3 = Items(3);
    ASSERT_EQ(track3.size(), 12u);
    EXPECT_EQ(track3[4], (TrackRecord{"G", "4", "q", "0", "64", "1"}));
    EXPECT_EQ(track3[7], (TrackRecord{"F#", "5", "q", "0", "64", "1"}));
    EXPECT_EQ(program.CurrentSession().piece.Item(3, 5).key, 67);

    // The same bars to tracks 4 and 5 (the box of track 3 is still ticked).
    VerticalCopy({"chkTrack(3)", "chkTrack(4)", "chkTrack(5)"}, 0);
    EXPECT_EQ(Items(4).size(), 8u);
    EXPECT_EQ(Items(5), Items(2));

    // F8 on the entry screen: three items of track 2 after the end of track 3.
    program.Window().MenuAction("mnuEdtNotes")->trigger();
    QWidget& main = program.Window();
    ASSERT_EQ(main.focusWidget()->objectName(), "txtTempo");
    Key(main, Qt::Key_Return);
    Type(main, "3");
    Key(main, Qt::Key_Return);
    Key(main, Qt::Key_Return);
    ASSERT_EQ(main.focusWidget()->objectName(), "txtBar");
    {
        ModalScript script;
        script.Then<QDialog>([](QDialog& dialog) {
            WaitActive(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Copy by Item");
            EXPECT_TRUE(Child<QRadioButton>(dialog, "optAdd").isChecked()) << "past the last item";
            EXPECT_FALSE(Child<QLineEdit>(dialog, "txtOffset").isEnabled());
            auto& track = Child<QLineEdit>(dialog, "txtFromTrack");
            track.setFocus();
            Type(dialog, "2");
            Key(dialog, Qt::Key_Return);
            Type(dialog, "6");
            Key(dialog, Qt::Key_Return);
            Type(dialog, "3");
            Key(dialog, Qt::Key_Return);
            ASSERT_EQ(dialog.focusWidget()->objectName(), "chkBarNos");
            Key(dialog, Qt::Key_Space);
            auto& offset = Child<QLineEdit>(dialog, "txtOffset");
            EXPECT_EQ(dialog.focusWidget(), &offset) << "ticking Copy Bar Numbers moves on to its offset";
            EXPECT_EQ(offset.text(), "0");
            Type(dialog, "10");
            PressOk(dialog);
        });
        Key(main, Qt::Key_F8);
    }
    track3 = Items(3);
    ASSERT_EQ(track3.size(), 15u);
    EXPECT_EQ(track3[12], (TrackRecord{"E", "4", "q", "0", "64", "12"})) << "bar 2 of track 2 plus the offset";
    EXPECT_EQ(Child<QLineEdit>(program.Window(), "txtItem").text(), "16");
    Key(main, Qt::Key_Escape);

    // Balance Tracks over bar 2.
    {
        ModalScript script;
        script.Then<QDialog>([](QDialog& dialog) {
            WaitActive(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Balance Tracks");
            EXPECT_EQ(dialog.focusWidget()->objectName(), "txtFrom");
            Type(dialog, "2");
            Key(dialog, Qt::Key_Return);
            Type(dialog, "2");
            PressOk(dialog);
        });
        program.Window().MenuAction("mnuPlyBalance")->trigger();
    }
    TrackColumn& column = program.Window().Tracks();
    EXPECT_EQ(column.Value(2), "1920");
    // Track 3 now numbers its bars 1 2 1 2 1: the first bar 2 is measured.
    EXPECT_EQ(column.Value(3), "1920");
    EXPECT_EQ(column.Value(4), "1920");

    // Save and reopen keep the copies; Undo three times puts every file back.
    program.Window().MenuAction("mnuFilSave")->trigger();
    OpenDemo();
    EXPECT_EQ(program.CurrentSession().piece.itemCount[3], 15);
    EXPECT_EQ(program.CurrentSession().piece.itemCount[5], 8);
    for (int i = 0; i < 3; ++i)
        program.Window().MenuAction("mnuEdtUndo")->trigger();
    EXPECT_EQ(TrackFiles(), before);
    EXPECT_EQ(program.CurrentSession().piece.itemCount[3], 4);
}

}  // namespace
}  // namespace sorvanta::ui
