/*
 * Holds the menu bar as constant tables, one array of items per menu and one array that joins them
 * in display order. MainWindow walks this structure once to create its menus and copies the names,
 * captions and help contexts into Qt objects. The object names are keys: commands are bound by
 * them, and MainWindow tests some menu names to give those menus special treatment, so renaming
 * one here means changing its users too.
 */
#include "ui/MenuDefinitions.h"

#include <array>

namespace sorvanta::ui {
namespace {

// Shared by a whole menu, whose items all lead to the same help topic. MainWindow writes the same
// 11 for the recent files, so the two must change together.
constexpr int fileContext = 11;
constexpr int playContext = 22;

// Fields left out take their defaults: no shortcut, and not kept in entry mode. Only the
// StandardKey is stored, since the keys behind it depend on the desktop and are looked up at run
// time. The array sizes are deduced, so a new row needs no count.
constexpr std::array fileItems{
    MenuItemDefinition{"mnuFilNew", "&New...", fileContext, QKeySequence::New},
    MenuItemDefinition{"mnuFilOpen", "&Open...", fileContext, QKeySequence::Open},
    MenuItemDefinition{"mnuFilRecalc", "&Recalc...", fileContext},
    MenuItemDefinition{"mnuFilDelete", "&Delete", fileContext},
    MenuItemDefinition{"mnuFilSave", "&Save", fileContext, QKeySequence::Save, true},
    MenuItemDefinition{"mnuFilMid", "&Make .MID file...", fileContext},
    MenuItemDefinition{"mnuFilLine", "", fileContext},
    MenuItemDefinition{"mnuFilExit", "E&xit", fileContext, QKeySequence::Quit, true},
};

// An access key is the letter after the ampersand and must be unique within its menu, or pressing
// it only moves between the items that share it. Most commands here have a help topic of their
// own, while both staccato items share 19.
constexpr std::array editItems{
    // Not kept in the entry screen: there Ctrl+Z belongs to the field being typed in.
    // Every other letter of Undo and Redo is an older item's access key
    // (Set &Up Rests, Edit &Dynamics, &Reverse Staccato); Ctrl+Z and
    // Ctrl+Shift+Z are theirs.
    MenuItemDefinition{"mnuEdtUndo", "Und&o", 12, QKeySequence::Undo},
    MenuItemDefinition{"mnuEdtRedo", "Redo", 12, QKeySequence::Redo},
    MenuItemDefinition{"mnuEdtUndoLine", "", 12},
    MenuItemDefinition{"mnuEdtNotes", "Add/Edit/Scan &Notes...", 13},
    MenuItemDefinition{"mnuEdtDynamics", "Edit &Dynamics...", 14},
    MenuItemDefinition{"mnuEdtRandom", "R&andomize a Passage...", 41},
    MenuItemDefinition{"mnuEdtParameters", "Revise &Parameters...", 21},
    MenuItemDefinition{"mnuEdtCopy", "&Copy a Section...", 16},
    MenuItemDefinition{"mnuEdtVertical", "&Vertical Copy...", 20},
    MenuItemDefinition{"mnuEdtAdjustment", "Set &Up Rests for a Series of Tempos...", 36},
    MenuItemDefinition{"mnuEdtTempos", "Set Up a Series of &Tempos...", 15},
    MenuItemDefinition{"mnuEdtStaccato", "Apply &Staccato...", 19},
    MenuItemDefinition{"mnuEdtReverseStac", "&Reverse Staccato...", 19},
    MenuItemDefinition{"mnuEdtTwoNote", "Set up a &2 Note Pattern...", 42},
    MenuItemDefinition{"mnuEdtRests", "S&et a Track to Rests...", 38},
    MenuItemDefinition{"mnuEdtDelete", "Delete by &Bar...", 40},
    MenuItemDefinition{"mnuEdtRenumber", "Renu&mber Bars", 43},
};

// The prefixes mnuPlay and mnuPly are mixed; a command must be bound with the exact spelling given
// here.
constexpr std::array playItems{
    MenuItemDefinition{"mnuPlayMid", "&Play .Mid File", playContext},
    MenuItemDefinition{"mnuPlyModMid", "Make (&Modified) .MID File", playContext},
    MenuItemDefinition{"mnuPlayAuxiliary", "Run &Auxiliary Program", playContext},
    MenuItemDefinition{"mnuPlyMusic1", "&Check Tracks for Balance", playContext},
    MenuItemDefinition{"mnuPlyImbalance", "Locate &Imbalance", playContext},
    MenuItemDefinition{"mnuPlyBalance", "&Balance Tracks...", playContext},
    MenuItemDefinition{"mnuPlySuppress", "&Suppress...", playContext},
    MenuItemDefinition{"mnuPlyReinstate", "&Reinstate...", playContext},
    MenuItemDefinition{"mnuPlayStopLine", "", playContext},
    MenuItemDefinition{"mnuPlayStop", "S&top", playContext},
};

// These items have their own contexts, separate from the 23 of the menu itself.
constexpr std::array miscItems{
    MenuItemDefinition{"mnuMisParameters", "&Set Parameters...", 25},
    MenuItemDefinition{"mnuMisDirectory", "Change &Directory...", 26},
    MenuItemDefinition{"mnuMiscSelectPlayer", "Select Default &Player", 37},
    MenuItemDefinition{"mnuMiscAuxiliary", "Select &Auxiliary Program", 34},
    MenuItemDefinition{"mnuMiscMidiMapper", "Select &Output...", 33},
    MenuItemDefinition{"mnuMiscConvert", "&Convert Tidewell Player files to Sorvanta", 35},
};

// Filled at run time: the switches of the dockable views.
constexpr std::array<MenuItemDefinition, 0> viewItems{};

// The help file has no context of its own for the Help menu; F1 there opens
// the contents.
constexpr std::array helpItems{
    MenuItemDefinition{"mnuHelpOverview", "&Overview", 0},
    MenuItemDefinition{"mnuHelpContents", "&Contents", 0, QKeySequence::HelpContents},
    MenuItemDefinition{"mnuHelpUsingHelp", "&Using Help", 0},
    MenuItemDefinition{"mnuHelpDummy", "", 0},
    MenuItemDefinition{"mnuHelpAbout", "&About Sorvanta", 0},
};

// Each entry holds a span, a view and not a copy, so the item arrays must outlive it; at namespace
// scope they last for the whole program. The empty View array yields a menu without items that can
// still be found by name.
constexpr std::array menus{
    MenuDefinition{"mnuFile", "&File", fileContext, fileItems},
    MenuDefinition{"mnuEdit", "&Edit", 12, editItems},
    MenuDefinition{"mnuPlay", "&Play", playContext, playItems},
    MenuDefinition{"mnuMisc", "&Miscellaneous", 23, miscItems},
    MenuDefinition{"mnuView", "&View", 0, viewItems},
    MenuDefinition{"mnuHelp", "&Help", 0, helpItems},
};

}  // namespace

// The span points at static data and stays valid after the call.
std::span<const MenuDefinition> MainMenus()
{
    return menus;
}

}  // namespace sorvanta::ui
