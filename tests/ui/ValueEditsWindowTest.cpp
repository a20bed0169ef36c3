// Edit Dynamics, Randomize a Passage, Revise Parameters and the two
// tempo-series commands in the real window, as a new user runs them: the
// Edit menu opened with its access keys, each dialog filled with real keys,
// OK running the edit; the window redrawing while an edit works.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

#include "DialogTyping.h"
#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "commands/Session.h"
#include "model/Piece.h"
#include "storage/TrackFile.h"
#include "support/RunCli.h"
#include "support/ScratchDirectory.h"
#include "ui/MainWindow.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;
using sorvanta::testing::ModalScript;
using namespace sorvanta::testing::typing;

// DEMO: track 1 a whole rest a bar, track 2 a melody of quarters (dynamics
// 64), eight bars.
class ValueEditsWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The piece is a directory named DEMO.PCR, and its header file inside carries the same
        // name.
        pieceDirectory = fileDirectory / "DEMO.PCR";
        fs::create_directories(pieceDirectory);
        const char* names[] = {"C", "D", "E", "F", "G", "A", "B", "C"};
        std::string rests, melody;
        for (int bar = 1; bar <= 8; ++bar) {
            rests += FormatTrackRecord({"R", "0", "w", "0", "0", std::to_string(bar)});
        }
        for (int i = 0; i < 32; ++i) {
            // Four quarters fill a bar, so i / 4 + 1 puts notes 0 to 3 in bar 1 and notes 28 to 31
            // in bar 8. The eight names repeat every two bars, all in octave 4.
            melody += FormatTrackRecord({names[i % 8], "4", "q", "0", "64", std::to_string(i / 4 + 1)});
        }
        const std::string end = FormatTrackRecord({"END", "", "", "", "", ""});
        sorvanta::testing::WriteBytes(pieceDirectory / "DEMO01", rests + end);
        sorvanta::testing::WriteBytes(pieceDirectory / "DEMO02", melody + end);
        // SetUp writes only the two track files. The header file DEMO.PCR that is opened below
        // comes from this run, so recalc has to succeed first.
        const auto made = sorvanta::testing::RunCli({"recalc", pieceDirectory.string()});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        ModalScript script;
        script.Then<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectFile(QString::fromStdString((pieceDirectory / "DEMO.PCR").string()));
            static_cast<QDialog&>(dialog).accept();
        });
        program.Window().MenuAction("mnuFilOpen")->trigger();
        ASSERT_TRUE(program.CurrentSession().fileOpenFlag);
    }

    // Alt+E, then the item's access key, as a user chooses from the Edit menu.
    void ChooseFromEditMenu(Qt::Key accessKey)
    {
        MainWindow& window = program.Window();
        window.activateWindow();
        // Qt delivers menu shortcuts to the active window only, so Alt+E sent earlier could be
        // lost.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        QMenu* edit = window.Menu("mnuEdit");
        ASSERT_TRUE(edit);
        if (!edit->menuAction()->isEnabled()) {
            // The entry screen is up (Open leaves it there): Esc leaves it.
            auto* field = window.EntryArea()->findChild<QLineEdit*>("txtTempo");
            ASSERT_TRUE(field);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Escape);
            ASSERT_TRUE(edit->menuAction()->isEnabled());
        }
        QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
        // The access key goes to the menu itself, which has to be showing to take it. Choosing an
        // item that opens a dialog blocks in the keyClick below, so callers set up their
        // ModalScript before calling this method.
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }));
        QTest::keyClick(edit, accessKey);
    }

    // frmTrackSel with track 2 alone ticked.
    static void TrackTwoOnly(QDialog& tracks)
    {
        // Boxes may come up already ticked from an earlier selection, so a box is clicked only if
        // its state is wrong. With 2 and 5 ticked, only 5 is clicked; with none ticked, only 2.
        for (int track = 1; track <= 16; ++track) {
            auto& box = Child<QCheckBox>(tracks, ("chkTrack(" + std::to_string(track) + ")").c_str());
            if (box.isChecked() != (track == 2))
                Click(box);
        }
        Click(Child<QPushButton>(tracks, "btnSelTrkOK"));
    }

    // Reads the items back from the track file on disk, not from the session, so the checks see
    // what an edit saved. The name is built for single-digit tracks: 2 gives DEMO02.
    std::vector<TrackRecord> Items(int track, const fs::path& directory) const
    {
        std::vector<TrackRecord> records;
        EXPECT_TRUE(ReadTrackFile(directory / ("DEMO0" + std::to_string(track)), records).Ok());
        // Items stop at the first END record, and whatever follows it is dropped too. If there is
        // no END, the erase covers an empty range and every record stays.
        const auto end = std::find_if(records.begin(), records.end(),
                                      [](const TrackRecord& r) { return r.noteName == "END"; });
        records.erase(end, records.end());
        return records;
    }
    std::vector<TrackRecord> Items(int track) const { return Items(track, pieceDirectory); }

    QString Status(int panel) { return program.Window().StatusText(panel); }

    fs::path pieceDirectory;
};

