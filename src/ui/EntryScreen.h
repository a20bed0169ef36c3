#pragma once

#include <array>
#include <memory>

#include <QWidget>

#include "entry/EntryView.h"
#include "ui/EntryAreaBinding.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sorvanta {
struct Session;
class UserInterface;
class EntryPresenter;
}  // namespace sorvanta

namespace sorvanta::ui {

// The entry area of the main window: the nine entry fields with their
// labels and hints and the Accept and Exit buttons, bound to the entry
// presenter. Keys and focus changes go to the presenter first.
class EntryScreen : public QWidget, public EntryView, public EntryAreaBinding {
    Q_OBJECT
public:
    EntryScreen(Session& session, UserInterface& ui, QWidget* parent = nullptr);
    ~EntryScreen() override;

    // The presenter the screen forwards keys and focus to; set once, by the
    // application that owns it.
    void Attach(EntryPresenter& presenter);
    EntryPresenter& Presenter() { return *presenter; }
    QLineEdit* Field(EntryField field) const;
    // Opens an item another window chose; false when it cannot be opened.
    bool GoToItem(int track, int item);

    // EntryAreaBinding: what the file commands ask of the entry area.
    void SetTempoText(const std::string& text) override;
    void SetTrackText(const std::string& text) override;
    void FocusTempo() override;
    void EnterEntryMode() override;
    void LeaveEntryMode() override;

    // EntryView
    void ShowText(EntryField field, const std::string& text) override;
    void SelectAllText(EntryField field) override;
    void SetFieldVisible(EntryField field, bool visible) override;
    void SetLabelVisible(EntryField field, bool visible) override;
    void SetLabelCaption(EntryField field, const std::string& caption) override;
    void SetEntryEnabled(bool enabled) override;
    void SetMenusEnabled(bool enabled) override;
    void SetFocus(EntryField field) override;

signals:
    // The presenter handled a key, a focus change or a command: the current
    // item may have moved and the current track changed.
    void PresenterActed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    // Each caption keeps the height its words need in the narrowest column
    // the row allows, so no caption is cut when the window is small.
    void FitCaptionHeights();
    QWidget* Control(EntryField field) const;
    EntryField FieldOf(const QObject* object) const;
    void OnFocusChanged(QWidget* old, QWidget* now);
    // Runs a presenter call with the widgets' own focus and text signals
    // muted, so that what the presenter does is not reported back to it.
    template <typename F>
    void Quietly(F&& call);

    const Session& session;
    UserInterface& ui;
    EntryPresenter* presenter = nullptr;
    std::array<QLineEdit*, entryTextFieldCount> fields{};
    std::array<QLabel*, entryTextFieldCount> labels{};
    QPushButton* acceptButton = nullptr;
    QPushButton* exitButton = nullptr;
    int quiet = 0;
};

class MainWindow;
class QtMainWindowView;

// Puts the entry screen into the main window's entry area, makes it the
// window view's entry area and binds Add/Edit/Scan Notes; the window owns it.
EntryScreen* InstallEntryScreen(MainWindow& window, QtMainWindowView& view, Session& session,
                                UserInterface& ui);

}  // namespace sorvanta::ui
