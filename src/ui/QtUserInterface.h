#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "ports/UserInterface.h"

class QWidget;

namespace sorvanta::ui {

class MainWindow;

// The screen side of the core's UserInterface port: message and input boxes,
// the Open dialog, beep, busy pointer, and the main window's status panels,
// per-track column and caption.
class QtUserInterface : public UserInterface {
public:
    // scaleWindows tells, at each showing, whether dialogs are scaled for
    // the screen (the "Resolution" setting).
    explicit QtUserInterface(MainWindow& window, std::function<bool()> scaleWindows = {});
    ~QtUserInterface() override;

    MessageResult ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> InputFileName(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) override;
    std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                              const std::string& initialDirectory) override;
    DialogOutcome RunDialog(DialogForm& form) override;
    void Beep() override;
    void SetBusy(bool busy) override;
    void LetScreenRedraw() override;
    bool HasScreen() const override { return true; }
    void SetStatus(int panel, const std::string& text) override;
    void SetTrackColumnHeading(const std::string& heading) override;
    void SetTrackColumnValue(int track, const std::string& text) override;
    void MarkTrackSuppressed(int track, bool suppressed) override;
    void SetCaption(const std::string& caption) override;

private:
    std::optional<QString> AskText(const std::string& prompt, const std::string& title,
                                   const QString& defaultText);

    MainWindow& window;
    std::function<bool()> scaleWindows;
    bool busy = false;
    QElapsedTimer sinceRedraw;
};

// "Midi Files (*.PCR)|*.PCR|All Files (*.*)|*.*" in the form QFileDialog
// takes. "*.*" means every file, as it does where the filter texts come
// from; here it would hide names without a dot, such as track files.
QString QtFileFilter(const std::string& filter);

}  // namespace sorvanta::ui