// The blocks run in order on one piece, and each starts from the files the one before left. The
// tempo series needs the quarter rests made by the prep step, and the last step undoes only the
// octave change.
TEST_F(ValueEditsWindowTest, TheFiveEditsFromTheEditMenuWithRealKeys)
{
    // A crescendo over bars 1-4 of the melody.
    {
        // The steps answer the dialogs in the order they appear: first the track selection, then
        // the edit's own dialog.
        ModalScript script;
        script.Then<QDialog>(TrackTwoOnly);
        script.Then<QDialog>([](QDialog& dialog) {
            WaitActive(dialog);
            EXPECT_EQ(dialog.objectName(), "frmDynamics");
            EXPECT_EQ(dialog.windowTitle(), "Edit Dynamics");
            TypeInto(dialog, "txtFrom", "1");
            Key(dialog, Qt::Key_Return);
            EXPECT_EQ(dialog.focusWidget()->objectName(), "txtTo") << "Enter moves on";
            // No box is named here. The digit goes to whichever box has the focus, which is txtTo
            // only because Enter moved there.
            Type(dialog, "4");
            TypeInto(dialog, "txtFromValue", "40");
            TypeInto(dialog, "txtToValue", "100");
            PressOk(dialog);
        });
        ChooseFromEditMenu(Qt::Key_D);
    }
    auto melody = Items(2);
    ASSERT_EQ(melody.size(), 32u);
    // Bars 1 to 4 hold 16 quarters, so going from 40 to 100 takes 15 steps of 4: note 0 gets 40,
    // note 1 gets 44 and note 15 gets 100.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(melody[static_cast<std::size_t>(k)].dynamics, std::to_string(40 + 4 * k)) << "note " << k;
    // Note 16 is the first of bar 5, just past the range, and keeps its 64.
    EXPECT_EQ(melody[16].dynamics, "64");
    // Items in the session count from 1, so item 16 is melody[15] in the file. This checks that
    // the piece in memory changed along with the file.
    EXPECT_EQ(program.CurrentSession().piece.Item(2, 16).value, 100);
    EXPECT_EQ(Status(2), "Select a menu item");

    // Rests for bars 5-8 of track 1, four to a bar of the kept defaults.
    {
        ModalScript script;
        script.Then<QDialog>([](QDialog& dialog) {
            WaitActive(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Series of Tempos Prep");
            EXPECT_EQ(dialog.focusWidget()->objectName(), "txtFromBar");
            EXPECT_EQ(Child<QLineEdit>(dialog, "txtRestValue").text(), "q");
            EXPECT_EQ(Child<QLineEdit>(dialog, "txtRestsPerBar").text(), "4");
            Type(dialog, "5");
            Key(dialog, Qt::Key_Return);
            Type(dialog, "8");
            PressOk(dialog);
        });
        ChooseFromEditMenu(Qt::Key_U);
    }
    // The whole rests of bars 1 to 4 stay, and those of bars 5 to 8 are replaced by four quarters
    // each, which makes 4 + 16 items.
    ASSERT_EQ(Items(1).size(), 4u + 16u);
    EXPECT_EQ(Items(1)[4], (TrackRecord{"R", "0", "q", "0", "0", "5"}));

    // An accelerando on those rests.
    {
        ModalScript script;
        script.Then<QDialog>([](QDialog& dialog) {
            WaitActive(dialog);
            EXPECT_EQ(dialog.objectName(), "frmVolume");
            EXPECT_EQ(dialog.windowTitle(), "Series of Tempos");
            TypeInto(dialog, "txtFrom", "5");
            TypeInto(dialog, "txtTo", "8");
            auto& insert = Child<QCheckBox>(dialog, "chkControl");
            EXPECT_FALSE(insert.isChecked());
            insert.setFocus();
            Key(dialog, Qt::Key_Space);
            EXPECT_TRUE(insert.isChecked());
            TypeInto(dialog, "txtFromValue", "60");
            TypeInto(dialog, "txtToValue", "120");
            PressOk(dialog);
        });
        ChooseFromEditMenu(Qt::Key_T);
    }
    const auto track1 = Items(1);
    // Each of the 16 quarter rests gains a TEMPO record in front of it, so the last four bars now
    // hold 32 records.
    ASSERT_EQ(track1.size(), 4u + 32u);
    for (int k = 0; k < 16; ++k) {
        // Tempo and rest alternate from index 4 on, so tempo k sits at 4 + 2 * k: the first at 4,
        // the last at 34.
        const TrackRecord& tempo = track1[static_cast<std::size_t>(4 + 2 * k)];
        EXPECT_EQ(tempo.noteName, "TEMPO");
        // A tempo record carries its value in the dynamics field. From 60 to 120 over 16 rests is
        // 15 steps of 4, so k = 1 gives 64 and k = 15 gives 120.
        EXPECT_EQ(tempo.dynamics, std::to_string(60 + 4 * k));
        EXPECT_EQ(tempo.bar, std::to_string(5 + k / 4));
    }

    // Randomize bars 5-8 with a seed; the command line with that seed on a
    // copy of the piece as it stood writes the same track file.
    const fs::path copy = scratch.Path() / "copy" / "DEMO.PCR";
    // fs::copy creates the target directory itself but not its parents, so "copy" has to exist
    // first.
    fs::create_directories(copy.parent_path());
    fs::copy(pieceDirectory, copy, fs::copy_options::recursive);
    {
        ModalScript script;
        script.Then<QDialog>([](QDialog& dialog) {
            WaitActive(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Randomize a Passage");
            EXPECT_EQ(dialog.focusWidget()->objectName(), "txtTrack");
            Type(dialog, "2");
            TypeInto(dialog, "txtFrom", "5");
            TypeInto(dialog, "txtTo", "8");
            Click(Child<QRadioButton>(dialog, "optDynamics"));
            TypeInto(dialog, "txtLower", "60");
            TypeInto(dialog, "txtUpper", "61");
            TypeInto(dialog, "txtSeed", "1234");
            PressOk(dialog);
        });
        ChooseFromEditMenu(Qt::Key_A);
    }
    EXPECT_EQ(Status(1), "Randomized with seed 1234");
    melody = Items(2);
    // Notes 16 to 31 are bars 5 to 8. Limits of 60 and 61 leave two possible values, neither of
    // which is the 100 or 64 around them.
    for (std::size_t i = 16; i < 32; ++i)
        EXPECT_TRUE(melody[i].dynamics == "60" || melody[i].dynamics == "61") << melody[i].dynamics;
    const auto cli = sorvanta::testing::RunCli({"edit", "randomize", copy.string(), "--tracks", "2", "--from", "5",
                                                "--to", "8", "--mode", "dynamics", "--lower", "60", "--upper", "61",
                                                "--seed", "1234"});
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    // rfind with position 0 matches only at the very start, so the seed line has to come first in
    // the output.
    EXPECT_EQ(cli.out.rfind("Randomized with seed 1234\n", 0), 0u) << cli.out;
    // The files are equal only if the dialog and the command line use the seed in the same way and
    // draw numbers for the notes in the same order.
    EXPECT_EQ(sorvanta::testing::FileBytes(copy / "DEMO02"), sorvanta::testing::FileBytes(pieceDirectory / "DEMO02"));

    // Bar 1 an octave up; ticking Octave puts the focus into its box.
    {
        ModalScript script;
        script.Then<QDialog>(TrackTwoOnly);
        script.Then<QDialog>([](QDialog& dialog) {
            WaitActive(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Revise Parameters");
            TypeInto(dialog, "txtFrom", "1");
            TypeInto(dialog, "txtTo", "1");
            Child<QCheckBox>(dialog, "chkOctave").setFocus();
            Key(dialog, Qt::Key_Space);
            EXPECT_EQ(dialog.focusWidget()->objectName(), "txtOctave");
            Type(dialog, "5");
            PressOk(dialog);
        });
        ChooseFromEditMenu(Qt::Key_P);
    }
    EXPECT_EQ(Items(2)[0].octave, "5");
    // Note 4 is the first of bar 2, outside the revised range.
    EXPECT_EQ(Items(2)[4].octave, "4");
    // An octave adds 12 semitones, so the C goes from key 60 to 72.
    EXPECT_EQ(program.CurrentSession().piece.Item(2, 1).key, 72);

    // Undo takes the revision back whole.
    program.Window().MenuAction("mnuEdtUndo")->trigger();
    // Undo has to restore both the track file and the piece in memory.
    EXPECT_EQ(Items(2)[0].octave, "4");
    EXPECT_EQ(program.CurrentSession().piece.Item(2, 1).key, 60);
}

TEST_F(ValueEditsWindowTest, AnEditLetsTheWindowRedrawShowingItsProgressAndTheWindowStaysOpen)
{
    MainWindow& window = program.Window();
    QStringList seen;
    bool closeTried = false;
    bool closedMidEdit = false;
    QTimer beat;
    // A timer with interval 0 fires whenever the event loop gets a turn. It can tick during the
    // edit only if the edit itself lets events through, which is what this test is after.
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const QString progress = window.StatusText(2);
        // Only changes are recorded, so the list stays short however often the timer fires.
        if (seen.isEmpty() || seen.back() != progress)
            seen << progress;
        if (progress == "Updating dynamics..." && !closeTried) {
            // Set before close(), so that a tick arriving while close() runs does not try a second
            // time. close() returns false when the window refuses the close event.
            closeTried = true;
            closedMidEdit = window.close();
        }
    });
    {
        ModalScript script;
        script.Then<QDialog>(TrackTwoOnly);
        script.Then<QDialog>([](QDialog& dialog) {
            WaitActive(dialog);
            TypeInto(dialog, "txtFrom", "1");
            TypeInto(dialog, "txtTo", "8");
            TypeInto(dialog, "txtFromValue", "1");
            TypeInto(dialog, "txtToValue", "127");
            // The screen had its last turn a moment ago: the edit's first
            // chance to redraw comes at once.
            QTest::qWait(60);
            PressOk(dialog);
        });
        // Started before the edit because trigger() does not return until the edit is over.
        beat.start();
        window.MenuAction("mnuEdtDynamics")->trigger();
    }
    beat.stop();
    EXPECT_TRUE(seen.contains("Updating dynamics...")) << seen.join(" | ").toStdString();
    EXPECT_TRUE(closeTried);
    EXPECT_FALSE(closedMidEdit) << "closing waits for the edit";
    EXPECT_TRUE(window.isVisible());
    // Over bars 1 to 8 the values run from 1 to 127, so the last note, index 31, has 127 only if
    // the edit finished after the refused close.
    EXPECT_EQ(Items(2)[31].dynamics, "127") << "the edit went on to its end";
    EXPECT_EQ(window.StatusText(2), "Select a menu item");
}

}  // namespace
}  // namespace sorvanta::ui
