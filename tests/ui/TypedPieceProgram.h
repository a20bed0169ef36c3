/*
 * Fixture for tests that need a typed piece already open in the program. SetUp writes the piece to
 * disk, runs the command line's recalc over it and opens the result through the menu, in that
 * order, with the answer to the file dialog prepared before the menu item is triggered.
 */
#pragma once

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "support/RunCli.h"
#include "support/TypedPiece.h"

namespace sorvanta::ui {

// The piece with an eighth missing in bar 3 of track 2, opened through File, Open.
class TypedPieceProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        auto tracks = sorvanta::testing::PieceMissingAnEighth();
        const std::filesystem::path piece = sorvanta::testing::WriteTypedPiece(fileDirectory, "ETUDE", tracks);
        ASSERT_EQ(sorvanta::testing::RunCli({"recalc", piece.string()}).exitCode, 0);
        sorvanta::testing::ModalScript script;
        script.Then<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectFile(QString::fromStdString((piece / "ETUDE.PCR").string()));
            static_cast<QDialog&>(dialog).accept();
        });
        program.Window().MenuAction("mnuFilOpen")->trigger();
        ASSERT_TRUE(program.CurrentSession().fileOpenFlag);
    }

    // The lookup is dereferenced unchecked, so the name must belong to a line edit in the window.
    QLineEdit& Field(const char* name) { return *program.Window().findChild<QLineEdit*>(name); }
};

}  // namespace sorvanta::ui
